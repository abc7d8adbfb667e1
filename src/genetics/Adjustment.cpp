/*
 * Applies one genetics row's parameter value to a set of presets. choose() picks the row and gives
 * its slider range, move() turns a slider position into the value to store and its label, and the
 * rewrite methods unpack each whole preset image, set that parameter and pack it again. choose()
 * must come first, and the value written is the one set by the last move(). Parameters whose
 * SlidMax is above 60000 are inverted and scaled by BITRES. Each rewrite loop runs while a
 * WorkAreaGuard is held.
 */
#include "genetics/Adjustment.h"

#include "core/GlobalState.h"
#include "genetics/GeneRows.h"
#include "genetics/WorkArea.h"
#include "params/LabelModule.h"
#include "params/ParamStore.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"

namespace KdAdjust {
namespace {
constexpr float InvertedAbove = 60000.0f;

std::int64_t slidMax(std::int64_t id)
{
    // Ids outside SlidMax or SlidMin give 0.
    return A_____A::SlidMax.inRange(id) ? KD_Module::truncToInt(A_____A::SlidMax[id]) : 0;
}

std::int64_t slidMin(std::int64_t id)
{
    return A_____A::SlidMin.inRange(id) ? KD_Module::truncToInt(A_____A::SlidMin[id]) : 0;
}
} // namespace

bool isInvertedId(std::int64_t id)
{
    return A_____A::SlidMax.inRange(id) && A_____A::SlidMax[id] > InvertedAbove;
}

SliderRange rangeFor(std::int64_t id, std::int64_t resolution)
{
    SliderRange r;
    r.min = slidMin(id);
    r.max = slidMax(id);
    if (isInvertedId(id))
        r.max = KD_Module::truncToInt(static_cast<double>(A_____A::SlidMax[id]) / static_cast<double>(std::max<std::int64_t>(1, resolution)));
    r.text = QStringLiteral("(%1 - %2)").arg(r.min).arg(r.max);
    return r;
}

std::optional<SliderRange> Adjustment::choose(int row)
{
    // A row outside 0..RowCount-1 keeps the row chosen before.
    if (row < 0 || row >= KdGenetics::RowCount)
        return std::nullopt;
    row_ = row;
    ai_ = KdGenetics::rowId(row);
    // A BITRES below 1 is taken as 1.
    resolution_ = std::max<std::int64_t>(1, A_____A::BITRES);
    return rangeFor(ai_, resolution_);
}

std::optional<QString> Adjustment::move(std::int64_t position)
{
    // Until a row is chosen there is nothing to set.
    if (row_ < 0)
        return std::nullopt;
    // Inverted positions are scaled back up, e.g. position 100 at resolution 4 is 400.
    aiv_ = isInvertedId(ai_) ? position * resolution_ : position;
    return LabelModule::Get_Label(ai_, storedValue());
}

std::int64_t Adjustment::storedValue() const
{
    const std::int64_t max = slidMax(ai_);
    const std::int64_t min = slidMin(ai_);
    // Inverted values count down from the maximum, e.g. 65000 - 400 = 64600, and the result is
    // clamped to min..max.
    std::int64_t v = isInvertedId(ai_) ? max - aiv_ : aiv_;
    if (v > max)
        v = max;
    if (v < min)
        v = min;
    return v;
}

Vost_Prog Adjustment::rewriteOne(const Vost_Prog &source) const
{
    // Anything that is not a whole image is returned unchanged.
    if (!KD_Pack::isWholeImage(source.Data))
        return source;
    KD_Module::UnPackVost(source.Data);
    KD_Module::set_MParV(ai_, storedValue());
    Vost_Prog out;
    out.Data = KD_Module::PackVost();
    out.SetName(out.name());
    return out;
}

QList<Vost_Prog> Adjustment::rewriteAll(const QList<Vost_Prog> &sources) const
{
    // The guard is held for the whole loop, across every unpack and pack.
    KdGenetics::WorkAreaGuard guard;
    QList<Vost_Prog> out;
    out.reserve(sources.size());
    for (const Vost_Prog &p : sources)
        out.append(rewriteOne(p));
    return out;
}

QList<WorkingCopy> Adjustment::rewriteList(const QList<WorkingCopy> &copies) const
{
    KdGenetics::WorkAreaGuard guard;
    QList<WorkingCopy> out;
    out.reserve(copies.size());
    for (const WorkingCopy &c : copies)
        out.append({c.slot, rewriteOne(c.preset)});
    return out;
}
} // namespace KdAdjust
