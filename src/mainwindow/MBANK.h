#pragma once
// The main window, the program's hub: the user bank and the library with its categories,
// the compact front panel, the status line, the menu bar and six timers. Built once from
// the layout tables (MBANKLayout.cpp); other code reaches it through MainWindowView, which
// the app wiring installs as a forwarder to the open window.

#include "core/MenuTable.h"
#include "core/SingleWindow.h"
#include "params/WindowViews.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>

#include <functional>

class ArrowButton;
class IntroCon;
class KD_Class;
class KdGrid;
class LibListClass;
class ModeTimer;
class ProgListClass;
class QAction;
class QLineEdit;
class QMenu;

// The four control arrays; each element knows its index.
// A category name keeps the label's font while it fits the label, and takes a smaller size
// (down to 9 px) while it would be cut.
class MBANK_CatN : public QLabel {
    Q_OBJECT
public:
    MBANK_CatN(int index, QWidget *parent) : QLabel(parent), Index(index) {}
    const int Index;
    void setCaption(const QString &text);
    // The label's font for a caption that fits.
    void setCaptionFont(const QFont &font);

private:
    QFont captionFont_;
};
class MBANK_CatNu : public QLabel {
    Q_OBJECT
public:
    MBANK_CatNu(int index, QWidget *parent) : QLabel(parent), Index(index) {}
    const int Index;
};
class MBANK_PushBB : public QPushButton {
    Q_OBJECT
public:
    MBANK_PushBB(int index, QWidget *parent) : QPushButton(parent), Index(index) {}
    const int Index;
};
class MBANK_SSCommand1 : public QToolButton {
    Q_OBJECT
public:
    MBANK_SSCommand1(int index, QWidget *parent) : QToolButton(parent), Index(index) {}
    const int Index;
};

class MBANK : public QMainWindow, public MainWindowView {
    Q_OBJECT
public:
    // The one main window. The first call builds it and runs its open event; a call made
    // while the open event runs gets the window being opened. After the window has closed
    // it stays the one returned until it is destroyed.
    static MBANK *instance();
    ~MBANK() override;
    static bool exists() { return SingleWindow<MBANK>::exists(); }
    // The window while it is open (built and not closed), without building it.
    static MBANK *openWindow();
    // The available width of the main screen; tests replace it.
    static std::function<int()> availableWidth;

    // Control registry: the control of that name (and index), or nullptr.
    QObject *control(const QString &name, int index = -1) const;
    template <class W>
    W *controlAs(const QString &name, int index = -1) const { return qobject_cast<W *>(control(name, index)); }
    // Names of the controls in creation order, "CatN(3)" for array elements.
    const QStringList &creationOrder() const { return order_; }

    QCheckBox *AutoA() const;
    QCheckBox *AutoL() const;
    ModeTimer *TimerReq() const;
    ModeTimer *TimerKB() const;
    ModeTimer *PArMIDITimer() const;
    ModeTimer *ArpTimer() const;
    ModeTimer *TimerIntr() const;
    ModeTimer *TimerED() const;
    MBANK_CatNu *CatNu(int i) const;
    MBANK_CatN *CatN(int i) const;
    MBANK_PushBB *PushBB(int i) const;
    MBANK_SSCommand1 *SSCommand1(int i) const;
    QLabel *Stat() const;
    QLabel *StaticText1() const;
    QLabel *StaticText4() const;
    LibListClass *LibGrid() const;
    ProgListClass *PrgGrid() const;
    QPushButton *PushButton1() const;
    QPushButton *PushButton2() const;
    QPushButton *PushMIRR() const;
    QLineEdit *EditCat() const;
    KD_Class *KDC() const;
    ArrowButton *ArrowToLib() const;
    ArrowButton *ArrowToBank() const;
    QWidget *CatArr() const;
    IntroCon *IntroPanel() const;

    // Menu items by name (any item of the bar), or nullptr.
    QAction *menuItem(const QString &name) const;
    QAction *mnuMS() const { return menuItem(QStringLiteral("mnuMS")); }
    QAction *mnuPaste() const { return menuItem(QStringLiteral("mnuPaste")); }
    QAction *mnuLPaste() const { return menuItem(QStringLiteral("mnuLPaste")); }
    QAction *VostKDModelVelaris() const { return menuItem(QStringLiteral("VostKDModelVelaris")); }
    QAction *VostKDModelCorva() const { return menuItem(QStringLiteral("VostKDModelCorva")); }
    // Menu handlers, kept by lower-cased item name; an item is enabled exactly when it has
    // one (the Paste items also need the clipboard filled).
    void AddMenuHandler(const QString &item, std::function<bool()> handler);
    bool hasMenuHandler(const QString &item) const { return menu_.has(item); }
    // Gives a push button its action and enables it; a button without one stays disabled.
    void bindButton(QPushButton *button, std::function<void()> action);

