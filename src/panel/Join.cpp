/*
 * Makes a reset put the rename window back to a null view.
 */
#include "panel/Join.h"

#include "core/Reset.h"
#include "panel/PanelViews.h"

void joinPanel()
{
    KD_Reset::addWiring(QStringLiteral("RenameWindowView"), [] { RenameWindowView::install(nullptr); });
}
