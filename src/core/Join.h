#pragma once
// How the core joins the program: registers the reset of its state.
void joinCore();
