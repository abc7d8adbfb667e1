#pragma once
// The default category names and the question and message boxes of the bank and library
// commands (the boxes themselves are the application core's, reached through the dialog seam).

#include <QString>

namespace QRN_Initial_Module {
// The default category names; name 27 is left as it is.
void InitCat();
// Gives only the empty category names their defaults (the main window's opening).
void FillEmptyCat();
// The three-button question; its answer is left in OKselect (0 Cancel, 1 OK, 2 No).
void MqBOX(const QString &text);
// The one-button message; returns without waiting for it.
void MxBOX(const QString &text);
}
