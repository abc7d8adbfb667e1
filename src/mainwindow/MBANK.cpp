#include "mainwindow/MBANK.h"

#include "core/App.h"
#include "core/MenuBarApp.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>

namespace {
QPointer<MBANK> theWindow;
}

MBANK::MBANK()
{
    setObjectName(QStringLiteral("MBANK"));
    setWindowTitle(QStringLiteral("Kestle Dorran Editor"));
    resize(1016, 700);
#ifndef Q_OS_MACOS
    MenuBarApp::addEditMenu(menuBar());
#endif
}

MBANK *MBANK::instance()
{
    if (!theWindow)
        theWindow = new MBANK();
    return theWindow;
}

bool MBANK::exists() { return !theWindow.isNull(); }

bool MBANK::Event_CancelClose() { return Migration_Module::QuitApp(); }

void MBANK::closeEvent(QCloseEvent *e)
{
    if (Event_CancelClose()) {
        e->ignore();
        return;
    }
    e->accept();
    QCoreApplication::quit();
}

void MBANK::paintEvent(QPaintEvent *e)
{
    QMainWindow::paintEvent(e);
    if (!painted_) {
        painted_ = true;
        Q_EMIT firstPainted();
    }
}
