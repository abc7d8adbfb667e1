#pragma once
// The breeding engine: 100 kids bred from two user-bank presets by Mix, Morph, Mutate or
// Random over the 61 mapped rows, and the bank-wide adjustment that fills the same kids
// bank. Both work in memory only: nothing is sent, no panel is redrawn, and the work area
// (current panel values, UpdEdit, PresetName) is the same afterwards, also when a run ends
// by an exception. The caller puts the kids in place only when a run returns them.

#include "genetics/Adjustment.h"
#include "genetics/GeneRows.h"
#include "protocol/Vost_Prog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace KdGenetics {
enum BreedType : int { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };

inline constexpr int KidCount = 100;
using Kids = std::array<Vost_Prog, KidCount>;

// One random draw: an integer from a to b, both included.
using Draw = std::function<std::int64_t(std::int64_t, std::int64_t)>;
std::int64_t defaultDraw(std::int64_t a, std::int64_t b);   // RandomSource::InRange
// Told the index of each kid as it is made (the window's progress bar).
using Progress = std::function<void(int kid)>;

inline const QString NoParentData = QStringLiteral("No Data, Dump the Preset first!");

struct RunResult {
    std::optional<Kids> kids;   // set when the run made all 100
    QString message;            // the message to show when it did not
};

// True when both parent slots hold a preset image (parent 0 tested first).
bool parentsHoldPresets(std::int64_t slot0, std::int64_t slot1);

// GenR_Click's engine: the parent check, then parent 1 and parent 0 read into the table
// (it keeps them afterwards), then each kid from parent 0's values with every row that is
// not excluded computed by the type: one draw per kid and row, in row order, for Mix,
// Mutate and Random; none for Morph. Values are clamped to the parameter's range, and
// each kid's name is written again from its shown characters.
RunResult breed(int type, std::int64_t slot0, std::int64_t slot1, const ExclusionFlags &excluded, ParentTable &parents,
                const Draw &draw = defaultDraw, const Progress &progress = {});

// Adjust_Click's engine: the parent check, then every user-bank preset rewritten by the
// adjustment, kid k from slot k.
RunResult adjustBank(const KdAdjust::Adjustment &adjustment, std::int64_t slot0, std::int64_t slot1,
                     const Progress &progress = {});

// The value of one row for kid k (exposed for the engine's tests).
std::int64_t rowValue(int type, int row, int kid, const ParentTable &parents, const Draw &draw);
} // namespace KdGenetics
