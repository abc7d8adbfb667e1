/*
 * Registers with KD_Reset a reset of the parameter state and two wiring resets that uninstall the
 * main and edit window views.
 */
#include "params/Join.h"

#include "core/Reset.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"

void joinParams()
{
    KD_Reset::add(QStringLiteral("ParamState"), [] { KD_Module::resetParamState(); });
    KD_Reset::addWiring(QStringLiteral("MainWindowView"), [] { MainWindowView::install(nullptr); });
    KD_Reset::addWiring(QStringLiteral("EditWindowView"), [] { EditWindowView::install(nullptr); });
}
