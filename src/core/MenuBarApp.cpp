/*
 * Builds the default menu bar with its Edit menu; each item looks up AppMenuView::current() only
 * when clicked, so the handler that runs is the view that is current at that moment.
 */
#include "core/MenuBarApp.h"

#include <QMenu>

MenuBarApp::MenuBarApp(QWidget *parent) : QMenuBar(parent)
{
    addEditMenu(this);
}

// The object names let other code find the menu and its items by name; the returned menu lets a
// caller add more to it.
QMenu *MenuBarApp::addEditMenu(QMenuBar *bar)
{
    QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    QAction *banks = edit->addAction(QStringLiteral("Banks"));
    banks->setObjectName(QStringLiteral("EditBanks"));
    QAction *voice = edit->addAction(QStringLiteral("Editing Panel"));
    voice->setObjectName(QStringLiteral("VoiceMenu"));
    QObject::connect(banks, &QAction::triggered, [] { AppMenuView::current()._EditBanks_Action(); });
    QObject::connect(voice, &QAction::triggered, [] { AppMenuView::current()._VoiceMenu_Action(); });
    return edit;
}
