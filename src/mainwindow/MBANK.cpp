#include "mainwindow/MBANK.h"

#include "core/Quit.h"

#include <QCoreApplication>
#include "core/MenuBarApp.h"

#include "midi/MIDI_IO.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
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
    QMenu *MidiMenu = menuBar()->addMenu(QStringLiteral("MIDI"));
    mnuMS = MidiMenu->addAction(QStringLiteral("MIDI Setup"));
    mnuMS->setObjectName(QStringLiteral("mnuMS"));
    mnuMS->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));   // Cmd+M on macOS
    connect(mnuMS, &QAction::triggered, this, [this] { _mnuMS_Action(); });

    if (!centralWidget())
        setCentralWidget(new QWidget(this));
    PushButton2 = new QPushButton(QStringLiteral("MIDI"), centralWidget());
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(461, 2, 70, 20);
    QFont f = PushButton2->font();
    f.setPixelSize(11);
    PushButton2->setFont(f);
    connect(PushButton2, &QPushButton::clicked, this, &MBANK::PushButton2_Action);
}

void MBANK::PushButton2_Action()
{
    MIDI_IO *w = MIDI_IO::instance();
    w->show();
    w->raise();
    w->activateWindow();
}

bool MBANK::_mnuMS_Action()
{
    PushButton2_Action();
    return true;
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
