#pragma once
// The one-window-of-a-kind rule behind every X::instance():
// - instance() returns the window, creating it (hidden) on first use.
// - A window that deletes itself when it closes (Qt::WA_DeleteOnClose) calls retire(this)
//   as it closes; the next instance() then builds a fresh one at once, even while the old
//   one waits for its deferred delete.
// - Any other window is only hidden by closing and is the same window next time.
// - Deleting the window (tests do this between cases) is always allowed: the next
//   instance() builds a new one.
// The window class befriends SingleWindow<itself> so that its constructor can stay private.

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace SingleWindowRule {
// Marks w as closed for good: its accessor will not hand it out again.
inline void retire(QWidget *w) { w->setProperty("kdRetired", true); }
inline bool retired(const QWidget *w) { return w->property("kdRetired").toBool(); }
}

template <class T>
class SingleWindow {
public:
    static T *instance()
    {
        if (!window_ || SingleWindowRule::retired(window_))
            window_ = new T();
        return window_;
    }
    // The window if one is in use, without creating it.
    static T *existing() { return (window_ && !SingleWindowRule::retired(window_)) ? window_.data() : nullptr; }
    static bool exists() { return existing() != nullptr; }

private:
    static inline QPointer<T> window_;
};
