#pragma once
// The end of a session the user did not ask for through Quit: SIGTERM, SIGINT or SIGHUP
// (a desktop's logout or shutdown, a terminal closed) and the session manager's request to
// commit data. Each runs the quit's saving steps without the question, then the program
// exits. The signal handler only writes to a pipe; the saving runs in the event loop. A
// second signal while the first is handled ends the program at once.

#include <QObject>

class QGuiApplication;
class QSocketNotifier;

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Installs the signal handlers and the commit-data answer for app (once per run).
    static void install(QGuiApplication *app);
    // Saves without asking and leaves the event loop. No window is left to tell of a save
    // that failed: each is named in a line on the terminal (stderr).
    static void saveAndExit();

private:
    explicit SessionEnd(QGuiApplication *app);
    void readSignal();
    QSocketNotifier *notifier_ = nullptr;
};
