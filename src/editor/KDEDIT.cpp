/*
 * The editing window, one at a time through SingleWindow. It deletes itself when closed and
 * retires itself as it closes, so the next instance() builds a fresh window. The constructor
 * builds the menu bar from KdEditMenu's table and adds the content area, the bar with its status
 * label and transparency button, and the KD_Class panel. It then attaches the handlers, by item
 * name, and runs Event_Open. A_____A::EDIT_KD_ON is true from Event_Open until closeEvent, and
 * KdDisplay::SetPanelColour reads it to decide whether to repaint this window's panel.
 */
#include "editor/KDEDIT.h"

#include "editor/VPiano.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "protocol/Mirrane_Module.h"
#include "core/About.h"
#include "core/CoreWindowKit.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "core/MakerAddress.h"
#include "core/Migration_Module.h"
#include "core/Pictures.h"
#include "core/TransWin.h"
#include "editor/EditMenu.h"
#include "editor/PanelColours.h"
#include "editor/VostBarClass.h"
#include "genetics/Gene.h"
#include "globals/GLB.h"
#include "globals/PotMap.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Functions_Module.h"
#include "midi/MIDI_IO.h"
#include "morph/S_H.h"
#include "panel/KD_Class.h"
#include "panel/PanelViews.h"
#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"
#include "params/WindowViews.h"
#include "protocol/KD_Protocol.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>

namespace {
// The top alpha byte is zero, but QColor built from a QRgb ignores alpha and comes out opaque.
constexpr QRgb Ground = 0x1D1D1D;

// The content area: paints the window's dark ground and takes the keyboard focus.
class Content final : public QWidget {
public:
    explicit Content(std::function<void()> resized) : resized_(std::move(resized))
    {
        // StrongFocus lets Event_Activate give this widget the focus whenever the window is
        // activated.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(Ground)); }
    // ResizeMe checks kdc_, so a resize before the panel exists does nothing.
    void resizeEvent(QResizeEvent *) override { resized_(); }

private:
    std::function<void()> resized_;
};

// The round transparency button.
class RoundButton final : public QWidget {
public:
    RoundButton(QWidget *parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed))
    {
        // These coordinates are in the bar's space. The button stays hidden unless Event_Open
        // shows it on MacX.
        setGeometry(983, 0, 17, 18);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Window Transparency"));
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        Migration_Module::draw_picture(&g, _x_RoundT::RoundT(), 0, 0);
    }
    // A press with any mouse button opens the transparency pop-up.
    void mousePressEvent(QMouseEvent *) override { pressed_(); }

private:
    std::function<void()> pressed_;
};

} // namespace

KDEDIT *KDEDIT::instance() { return SingleWindow<KDEDIT>::instance(); }

KDEDIT::KDEDIT()
{
    // Closing deletes the window later; closeEvent retires it first, so instance() does not hand
    // it out while that delete is pending.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Kestle Dorran -Classic- Surface"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    buildMenuBar();
    auto *central = new Content([this] { ResizeMe(); });
    setCentralWidget(central);
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });
    // The window cannot be made narrower than 600 pixels or shorter than 100 pixels plus the menu
    // bar.
    setMinimumSize(600, 100 + menuBar()->sizeHint().height());
    // Event_Open replaces this size with the background picture's size when that picture loads.
    resize(923, 572);

    bar_ = new VostBarClass(central);
    stat_ = new QLabel(QStringLiteral("-"), bar_);
    stat_->setGeometry(290, 3, 282, 14);
    stat_->setTextFormat(Qt::PlainText);
    stat_->setFont(KdWindowKit::systemFontPx(11));
    stat_->setStyleSheet(QStringLiteral("color: #FF9D3C; background: transparent;"));
    // Clicks pass through the label to the bar underneath.
    stat_->setAttribute(Qt::WA_TransparentForMouseEvents);
    trans_ = new RoundButton(bar_, [this] { ChangeTrans1_MouseDown(); });
    kdc_ = new KD_Class(false, 10, QRect(0, 19, 601, 317), central);
    kdc_->setFocusPolicy(Qt::NoFocus);
    // Status text from the panel is shown in the bar's label.
    kdc_->statusTarget = [this](const QString &text) { stat_->setText(text); };
    connect(bar_, &VostBarClass::ShowMenu, this, &KDEDIT::VornBarC_ShowMenu);

    // Event_Open must run after the menu, bar_ and trans_ exist. SetBitres ticks menu actions, and
    // the MacX branch shows trans_ and sets the patch name on bar_.
    AddMenuHandlers();
    Event_Open();
    show();
}

