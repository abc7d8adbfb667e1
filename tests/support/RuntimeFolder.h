#pragma once
// A runtime folder of the test run's own. Without XDG_RUNTIME_DIR, Qt makes one in the
// temporary folder and leaves it there; the run, and every child it starts (which may be
// killed before it could clean up), uses this one instead, removed when it goes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        dir_.emplace(QDir::tempPath() + QStringLiteral("/kd-test-runtime-XXXXXX"));
        if (dir_->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_->path()));
    }

private:
    std::optional<QTemporaryDir> dir_;
};
