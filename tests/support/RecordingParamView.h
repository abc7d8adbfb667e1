#pragma once
// Test doubles for the parameter view seam: panels that record every SetValue in call
// order (into one shared log, so the order across the two panels shows) and counters for
// the two timer starts. The fixture registers them and unregisters them when it ends.

#include "params/ParamView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

struct ShownValue {
    QString panel;
    std::int64_t id;
    std::int64_t value;
    bool paint;
    bool operator==(const ShownValue &) const = default;
};

class RecordingParamView : public ParamView {
public:
    RecordingParamView(QString name, QList<ShownValue> &log) : name_(std::move(name)), log_(log) {}
    void SetValue(std::int64_t id, std::int64_t value, bool paint) override { log_ << ShownValue{name_, id, value, paint}; }
    // Names shown on the display, in order.
    QStringList lcd;
    void SetLCD(const QString &name, bool redraw) override { lcd << name + (redraw ? QString() : QStringLiteral(" (no redraw)")); }

private:
    QString name_;
    QList<ShownValue> &log_;
};

class RecordingViews {
public:
    QList<ShownValue> shown;
    RecordingParamView mainPanel{QStringLiteral("main"), shown};
    RecordingParamView editPanel{QStringLiteral("edit"), shown};
    int knobTimerStarts = 0;
    int arpTimerStarts = 0;

    // Registers both panels and both timers.
    void registerAll()
    {
        ParamViews::setMainPanel(&mainPanel);
        ParamViews::setEditPanel(&editPanel);
        ParamViews::setKnobTimerStart([this] { ++knobTimerStarts; });
        ParamViews::setArpTimerStart([this] { ++arpTimerStarts; });
    }
    ~RecordingViews() { ParamViews::reset(); }
};
