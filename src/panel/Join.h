#pragma once

// Registers the panel's resets: the rename window's view goes back to its default.
void joinPanel();
