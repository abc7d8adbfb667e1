#pragma once
// How the main window's model code joins the program: registers the reset of its hooks.
void joinMainWindow();
