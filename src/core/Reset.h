#pragma once
// The reset of all program state, built from registrations. Each subsystem registers what
// it resets from its join function: its module properties (state) and what the app wiring
// installed in it (views, targets, hooks, observers: wiring). The app joins every
// subsystem once. Tests reset between cases.

#include <QString>
#include <functional>

namespace KD_Reset {
// Adds one reset of state, or of wiring; each runs in registration order. Registering the
// same name again replaces it.
void add(const QString &name, std::function<void()> reset);
void addWiring(const QString &name, std::function<void()> reset);
// Runs every registered reset: state, then wiring.
void all();
// Runs the resets of state only; installed views stay.
void state();
// The registered names, in order (tests).
QStringList names();
}
