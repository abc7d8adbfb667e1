/*
 * Sends SysEx and short messages through the installed back end, keeping two pieces of state
 * across calls: a SysEx message begun but not yet ended, and whether "bad" has been shown.
 * Send_sysex splits its bytes into whole F0..F7 messages, carries an open one over to the next
 * call and reports bad input once.
 */
#include "midi/Midi_Module.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"
#include "midi/MidiBackend.h"
#include "midi/MidiViews.h"

#include <QList>

namespace Midi_Module {
namespace {
QByteArray heldPiece;      // a started SysEx message waiting for its F7
bool badShown = false;     // "bad" was shown and no send has succeeded since

constexpr char SOX = char(0xF0);
constexpr char EOX = char(0xF7);

void showBad()
{
    if (badShown)
        return;
    badShown = true;
    Dialogs::current().messageBox(QStringLiteral("bad"));
}

bool sendWhole(MidiBackend *b, const QByteArray &m)
{
    if (b->send(m)) {
        badShown = false;
        return true;
    }
    return false;
}

int shortLength(int status)
{
    // Example: F8 gives 1, C3 gives 2, and 93 and F2 give 3.
    if (status == 0xF6 || status >= 0xF8)
        return 1;
    const int kind = status & 0xF0;
    if (kind == 0xC0 || kind == 0xD0 || status == 0xF1 || status == 0xF3)
        return 2;
    return 3;
}
} // namespace

bool Send_sysex(bool, const QByteArray &message)
{
    MidiBackend *b = MidiBackend::current();
    if (message.isEmpty() || !b || !b->isOutputOpen())
        return false;

    QList<QByteArray> complete;
    bool malformed = false;
    // Resumes a message held by an earlier call; heldPiece is cleared now and set again only if
    // these bytes end inside an uncorrupted message.
    QByteArray current = heldPiece;   // non-empty while inside a message
    bool corrupt = false;             // the current message holds a status byte
    heldPiece.clear();

    // Example: F0 41 F7 F0 42 sends F0 41 F7 and holds F0 42; a later call with 43 F7 then sends
    // F0 42 43 F7.
    for (const char c : message) {
        const auto u = static_cast<unsigned char>(c);
        // Outside a message only F0 starts one; any other byte is dropped and marks the call
        // malformed.
        if (current.isEmpty()) {
            if (c == SOX) {
                current.append(c);
                corrupt = false;
            } else {
                malformed = true;   // a byte outside any message
            }
            continue;
        }
        if (c == EOX) {
            current.append(c);
            if (corrupt)
                malformed = true;
            else
                complete << current;
            current.clear();
        } else if (c == SOX) {
            malformed = true;       // the started message is cut off
            current = QByteArray(1, c);
            corrupt = false;
        } else {
            if (u >= 0x80)
                corrupt = true;
            current.append(c);
        }
    }
    if (!current.isEmpty()) {
        if (corrupt)
            malformed = true;
        else
            heldPiece = current;
    }

    bool failed = false;
    for (const QByteArray &m : complete)
        if (!sendWhole(b, m))
            failed = true;
    if (malformed || failed)
        showBad();
    return !malformed && !failed;
}

void Send_CC(bool, std::int64_t status, std::int64_t data1, std::int64_t data2)
{
    if (status < 0x80 || status > 0xFF)
        return;
    MidiBackend *b = MidiBackend::current();
    if (!b || !b->isOutputOpen())
        return;
    const int length = shortLength(int(status));
    QByteArray m;
    m.append(char(status));
    if (length >= 2)
        m.append(char(data1 & 0x7F));
    if (length >= 3)
        m.append(char(data2 & 0x7F));
    // The result is ignored, so a failed short send neither shows "bad" nor resets its flag.
    b->send(m);
}

std::int64_t ChannelStatus(std::int64_t base)
{
    const std::int64_t ch = Key_Piano_Module::Midi_CH;
    // Example: base 0x90 with channel 3 gives 0x93; a stored 20 gives 0x90.
    return base + ((ch >= 0 && ch <= 15) ? ch : 0);
}

QByteArray identityRequest() { return QByteArray("\xF0\x7E\x7F\x06\x01\xF7", 6); }

void POLL()
{
    MidiSetupView::current().SetOffLine();
    Send_sysex(true, identityRequest());
}

void Set_Silence()
{
    for (int n = 0; n <= 15; ++n)
        Send_CC(true, 0xB0 + n, 0x7B, 0x00);
}

void outputChanged()
{
    // Drops a piece begun for the old output so it cannot join bytes sent to a new one.
    heldPiece.clear();
    badShown = false;
}

} // namespace Midi_Module
