#pragma once
// The application object: version, the open event that builds the global state in its
// fixed order, the quit sequence, and the absorption of every exception that reaches
// the event loop.

#include "core/MenuBarApp.h"
#include "core/Quit.h"

#include <QApplication>
#include <QStringList>
#include <functional>
#include <vector>

class App : public QApplication, public AppMenuView {
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    static App *instance();

    // One start-up step: its name (for the record tests read) and what it does.
    struct Step {
        QString name;
        std::function<void()> run;
    };
    // One saving step of the quit (core/Quit.h).
    using SaveStep = Migration_Module::SaveStep;

    // The open event's steps in their order; every subsystem joins here.
    static std::vector<Step> startupSteps();
    // The saving steps of a confirmed quit, in their order.
    static std::vector<SaveStep> quitSaveSteps();

    // Runs every start-up step in order, each in its own guard so one failure does not
    // skip the later steps; stops after a step during which the session ended (the quit's
    // saving steps ran). Records the names of the steps that ran.
    static void Event_Open();
    static const QStringList &stepsRun();

    // The system Quit command: true cancels the quit.
    bool Event_CancelClose();
    static bool Event_UnhandledException(const char *what);

    bool _VoiceMenu_Action() override;
    bool _EditBanks_Action() override;

    bool notify(QObject *receiver, QEvent *event) override;
};