void KDEDIT::buildMenuBar()
{
    menu_.build(menuBar(), KdEditMenu::items());
    // The About item's child in the table: a name that resolves and is never shown.
    hiddenItem_ = new QAction(this);
    hiddenItem_->setObjectName(QStringLiteral("UntitledMenu6"));
    hiddenItem_->setVisible(false);
    hiddenItem_->setEnabled(false);
    // Only checkable actions can show the tick that SetBitres sets.
    for (const char *n : {"mnuRes0", "mnuRes1", "mnuRes2"})
        menu_.action(QString::fromLatin1(n))->setCheckable(true);
}

QAction *KDEDIT::menuItem(const QString &name) const
{
    return name == hiddenItem_->objectName() ? hiddenItem_ : menu_.action(name);
}

bool KDEDIT::choose(const QString &name) { return menu_.run(name); }

void KDEDIT::AddMenuHandler(const char *item, std::function<bool()> handler)
{
    menu_.add(QString::fromLatin1(item), std::move(handler));
}

// The window's command handlers.
bool KDEDIT::_GeneratortiroM_Action()
{
    S_H::ShowMorpherModal();
    return false;
}

void KDEDIT::_EditWrite_Action() { Mirrane_Module::req_DUMP_toWRITE(); }

void KDEDIT::AddMenuHandlers()
{
    AddMenuHandler("EditWrite", [] { _EditWrite_Action(); return false; });
    AddMenuHandler("OptionsVPiano", [] { _OptionsVPiano_Action(); return false; });
    AddMenuHandler("CloseMenu", [this] { close(); return false; });
    AddMenuHandler("GeneratorPatchGenetics", [this] { return _GeneratorPatchGenetics_Action(); });
    AddMenuHandler("EditCopy", [] { Vost_Functions_Module::COPYPANELFUN(); return false; });
    AddMenuHandler("EditInitialize", [] { Vost_Functions_Module::INITIALPANELFUN(); return false; });
    AddMenuHandler("EditPaste", [] { Vost_Functions_Module::PASTEPANELFUN(); return false; });
    AddMenuHandler("HelpContents", [] { return false; });
    AddMenuHandler("HelpOnLine", [] { Dialogs::current().openUrl(KD_Links::MakerAddress); return false; });
    AddMenuHandler("MidiMidiSetup", [] {
        MIDI_IO *w = MIDI_IO::instance();
        w->show();
        w->raise();
        w->activateWindow();
        return false;
    });
    AddMenuHandler("MidiReceiveCurrentPanel", [] { KD_Module::Dump_Reqest(3, 0); return false; });
    AddMenuHandler("GeneratortiroM", [] { return _GeneratortiroM_Action(); });
    // Example: choosing mnuRes1 stores BITRES 1, SetBitres then ticks only mnuRes1, and
    // ResetLabels recaptions every knob for the new step.
    const std::pair<const char *, std::int64_t> steps[] = {{"mnuRes0", 256}, {"mnuRes1", 1}, {"mnuRes2", 512}};
    for (auto [item, step] : steps)
        AddMenuHandler(item, [this, step] {
            A_____A::BITRES = step;
            SetBitres();
            ResetLabels();
            return false;
        });
    AddMenuHandler("MidiGlobalSettings", [] { GLB::instance()->ShowMe(); return false; });
    AddMenuHandler("DisplayVelarisTypeBlue", [] { KdDisplay::SetPanelColour(1); return false; });
    AddMenuHandler("DisplayCorvaTypeOrange", [] { KdDisplay::SetPanelColour(0); return false; });
    AddMenuHandler("EditRename", [this] {
        // The category value is cut to an int before it is passed on.
        RenameWindowView::current().ShowMe(QStringLiteral("KDEDIT"), kdc_->CName,
                                           KD_Module::truncToInt(A_____A::MParV[KD_Param::Category]));
        return false;
    });
    AddMenuHandler("FileAbout", [] { About::instance()->exec(); return false; });
}

