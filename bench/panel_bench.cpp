// Front panel drawing times, with the generated pictures, on the offscreen platform.
// Run: QT_QPA_PLATFORM=offscreen KD_RESOURCES_DIR=build/Resources/ build/bench/panel_bench [runs]
// At 1016 and 2032 pixels wide it reports the median of:
//  (a) a full repaint: DisplayVost plus painting the whole control;
//  (b) Resize with pictures and redraw (as while the editing window's edge is dragged);
//  (c) one knob: SetValue(knob, v, true) plus painting what it invalidated.
// With both panels registered and their gates on, sending to a fake MIDI port, it reports
// the median and the 99th percentile of:
//  (d) a synthetic move while the arpeggiator rate is dragged, from sendEvent to its last
//      control change, and until the paint events it caused have run;
//  (e) a move while a 16-bit knob is dragged (only redrawn), then its release to the
//      control change, each also until the paint events have run.

#include "core/GlobalState.h"
#include "params/ParamTables.h"
#include "params/WindowViews.h"
#include "support/FakeMidiBackend.h"
#include "panel/KD_Class.h"
#include "params/ParamStore.h"

#include "BenchKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using BenchKit::median;
template <typename F>
double timeIt(int runs, F &&f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f(i);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

struct MainPanel : MainWindowView {
    ParamView *p = nullptr;
    ParamView *panel() override { return p; }
};
struct EditPanel : EditWindowView {
    ParamView *p = nullptr;
    ParamView *panel() override { return p; }
};

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("%s: median %.3f ms, 99th percentile %.3f ms\n", what, percentile(ms, 0.5), percentile(ms, 0.99));
}

// Drags on both registered panels, measured from the event to the bytes and to the paint.
void dragTimes(int runs)
{
    FakeMidiBackend midi;
    midi.createClient();
    midi.openOutput(0);
    QElapsedTimer clock;
    qint64 lastSend = 0;
    midi.onSend = [&](const QByteArray &) { lastSend = clock.nsecsElapsed(); };
    KD_Module::Load_Dorran();
    QWidget mainWindow, editWindow;
    mainWindow.resize(600, 310);
    editWindow.resize(1016, 680);
    KD_Class small(true, 10, QRect(0, 0, 600, 310), &mainWindow);
    KD_Class large(false, 10, QRect(0, 19, 601, 317), &editWindow);
    MainPanel mainView;
    EditPanel editView;
    mainView.p = &small;
    editView.p = &large;
    MainWindowView::install(&mainView);
    EditWindowView::install(&editView);
    A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = true;
    mainWindow.show();
    editWindow.show();
    small.Resize(600);
    large.Resize(1016);
    small.DisplayVost();
    large.DisplayVost();
    QApplication::processEvents();

    auto centre = [&](std::int64_t id) {
        const VornCnt &r = *large.ParC(id);
        return QPoint(int(r.Left + r.Width / 2), int(r.Top + r.Width / 2));
    };
    // Points round the knob, each a different value.
    auto around = [&](QPoint c, int i) { return c + QPoint(i % 2 ? 40 : -40, -10 - (i % 7)); };

    std::vector<double> toSend, toPaint;
    const QPoint arp = centre(609);
    mouse(&large, QEvent::MouseButtonPress, arp, Qt::LeftButton);
    for (int i = 0; i < runs; ++i) {
        lastSend = -1;
        clock.start();
        mouse(&large, QEvent::MouseMove, around(arp, i), Qt::LeftButton);
        if (lastSend < 0) {
            std::fprintf(stderr, "a move of the arpeggiator rate sent nothing\n");
            std::exit(1);
        }
        toSend.push_back(double(lastSend) / 1e6);
        QApplication::processEvents();
        toPaint.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    mouse(&large, QEvent::MouseButtonRelease, arp, Qt::NoButton);
    report("(d) arpeggiator-rate move to its last control change", toSend);
    report("(d) ... until painted", toPaint);

    std::vector<double> move, movePaint, up, upPaint;
    const QPoint knob = centre(73);
    for (int i = 0; i < runs; ++i) {
        mouse(&large, QEvent::MouseButtonPress, knob, Qt::LeftButton);
        clock.start();
        mouse(&large, QEvent::MouseMove, around(knob, i), Qt::LeftButton);
        move.push_back(double(clock.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
        movePaint.push_back(double(clock.nsecsElapsed()) / 1e6);
        lastSend = -1;
        clock.start();
        mouse(&large, QEvent::MouseButtonRelease, knob, Qt::NoButton);
        if (lastSend < 0) {
            std::fprintf(stderr, "a knob release sent nothing\n");
            std::exit(1);
        }
        up.push_back(double(lastSend) / 1e6);
        QApplication::processEvents();
        upPaint.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    report("(e) 16-bit knob move (redraw only)", move);
    report("(e) ... until painted", movePaint);
    report("(e) release to its control change", up);
    report("(e) ... until painted", upPaint);
    MainWindowView::install(nullptr);
    EditWindowView::install(nullptr);
}
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 50;
    for (int id : {25, 43, 45, 47, 49, 51, 53, 55, 57, 61, 63, 65, 69, 71, 73, 75, 77, 79, 81, 83, 91})
        KD_Module::set_MParV(id, (id * 977) % 65536);
    for (auto [id, v] : {std::pair{16, 3}, {17, 1}, {200, 1}, {204, 2}, {206, 9}, {605, 7}, {609, 1500}, {20, 3}})
        KD_Module::set_MParV(id, v);
    A_____A::KD_Name = QStringLiteral("Bench Sound");
    A_____A::KdColor = 1;

    for (int width : {1016, 2032}) {
        QWidget window;
        window.resize(width, int(636.0 * width / 1016) + 30);
        KD_Class panel(false, 10, QRect(0, 19, 601, 317), &window);
        std::vector<QRect> dirty;
        panel.invalidationSink = [&](const QRect &r) { dirty.push_back(r); };
        window.show();
        panel.Resize(width);
        QApplication::processEvents();

        const double full = timeIt(runs, [&](int) {
            panel.DisplayVost();
            panel.repaint();
        });
        const double resize = timeIt(std::max(3, runs / 5), [&](int i) {
            panel.Resize(width + (i % 2 ? 1 : -1));
            panel.repaint();
        });
        panel.Resize(width);
        const double knob = timeIt(runs * 4, [&](int i) {
            dirty.clear();
            panel.SetValue(73, (i * 4099) % 65536, true);
            for (const QRect &r : dirty)
                panel.repaint(r);
        });
        if (panel.KnobSm[0].isNull() || panel.ScaleD != float(width) / 1016.0f) {
            std::fprintf(stderr, "panel pictures missing: set KD_RESOURCES_DIR\n");
            return 1;
        }
        std::printf("width %d: (a) full repaint %.2f ms, (b) resize %.2f ms, (c) one knob %.3f ms\n", width, full,
                    resize, knob);
    }
    dragTimes(runs * 4);
    return 0;
}
