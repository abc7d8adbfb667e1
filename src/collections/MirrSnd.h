#pragma once
// The Mirrane Banks window: the collection panel over the whole window and the menu bar
// Menu_Mirrane (File, Edit, MIDI). It keeps the panel the window's size, shows or hides
// the collection-changing items with the view, refills the lists when it comes to the
// front in the mirrane view and plays notes from the computer keyboard. "Close" hides it;
// the title-bar close discards it and the next opening is a fresh window.

#include "core/MenuTable.h"
#include "core/SingleWindow.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <span>

class Mirrane_control;
class QAction;

namespace Menu_Mirrane {
// The bar's 27 rows, in build order.
std::span<const KdMenuTable::Item> items();
}

class MirrSnd : public QMainWindow {
    Q_OBJECT
public:
    // The window: the existing one, or a new one, built and shown.
    static MirrSnd *instance();
    static MirrSnd *existing() { return SingleWindow<MirrSnd>::existing(); }
    // Shows the window (also a hidden one) in front.
    void Show();

    Mirrane_control *PCON() const { return pcon_; }
    QTimer *Timer1() { return &timer1_; }
    // Menu items by name (any item of the bar), or nullptr.
    QAction *menuItem(const QString &name) const { return menu_.action(name); }
    // Runs the handler of a menu item as its menu would; false when it has none.
    bool runMenuItem(const QString &name);

    void PCON_Switch_Panels();
    int PCON_getParentLeft() const { return geometry().x(); }
    int PCON_getParentTop() const { return geometry().y(); }
    void Timer1_Action() { ResizeMe(); }
    void Event_Activate();
    bool Event_KeyDown(const QString &key);
    // The panel covers the window's content.
    void ResizeMe();

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class SingleWindow<MirrSnd>;
    MirrSnd();
    void AddMenuHandlers();
    void AddMenuHandler(const char *item, std::function<void()> handler);

    Mirrane_control *pcon_ = nullptr;
    QTimer timer1_;
    KdMenuTable::Commands menu_;
};
