#pragma once
// The application's default menu bar: "Edit" with "Banks" and "Editing Panel", both
// bringing the main window forward. On macOS a parentless menu bar is the one shown
// while no window has its own; elsewhere the main window carries the same items.

#include "core/SingleWindow.h"
#include "core/View.h"

#include <QMenuBar>

class QMenu;

// The application's own Edit commands, which the application object implements.
class AppMenuView : public View<AppMenuView> {
public:
    virtual bool _EditBanks_Action() { return false; }
    virtual bool _VoiceMenu_Action() { return false; }
};

class MenuBarApp : public QMenuBar {
    Q_OBJECT
public:
    static MenuBarApp *instance() { return SingleWindow<MenuBarApp>::instance(); }
    // Adds the "Edit" menu with its two items to another window's bar.
    static QMenu *addEditMenu(QMenuBar *bar);

private:
    friend class SingleWindow<MenuBarApp>;
    explicit MenuBarApp(QWidget *parent = nullptr);
};
