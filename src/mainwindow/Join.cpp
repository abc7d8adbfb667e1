#include "mainwindow/Join.h"

#include "core/Reset.h"
#include "mainwindow/RenamePanel.h"

void joinMainWindow()
{
    KD_Reset::addWiring(QStringLiteral("RenamePanelSeam"), [] { RenamePanelSeam::install({}); });
}
