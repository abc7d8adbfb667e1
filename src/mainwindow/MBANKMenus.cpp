// The main window's menu bar (MenuBank) and its commands.

#include "mainwindow/MBANK.h"

#include "editor/PanelColours.h"
#include "editor/VPiano.h"
#include "genetics/Gene.h"
#include "core/About.h"
#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "core/MakerAddress.h"
#include "core/MenuTable.h"
#include "globals/GLB.h"
#include "library/LibraryFiles.h"
#include "library/PatchView.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Lib_Module.h"
#include "morph/S_H.h"
#include "morph/SPA.h"
#include "mainwindow/MBANK_Ops.h"
#include "protocol/KD_Protocol.h"

#include <QAction>
#include <QMenuBar>

namespace {
using KdMenuTable::Item;
using K = KdMenuTable::ItemKind;
using Kind = QRN_FileM_Module::FileDialogKind;

// Six menus in build order, "Preset Viewer" after "Mirrane Banks".
constexpr Item MenuBank[] = {
    {"FileMenu", "&Bank", nullptr, nullptr, K::Menu},
    {"mnuLUD", "Load User Bank Data", "Cmd+L", "FileMenu", K::Command},
    {"mnuSUD", "Save User Bank Data As", "Cmd+S", "FileMenu", K::Command},
    {"UntitledMenu8", "-", nullptr, "FileMenu", K::Separator},
    {"BankNewBank", "New Bank", nullptr, "FileMenu", K::Command},
    {"BankVostBanks", "Vost Doran Banks", nullptr, "FileMenu", K::Submenu},
    {"VostBanksVelaris", "Velaris Factory Bank Presets", nullptr, "BankVostBanks", K::Command},
    {"VostBanksCorva", "Corva Factory Bank Presets", nullptr, "BankVostBanks", K::Command},
    {"VostDoranBanksCorvaII31FactoryPresets", "Corva II 3.1 Factory Presets", nullptr, "BankVostBanks", K::Command},
    {"UntitledMenu7", "-", nullptr, "FileMenu", K::Separator},
    {"mnuCopy", "Copy", "Cmd+C", "FileMenu", K::Command},
    {"mnuPaste", "Paste", "Cmd+V", "FileMenu", K::Command},
    {"mnuRen", "Rename", "Cmd+N", "FileMenu", K::Command},
    {"mnuIni", "Initialize", "Cmd+I", "FileMenu", K::Command},
    {"UntitledSeparator3", "-", nullptr, "FileMenu", K::Separator},
    {"BankMirraneBanks", "Mirrane Banks", "Cmd+P", "FileMenu", K::Command},
    {"mnuPatcgView", "Preset Viewer", nullptr, "FileMenu", K::Command},
    {"UntitledMenu6", "-", nullptr, "FileMenu", K::Separator},
    {"BankSingleParameterAdjustment", "Single Parameter Adjustment", nullptr, "FileMenu", K::Command},

    {"LibrarianMenu", "Librarian", nullptr, nullptr, K::Menu},
    {"mnuNEWL", "New Library", nullptr, "LibrarianMenu", K::Command},
    {"UntitledMenu5", "-", nullptr, "LibrarianMenu", K::Separator},
    {"mnuLibLoad", "Load Kestle Dorran File", "Cmd+Option+L", "LibrarianMenu", K::Command},
    {"mnuLibSave", "Save Kestle Dorran File As", "Cmd+Option+S", "LibrarianMenu", K::Command},
    {"UntitledMenu4", "-", nullptr, "LibrarianMenu", K::Separator},
    {"mnuLFUB", "Load From User Bank Data", nullptr, "LibrarianMenu", K::Command},
    {"mnuAFT", "Add From Top Offspring", nullptr, "LibrarianMenu", K::Command},
    {"UntitledMenu3", "-", nullptr, "LibrarianMenu", K::Separator},
    {"mnuLCopy", "Copy", "Cmd+Option+C", "LibrarianMenu", K::Command},
    {"mnuLPaste", "Paste", "Cmd+Option+V", "LibrarianMenu", K::Command},
    {"mnuLCut", "Cut", "Cmd+Option+X", "LibrarianMenu", K::Command},
    {"mnuLDel", "Delete", "Cmd+D", "LibrarianMenu", K::Command},
    {"LibrarianSelectAll", "Select All", "Cmd+Option+A", "LibrarianMenu", K::Command},
    {"mnuLRen", "Rename Preset", "Cmd+Option+N", "LibrarianMenu", K::Command},
    {"UntitledMenu2", "-", nullptr, "LibrarianMenu", K::Separator},
    {"mnuRenCat", "Rename Category", nullptr, "LibrarianMenu", K::Command},
    {"EditClearCategory", "Clear Category", nullptr, "LibrarianMenu", K::Command},
    {"LibrarianDefaultCategoryNames", "Default Category Names", nullptr, "LibrarianMenu", K::Command},

    {"MidiMenu", "MIDI", nullptr, nullptr, K::Menu},
    {"mnuMS", "MIDI Setup", "Cmd+M", "MidiMenu", K::Command},
    {"OptionsGlobalSettings", "Global Settings", nullptr, "MidiMenu", K::Command},
    {"UntitledMenu1", "-", nullptr, "MidiMenu", K::Separator},
    {"mnuRC", "Receive User Bank", "Cmd+R", "MidiMenu", K::Command},
    {"mnuTR", "Transmit User Bank", "Cmd+T", "MidiMenu", K::Command},
    {"UntitledMenu0", "-", nullptr, "MidiMenu", K::Separator},
    {"mnuRecC", "Receive Preset Sound", "Cmd+U", "MidiMenu", K::Command},
    {"UntitledSeparator2", "-", nullptr, "MidiMenu", K::Separator},
    {"MidiWriteCurrentPreset", "Write Current Preset", "Cmd+W", "MidiMenu", K::Command},

    {"Options", "Options", nullptr, nullptr, K::Menu},
    {"OptionsGenetics", "Preset Genetics", "Cmd+G", "Options", K::Command},
    {"OptionsMorpher", "Morpher", nullptr, "Options", K::Command},
    {"UntitledSeparator1", "-", nullptr, "Options", K::Separator},
    {"OptionsVPiano", "V-Piano", "Cmd+P", "Options", K::Command},

    {"KDModelMenu", "KD Model", nullptr, nullptr, K::Menu},
    {"VostKDModelCorva", "Corva", nullptr, "KDModelMenu", K::Command},
    {"VostKDModelVelaris", "Velaris", nullptr, "KDModelMenu", K::Command},
    {"UntitledSeparator", "-", nullptr, "KDModelMenu", K::Separator},
    {"OptionsDisplay", "Display", nullptr, "KDModelMenu", K::Submenu},
    {"DisplayVelarisTypeBlue", "Velaris Type (Blue)", nullptr, "OptionsDisplay", K::Command},
    {"DisplayCorvaTypeOrange", "Corva Type (Orange)", nullptr, "OptionsDisplay", K::Command},

    {"HelpMenu", "Help", nullptr, nullptr, K::Menu},
    {"HelpOnLine", "On-Line", nullptr, "HelpMenu", K::Command},
    {"mnuuos", "OS Updater", nullptr, "HelpMenu", K::Command},
    {"FileAbout", "About", nullptr, "HelpMenu", K::About},
};
} // namespace

