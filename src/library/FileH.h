#pragma once
// The file-name helper shared by the file dialogs of the library and the bank collections.

#include <QString>

namespace FileH {
// The text with each of / \ | . , : ; replaced by a space, then trimmed of surrounding
// spaces; used on suggested file names.
QString checkFileName(const QString &text);
}
