#pragma once
// The current panel values borrowed as a work area: entries 0..300 of A_____A::MParV and
// KD_Module::UpdEdit are saved when the guard is made and put back when it ends, however
// the handler ends; then the name indexes follow the restored values again
// (PresetName(j) = MParV(j + 1), j = 0..12).

#include <array>

namespace KD_WorkArea {
class Guard {
public:
    Guard();
    ~Guard();
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;

private:
    std::array<float, 301> saved_{};
    bool updEdit_ = false;
};
} // namespace KD_WorkArea