    // Window events and methods.
    void Event_Open();
    void Event_Activate();
    void Event_Resized();
    bool Event_CancelClose();
    void MakeBackGround();
    void ResizeMe() { MakeBackGround(); }
    void View_Hi();
    void CatN_Open(MBANK_CatN *label);
    void CatNu_Open(MBANK_CatNu *label);
    void PushBB_Action(MBANK_PushBB *button);
    void PushButton1_Action();
    void PushButton2_Action();
    bool _mnuMS_Action();
    // MIDI menu: "Receive User Bank" (Ctrl+R), "Transmit User Bank" (Ctrl+T); Help menu:
    // "OS Updater", which returns once the chooser has closed.
    QAction *mnuRC() const { return menuItem(QStringLiteral("mnuRC")); }
    QAction *mnuTR() const { return menuItem(QStringLiteral("mnuTR")); }
    QAction *mnuuos() const { return menuItem(QStringLiteral("mnuuos")); }
    bool _mnuRC_Action();
    bool _mnuTR_Action();
    bool _mnuUOS_Action();
    // Options > "Preset Genetics" (Ctrl+G): the genetics window, in front.
    static bool _OptionsGenetics_Action();

    // The six timer actions.
    void TimerReq_Action();
    void TimerKB_Action();
    void ArpTimer_Action();
    void TimerIntr_Action();
    void TimerED_Action();
    void PArMIDITimer_Action();

    // Painting of the content area behind the controls.
    void paintContent(QPainter &p);

    std::int64_t RenTxTType = 0;

    // MainWindowView, over the real controls.
    void setStatus(const QString &text) override;
    // A computer key for note playing: shows the note in Stat when one played.
    bool Event_KeyDown(const QString &key);
    // Options > "V-Piano": shows the V-Piano window.
    static void _OptionsVPiano_Action();
    // Options > "Morpher" (and its unlisted twin mnutiroM): shows the morpher without
    // blocking. Bank > "Single Parameter Adjustment": lists the selected slots in it.
    static bool _OptionsMorpher_Action();
    static bool _mnutiroM_Action();
    static bool _BankSingleParameterAdjustment_Action();
    void DisplayBank() override;
    void PrgGrid_SetRow(std::int64_t row, const QString &name, const QString &category) override;
    QString bankCell(int row, int column) const override;
    void setBankSelectedRow(int row) override;
    void showLibraryRows(const QList<QPair<QString, QString>> &rows) override;
    void clearLibraryRows() override;
    void setCategoryLabelStyle(int category, bool bold, int pointSize) override;
    int categoryLabelTop(int category) const override;
    void setCategoryMarkerTop(int top) override;
    void setCategoryCount(int category, const QString &text) override;
    void setBankPasteEnabled(bool on) override;
    void setLibraryPasteEnabled(bool on) override;
    void bringToFront() override;
    ParamView *panel() override;
    void DisplayVost() override;
    bool hasKnobTimer() const override { return true; }
    bool startKnobTimer() override;
    bool startArpTimer() override;
    void startRequestTimeout() override;
    std::vector<int> selectedBankSlots() const override;
    // "MIRRANE BANKS", Bank > "Mirrane Banks" and MIDI > "Write Current Preset".
    void PushMIRR_Action();
    bool _BankMirraneBanks_Action();
    bool _MidiWriteCurrentPreset_Action();
    void selectBankSlot(int slot) override;

    // The grids and category column, as the bank and library operations see them.
    int ListIndex(Grid grid) const override;
    int ListCount(Grid grid) const override;
    int SelCount(Grid grid) const override;
    bool Selected(Grid grid, int row) const override;
    QList<int> selectedRows(Grid grid) const override;
    void selectAll(Grid grid) override;
    void setCurrentRow(Grid grid, int row) override;
    void scrollToRow(Grid grid, int row) override;
    void setGridVisible(Grid grid, bool visible) override;
    int editedRow(Grid grid) const override;
    QString nameText(Grid grid, int row) const override;
    bool useLoadedData() const override;
    bool autoDump() const override;
    void startDumpRequestTimer() override;
    QString categoryCaption(int category) const override;
    void setCategoryCaption(int category, const QString &text) override;
    void showCategoryEditor(int category, const QString &text) override;
    void hideCategoryEditor() override;
    void setMoveButtonTop(int top) override;
    void setModelTicks(bool velaris, bool corva) override;

    // A press on the window's surface, in the content's coordinates: beside a count row it
    // makes that category the move target.
    void Event_MouseDown(int x, int y);
    // The bank and library operations under the window's own names (MBANK_Ops has them).
    static void Change_BankSelection(std::int64_t row);
    static void ChangeCategory(int category);
    static void RenameB();
    static void RenameL();
    static void CopyFromBank();
    static void PasteToBank();
    static void mnuLCopyAction();
    static void mnuLDelAction();
    static void CatN_DblClick(int category);
    static void ArrowToLib_Action();
    static void ArrowToBank_Action();
    static void SSCommand1_Action(int index);
    // What the rename window's OK reaches (installed by the app wiring).
    static void RenamePanel(const QString &name, std::int64_t mode, std::int64_t number, std::int64_t category);

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

Q_SIGNALS:
    // The first complete paint of the window, children included.
    void firstPainted();

private:
    friend class SingleWindow<MBANK>;
    friend struct MBANKBuilder;
    MBANK();
    void registerControl(const QString &name, int index, QObject *control);
    void buildMenuBar();
    void bindMenuHandlers();
    void contentPainted();
    void wireGrids();
    KdGrid *grid(Grid g) const;
    void showStoredName(Grid g, int row);

    QHash<QString, QObject *> registry_;
    QStringList order_;
    KdMenuTable::Commands menu_;
    QHash<QPushButton *, std::function<void()>> buttons_;
    bool bankClipboard_ = false;
    bool libraryClipboard_ = false;
    bool opening_ = false;
    bool open_ = false;
    bool closed_ = false;
    bool painted_ = false;
};
