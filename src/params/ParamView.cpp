/*
 * Keeps the registered main and edit panels and the two timer-start callbacks in file-scope state.
 * Setters register them, the getters hand them to the parameter model, and reset clears all four.
 */
#include "params/ParamView.h"

namespace ParamViews {
namespace {
ParamView *mainPanel_ = nullptr;
ParamView *editPanel_ = nullptr;
std::function<void()> knobTimerStart;
std::function<void()> arpTimerStart;
} // namespace

void setMainPanel(ParamView *panel) { mainPanel_ = panel; }
void setEditPanel(ParamView *panel) { editPanel_ = panel; }
ParamView *mainPanel() { return mainPanel_; }
ParamView *editPanel() { return editPanel_; }

// A slot is cleared only when it holds this very panel, so a null pointer or a different panel
// leaves both slots as they are.
void unregisterPanel(ParamView *panel)
{
    if (panel && mainPanel_ == panel)
        mainPanel_ = nullptr;
    if (panel && editPanel_ == panel)
        editPanel_ = nullptr;
}

void setKnobTimerStart(std::function<void()> start) { knobTimerStart = std::move(start); }
void setArpTimerStart(std::function<void()> start) { arpTimerStart = std::move(start); }
bool hasKnobTimer() { return bool(knobTimerStart); }

bool startKnobTimer()
{
    // A false result tells the caller that no timer start was registered, so nothing was started.
    if (!knobTimerStart)
        return false;
    knobTimerStart();
    return true;
}

bool startArpTimer()
{
    if (!arpTimerStart)
        return false;
    arpTimerStart();
    return true;
}

void reset()
{
    mainPanel_ = editPanel_ = nullptr;
    knobTimerStart = nullptr;
    arpTimerStart = nullptr;
}
} // namespace ParamViews
