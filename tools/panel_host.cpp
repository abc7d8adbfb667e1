// Both front panels in real windows, to play with and to photograph: the compact panel
// (600 x 310) and the large one (1016 wide) with a status label, registered as the two
// windows' panels with their gates on, showing the default sound. Every message the
// panels send goes to a fake MIDI port and is printed as one hex line.
//   panel_host [blue|orange]                  play with the panels
//   panel_host [blue|orange] --shots FOLDER   make a few edits, save screenshots, quit
// A test program, not part of the editor.

#include "core/GlobalState.h"
#include "core/QtDialogs.h"
#include "panel/KD_Class.h"
#include "panel/PanelViews.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/Vost_Prog.h"
#include "params/WindowViews.h"
#include "support/FakeMidiBackend.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstdio>

namespace {
struct MainPanel : MainWindowView {
    ParamView *p = nullptr;
    ParamView *panel() override { return p; }
};
struct EditPanel : EditWindowView {
    ParamView *p = nullptr;
    ParamView *panel() override { return p; }
};
struct RenamePrinter : RenameWindowView {
    void ShowMe(const QString &type, const QString &name, std::int64_t number) override
    {
        std::printf("rename window: %s \"%s\" category %lld\n", qPrintable(type), qPrintable(name), (long long)number);
        std::fflush(stdout);
    }
};

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QPoint centreOf(const KD_PanelCore &p, std::int64_t id)
{
    const VornCnt &r = *p.ParC(id);
    return QPoint(int(r.Left + r.Width / 2), int(r.Top + r.Height / 2));
}

bool saveScreen(const QString &file)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(0, 0, 1120, 1240);
    const bool ok = !shot.isNull() && shot.save(file);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
    return ok;
}

// A knob turn, a switch, the wheel on a selector, an envelope point and a menu choice.
void makeEdits(KD_Class *small, KD_Class *large)
{
    for (KD_Class *p : {small, large}) {
        const QPoint k = centreOf(*p, 73);
        send(p, QEvent::MouseButtonPress, k, Qt::LeftButton);
        send(p, QEvent::MouseMove, k + QPoint(20, -12), Qt::LeftButton);
        send(p, QEvent::MouseButtonRelease, k, Qt::NoButton);
        const QPoint s = centreOf(*p, 16);
        send(p, QEvent::MouseMove, s, Qt::NoButton);
        QWheelEvent w(QPointF(s), QPointF(p->mapToGlobal(s)), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(p, &w);
    }
    const EnvelopSM &g = large->EnvF;
    const QPoint point(int(g.left + g.XX[2]), int(g.top + g.YY[2]));
    send(large, QEvent::MouseButtonPress, point, Qt::LeftButton);
    send(large, QEvent::MouseMove, point + QPoint(15, -10), Qt::LeftButton);
    send(large, QEvent::MouseButtonRelease, point, Qt::NoButton);
    const QPoint b = centreOf(*small, 200);
    send(small, QEvent::MouseButtonPress, b, Qt::LeftButton);
    send(small, QEvent::MouseButtonRelease, b, Qt::NoButton);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    A_____A::KdColor = args.contains(QStringLiteral("orange")) ? 0 : 1;
    const int shotsAt = int(args.indexOf(QStringLiteral("--shots")));
    const QString shots = shotsAt > 0 && shotsAt + 1 < args.size() ? args[shotsAt + 1] : QString();

    QtDialogs dialogs;
    Dialogs::install(&dialogs);
    FakeMidiBackend midi;
    midi.createClient();
    midi.openOutput(0);
    midi.onSend = [](const QByteArray &m) {
        std::printf("%s\n", m.toHex(' ').constData());
        std::fflush(stdout);
    };
    A_____A::BITRES = 512;

    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Compact panel"));
    mainWindow.setStyleSheet(QStringLiteral("background:#000"));
    mainWindow.resize(600, 310);
    mainWindow.move(0, 0);
    auto *small = new KD_Class(true, 10, QRect(0, 0, 600, 310), &mainWindow);

    QWidget editWindow;
    editWindow.setWindowTitle(QStringLiteral("Large panel"));
    editWindow.setStyleSheet(QStringLiteral("background:#000"));
    editWindow.resize(1016, 680);
    editWindow.move(0, 360);
    auto *large = new KD_Class(false, 10, QRect(0, 19, 601, 317), &editWindow);
    auto *stat = new QLabel(&editWindow);
    stat->setGeometry(8, 658, 600, 20);
    stat->setStyleSheet(QStringLiteral("color:#C6ECFF"));
    large->statusTarget = [stat](const QString &t) { stat->setText(t); };

    MainPanel mainView;
    EditPanel editView;
    RenamePrinter rename;
    mainView.p = small;
    editView.p = large;
    MainWindowView::install(&mainView);
    EditWindowView::install(&editView);
    RenameWindowView::install(&rename);
    A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = true;

    small->Resize(600);
    large->Resize(1016);
    // The default preset of the first edition, loaded as a received edit buffer would be.
    KD_Module::Load_Dorran();
    A_____A::KDModel = 1;
    Vost_Prog preset;
    preset.INITIALIZE();
    if (preset.OK())
        KD_Module::Panel_Dump(preset.Data);
    else
        A_____A::KD_Name = QStringLiteral("Default");
    small->DisplayVost();
    large->DisplayVost();
    mainWindow.show();
    editWindow.show();

    if (shots.isEmpty())
        return app.exec();

    QDir().mkpath(shots);
    const QString scheme = A_____A::KdColor == 1 ? QStringLiteral("blue") : QStringLiteral("orange");
    settle(800);
    makeEdits(small, large);
    settle(500);
    bool ok = saveScreen(shots + QStringLiteral("/panel-host-%1.png").arg(scheme));
    // A value menu open at the pointer over field 206 of the large panel.
    const QPoint field = centreOf(*large, 206);
    QCursor::setPos(large->mapToGlobal(field));
    QTimer::singleShot(600, [&] {
        ok &= saveScreen(shots + QStringLiteral("/panel-host-menu-%1.png").arg(scheme));
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    send(large, QEvent::MouseButtonPress, field, Qt::LeftButton);
    MainWindowView::install(nullptr);
    EditWindowView::install(nullptr);
    RenameWindowView::install(nullptr);
    Dialogs::install(nullptr);
    return ok ? 0 : 1;
}
