/*
 * Builds the 24 numbered entries from A_____A::CatLabel and asks the current dialog seam's pop-up
 * for a choice.
 */
#include "core/CategoryMenu.h"

#include "core/Dialogs.h"
#include "core/GlobalState.h"

namespace CategoryMenu {
QStringList items()
{
    QStringList list;
    for (int c = 0; c < Entries; ++c)
        list << QString::number(c + 1) + QStringLiteral(" - ") + A_____A::CatLabel[c];
    return list;
}

int choose(int dx, int dy) { return Dialogs::current().popupChoice(items(), dx, dy); }
}
