#pragma once
// Which computer keys are held down, in the virtual key codes the note player uses
// (0..127, the macOS layout: Z 6, S 1, X 7, ... Shift 56). An application-wide event
// filter records presses and releases and lets every key go when the application goes
// inactive, since the releases would then never arrive. The one Qt-key to code table.

#include <QObject>
#include <bitset>

namespace KeyCodes {
// The virtual key code of a Qt key, or -1 for a key without one.
int fromQtKey(int qtKey);
}

class KeyState : public QObject {
    Q_OBJECT
public:
    // The application's key state, installed on first use.
    static KeyState &instance();

    bool isDown(int code) const { return code >= 0 && code < 128 && down_[std::size_t(code)]; }
    void press(int code);
    void release(int code);
    void releaseAll() { down_.reset(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyState();
    std::bitset<128> down_;
};
