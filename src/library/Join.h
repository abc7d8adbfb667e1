#pragma once
// How the library joins the program: registers the reset of its state and views.
void joinLibrary();
