/*
 * Turns Qt key events into the virtual key codes of KeyCodes::fromQtKey and keeps which of them
 * are down in a 128-bit set. The single KeyState is made on the first call of instance and filters
 * every event of the application: a press sets a bit, a release clears it, and leaving the active
 * state clears all bits. isDown reads the set, and press and release can also be called directly.
 */
#include "midi/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace KeyCodes {
// Shifted and unshifted forms of a key share one code, since Qt reports the shifted symbol as its
// own key: Key_1 and Key_Exclam both give 18. Key_Return gives 36, but the keypad's Key_Enter
// gives 76.
int fromQtKey(int k)
{
    switch (k) {
    case Qt::Key_A: return 0;
    case Qt::Key_S: return 1;
    case Qt::Key_D: return 2;
    case Qt::Key_F: return 3;
    case Qt::Key_H: return 4;
    case Qt::Key_G: return 5;
    case Qt::Key_Z: return 6;
    case Qt::Key_X: return 7;
    case Qt::Key_C: return 8;
    case Qt::Key_V: return 9;
    case Qt::Key_B: return 11;
    case Qt::Key_Q: return 12;
    case Qt::Key_W: return 13;
    case Qt::Key_E: return 14;
    case Qt::Key_R: return 15;
    case Qt::Key_Y: return 16;
    case Qt::Key_T: return 17;
    case Qt::Key_1: case Qt::Key_Exclam: return 18;
    case Qt::Key_2: case Qt::Key_At: return 19;
    case Qt::Key_3: case Qt::Key_NumberSign: return 20;
    case Qt::Key_4: case Qt::Key_Dollar: return 21;
    case Qt::Key_6: case Qt::Key_AsciiCircum: return 22;
    case Qt::Key_5: case Qt::Key_Percent: return 23;
    case Qt::Key_Equal: case Qt::Key_Plus: return 24;
    case Qt::Key_9: case Qt::Key_ParenLeft: return 25;
    case Qt::Key_7: case Qt::Key_Ampersand: return 26;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 27;
    case Qt::Key_8: case Qt::Key_Asterisk: return 28;
    case Qt::Key_0: case Qt::Key_ParenRight: return 29;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 30;
    case Qt::Key_O: return 31;
    case Qt::Key_U: return 32;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 33;
    case Qt::Key_I: return 34;
    case Qt::Key_P: return 35;
    case Qt::Key_Return: return 36;
    case Qt::Key_L: return 37;
    case Qt::Key_J: return 38;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 39;
    case Qt::Key_K: return 40;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 41;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 42;
    case Qt::Key_Comma: case Qt::Key_Less: return 43;
    case Qt::Key_Slash: case Qt::Key_Question: return 44;
    case Qt::Key_N: return 45;
    case Qt::Key_M: return 46;
    case Qt::Key_Period: case Qt::Key_Greater: return 47;
    case Qt::Key_Tab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 50;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Escape: return 53;
    case Qt::Key_Meta: return 55;
    case Qt::Key_Shift: return 56;
    case Qt::Key_CapsLock: return 57;
    case Qt::Key_Alt: return 58;
    case Qt::Key_Control: return 59;
    case Qt::Key_Left: return 123;
    case Qt::Key_Right: return 124;
    case Qt::Key_Down: return 125;
    case Qt::Key_Up: return 126;
    default: return -1;
    }
}
} // namespace KeyCodes

KeyState &KeyState::instance()
{
    // Built on the first call and never deleted, so the filter stays installed for the
    // application's whole life.
    static KeyState *state = new KeyState();
    return *state;
}

KeyState::KeyState()
{
    // Without a QCoreApplication at the first call, no filter is ever installed, and the set
    // changes only through direct press and release calls. The state-change hook exists only under
    // a QGuiApplication.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        if (auto *gui = qobject_cast<QGuiApplication *>(app))
            connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
                // Any state but active (inactive, hidden, suspended) clears every key, because the
                // matching releases then go to another application.
                if (s != Qt::ApplicationActive)
                    releaseAll();
            });
    }
}

void KeyState::press(int code)
{
    // Codes outside 0..127 are ignored, including the -1 of an unmapped key.
    if (code >= 0 && code < 128)
        down_.set(std::size_t(code));
}

void KeyState::release(int code)
{
    // Uses the same range check as press, so an unmapped key's -1 clears nothing.
    if (code >= 0 && code < 128)
        down_.reset(std::size_t(code));
}

bool KeyState::eventFilter(QObject *watched, QEvent *event)
{
    // Each key event reaches the filter once per object it travels through; the state
    // only changes on real transitions, so repeats do no harm.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Auto-repeat events are skipped. Where a held key repeats as a release-and-press pair,
        // handling that release would mark a held key as up.
        if (!k->isAutoRepeat()) {
            const int code = KeyCodes::fromQtKey(k->key());
            if (event->type() == QEvent::KeyPress)
                press(code);
            else
                release(code);
        }
    }
    // The base filter returns false, so the event always goes on to its target.
    return QObject::eventFilter(watched, event);
}
