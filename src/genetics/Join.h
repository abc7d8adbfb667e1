#pragma once

// Registers the genetics subsystem's resets: the editing-window view of "Edit".
void joinGenetics();
