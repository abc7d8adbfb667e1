// Time from process start to the main window's first paint, under the offscreen platform:
// with the usual settings files, and with one oversized line in vostkd.ini (the name of
// category 0, 20,000,000 characters unless given); and one knob redraw pass of the main
// window with every knob flagged, paint included.
// Run: QT_QPA_PLATFORM=offscreen build/bench/startup_bench [runs] [characters]  (each run is a new process)
//      QT_QPA_PLATFORM=offscreen build/bench/startup_bench --knobs [passes]

#include "app/App.h"
#include "core/SelectKD.h"
#include "mainwindow/MBANK.h"
#include "panel/KD_Class.h"
#include "core/GlobalState.h"
#include "core/Pictures.h"
#include "params/ParamStore.h"
#include "params/Parameters.h"

#include "BenchKit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

static int child(int argc, char **argv)
{
    const auto t0 = std::chrono::steady_clock::now();
    App app(argc, argv);
    // The first run starts without settings: answer the model choice at once instead of
    // waiting for a user (it stores the edition, so later runs are not asked).
    SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    App::Event_Open();
    MBANK *w = MBANK::instance();
    QObject::connect(w, &MBANK::firstPainted, [&] {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%.3f\n", ms);
        std::fflush(stdout);
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    });
    w->show();
    return app.exec();
}

// One TimerKB pass over all 21 knobs, each with a new value, and the panel's paint.
static int knobs(int argc, char **argv)
{
    const int passes = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    App app(argc, argv);
    SelectKD::modalRunner() = [](SelectKD *w) { w->Command1_Action(2); };
    App::Event_Open();
    MBANK *w = MBANK::instance();
    w->show();
    QCoreApplication::processEvents();
    if (_x_vost_tm::vost_tm().isNull())   // without pictures the panel paints next to nothing
        std::printf("warning: no pictures found (set KD_RESOURCES_DIR); the figure is not the program's\n");
    std::vector<double> ms;
    for (int i = 0; i < passes; ++i) {
        for (std::int64_t id : KD_Param::KnobIds) {
            KD_Module::set_MParV(id, (i * 977 + id * 131) % 65536);
            Vost_Edit_Module::UpdKn[id] = true;
        }
        Vost_Edit_Module::CCtmr = 1;
        const auto t0 = std::chrono::steady_clock::now();
        w->TimerKB_Action();
        w->KDC()->repaint();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("one knob pass (21 knobs, paint included): median %.3f ms, 90th percentile %.3f ms over %d passes\n",
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], passes);
    return 0;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--knobs") {
        QTemporaryDir prefs;
        qputenv("KD_PREFS_DIR", prefs.path().toLocal8Bit());
        return knobs(argc, argv);
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const qsizetype oversized = argc > 2 ? std::max<qsizetype>(1, atoll(argv[2])) : 20'000'000;
    QTemporaryDir prefs;
    qputenv("KD_PREFS_DIR", prefs.path().toLocal8Bit());
    // The settings a user's editor leaves (an edition chosen), with category 0's name given.
    const auto writeSettings = [&](const QByteArray &category0) {
        QByteArray ini = "\n\n0\n0\n0\n100\n50\n50\n0\n1\n" + category0 + '\n';
        for (int n = 1; n < 32; ++n)
            ini += "Category " + QByteArray::number(n) + '\n';
        ini += "0\n\n\n\n\n0\n\n2\n0\n0\n";
        QFile f(prefs.filePath(QStringLiteral("vostkd.ini")));
        return f.open(QIODevice::WriteOnly) && f.write(ini) == ini.size();
    };
    const auto series = [&](const char *what, const QByteArray &category0) {
        std::vector<double> wall;
        for (int i = 0; i < runs; ++i) {
            if (!writeSettings(category0)) {
                std::printf("%s: could not write the settings file\n", what);
                return;
            }
            QElapsedTimer t;
            t.start();
            QProcess p;
            p.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
            if (!p.waitForFinished(60000)) {
                p.kill();
                p.waitForFinished();
                std::printf("%s, run %d: no first paint within 60 s\n", what, i + 1);
                return;
            }
            wall.push_back(t.nsecsElapsed() / 1e6);
            std::printf("%s, run %d: in-process to first paint %s ms, process start to first paint ~%.1f ms\n", what, i + 1,
                        p.readAllStandardOutput().trimmed().constData(), wall.back());
        }
        std::printf("%s: median process start to first paint %.1f ms over %d runs\n", what, BenchKit::median(wall), runs);
    };
    series("usual settings", "Category 0");
    const QByteArray what = "category 0 of " + QByteArray::number(oversized) + " characters";
    series(what.constData(), QByteArray(oversized, 'x'));
    return 0;
}