// The allowed predicate is installed before the bar is built from MenuBank. It reads
// bankClipboard_ and libraryClipboard_, which only setBankPasteEnabled and setLibraryPasteEnabled
// change. Each parent name in MenuBank (a menu or submenu) appears earlier in the table than the
// rows that name it, so a child row always finds its parent already listed.
void MBANK::buildMenuBar()
{
    // The two Paste items wait for something to paste.
    menu_.allowed = [this](const QString &item) {
        // Only these two names depend on a flag: mnuPaste on the bank clipboard and mnuLPaste on
        // the library clipboard. Every other item name, known or not, gets true.
        if (item == QLatin1String("mnuPaste"))
            return bankClipboard_;
        if (item == QLatin1String("mnuLPaste"))
            return libraryClipboard_;
        return true;
    };
    // Rows are built in table order, so the six menus appear on the bar in the order the table
    // lists them.
    menu_.build(menuBar(), MenuBank);
    // Ctrl+P runs "Mirrane Banks"; V-Piano shows it without taking it from the bar.
    if (QAction *piano = menu_.action(QStringLiteral("OptionsVPiano")))
        piano->setShortcutContext(Qt::WidgetShortcut);
    // Only the two edition items carry a tick.
    for (const char *n : {"VostKDModelVelaris", "VostKDModelCorva"})
        menu_.action(QString::fromLatin1(n))->setCheckable(true);
}

