/*
 * Turns a table of rows into menus and actions in one pass, then lets Commands tie the command and
 * About rows to handlers by name. A row can only hang under a menu built by an earlier row,
 * because parents are found among the menus made so far.
 */
#include "core/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace KdMenuTable {
// "Cmd+Option+L" becomes "Ctrl+Alt+L"; the match is case-sensitive, so "cmd+L" stays as written,
// and a null or empty shortcut gives an empty string, which means no shortcut.
QString keySequenceText(const char *shortcut)
{
    if (!shortcut || !*shortcut)
        return {};
    QString s = QString::fromLatin1(shortcut);
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    s.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"));
    return s;
}

QHash<QString, QAction *> build(QMenuBar *bar, std::span<const Item> items)
{
    QHash<QString, QAction *> byName;
    QHash<QString, QMenu *> menus;
    for (const Item &it : items) {
        const QString name = QString::fromLatin1(it.name);
        const QString caption = QString::fromUtf8(it.caption);
        // An unknown or later parent gives nullptr; a menu row then goes on the bar, and any other
        // row is skipped.
        QMenu *parent = it.parent ? menus.value(QString::fromLatin1(it.parent)) : nullptr;
        QAction *a = nullptr;
        if (it.kind == ItemKind::Menu || it.kind == ItemKind::Submenu) {
            QMenu *m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(name);
            menus.insert(name, m);
            a = m->menuAction();
        } else if (parent) {
            a = it.kind == ItemKind::Separator ? parent->addSeparator() : parent->addAction(caption);
            if (it.kind != ItemKind::Separator)
                a->setShortcut(QKeySequence(keySequenceText(it.shortcut)));
        }
        if (!a)
            continue;
        a->setObjectName(name);
        a->setMenuRole(it.kind == ItemKind::About ? QAction::AboutRole : QAction::NoRole);
        // A repeated name replaces the earlier action in the result.
        byName.insert(name, a);
    }
    return byName;
}

void Commands::build(QMenuBar *bar, std::span<const Item> items)
{
    actions_ = KdMenuTable::build(bar, items);
    for (const Item &it : items) {
        if (it.kind != ItemKind::Command && it.kind != ItemKind::About)
            continue;
        const QString name = QString::fromLatin1(it.name);
        QAction *a = actions_.value(name);
        if (!a)
            continue;
        commands_.insert(name);
        // The handler is looked up at click time, so one added after build still runs.
        QObject::connect(a, &QAction::triggered, a, [this, name] { run(name); });
    }
    // Disables every command row that has no handler yet.
    refresh();
}

void Commands::add(const QString &item, std::function<void()> handler)
{
    // Lower-cased, so "Open" and "open" share one handler; a second add replaces the first.
    handlers_.insert(item.toLower(), std::move(handler));
    refresh();
}

bool Commands::run(const QString &item) const
{
    const auto h = handlers_.value(item.toLower());
    if (!h)
        return false;
    // beforeRun runs only when there is a handler to run.
    if (beforeRun)
        beforeRun();
    h();
    return true;
}

void Commands::refresh() const
{
    // Only command and About rows are touched; menus keep their state.
    for (const QString &name : commands_)
        if (QAction *a = actions_.value(name))
            a->setEnabled(has(name) && (!allowed || allowed(name)));
}
}
