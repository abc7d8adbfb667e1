/*
 * Routes key presses to the key-down handlers that windows register, through one event filter on
 * the whole application. For each key press the filter finds the handler of the target widget's
 * top-level window. It skips the key whenever the focus widget or the target widget takes typed
 * text. Otherwise it records a first press in KeyState and returns the handler's answer, so a
 * consumed key is stopped there. KeyNotePlayer hands the release poll the keyboard's held-key
 * query and key-up handler.
 */
#include "keyboard/KeyRoute.h"

#include "keyboard/KeyPlay.h"
#include "midi/KeyState.h"
#include "midi/MIDI_IO.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace KeyRoute {
namespace {
struct Entry {
    QPointer<QWidget> window;
    Handler handler;
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> e;
    return e;
}

class Filter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        auto *k = static_cast<QKeyEvent *>(event);
        QWidget *top = w->window();
        const Handler *h = nullptr;
        for (const Entry &e : entries())
            if (e.window == top)
                h = &e.handler;
        if (!h || editsText(QApplication::focusWidget()) || editsText(w))
            return false;
        // KeyState records only the first press of a key, but the handler is offered repeats too.
        if (!k->isAutoRepeat())
            KeyState::instance().press(KeyCodes::fromQtKey(k->key()));
        return (*h)(k->text());
    }
};
} // namespace

void add(QWidget *window, Handler handler)
{
    auto &e = entries();
    // Entries whose window has been deleted read as null through QPointer and are pruned on each
    // add.
    std::erase_if(e, [](const Entry &x) { return x.window.isNull(); });
    e.push_back({window, std::move(handler)});
}

void install()
{
    // The filter is created once and never deleted; it lives as long as the application.
    static Filter *filter = nullptr;
    if (!filter) {
        filter = new Filter;
        qApp->installEventFilter(filter);
    }
}

bool editsText(const QWidget *w)
{
    if (!w)
        return false;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    // A non-editable combo box returns false here, without its parents being looked at.
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->isEditable();
    // An item view's open editor, or a widget inside one (the viewport of a text edit).
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QTextEdit *>(p) || qobject_cast<const QPlainTextEdit *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
        // A widget inside an item view's viewport is one of its open editors.
        if (auto *v = qobject_cast<const QAbstractItemView *>(p->parentWidget()); v && v->viewport() == p)
            return true;
    }
    return false;
}
} // namespace KeyRoute

namespace KeyNotePlayer {
namespace {
struct Player final : MIDI_IO::NotePlayer {
    bool NOTE_KEY(int code) const override { return Key_Play_Module::NOTE_KEY(code); }
    void PlayNoteOff(int code) override { Key_Play_Module::PlayNoteOff(code); }
};
} // namespace
void install()
{
    // A static object, so the pointer handed to MIDI_IO stays valid for the whole program.
    static Player player;
    MIDI_IO::setNotePlayer(&player);
}
} // namespace KeyNotePlayer
