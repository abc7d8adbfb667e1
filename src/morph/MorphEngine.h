#pragma once
// The morph engine: blends two presets of the user bank, A and B, at an amount 0..125
// (0 is A, 99 is B, above 99 goes on past B) and sends every mapped parameter row that is
// not excluded to the synthesizer, leaving the current panel values as they were. It also
// keeps the morph controller table and defers each controller value by 5 ms, so a burst
// of values makes one step with the latest.
//
// The morpher window owns one engine and tells it which slots its A and B pop-ups hold;
// the engine writes the controller and amount texts back through MorphHost.

#include "params/Parameters.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>

namespace KD_Morph {
struct ControllerRow {
    const char *caption;
    std::int64_t controller;   // -1 matches no control change
};

// The controller pop-up's rows, in order. Row 1 is the modulation wheel; rows 2..22 are
// the synthesizer's knobs under the controller numbers they send.
inline constexpr std::array<ControllerRow, 23> Controllers{{
    {"NONE", -1},           {"Modulation", 1},      {"LFO Rate", 3},        {"Mod Amount", 6},
    {"Osc 1 Wave", 9},      {"Osc 1 Level", 15},    {"Glide Rate", 5},      {"Osc 2 Wave", 11},
    {"Osc 2 Level", 16},    {"Osc 2 Freq", 10},     {"Kbd Amount", 22},     {"EG Amount", 27},
    {"Overload", 18},       {"CutOff", 19},         {"Resonance", 21},      {"Volume Attack", 28},
    {"Volume Decay", 29},   {"Volume Sustain", 30}, {"Volume Release", 31}, {"Filter Attack", 23},
    {"Filter Decay", 24},   {"Filter Sustain", 25}, {"Filter Release", 26},
}};

// A stored controller row made usable: any row outside the table is row 0, "NONE".
std::int64_t usableRow(std::int64_t row);

// The largest amount: controller values 126 and 127 count as 125.
inline constexpr std::int64_t MaxAmount = 125;

// One row's morphed value: P0 + floor((P1 - P0) x (a / 99.0)), the quotient taken in
// double first, then clamped to the parameter's range, upper bound first.
std::int64_t morphValue(float p0, float p1, std::int64_t amount, std::int64_t id);

// Whether a user-bank slot holds a preset that can be morphed.
bool slotHoldsPreset(std::int64_t slot);

// What the engine reads of and writes to the morpher window.
class MorphHost {
public:
    virtual ~MorphHost() = default;
    virtual std::int64_t slotA() const = 0;   // selected rows of the A and B pop-ups, -1 for none
    virtual std::int64_t slotB() const = 0;
    virtual void setControllerText(const QString &text) { (void)text; }   // CCno
    virtual void setAmountText(const QString &text) { (void)text; }       // ParV(6)
};

class MorphEngine : public QObject {
public:
    explicit MorphEngine(MorphHost &host, QObject *parent = nullptr);

    static constexpr int TimerMs = 5;

    // Parent(k, r): the value of mapped row r in preset A (k 0) or B (k 1).
    std::array<std::array<float, 301>, 2> Parent{};
    // ExcFPar(r): row r is left out of the morph.
    std::array<bool, 101> ExcFPar{};
    std::array<std::int64_t, 128> SH_tag{};
    std::int64_t MpValue = 0;

    // One step at amount a: returns the step's image, also left in A_____A::tiroMstr.
    // With A or B not chosen or not holding a preset, does nothing and returns nothing.
    QByteArray MorthPar(std::int64_t a);
    // Column k of the parent table from the current panel values.
    void Get_Parent(int k);
    // Reloads the parent table from the two chosen presets; sends nothing.
    void ChangeParents();

    // Fills SH_tag and makes the stored row (KD_Module::mSH_Cont, "NONE" when outside
    // the table) the morph controller; returns the row for the pop-up to select.
    std::int64_t SetController();
    // A controller row chosen: stores it and its controller number; -1 (no row) is ignored.
    void CntSelect_Change(std::int64_t row);
    // The controller number of a pop-up row, -1 for a row outside the table.
    std::int64_t tagOf(std::int64_t row) const;

    // A morph controller value arrived: kept, shown, and applied 5 ms later. A value that
    // arrives while the timer is armed only replaces the kept one.
    void ChangeMorph(std::int64_t cc, std::int64_t value);
    // The deferred step (the timer's handler; tests call it directly).
    void MpTimer_Action();
    // The simulator slider: sends the controller's own control change, then feeds the same
    // message to the input filter. Nothing for "NONE" and "Modulation".
    void Slider2_ValueChanged(std::int64_t value);
    // The hand slider (0..1000): one step at once, with the panels following.
    void Slider1_ValueChanged(std::int64_t value);

    QTimer &MpTimer() { return timer_; }
    void stopTimer() { timer_.stop(); }

private:
    MorphHost &host_;
    QTimer timer_;
};
} // namespace KD_Morph
