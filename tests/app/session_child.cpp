// The editor's start-up as a separate process, for tests that signal, kill or time it. The
// real application object, start-up list and session end; scripted dialogs (what the start-up
// showed is printed, one box a line) and a fake MIDI back end, so nothing waits for a user.
//   session_child start      runs the start-up, prints "started model=N", saves settings, exits
//   session_child edit       runs the start-up, renames slot 7 to "EDITED", prints "ready",
//                            then waits in the event loop for the session's end
//   session_child saveloop P runs the start-up, then writes the file at path P through the
//                            program's writer over and over: generation g is SaveLoopSize bytes,
//                            lines of 63 times 'a' + g % 26 and a line end; prints "saving"
//                            after the first write and "failed g" for each write that failed
//   session_child question   the edition question stays open: prints "question open" once it
//                            is, then waits in it for the session's end ("question commit": the
//                            session manager's commit-data request comes then)
//   session_child window     runs the start-up, shows the main window, prints "shown" once it
//                            has painted, then waits in the event loop for the session's end

#include "app/App.h"
#include "app/SessionEnd.h"
#include "core/AtomicFile.h"
#include "core/GlobalState.h"
#include "core/Paths.h"
#include "core/SelectKD.h"
#include "core/Settings.h"
#include "mainwindow/MBANK.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/ScriptedDialogs.h"

#include <QSessionManager>
#include <QTimer>
#include <cstdio>

namespace {
constexpr qsizetype SaveLoopSize = 4 * 1024 * 1024;

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    App app(argc, argv);
    ScriptedDialogs dialogs;
    FakeMidiBackend midi;
    SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(1); };
    if (mode == QLatin1String("question")) {
        const bool commit = argc > 2 && QByteArray(argv[2]) == "commit";
        SelectKD::modalRunner() = [&app, commit](SelectKD *w) {
            QTimer::singleShot(0, w, [&app, commit] {
                say(QStringLiteral("question open"));
                if (!commit)
                    return;
                if (QSessionManager *manager = app.findChild<QSessionManager *>())
                    emit app.commitDataRequest(*manager);
                else
                    say(QStringLiteral("no session manager"));
            });
            w->exec();
        };
    }

    SessionEnd::install(&app);
    App::Event_Open();
    for (const QString &s : dialogs.shown)
        say(s);
    say(QStringLiteral("started model=%1").arg(A_____A::KDModel));
    if (mode == QLatin1String("question"))
        return Migration_Module::QUITED ? 0 : 1;   // as main() ends after a session's end

    if (mode == QLatin1String("edit")) {
        A_____A::VOST_PRG[7].SetName(QStringLiteral("EDITED"));
        say(QStringLiteral("ready"));
        return app.exec();
    }
    if (mode == QLatin1String("window")) {
        MBANK *w = MBANK::instance();
        QObject::connect(w, &MBANK::firstPainted, &app, [] { say(QStringLiteral("shown")); }, Qt::SingleShotConnection);
        w->show();
        return app.exec();
    }
    if (mode == QLatin1String("saveloop") && argc > 2) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        for (int g = 0;; ++g) {
            if (!AtomicFile::write(path, (QByteArray(63, char('a' + g % 26)) + '\n').repeated(SaveLoopSize / 64)))
                say(QStringLiteral("failed %1").arg(g));
            if (g == 0)
                say(QStringLiteral("saving"));
        }
    }
    say(QStringLiteral("settings saved=%1").arg(Additions_Module::ReadWriteIni(QStringLiteral("W")) ? 1 : 0));
    return 0;
}
