// Front panel drawing times, with the generated pictures, on the offscreen platform.
// Run: QT_QPA_PLATFORM=offscreen KD_RESOURCES_DIR=build/Resources/ build/bench/panel_bench [runs]
// At 1016 and 2032 pixels wide it reports the median of:
//  (a) a full repaint: DisplayVost plus painting the whole control;
//  (b) Resize with pictures and redraw (as while the editing window's edge is dragged);
//  (c) one knob: SetValue(knob, v, true) plus painting what it invalidated.

#include "core/GlobalState.h"
#include "panel/KD_Class.h"
#include "params/ParamStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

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
    return 0;
}
