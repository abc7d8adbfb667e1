/*
 * Runs the Mirrane Banks window, a single-instance main window whose menu bar is built from a
 * table and whose central area holds one Mirrane_control panel sized to fill it. Menu commands are
 * found by item name and mostly call the shared collection object FileH::MrC, checking on each run
 * that it exists. When the panel raises Switch_Panels, the collection-changing items are shown or
 * hidden to follow whether the collection is active. On activation the window refills the lists
 * from an active collection or makes the panel use its own lists, and key presses go to note
 * playing.
 */
#include "collections/MirrSnd.h"

#include "collections/CollectionLists.h"
#include "collections/CollectionRules.h"
#include "collections/Mirrane_control.h"
#include "collections/MirraneClass.h"
#include "keyboard/KeyPlay.h"
#include "keyboard/KeyRoute.h"
#include "library/QRN_FileM_Module.h"
#include "protocol/Mirrane_Module.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace Menu_Mirrane {
namespace {
using K = KdMenuTable::ItemKind;
// Each row gives the object name, caption, shortcut, parent item and kind, and each parent appears
// above its children. The object names are the keys that AddMenuHandler and menuItemShown use.
constexpr KdMenuTable::Item Items[] = {
    {"FileMenu", "&File", nullptr, nullptr, K::Menu},
    {"EditNewCollection", "New Collection", nullptr, "FileMenu", K::Command},
    {"FileLoadBankCollectionFile", "Load Bank Collection File", "Cmd+L", "FileMenu", K::Command},
    {"FileSaveBankCollectionFile", "Save Bank Collection File As", "Cmd+S", "FileMenu", K::Command},
    {"sepMenu0", "-", nullptr, "FileMenu", K::Separator},
    {"FileLoadBankFrom", "Load Banks From", nullptr, "FileMenu", K::Submenu},
    {"LoadBankFromFromFile", "From File...", nullptr, "FileLoadBankFrom", K::Command},
    {"UntitledSeparator0", "-", nullptr, "FileLoadBankFrom", K::Separator},
    {"UserBankBank", "Kestle Dorran Bank", nullptr, "FileLoadBankFrom", K::Command},
    {"UntitledMenu1", "-", nullptr, "FileLoadBankFrom", K::Separator},
    {"LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Cmd+G", "FileLoadBankFrom", K::Command},
    {"FileSaveBankAs", "Save Bank As", nullptr, "FileMenu", K::Command},
    {"ExportBankSyx", "Export Bank as SysEx File ", nullptr, "FileMenu", K::Command},
    {"UntitledSeparator", "-", nullptr, "FileMenu", K::Separator},
    {"FileClose", "Close", "Cmd+W", "FileMenu", K::Command},
    {"EditMenu", "&Edit", nullptr, nullptr, K::Menu},
    {"EditCopyX", "Copy Program", "Cmd+C", "EditMenu", K::Command},
    {"EditPaste", "Paste Program", "Cmd+V", "EditMenu", K::Command},
    {"EditAddCurrentProgram", "Add Current Program", "Cmd+A", "EditMenu", K::Command},
    {"EditInitialize", "Initialize", "Cmd+I", "EditMenu", K::Command},
    {"UntitledSeparator1", "-", nullptr, "EditMenu", K::Separator},
    {"EditWriteProgram", "Write Program", "Cmd+W", "EditMenu", K::Command},
    {"sepMenu1", "-", nullptr, "EditMenu", K::Separator},
    {"EditClearBank", "Remove Bank", nullptr, "EditMenu", K::Command},
    {"EditAddIntializedbank", "Add Initialized bank", nullptr, "EditMenu", K::Command},
    {"MIDIMenu", "MIDI", nullptr, nullptr, K::Menu},
    {"DumptoUserBank", "Send to Kestle Dorran Bank", nullptr, "MIDIMenu", K::Command},
};
} // namespace

std::span<const KdMenuTable::Item> items() { return Items; }
} // namespace Menu_Mirrane

MirrSnd *MirrSnd::instance()
{
    // This is checked before instance() creates the window, so only a new window is shown here; an
    // existing one keeps its visibility.
    const bool fresh = !existing();
    MirrSnd *w = SingleWindow<MirrSnd>::instance();
    if (fresh)
        w->show();
    return w;
}

