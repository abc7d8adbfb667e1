#pragma once
// The model subsystems joined in their layer order, and the reset built from what they
// registered. The program and every test use the same list.

// Joins every model subsystem once (later calls do nothing).
void joinModelSubsystems();

// Every subsystem's state, views and hooks back to their initial values.
void resetAllGlobalState();
// Every subsystem's state back to its initial values; the installed views stay.
void resetProgramState();
