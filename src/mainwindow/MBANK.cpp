#include "mainwindow/MBANK.h"

#include "core/CoreWindowKit.h"
#include "core/Quit.h"

#include <QCoreApplication>
#include "core/MenuBarApp.h"
#include "library/Vost_Functions_Module.h"
#include "midi/MIDI_IO.h"
#include "transfer/KDOSUP.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>

MBANK::MBANK()
{
    setObjectName(QStringLiteral("MBANK"));
    setWindowTitle(QStringLiteral("Kestle Dorran Editor"));
    resize(1016, 700);
#ifndef Q_OS_MACOS
    MenuBarApp::addEditMenu(menuBar());
#endif
    QMenu *MidiMenu = menuBar()->addMenu(QStringLiteral("MIDI"));
    mnuMS_ = MidiMenu->addAction(QStringLiteral("MIDI Setup"));
    mnuMS_->setObjectName(QStringLiteral("mnuMS"));
    mnuMS_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));   // Cmd+M on macOS
    connect(mnuMS_, &QAction::triggered, this, [this] { _mnuMS_Action(); });
    MidiMenu->addSeparator();
    mnuRC_ = MidiMenu->addAction(QStringLiteral("Receive User Bank"));
    mnuRC_->setObjectName(QStringLiteral("mnuRC"));
    mnuRC_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(mnuRC_, &QAction::triggered, this, [this] { _mnuRC_Action(); });
    mnuTR_ = MidiMenu->addAction(QStringLiteral("Transmit User Bank"));
    mnuTR_->setObjectName(QStringLiteral("mnuTR"));
    mnuTR_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(mnuTR_, &QAction::triggered, this, [this] { _mnuTR_Action(); });
    QMenu *HelpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    mnuuos_ = HelpMenu->addAction(QStringLiteral("OS Updater"));
    mnuuos_->setObjectName(QStringLiteral("mnuuos"));
    connect(mnuuos_, &QAction::triggered, this, [this] { _mnuUOS_Action(); });

    if (!centralWidget())
        setCentralWidget(new QWidget(this));
    PushButton2_ = KdWindowKit::build(centralWidget(),
                                      {{"PushButton2", KdWindowKit::make<QPushButton>, "MIDI", {461, 2, 70, 20},
                                        KdWindowKit::SystemPx(11)}})
                       .get<QPushButton>("PushButton2");
    connect(PushButton2_, &QPushButton::clicked, this, &MBANK::PushButton2_Action);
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

bool MBANK::_mnuRC_Action()
{
    Vost_Functions_Module::RECEIVEALLFUN(0);
    return true;
}

bool MBANK::_mnuTR_Action()
{
    Vost_Functions_Module::TRANSMITALLFUN();
    return true;
}

bool MBANK::_mnuUOS_Action()
{
    KDOSUP::Run();
    return true;
}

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
