/*
 * Blends two stored presets into a new edit buffer. The host names slots A and B. MorthPar unpacks
 * each slot in turn, reads its mapped parameter values into Parent columns 0 and 1, and writes an
 * interpolated value for each row not excluded by ExcFPar. It then packs the result into tiroMstr.
 * Incoming controller changes only store the latest amount and start a single-shot timer, so a
 * burst of CC messages produces one morph when the timer fires.
 */
#include "morph/MorphEngine.h"

#include "core/GlobalState.h"
#include "genetics/WorkArea.h"
#include "midi/Midi_Module.h"
#include "params/ControlBytes.h"
#include "params/ParamState.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"
#include "protocol/ParamChange.h"
#include "protocol/PresetState.h"

#include <cmath>

namespace KD_Morph {
namespace {
// UpdEdit is set only for the length of a timer step, however the step ends.
struct QuietPanels {
    // Panel updates are held off through UpdEdit while a timer-driven morph runs, and the
    // destructor clears it again on every exit path.
    QuietPanels() { KD_Module::UpdEdit = true; }
    ~QuietPanels() { KD_Module::UpdEdit = false; }
    QuietPanels(const QuietPanels &) = delete;
    QuietPanels &operator=(const QuietPanels &) = delete;
};

QString amountText(std::int64_t a) { return QString::number(a) + QStringLiteral(" %"); }
} // namespace

// A row outside Controllers falls back to row 0 rather than failing.
std::int64_t usableRow(std::int64_t row)
{
    return row >= 0 && row < std::int64_t(Controllers.size()) ? row : 0;
}

// Interpolates from trunc(p0) toward trunc(p1) by amount/99, floors the step and clamps it to the
// parameter's slider range. For example, p0=10, p1=40, amount 50 gives 30*0.505=15.15, floored to
// 15, so the result is 25. An amount of 99 lands exactly on p1.
std::int64_t morphValue(float p0, float p1, std::int64_t amount, std::int64_t id)
{
    const std::int64_t from = KD_Module::truncToInt(p0);
    const std::int64_t difference = KD_Module::truncToInt(p1) - from;
    const double factor = double(amount) / 99.0;
    std::int64_t v = from + KD_Module::truncToInt(std::floor(double(difference) * factor));
    const std::int64_t hi = KD_Module::truncToInt(A_____A::SlidMax[id]);
    const std::int64_t lo = KD_Module::truncToInt(A_____A::SlidMin[id]);
    if (v > hi)
        v = hi;
    if (v < lo)
        v = lo;
    return v;
}

// A slot only counts when it is in 0..99 and KD_Pack::isWholeImage accepts its data.
bool slotHoldsPreset(std::int64_t slot)
{
    return slot >= 0 && slot < 100 && KD_Pack::isWholeImage(A_____A::VOST_PRG[slot].Data);
}

MorphEngine::MorphEngine(MorphHost &host, QObject *parent) : QObject(parent), host_(host)
{
    // Single-shot, so each burst of controller values is handled once, after TimerMs.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(TimerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { MpTimer_Action(); });
}

QByteArray MorphEngine::MorthPar(std::int64_t a)
{
    const std::int64_t slotA = host_.slotA(), slotB = host_.slotB();
    // Either slot lacking a whole preset yields an empty array and leaves tiroMstr untouched.
    if (!slotHoldsPreset(slotA) || !slotHoldsPreset(slotB))
        return {};
    KdGenetics::WorkAreaGuard workArea;

    KD_Module::UnPackVost(A_____A::VOST_PRG[slotA].Data);
    Get_Parent(0);
    KD_Module::UnPackVost(A_____A::VOST_PRG[slotB].Data);
    Get_Parent(1);

    for (std::int64_t r = 0; r < KD_Param::SoundRowCount; ++r) {
        if (ExcFPar[std::size_t(r)])
            continue;
        const std::int64_t id = KD_Module::Par_Map[r];
        const std::int64_t v = morphValue(Parent[0][std::size_t(r)], Parent[1][std::size_t(r)], a, id);
        KD_Module::set_MParV(id, v);
        KD_Module::ChangeParam(id, float(v));
    }
    // Name rows are written without ChangeParam one by one. A single ChangeParam on NameFirst then
    // follows if any of them was morphed.
    bool nameIncluded = false;
    for (std::int64_t r = KD_Param::SoundRowCount; r < KD_Param::MappedRowCount; ++r) {
        if (ExcFPar[std::size_t(r)])
            continue;
        nameIncluded = true;
        const std::int64_t id = KD_Module::Par_Map[r];
        KD_Module::set_MParV(id, morphValue(Parent[0][std::size_t(r)], Parent[1][std::size_t(r)], a, id));
    }
    if (nameIncluded)
        KD_Module::ChangeParam(KD_Param::NameFirst, float(KD_Module::get_MParV(KD_Param::NameFirst)));

    const QByteArray image = KD_Module::PackVost();
    A_____A::tiroMstr = image;
    return image;
}

void MorphEngine::Get_Parent(int k)
{
    // k & 1 keeps the column index at 0 or 1.
    auto &column = Parent[std::size_t(k & 1)];
    for (std::int64_t r = 0; r < KD_Param::MappedRowCount; ++r)
        column[std::size_t(r)] = float(KD_Module::get_MParV(KD_Module::Par_Map[r]));
}

void MorphEngine::ChangeParents()
{
    const std::int64_t slotA = host_.slotA(), slotB = host_.slotB();
    // Only the slot range is checked here, not whether the slot holds a whole image.
    if (slotA < 0 || slotB < 0 || slotA > 99 || slotB > 99)
        return;
    KdGenetics::WorkAreaGuard workArea;
    KD_Module::UnPackVost(A_____A::VOST_PRG[slotA].Data);
    Get_Parent(0);
    KD_Module::UnPackVost(A_____A::VOST_PRG[slotB].Data);
    Get_Parent(1);
}

std::int64_t MorphEngine::tagOf(std::int64_t row) const
{
    // Returns -1 for a row outside Controllers.
    return row >= 0 && row < std::int64_t(Controllers.size()) ? SH_tag[std::size_t(row)] : -1;
}

std::int64_t MorphEngine::SetController()
{
    // The stored row is normalised for the lookup, but mSH_Cont itself is not rewritten.
    const std::int64_t row = usableRow(KD_Module::mSH_Cont);
    for (std::size_t n = 0; n < Controllers.size(); ++n)
        SH_tag[n] = Controllers[n].controller;
    KD_Module::S_H_Cont = tagOf(row);
    return row;
}

void MorphEngine::CntSelect_Change(std::int64_t row)
{
    // A negative row changes nothing.
    if (row < 0)
        return;
    row = usableRow(row);
    KD_Module::mSH_Cont = row;
    KD_Module::S_H_Cont = tagOf(row);
    host_.setControllerText(QStringLiteral("CC# ") + QString::number(KD_Module::S_H_Cont));
}

void MorphEngine::ChangeMorph(std::int64_t cc, std::int64_t value)
{
    MpValue = std::clamp<std::int64_t>(value, 0, MaxAmount);
    host_.setControllerText(QStringLiteral("-CC# ") + QString::number(cc));
    // While the timer runs, later values only replace MpValue, and the pending step uses the
    // newest one.
    if (!timer_.isActive())
        timer_.start();
}

void MorphEngine::MpTimer_Action()
{
    timer_.stop();
    if (!slotHoldsPreset(host_.slotA()) || !slotHoldsPreset(host_.slotB()))
        return;
    QuietPanels quiet;
    A_____A::tiroMstr = MorthPar(MpValue);
    host_.setAmountText(amountText(MpValue));
}

void MorphEngine::Slider2_ValueChanged(std::int64_t value)
{
    const std::int64_t cc = KD_Module::S_H_Cont;
    // Only controller numbers 2..127 are sent.
    if (cc < 2 || cc > 127)
        return;
    const std::int64_t status = KD_Module::ccStatus();
    const std::int64_t data = std::clamp<std::int64_t>(value, 0, 127);
    Midi_Module::Send_CC(true, status, cc, data);
    QByteArray message;
    // The same three bytes just sent go through SysexFilter as well.
    message.append(char(status)).append(char(cc)).append(char(data));
    Midi_KD_Module::SysexFilter(message);
}

void MorphEngine::Slider1_ValueChanged(std::int64_t value)
{
    // Slider positions 0..1000 map to amounts 0..100, so 555 becomes 55.
    const std::int64_t a = std::clamp<std::int64_t>(value, 0, 1000) / 10;
    // The amount label keeps its old text when either slot holds no preset.
    if (MorthPar(a).isEmpty())
        return;
    host_.setAmountText(amountText(a));
}
} // namespace KD_Morph
