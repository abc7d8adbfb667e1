/*
 * Registers with KD_Reset, under fixed names, the state reset of each library module. It also
 * registers a wiring reset that installs nullptr for the transmit, genetics and Mirrane views and
 * clears the quit question.
 */
#include "library/Join.h"

#include "core/Quit.h"
#include "core/Reset.h"
#include "library/LibraryViews.h"
#include "library/QRN_FileM_Module.h"
#include "library/Vost_Bank.h"
#include "library/Vost_Lib_Module.h"

void joinLibrary()
{
    KD_Reset::add(QStringLiteral("Library"), [] { Vost_Lib_Module::resetLibrary(); });
    KD_Reset::add(QStringLiteral("Vost_Bank_Module"), [] { Vost_Bank_Module::reset(); });
    KD_Reset::add(QStringLiteral("Vost_File_Load_Module"), [] { Vost_File_Load_Module::reset(); });
    KD_Reset::add(QStringLiteral("QRN_FileM_Module"), [] { QRN_FileM_Module::reset(); });
    KD_Reset::addWiring(QStringLiteral("LibraryViews"), [] {
        TransmitWindowView::install(nullptr);
        GeneticsView::install(nullptr);
        MirraneView::install(nullptr);
        Migration_Module::setQuitQuestion({});
    });
}