MirrSnd::MirrSnd()
{
    setObjectName(QStringLiteral("MirrSnd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mirrane Banks"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // A command acts on the lists this window shows.
    menu_.beforeRun = [this] { pcon_->ensureOwnLists(); };
    menu_.build(menuBar(), Menu_Mirrane::items());
    // "Close" shows Ctrl+W but leaves the key to "Write Program".
    menu_.action(QStringLiteral("FileClose"))->setShortcutContext(Qt::WidgetShortcut);
    auto *content = new QWidget(this);
    content->setMinimumSize(465, 64);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    // The filter lets a resize of the central area also resize the panel, not only a resize of the
    // whole window.
    content->installEventFilter(this);
    pcon_ = new Mirrane_control(content);
    pcon_->move(0, 0);
    connect(pcon_, &Mirrane_control::Switch_Panels, this, &MirrSnd::PCON_Switch_Panels);
    // A single 50 ms shot, started last in the constructor, runs Timer1_Action once after
    // construction has finished.
    timer1_.setSingleShot(true);
    timer1_.setInterval(50);
    connect(&timer1_, &QTimer::timeout, this, &MirrSnd::Timer1_Action);
    AddMenuHandlers();
    KeyRoute::add(this, [this](const QString &k) { return Event_KeyDown(k); });
    // The content area is 558 high, plus the height the menu bar asks for.
    resize(465, 558 + menuBar()->sizeHint().height());
    pcon_->Event_Open();
    timer1_.start();
}

void MirrSnd::Show()
{
    show();
    raise();
    activateWindow();
}

void MirrSnd::AddMenuHandler(const char *item, std::function<void()> handler)
{
    menu_.add(QString::fromLatin1(item), std::move(handler));
}

bool MirrSnd::runMenuItem(const QString &name) { return menu_.run(name); }

void MirrSnd::AddMenuHandlers()
{
    // Wraps a no-argument MirraneClass member in a handler that does nothing if no collection
    // exists when the command runs.
    const auto mrc = [](void (MirraneClass::*f)()) {
        return [f] {
            if (FileH::MrC)
                (FileH::MrC.get()->*f)();
        };
    };
    // The same for members that take an int, which always receive 0.
    const auto mrcIndex = [](void (MirraneClass::*f)(int)) {
        return [f] {
            if (FileH::MrC)
                (FileH::MrC.get()->*f)(0);
        };
    };
    AddMenuHandler("EditNewCollection", mrc(&MirraneClass::menu_EditNewCollection));
    AddMenuHandler("FileLoadBankCollectionFile", mrc(&MirraneClass::menu_FileLoadBankCollectionFile));
    AddMenuHandler("FileSaveBankCollectionFile", mrc(&MirraneClass::menu_FileSaveBankCollectionFile));
    AddMenuHandler("LoadBankFromFromFile", mrc(&MirraneClass::menu_LoadBankFromFromFile));
    AddMenuHandler("UserBankBank", mrcIndex(&MirraneClass::menu_LoadFromProgramBank));
    AddMenuHandler("LoadFromGeneticsTopOffSpring", mrc(&MirraneClass::menu_LoadFromGeneticsTopOffSpring));
    AddMenuHandler("FileSaveBankAs", [] {
        (void)QRN_FileM_Module::Save_File_As(QRN_FileM_Module::FileDialogKind::MirraneBankSave, QString());
    });
    AddMenuHandler("ExportBankSyx", mrcIndex(&MirraneClass::menu_ExportBank));
    // Close only hides the window, so closeEvent and its retire step do not run.
    AddMenuHandler("FileClose", [this] { hide(); });
    AddMenuHandler("EditCopyX", mrc(&MirraneClass::menu_EditCopyX));
    AddMenuHandler("EditPaste", mrc(&MirraneClass::menu_EditPaste));
    AddMenuHandler("EditAddCurrentProgram", mrc(&MirraneClass::menu_EditAddCurrentProgram));
    AddMenuHandler("EditInitialize", mrc(&MirraneClass::menu_EditInitialize));
    AddMenuHandler("EditWriteProgram", [] { Mirrane_Module::req_DUMP_toWRITE(); });
    AddMenuHandler("EditClearBank", mrc(&MirraneClass::menu_EditClearBank));
    AddMenuHandler("EditAddIntializedbank", mrc(&MirraneClass::menu_EditAddIntializedbank));
    AddMenuHandler("DumptoUserBank", mrcIndex(&MirraneClass::menu_MIDIDumpBanktoBank));
}

// Only the ten names that menuItemShown can hide are touched. An active collection shows them and
// anything else hides them, while all other items keep their visibility. Example: EditPaste is
// hidden while inactive and shown when active, and EditCopyX is never changed.
void MirrSnd::PCON_Switch_Panels()
{
    const bool shown = FileH::MrC && FileH::MrC->ACTIVE;
    for (QAction *a : menu_.actions()) {
        if (!CollectionRules::menuItemShown(a->objectName(), shown))
            a->setVisible(false);
        else if (!CollectionRules::menuItemShown(a->objectName(), false))
            a->setVisible(true);
    }
}

void MirrSnd::Event_Activate()
{
    MirraneClass *m = FileH::MrC.get();
    if (!m)
        return;
    if (m->ACTIVE)
        m->populate(pcon_->Combo_Bank()->adapter(), pcon_->Combo_Prog()->adapter());
    else
        pcon_->ensureOwnLists();
}

bool MirrSnd::Event_KeyDown(const QString &key) { return Key_Play_Module::PlayNoteON(key); }

void MirrSnd::ResizeMe()
{
    if (QWidget *c = centralWidget())
        pcon_->resize(c->size());
}

bool MirrSnd::event(QEvent *e)
{
    // Activation is ignored while a popup widget is open.
    if (e->type() == QEvent::WindowActivate && !QApplication::activePopupWidget())
        Event_Activate();
    return QMainWindow::event(e);
}

void MirrSnd::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    ResizeMe();
}

bool MirrSnd::eventFilter(QObject *o, QEvent *e)
{
    if (o == centralWidget() && e->type() == QEvent::Resize)
        ResizeMe();
    return QMainWindow::eventFilter(o, e);
}

void MirrSnd::closeEvent(QCloseEvent *e)
{
    // The window leaves SingleWindowRule before the base close handling; because of
    // WA_DeleteOnClose it is then deleted.
    SingleWindowRule::retire(this);
    QMainWindow::closeEvent(e);
}
