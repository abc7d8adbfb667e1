#pragma once
// Reading a child process's output line by line, for tests that run the program as one.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>

// Waits for a line of the child's output starting with what; false, with what it wrote in
// seen, when the child ended or timeoutMs passed first.
inline bool waitForLine(QProcess &p, const QByteArray &what, QByteArray *seen, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        while (p.canReadLine()) {
            const QByteArray line = p.readLine();
            *seen += line;
            if (line.startsWith(what))
                return true;
        }
        if (p.state() == QProcess::NotRunning)
            return false;
        p.waitForReadyRead(int(std::max<qint64>(1, timeoutMs - t.elapsed())));
    }
    return false;
}