// The window's command handlers; an item without one stays disabled.
void MBANK::bindMenuHandlers()
{
    // _OptionsVPiano_Action returns nothing, so this lambda supplies the true that the other
    // handlers return themselves.
    AddMenuHandler(QStringLiteral("OptionsVPiano"), [] { _OptionsVPiano_Action(); return true; });
    AddMenuHandler(QStringLiteral("OptionsGenetics"), [] { return _OptionsGenetics_Action(); });
    AddMenuHandler(QStringLiteral("OptionsMorpher"), [] { return _OptionsMorpher_Action(); });
    // mnutiroM has no row in MenuBank. Its handler runs the same morpher window as OptionsMorpher,
    // through _mnutiroM_Action.
    AddMenuHandler(QStringLiteral("mnutiroM"), [] { return _mnutiroM_Action(); });
    AddMenuHandler(QStringLiteral("BankSingleParameterAdjustment"), [] { return _BankSingleParameterAdjustment_Action(); });
    // Both bank file commands pass an empty second argument to the file module and always report
    // success, whatever the dialog does.
    AddMenuHandler(QStringLiteral("mnuLUD"), [] { QRN_FileM_Module::Load_File_As(Kind::BankOpen, {}); return true; });
    AddMenuHandler(QStringLiteral("mnuSUD"), [] { QRN_FileM_Module::Save_File_As(Kind::BankSave, {}); return true; });
    // The three factory bank rows map to factory indexes 0, 1 and 3, in that order.
    AddMenuHandler(QStringLiteral("VostBanksVelaris"), [] { ZZZZA::Load_Vost_Factory(0); return true; });
    AddMenuHandler(QStringLiteral("VostBanksCorva"), [] { ZZZZA::Load_Vost_Factory(1); return true; });
    AddMenuHandler(QStringLiteral("VostDoranBanksCorvaII31FactoryPresets"), [] { ZZZZA::Load_Vost_Factory(3); return true; });
    // The preset viewer is a single shared instance. It is shown and raised so that an open but
    // hidden or covered viewer comes to the front.
    AddMenuHandler(QStringLiteral("mnuPatcgView"), [] {
        PatchView *v = PatchView::instance();
        v->show();
        v->raise();
        return true;
    });
    AddMenuHandler(QStringLiteral("mnuNEWL"), [] { Vost_Lib_Module::Libra_NewLibrary(); return true; });
    AddMenuHandler(QStringLiteral("mnuLibLoad"), [] { QRN_FileM_Module::Load_File_As(Kind::LibraryOpen, {}); return true; });
    // Saving a library first asks Libra_CheckYes. When that refuses, the handler returns false and
    // no save dialog opens.
    AddMenuHandler(QStringLiteral("mnuLibSave"), [] {
        if (!Vost_Lib_Module::Libra_CheckYes())
            return false;
        QRN_FileM_Module::Save_File_As(Kind::LibrarySave, {});
        return true;
    });
    AddMenuHandler(QStringLiteral("mnuAFT"), [] { ZZZZA::CopyFromTopToLib(); return true; });
    // Lambdas that capture this call member actions of the window. The rest call free or static
    // functions.
    AddMenuHandler(QStringLiteral("mnuMS"), [this] { return _mnuMS_Action(); });
    AddMenuHandler(QStringLiteral("OptionsGlobalSettings"), [] {
        GLB::instance()->ShowMe();
        return true;
    });
    AddMenuHandler(QStringLiteral("mnuRC"), [this] { return _mnuRC_Action(); });
    AddMenuHandler(QStringLiteral("mnuTR"), [this] { return _mnuTR_Action(); });
    AddMenuHandler(QStringLiteral("mnuuos"), [this] { return _mnuUOS_Action(); });
    AddMenuHandler(QStringLiteral("BankMirraneBanks"), [this] { return _BankMirraneBanks_Action(); });
    AddMenuHandler(QStringLiteral("MidiWriteCurrentPreset"), [this] { return _MidiWriteCurrentPreset_Action(); });
    AddMenuHandler(QStringLiteral("mnuRecC"), [] { KD_Module::Dump_Reqest(3, 0); return true; });
    AddMenuHandler(QStringLiteral("FileAbout"), [] {
        About::instance()->exec();
        return true;
    });
    AddMenuHandler(QStringLiteral("HelpOnLine"), [] {
        Dialogs::current().openUrl(KD_Links::MakerAddress);
        return true;
    });
    // The display colour rows pass 1 for the Velaris (blue) type and 0 for the Corva (orange)
    // type.
    AddMenuHandler(QStringLiteral("DisplayVelarisTypeBlue"), [] { KdDisplay::SetPanelColour(1); return true; });
    AddMenuHandler(QStringLiteral("DisplayCorvaTypeOrange"), [] { KdDisplay::SetPanelColour(0); return true; });
    AddMenuHandler(QStringLiteral("CloseMenu"), [this] { close(); return true; });
    // Between this list and MBANK_Ops::menuCommands, every Command row of MenuBank gets a handler,
    // and no item name is registered twice.
    for (const auto &[item, handler] : MBANK_Ops::menuCommands())
        AddMenuHandler(item, handler);
}

