#pragma once
// Single-parameter adjustment: one mapped parameter set to one value in every preset of a
// list. The genetics window runs it over the user bank (giving the kids bank); the
// single-parameter adjustment window over working copies of chosen bank slots.
//
// The state is the hosting window's: the chosen id (AI), the value to store (AIV) and the
// display resolution the slider's range was made with. A knob (inverted) parameter's
// slider moves in steps of that resolution and stores SlidMax minus AIV. What the rewrite
// stores is always inside SlidMin..SlidMax of the id, and the value text is the label of
// exactly that value.

#include "protocol/Vost_Prog.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace KdAdjust {
// The ids held inverted: SlidMax above 60000 (the 21 knob parameters).
bool isInvertedId(std::int64_t id);

struct SliderRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
    QString text;       // "(0 - 4)", "(0 - 255)" …
};
// The slider's range for an id at a resolution (1, 256 or 512; anything below 1 counts as 1).
SliderRange rangeFor(std::int64_t id, std::int64_t resolution);

// A preset of a list together with the bank slot it came from; the slot travels unchanged
// through the rewrite, so the caller knows where each result belongs.
struct WorkingCopy {
    std::int64_t slot = 0;
    Vost_Prog preset;
};

class Adjustment {
public:
    // AdjBox_Change: the mapped row chosen in the pop-up (0..60). Sets AI, keeps the current
    // A_____A::BITRES for the slider and returns the slider's range. A row outside 0..60
    // (no selection) changes nothing and gives nullopt.
    std::optional<SliderRange> choose(int row);
    // ChangeOnePar: a slider position. Sets AIV (times the kept resolution for a knob) and
    // returns the value text, the label of the value the rewrite will store. nullopt and no
    // change while no row is chosen.
    std::optional<QString> move(std::int64_t position);

    int row() const { return row_; }
    std::int64_t AI() const { return ai_; }
    std::int64_t AIV() const { return aiv_; }
    std::int64_t resolution() const { return resolution_; }
    // The value the rewrite stores: SlidMax − AIV for a knob, AIV otherwise, limited to
    // SlidMin..SlidMax of AI.
    std::int64_t storedValue() const;

    // One preset rewritten: unpacked into the current panel values, AI set, packed again
    // into a new record, its name written again from its 13 shown characters. A record that
    // is not a whole preset image comes back as an exact copy. Uses the current panel values
    // as its work area and does not restore them (the list forms do).
    Vost_Prog rewriteOne(const Vost_Prog &source) const;
    // Every preset of a list in order, the work area saved and restored around the whole
    // list (WorkAreaGuard). Nothing is sent.
    QList<Vost_Prog> rewriteAll(const QList<Vost_Prog> &sources) const;
    // The same over working copies; each result keeps its slot.
    QList<WorkingCopy> rewriteList(const QList<WorkingCopy> &copies) const;

private:
    int row_ = -1;
    std::int64_t ai_ = 0;
    std::int64_t aiv_ = 0;
    std::int64_t resolution_ = 1;
};
} // namespace KdAdjust
