#pragma once
// Helpers of the bank-collection file handling shared with the file dialogs.

#include <QString>

namespace FileH {
// The text with each of / \ | . , : ; replaced by a space, then trimmed of surrounding
// spaces; used on suggested file names.
QString checkFileName(const QString &text);
}
