#pragma once
// A window's menu bar built from a table: one row per item, in build order, naming its
// parent (nullptr for a menu of the bar). Shortcuts are written as "Cmd+L" and
// "Cmd+Option+L" and become Ctrl+L and Ctrl+Alt+L (Qt maps Ctrl to Command on macOS).
// Every action but the About item gets QAction::NoRole, so macOS moves nothing else.

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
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

// A window's bar with its commands: each command item runs the handler registered under
// its name (names compare without case) and is enabled exactly when it has one and
// `allowed`, when set, agrees; an item without a handler does nothing.
class Commands {
public:
    // Builds the rows into bar and ties every command item to its handler.
    void build(QMenuBar *bar, std::span<const Item> items);
    // Registers (or replaces) the handler of item, which enables it.
    void add(const QString &item, std::function<void()> handler);
    bool has(const QString &item) const { return handlers_.contains(item.toLower()); }
    // Runs item's handler, `beforeRun` first; false when it has none.
    bool run(const QString &item) const;
    // Every item by name (menus by their menuAction()), nullptr for an unknown name.
    QAction *action(const QString &name) const { return actions_.value(name); }
    const QHash<QString, QAction *> &actions() const { return actions_; }
    // Applies the enabling rule again, after something `allowed` reads has changed.
    void refresh() const;

    std::function<bool(const QString &item)> allowed;
    std::function<void()> beforeRun;

private:
    QHash<QString, QAction *> actions_;
    QSet<QString> commands_;
    QHash<QString, std::function<void()>> handlers_;
};
}
