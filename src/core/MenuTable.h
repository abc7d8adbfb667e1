#pragma once
// A window's menu bar built from a table: one row per item, in build order, naming its
// parent (nullptr for a menu of the bar). Shortcuts are written as "Cmd+L" and
// "Cmd+Option+L" and become Ctrl+L and Ctrl+Alt+L (Qt maps Ctrl to Command on macOS).
// Every action but the About item gets QAction::NoRole, so macOS moves nothing else.

#include <QHash>
#include <QString>

#include <span>

class QAction;
class QMenuBar;

namespace KdMenuTable {
enum class ItemKind { Menu, Submenu, Separator, Command, About };

struct Item {
    const char *name;
    const char *caption;
    const char *shortcut;   // nullptr or "": none
    const char *parent;     // nullptr: a menu of the bar
    ItemKind kind;
};

// The key sequence of a table shortcut ("Cmd+Option+L" -> Ctrl+Alt+L).
QString keySequenceText(const char *shortcut);
// Builds the rows into bar; every item's action by name (menus by their menuAction()).
QHash<QString, QAction *> build(QMenuBar *bar, std::span<const Item> items);
}
