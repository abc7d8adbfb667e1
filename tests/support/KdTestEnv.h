#pragma once
// Base fixture: a fresh Preferences folder (KD_PREFS_DIR) and, on request, a fresh
// Resources folder (KD_RESOURCES_DIR) per test, with all global state and resource
// caches back at their initial values. Both folders go with all they hold, whatever their
// names, however the test ends.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class KdTestEnv : public ::testing::Test {
protected:
    ~KdTestEnv() override;
    void SetUp() override;
    void TearDown() override;

    // Points the Resources folder at an empty temporary folder instead of the built one.
    void useEmptyResources();

    QString prefsDir() const { return prefs_.path() + QLatin1Char('/'); }
    QString resourcesDir() const;
    static void writeFile(const QString &path, const QByteArray &content);
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir prefs_;
    QTemporaryDir resources_;
    QByteArray savedPrefsEnv_, savedResEnv_;
};
