#pragma once
// The work area guard of every engine that unpacks presets into the current panel values
// to compute others (breeding, bank-wide adjustment, the morpher, the single-parameter
// adjustment window). It saves A_____A::MParV(0..300) and KD_Module::UpdEdit when taken
// and, on every way out (exceptions included), puts both back and sets
// A_____A::PresetName(0..12) from the restored name values, so the panel's name agrees
// with its values again.
//
// Take it after any check that shows a message box: the box runs a nested event loop, and
// an edit-buffer dump that arrives meanwhile is the user's and must not be undone.

#include <array>

namespace KdGenetics {
class WorkAreaGuard {
public:
    static constexpr int Saved = 301;   // MParV entries 0..300

    WorkAreaGuard();
    ~WorkAreaGuard();
    WorkAreaGuard(const WorkAreaGuard &) = delete;
    WorkAreaGuard &operator=(const WorkAreaGuard &) = delete;

    // Puts the saved work area back now (the destructor does it again).
    void restore() const;

private:
    std::array<float, Saved> values_{};
    bool updEdit_ = false;
};
} // namespace KdGenetics
