#pragma once
// Applies a preset name and category to one target: mode 0 a user-bank slot (stored,
// then sent to the synthesizer's slot, whose local echo refreshes the bank), mode 1 an item
// of the current library category (its name stored, the category kept; only while that is
// the category the rename window was opened in), mode 2 the name of category number (0..31,
// kept uncut; its label follows), mode 3 the synthesizer's edit buffer (category and name
// sent as parameter changes, the name shown on the panels' displays). Other modes do
// nothing. Model code: Qt Core only.

#include <QString>
#include <cstdint>
#include <functional>

void RenamePanel(const QString &name, std::int64_t mode, std::int64_t number, std::int64_t category);

// What the rename window's OK calls: RenamePanel unless another is installed (the main
// window installs its own; tests record).
namespace RenamePanelSeam {
using Target = std::function<void(const QString &, std::int64_t, std::int64_t, std::int64_t)>;
void install(Target target);  // an empty target restores RenamePanel
void call(const QString &name, std::int64_t mode, std::int64_t number, std::int64_t category);
}
