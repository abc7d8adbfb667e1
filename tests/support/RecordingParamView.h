#pragma once
// Test doubles for the two windows' panels: panels that record every SetValue in call
// order (into one shared log, so the order across the two panels shows) and counters for
// the main window's two timer starts. The fixture installs them and removes them when it ends.

#include "params/WindowViews.h"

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
    // The panel the main window hands out (nullptr: a main window without its panel).
    ParamView *mainWindowPanel = &mainPanel;

    // Installs both windows' views: their panels and the main window's two timers.
    void registerAll()
    {
        MainWindowView::install(&main_);
        EditWindowView::install(&edit_);
    }
    // A main window whose panel is gone, and the other view as before.
    void setMainPanel(ParamView *p) { mainWindowPanel = p; }
    ~RecordingViews()
    {
        MainWindowView::uninstall(&main_);
        EditWindowView::uninstall(&edit_);
    }

private:
    struct Main : MainWindowView {
        RecordingViews *r;
        explicit Main(RecordingViews *v) : r(v) {}
        ParamView *panel() override { return r->mainWindowPanel; }
        bool hasKnobTimer() const override { return true; }
        bool startKnobTimer() override { return ++r->knobTimerStarts, true; }
        bool startArpTimer() override { return ++r->arpTimerStarts, true; }
    } main_{this};
    struct Edit : EditWindowView {
        RecordingViews *r;
        explicit Edit(RecordingViews *v) : r(v) {}
        ParamView *panel() override { return &r->editPanel; }
    } edit_{this};
};
