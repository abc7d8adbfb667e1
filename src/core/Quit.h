#pragma once
// The quit sequence: the question, then the saving steps the app registers, in order.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Migration_Module {
// One saving step of a confirmed quit: what it saves (named to the user when it fails),
// the action (false when it failed), and what undoes the action's side effects when the
// user decides to stay after another step failed (may be empty).
struct SaveStep {
    QString what;
    std::function<bool()> run;
    std::function<void()> stay;
};
// Registered once by the app wiring.
void setQuitSaveSteps(std::vector<SaveStep> steps);
const std::vector<SaveStep> &quitSaveSteps();

// Every saving step without the question, in order, each in its own guard (a session's
// end: a signal or the session manager); marks the quit as confirmed. Returns what failed.
QStringList SaveAll();

// A question asked after Yes to "Are you sure you want to exit?" and before the saving
// steps (the unsaved library); false keeps the program running with nothing saved. Set by
// the app wiring; empty asks nothing.
void setQuitQuestion(std::function<bool()> question);

// "Are you sure you want to exit?", then every saving step. When one fails the user is told
// which and may stay; true cancels the quit.
bool QuitApp();
} // namespace Migration_Module
