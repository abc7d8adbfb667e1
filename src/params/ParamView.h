#pragma once
// A front panel as the parameter model sees it. The windows that own a panel hand it out
// through their views (MainWindowView::panel(), EditWindowView::panel()).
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

#include <QString>
#include <cstdint>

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