// The handler is moved into menu_. Lookup and enabling both go through menu_ by item name.
void MBANK::AddMenuHandler(const QString &item, std::function<bool()> handler)
{
    menu_.add(item, std::move(handler));
}

// Looks the action up in menu_ by its MenuBank row name, such as "mnuPaste".
QAction *MBANK::menuItem(const QString &name) const { return menu_.action(name); }

// The flag is stored before refresh runs, so the refresh sees the new clipboard state when it
// consults the allowed predicate.
void MBANK::setBankPasteEnabled(bool on)
{
    bankClipboard_ = on;
    menu_.refresh();
}

// This is the library counterpart of setBankPasteEnabled, and it drives mnuLPaste through the same
// predicate.
void MBANK::setLibraryPasteEnabled(bool on)
{
    libraryClipboard_ = on;
    menu_.refresh();
}

bool MBANK::_OptionsGenetics_Action()
{
    Gene::showWindow();
    return true;
}

// The V-Piano is a shared instance. It is shown and raised rather than recreated, so repeated use
// brings the same window forward.
void MBANK::_OptionsVPiano_Action()
{
    VPiano *w = VPiano::instance();
    w->show();
    w->raise();
}

bool MBANK::_OptionsMorpher_Action()
{
    S_H::ShowMorpher();
    return true;
}

// This is a second entry point to the morpher, and it returns whatever _OptionsMorpher_Action
// returns.
bool MBANK::_mnutiroM_Action() { return _OptionsMorpher_Action(); }

bool MBANK::_BankSingleParameterAdjustment_Action()
{
    SPA::instance()->ShowMe();
    return true;
}
