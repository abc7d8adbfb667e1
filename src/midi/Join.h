#pragma once
// How the MIDI layer joins the program: registers the reset of its state and views.
void joinMidi();
