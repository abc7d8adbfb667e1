#pragma once
// How the parameter model joins the program: registers the reset of its state and views.
void joinParams();
