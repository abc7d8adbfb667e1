/*
 * Turns the end of a session into a save-and-exit run from the event loop. A SIGTERM, SIGINT or
 * SIGHUP handler writes one byte into a socket pair. A QSocketNotifier on the other end wakes
 * readSignal, which calls saveAndExit. The session manager's commit-data request calls saveAndExit
 * directly. The shared flag signalled is set both by the first signal and by saveAndExit, so any
 * later signal exits at once.
 */
#include "app/SessionEnd.h"

#include "core/Quit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// [0] is the read end watched by the notifier and [1] the end the handler writes; both stay -1
// when socketpair fails.
int pipeFds[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

void onSignal(int sig)
{
    // A repeated signal exits with 128 plus its number: a second SIGTERM (15) gives status 143.
    if (signalled)
        ::_exit(128 + sig);
    signalled = 1;
    const char c = char(sig);
    // Only write(2) runs in the handler; the write end is non-blocking, so a full buffer drops the
    // byte instead of blocking the handler.
    const ssize_t written = ::write(pipeFds[1], &c, 1);
    (void)written;
}
} // namespace

void SessionEnd::install(QGuiApplication *app)
{
    // Later calls find installed set and do nothing; the object is a child of app.
    static SessionEnd *installed = nullptr;
    if (installed || !app)
        return;
    installed = new SessionEnd(app);
}

SessionEnd::SessionEnd(QGuiApplication *app) : QObject(app)
{
    // When socketpair fails no signal handler is installed, and only the commit-data request is
    // answered.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) == 0) {
        ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
        notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::readSignal);
        struct sigaction sa {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART lets system calls cut short by the signal resume instead of failing.
        sa.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(sig, &sa, nullptr);
    }
    // DirectConnection runs the save inside the session manager's request, before it goes on.
    connect(app, &QGuiApplication::commitDataRequest, this, [](QSessionManager &) { saveAndExit(); },
            Qt::DirectConnection);
}

void SessionEnd::readSignal()
{
    // Disabled first so bytes from later signals cannot run saveAndExit a second time.
    notifier_->setEnabled(false);
    char c = 0;
    const ssize_t got = ::read(pipeFds[0], &c, 1);
    (void)got;
    saveAndExit();
}

void SessionEnd::saveAndExit()
{
    signalled = 1;   // from here a signal ends the program at once
    for (const QString &file : Migration_Module::SaveAll())
        std::fprintf(stderr, "Kestle Dorran Editor: could not save %s at the session's end.\n", qPrintable(file));
    std::fflush(stderr);
    // Leaves the event loop; app.exec() then returns 0.
    QCoreApplication::exit(0);
}
