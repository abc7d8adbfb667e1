#pragma once
// What a piece of code writes straight to the process's standard output and error (file
// descriptors 1 and 2), libraries' own printing included.

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

struct Written {
    QByteArray out, err;
};

// Everything written to file descriptors 1 and 2 while f runs.
template <typename F>
Written writtenBy(F &&f)
{
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        return {"cannot capture", "cannot capture"};
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(1), savedErr = ::dup(2);
    ::dup2(out.handle(), 1);
    ::dup2(err.handle(), 2);
    f();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    out.seek(0);
    err.seek(0);
    return {out.readAll(), err.readAll()};
}
