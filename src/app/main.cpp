#include "app/App.h"
#include "app/SessionEnd.h"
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

    App::Event_Open();
    SessionEnd::install(&app);
    MBANK::instance()->show();
    return app.exec();
}
