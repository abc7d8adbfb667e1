#include "app/App.h"
#include "app/SessionEnd.h"
#include "core/GlobalState.h"
#include "core/MessageBoxes.h"
#include "core/QtDialogs.h"
#include "mainwindow/MBANK.h"
#include "midi/RtMidiBackend.h"

int main(int argc, char **argv)
{
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    App app(argc, argv);
    QtDialogs dialogs;
    Dialogs::install(&dialogs);
    RtMidiBackend midi;
    MidiBackend::install(&midi);

    // Before the start-up steps: a session may end while the first-start question waits.
    SessionEnd::install(&app);
    App::Event_Open();
    if (Migration_Module::QUITED)
        return 0;
    MBANK::instance()->show();
    // A notice from the start-up (a damaged working bank) stays in front of the main window.
    QObject::connect(MBANK::instance(), &MBANK::firstPainted, &app, &MesX::raiseShown, Qt::SingleShotConnection);
    return app.exec();
}
