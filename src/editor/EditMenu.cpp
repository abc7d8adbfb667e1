/*
 * The editing window's menu bar as a constant table, plus the mapping from a display step to the
 * Resolution ticks. Each row gives a name, a caption, a shortcut, the name of its parent and a
 * kind. Rows with no parent are top-level menus; every parent appears above its children. KDEDIT
 * builds its menu bar from items() and finds actions and handlers by these names, so renaming a
 * row here means changing the same name there.
 */
#include "editor/EditMenu.h"

namespace KdEditMenu {
namespace {
using KdMenuTable::Item;
using K = KdMenuTable::ItemKind;

// Every name occurs once. Separators have the caption "-". The three Resolution rows are listed 7,
// 8, 16 BIT, so their screen order does not follow their name numbers.
constexpr Item MenuEdit[] = {
    {"FileMenu", "&File", nullptr, nullptr, K::Menu},
    {"CloseMenu", "Close", "Cmd+E", "FileMenu", K::Command},
    {"EditMenu", "&Edit", nullptr, nullptr, K::Menu},
    {"EditCopy", "&Copy", "Cmd+C", "EditMenu", K::Command},
    {"EditPaste", "&Paste", "Cmd+V", "EditMenu", K::Command},
    {"EditRename", "Rename", "Cmd+N", "EditMenu", K::Command},
    {"UntitledMenu2", "-", nullptr, "EditMenu", K::Separator},
    {"EditWrite", "Write", "Cmd+W", "EditMenu", K::Command},
    {"UntitledMenu1", "-", nullptr, "EditMenu", K::Separator},
    {"EditInitialize", "Initialize", "Cmd+I", "EditMenu", K::Command},
    {"MidiMenu", "MIDI", nullptr, nullptr, K::Menu},
    {"MidiReceiveCurrentPanel", "Receive Current Panel", "Cmd+U", "MidiMenu", K::Command},
    {"UntitledMenu0", "-", nullptr, "MidiMenu", K::Separator},
    {"MidiGlobalSettings", "Global Settings", nullptr, "MidiMenu", K::Command},
    {"UntitledSeparator0", "-", nullptr, "MidiMenu", K::Separator},
    {"MidiMidiSetup", "MIDI Setup", "Cmd+M", "MidiMenu", K::Command},
    {"GeneratorMenu", "Generator", nullptr, nullptr, K::Menu},
    {"GeneratorPatchGenetics", "Preset Genetics", "Cmd+G", "GeneratorMenu", K::Command},
    {"GeneratortiroM", "Morpher", nullptr, "GeneratorMenu", K::Command},
    {"OptionsMenu", "Options", nullptr, nullptr, K::Menu},
    {"OptionsResolution", "Resolution", nullptr, "OptionsMenu", K::Submenu},
    {"mnuRes2", "  7 BIT", nullptr, "OptionsResolution", K::Command},
    {"mnuRes0", "  8 BIT", nullptr, "OptionsResolution", K::Command},
    {"mnuRes1", "16  BIT", nullptr, "OptionsResolution", K::Command},
    {"UntitledSeparator", "-", nullptr, "OptionsMenu", K::Separator},
    {"OptionsDisplay", "Display", nullptr, "OptionsMenu", K::Submenu},
    {"DisplayVelarisTypeBlue", "Velaris Type (Blue)", nullptr, "OptionsDisplay", K::Command},
    {"DisplayCorvaTypeOrange", "Corva Type (Orange)", nullptr, "OptionsDisplay", K::Command},
    {"UntitledSeparator1", "-", nullptr, "OptionsMenu", K::Separator},
    {"OptionsVPiano", "V-Piano", "Cmd+P", "OptionsMenu", K::Command},
    {"HelpMenu", "Help", nullptr, nullptr, K::Menu},
    {"HelpContents", "Contents", nullptr, "HelpMenu", K::Command},
    {"HelpOnLine", "On-Line", nullptr, "HelpMenu", K::Command},
    {"FileAbout", "About", nullptr, "HelpMenu", K::About},
};
} // namespace

// The span points at the static table, so it stays valid for the whole run.
std::span<const KdMenuTable::Item> items() { return MenuEdit; }

// The array's order is mnuRes0, mnuRes1, mnuRes2, not the order the rows appear on screen.
std::optional<std::array<bool, 3>> resolutionTicks(std::int64_t bitres)
{
    // Step 1 ticks only mnuRes1 (16 BIT), 256 only mnuRes0 (8 BIT) and 512 only mnuRes2 (7 BIT).
    // These are the steps KDEDIT's Resolution handlers store, so picking an item always ticks that
    // same item.
    switch (bitres) {
    case 1: return std::array<bool, 3>{false, true, false};
    case 256: return std::array<bool, 3>{true, false, false};
    case 512: return std::array<bool, 3>{false, false, true};
    default: return std::nullopt;
    }
}
} // namespace KdEditMenu
