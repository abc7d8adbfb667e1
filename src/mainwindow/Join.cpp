/*
 * Registers with KD_Reset the reset of MBANK_Ops and a wiring step that installs RenamePanelSeam
 * with a default-constructed argument.
 */
#include "mainwindow/Join.h"

#include "core/Reset.h"
#include "mainwindow/MBANK_Ops.h"
#include "mainwindow/RenamePanel.h"

void joinMainWindow()
{
    KD_Reset::add(QStringLiteral("MBANK_Ops"), [] { MBANK_Ops::reset(); });
    KD_Reset::addWiring(QStringLiteral("RenamePanelSeam"), [] { RenamePanelSeam::install({}); });
}
