#include "protocol/Global_Module.h"
#include "protocol/KD_Protocol.h"
#include "midi/MidiViews.h"
#include "protocol/ProtocolViews.h"
#include "protocol/PairPacking.h"

#include "core/GlobalState.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"

using KD_Pack::byteAt;

namespace {

std::function<void(const QByteArray &)> dispatchObserver;

// GONOT is set for the whole dispatch and clear when it ends by any path, an exception
// included. A panel redraw inside the dispatch clears it earlier; it is not set again.
struct GonotGuard {
    GonotGuard() { A_____A::GONOT = true; }
    ~GonotGuard() { A_____A::GONOT = false; }
    GonotGuard(const GonotGuard &) = delete;
    GonotGuard &operator=(const GonotGuard &) = delete;
};

void dispatch()
{
    // The message is taken out of the buffer before it is dispatched, so a later data
    // block can never extend it and have it dispatched twice.
    const QByteArray message = Midi_KD_Module::midimex;
    Midi_KD_Module::midimex.clear();
    if (dispatchObserver)
        dispatchObserver(message);
    KD_Module::MidiExclRec(message);
}

bool endsWithF7(const QByteArray &b) { return !b.isEmpty() && static_cast<quint8>(b.back()) == 0xF7; }
} // namespace

namespace Midi_KD_Module {
void setDispatchObserver(std::function<void(const QByteArray &)> observer) { dispatchObserver = std::move(observer); }

void SysexFilter(const QByteArray &block)
{
    if (block.isEmpty())
        return;
    const int s = byteAt(block, 0);

    if (s >= 0xB0 && s <= 0xBF) {
        if (block.size() < 3 || byteAt(block, 1) >= 0x80 || byteAt(block, 2) >= 0x80)
            return;
        const std::int64_t controller = byteAt(block, 1), value = byteAt(block, 2);
        if (A_____A::S_H_on && controller == KD_Module::S_H_Cont) {
            MorpherView::current().ChangeMorph(KD_Module::S_H_Cont, value);
            return;
        }
        if (controller == 0 || controller == 1 || controller == 2 || controller == 33)
            return;
        InputTargets::current().ActiveSensing(controller, value);
        return;
    }

    if (s == 0xF0) {
        if (block.size() > SysexCap) {
            midimex.clear();
            return;
        }
        midimex = block;
    } else if (s < 0x80 || s == 0xF7) {
        if (midimex.isEmpty())
            return;   // no message is being assembled
        if (midimex.size() + block.size() > SysexCap) {
            midimex.clear();   // too long: discarded, and its later blocks find no buffer
            return;
        }
        midimex.append(block);
    } else {
        return;   // a status block between message blocks: dropped, the assembly goes on
    }

    if (endsWithF7(block))
        dispatch();
}
} // namespace Midi_KD_Module

namespace KD_Module {
void MidiExclRec(const QByteArray &m)
{
    if (m.size() < 5)
        return;
    if (byteAt(m, 4) == 0x02) {
        DeviceInq(m);
        return;
    }

    GonotGuard busy;
    if (byteAt(m, 1) != 0x04)
        return;

    switch (byteAt(m, 3)) {
    case 0x05:
        Bank_Receive(m);
        break;
    case 0x04: {
        const QByteArray image = GetPresetData(m);
        Panel_Dump(image);
        // A dump that did not load leaves the morpher's library request pending.
        if (AddToLib_ON && KD_Pack::isWholeImage(image)) {
            AddToLib_ON = false;
            InputTargets::current().Libra_AddCurrent();
        }
        break;
    }
    case 0x02:
        Panel_Dump(GetPresetData(m));
        break;
    case 0x07:
        if (KD_Pack::dataStart(m) < 0)
            break;   // no packed data to show: the last good settings stay
        Global_Data = m;
        GlobalsView::current().Display();
        break;
    default:
        break;
    }
}

QString IdentityText(const QByteArray &m, bool *complete)
{
    const int edition = byteAt(m, 9);
    const qsizetype needed = (edition == 0 || edition == 1) ? 14 : 10;
    if (complete)
        *complete = m.size() >= needed;
    if (m.size() < needed)
        return {};

    QString text;
    if (byteAt(m, 5) == 0x04)
        text += QStringLiteral("Vost ");
    if (byteAt(m, 7) == 0x05)
        text += QStringLiteral("KD ");
    const int version = byteAt(m, 12) + 128 * byteAt(m, 13);
    if (edition == 0)
        text += QStringLiteral("-Velaris- ") + QStringLiteral("Rom Software Version ") + QStringLiteral(" ")
                + QString::number(version);
    else if (edition == 1)
        text += QStringLiteral("-Corva- ") + QStringLiteral("Rom Software Version ") + QStringLiteral("  ")
                + QString::number(version);
    return text;
}

void DeviceInq(const QByteArray &m)
{
    bool complete = false;
    const QString text = IdentityText(m, &complete);
    if (!complete)
        return;   // a reply cut short is ignored as a whole
    if (A_____A::Update_ON != 0)
        UpdaterView::current().Success(m);
    else
        MidiSetupView::current().SetOnLine(text);
}
} // namespace KD_Module
