#pragma once
// How the protocol joins the program: registers the reset of its state, views and hooks.
void joinProtocol();
