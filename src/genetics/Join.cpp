/*
 * Registers a reset wiring step that installs nullptr as GeneticsEditorView.
 */
#include "genetics/Join.h"

#include "core/Reset.h"
#include "genetics/GeneticsViews.h"

void joinGenetics()
{
    KD_Reset::addWiring(QStringLiteral("GeneticsEditorView"), [] { GeneticsEditorView::install(nullptr); });
}
