#pragma once

// Registers the keyboard's resets: the held keys and their notes, and the pop-up's view.
void joinKeyboard();
