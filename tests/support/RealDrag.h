#pragma once
// Real-mouse drags for tests run on an X server of their own (see real_drag.sh): xdotool
// presses at a point, moves in steps and releases, while the test's event loop runs.

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QTest>

#include <functional>

namespace RealDrag {
// Runs a shell script while the event loop runs, until it ended and done() holds (15 s at most).
inline bool run(const QString &script, const std::function<bool()> &done)
{
    QProcess sh;
    sh.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    if (!sh.waitForStarted())
        return false;
    const bool ok = QTest::qWaitFor([&] { return sh.state() == QProcess::NotRunning && done(); }, 15000);
    sh.waitForFinished();
    return ok;
}

// Presses at from (global), moves to to in ten steps and releases.
inline bool drag(QPoint from, QPoint to, const std::function<bool()> &done)
{
    QString script = QStringLiteral("xdotool mousemove %1 %2; sleep 0.3; xdotool mousedown 1; ").arg(from.x()).arg(from.y());
    for (int i = 1; i <= 10; ++i) {
        const QPoint p = from + (to - from) * i / 10;
        script += QStringLiteral("sleep 0.1; xdotool mousemove %1 %2; ").arg(p.x()).arg(p.y());
    }
    script += QStringLiteral("sleep 0.3; xdotool mouseup 1");
    return run(script, done);
}
} // namespace RealDrag
