#pragma once
// The seam between the parameter model and the windows that show parameters. The model
// layer never includes a window header: the main window and the editing window register
// their front panels here when they create them and unregister them when they are
// destroyed, and the main window registers the starts of its two redraw timers.

#include <QString>
#include <cstdint>
#include <functional>

// A front panel as the parameter model sees it.
//
// Contract of SetValue(id, value, paint):
// - id is a parameter id; a panel ignores every id it has no control for (the name
//   characters 1..13, 27..35, 38, 97, 98, 210 and any id that names no parameter).
// - Knob values arrive in stored (inverted) form, 65535 minus what the knob shows; every
//   other value arrives as the plain parameter value.
// - Values can lie outside the control's range: a control change from the synthesizer may
//   decode to -1 or to a value past the end of a control's list. A panel must never index
//   a picture, list or table with the value unchecked.
// - paint true: the panel redraws the changed control now.
class ParamView {
public:
    virtual ~ParamView() = default;
    virtual void SetValue(std::int64_t id, std::int64_t value, bool paint) = 0;
    // Shows a preset name on the panel's display; redraw true repaints it now. A view
    // without a display ignores it.
    virtual void SetLCD(const QString &name, bool redraw)
    {
        (void)name;
        (void)redraw;
    }
};

namespace ParamViews {
// The main window's panel (MBANK.KDC) and the editing window's panel (KDEDIT.KDC); nullptr
// while none is registered. Registering nullptr unregisters.
void setMainPanel(ParamView *panel);
void setEditPanel(ParamView *panel);
ParamView *mainPanel();
ParamView *editPanel();

// Unregisters the panel only if it is still the registered one (for destructors).
void unregisterPanel(ParamView *panel);

// The main window's timer starts: the knob timer (repeating, its pass over the flagged
// knobs resets Vost_Edit_Module::CCtmr) and the arpeggiator-rate timer (single shot).
void setKnobTimerStart(std::function<void()> start);
void setArpTimerStart(std::function<void()> start);
bool hasKnobTimer();
// Start the timer; false when no timer is registered.
bool startKnobTimer();
bool startArpTimer();

// Forgets every registration (tests).
void reset();
} // namespace ParamViews
