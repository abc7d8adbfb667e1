#pragma once
// The pop-up that chooses a preset category: its 24 entries "1 - name" … "24 - name" from
// the category names, asked through the dialog seam.

#include <QStringList>

namespace CategoryMenu {
constexpr int Entries = 24;
QStringList items();
// The pop-up at the mouse moved by (dx, dy): the category chosen, or -1 when dismissed.
int choose(int dx = 0, int dy = 0);
}
