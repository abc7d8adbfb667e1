#pragma once
// The editing window: the large front panel under the top bar, with its own menu bar of
// commands on the sound being edited. At most one exists; closing destroys it and clears
// A_____A::EDIT_KD_ON. Updaters test EDIT_KD_ON or exists() first: instance() creates and
// shows the window.

#include "core/MenuTable.h"
#include "core/SingleWindow.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class KD_Class;
class QAction;
class QLabel;
class VostBarClass;

namespace KdEditMenu {
struct Row;
}

class KDEDIT : public QMainWindow {
    Q_OBJECT
    friend class SingleWindow<KDEDIT>;

public:
    static KDEDIT *instance();
    static KDEDIT *existing() { return SingleWindow<KDEDIT>::existing(); }
    static bool exists() { return SingleWindow<KDEDIT>::exists(); }

    VostBarClass *VornBarC() const { return bar_; }
    QLabel *Stat() const { return stat_; }
    // A computer key for note playing: shows the note in Stat when one played.
    bool Event_KeyDown(const QString &key);
    // Options > "V-Piano" (Ctrl+P): shows the V-Piano window.
    static void _OptionsVPiano_Action();
    // Generator > "Preset Genetics" (Ctrl+G): hides this window, then shows the genetics window.
    bool _GeneratorPatchGenetics_Action();
    // Generator > "Morpher": shows the morpher modally; returns when it hides.
    static bool _GeneratortiroM_Action();
    // Edit > "Write": asks for the edit buffer; its arrival opens the Write Preset window.
    static void _EditWrite_Action();
    QWidget *ChangeTrans1() const { return trans_; }
    KD_Class *KDC() const { return kdc_; }
    QWidget *content() const { return centralWidget(); }

    // A menu item of this window's bar by name; null for an unknown name.
    QAction *menuItem(const QString &name) const;
    QAction *mnuRes0() const { return menuItem(QStringLiteral("mnuRes0")); }
    QAction *mnuRes1() const { return menuItem(QStringLiteral("mnuRes1")); }
    QAction *mnuRes2() const { return menuItem(QStringLiteral("mnuRes2")); }
    // Runs the item's handler as a menu choice would; false when it has none.
    bool choose(const QString &name);

    void SetBitres();
    void ResetLabels();
    void ResizeMe();

    void VornBarC_ShowMenu(int index);
    void ChangeTrans1_MouseDown();
    void Event_Activate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    KDEDIT();
    void buildMenuBar();
    void AddMenuHandlers();
    void AddMenuHandler(const char *item, std::function<bool()> handler);
    void Event_Open();

    VostBarClass *bar_ = nullptr;
    QLabel *stat_ = nullptr;
    QWidget *trans_ = nullptr;
    KD_Class *kdc_ = nullptr;
    KdMenuTable::Commands menu_;
    QAction *hiddenItem_ = nullptr;
};