void KDEDIT::Event_Open()
{
    A_____A::EDIT_KD_ON = true;
    SetBitres();
    const QPixmap &back = _x_KdBackN::KdBackN();
    // Without the background picture the window keeps its constructor size, no opacity is applied
    // and the patch name is not set.
    if (back.isNull())
        return;
    // The height adds 20 pixels and the menu bar's height to the picture's height.
    resize(back.width(), back.height() + 20 + menuBar()->sizeHint().height());
    if (ZZZZA::MacX) {
        const std::int64_t t = KD_Module::TransPar[5];
        // Only 1 to 99 is applied, so 0 or 100 leaves the window opaque. Example: 40 gives an
        // opacity of 0.4.
        if (t >= 1 && t <= 99)
            setWindowOpacity(double(float(t) / 100.0f));
        trans_->show();
        ResizeMe();
    }
    bar_->SetPatchName(A_____A::CurrentPrgName);
}

void KDEDIT::SetBitres()
{
    const auto ticks = KdEditMenu::resolutionTicks(A_____A::BITRES);
    // An unknown step leaves the ticks as they were.
    if (!ticks)
        return;
    mnuRes0()->setChecked((*ticks)[0]);
    mnuRes1()->setChecked((*ticks)[1]);
    mnuRes2()->setChecked((*ticks)[2]);
}

void KDEDIT::ResetLabels()
{
    for (std::int64_t id : KD_Param::KnobIds) {
        // Knobs with no record on the panel are skipped. Each other caption is recomputed from the
        // knob's current value before its label is repainted.
        if (VornCnt *rec = kdc_->ParC(id)) {
            rec->Caption = LabelModule::Get_Label(id, rec->Value);
            kdc_->Paint_Label(id, false);
        }
    }
    kdc_->Action();
}

void KDEDIT::ResizeMe()
{
    // Before the window is shown the central widget may be zero wide or hidden, so the window's
    // own width is used instead.
    const int w = centralWidget()->width() > 0 && centralWidget()->isVisible() ? centralWidget()->width() : width();
    if (kdc_ && kdc_->width() != w)
        kdc_->Resize(w);
}

void KDEDIT::VornBarC_ShowMenu(int index)
{
    // Only bar indexes 1, 10 and 11 do anything; any other index is ignored.
    switch (index) {
    case 1: Vost_Bank_Module::Bank_DisplayAll_Edit(); break;
    case 10: GLB::instance()->ShowMe(); break;
    case 11: PotMap::instance()->ShowMe(); break;
    default: break;
    }
}

// Slot 5 is the same slot Event_Open reads, so the opacity chosen here is applied again the next
// time the window opens.
void KDEDIT::ChangeTrans1_MouseDown() { TransWin::ShowMe(this, 5); }

void KDEDIT::Event_Activate() { centralWidget()->setFocus(Qt::ActiveWindowFocusReason); }

bool KDEDIT::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QMainWindow::event(event);
}

void KDEDIT::resizeEvent(QResizeEvent *event) { QMainWindow::resizeEvent(event); }

void KDEDIT::closeEvent(QCloseEvent *event)
{
    // With the flag cleared, and existing() returning null once the window is retired,
    // SetPanelColour no longer repaints this window's panel.
    A_____A::EDIT_KD_ON = false;
    SingleWindowRule::retire(this);
    QMainWindow::closeEvent(event);
}

namespace KdDisplay {
// The colour is stored first. The editing panel is repainted only while the window is open, and
// the main panel only when it is a KD_PanelCore.
void SetPanelColour(std::int64_t kdColor)
{
    A_____A::KdColor = kdColor;
    if (A_____A::EDIT_KD_ON)
        if (KDEDIT *w = KDEDIT::existing()) {
            w->KDC()->ScaleDown();
            w->KDC()->Action();
        }
    if (auto *main = dynamic_cast<KD_PanelCore *>(MainWindowView::current().panel())) {
        main->ScaleDown();
        main->Action();
    }
}
} // namespace KdDisplay

bool KDEDIT::Event_KeyDown(const QString &key)
{
    // Returning false leaves the key for other handlers; returning true means a note was played
    // and its status is shown.
    if (!Key_Play_Module::PlayNoteON(key))
        return false;
    stat_->setText(Key_Piano_Module::StatusStr);
    return true;
}

void KDEDIT::_OptionsVPiano_Action()
{
    VPiano *w = VPiano::instance();
    // The piano is shown and raised but not activated, so the focus stays where it was.
    w->show();
    w->raise();
}

bool KDEDIT::_GeneratorPatchGenetics_Action()
{
    // The window is hidden, not closed, so EDIT_KD_ON stays true and instance() returns this same
    // window again.
    hide();
    Gene::showWindow();
    return false;
}
