#include "support/RecordingRoutes.h"

#include "core/GlobalState.h"
#include "protocol/KD_Routes.h"
#include "support/FakeMidiBackend.h"

namespace {
QString n(std::int64_t v) { return QString::number(v); }
}

QString RecordingRoutes::describe(const QByteArray &m)
{
    if (m.size() <= 17)
        return QString::fromLatin1(m.toHex(' ').toUpper());
    return QString::fromLatin1(m.left(6).toHex(' ').toUpper()) + QStringLiteral(" ...") + n(m.size());
}

RecordingRoutes::RecordingRoutes(FakeMidiBackend *midi)
{
    if (midi) {
        // Logs each send, then hands it on to whatever listened before (a simulated device).
        midi_ = midi;
        previous_ = midi->onSend;
        midi->onSend = [this](const QByteArray &m) {
            log << QStringLiteral("send ") + describe(m);
            if (previous_)
                previous_(m);
        };
    }

    KD_Routes::Table &t = KD_Routes::routes();
    t.ActiveSensing = [this](std::int64_t c, std::int64_t v) { log << QStringLiteral("ActiveSensing(%1,%2)").arg(c).arg(v); };
    t.S_H_ChangeMorph = [this](std::int64_t c, std::int64_t v) { log << QStringLiteral("S_H.ChangeMorph(%1,%2)").arg(c).arg(v); };
    t.MIDI_IO_SetOnLine = [this](const QString &s) { log << QStringLiteral("MIDI_IO.SetOnLine(") + s + QLatin1Char(')'); };
    t.M_UP_Success = [this](const QByteArray &r) { log << QStringLiteral("M_UP.Success(") + describe(r) + QLatin1Char(')'); };
    t.GLB_Display = [this] { log << QStringLiteral("GLB.Display"); };
    t.Libra_AddCurrent = [this] { log << QStringLiteral("Libra_AddCurrent"); };
    t.Bank_DisplayAll = [this] { log << QStringLiteral("Bank_DisplayAll"); };
    t.MBANK_PrgGrid_SetRow = [this](std::int64_t row, const QString &name, const QString &cat) {
        log << QStringLiteral("MBANK.PrgGrid(%1,%2,%3)").arg(row).arg(name, cat);
    };
    t.MBANK_KDC_DisplayVost = [this] {
        log << QStringLiteral("MBANK.KDC.DisplayVost");
        if (displayClearsGonot)
            A_____A::GONOT = false;
    };
    t.KDEDIT_KDC_DisplayVost = [this] {
        log << QStringLiteral("KDEDIT.KDC.DisplayVost");
        if (displayClearsGonot)
            A_____A::GONOT = false;
    };
    t.M_REC_PBar = [this](std::int64_t v) { log << QStringLiteral("M_REC.PBar(") + n(v) + QLatin1Char(')'); };
    t.M_REC_Stat = [this](const QString &s) { log << QStringLiteral("M_REC.Stat(") + s + QLatin1Char(')'); };
    t.M_REC_Fire_Req = [this](std::int64_t a, std::int64_t b, std::int64_t c) {
        log << QStringLiteral("M_REC.Fire_Req(%1,%2,%3)").arg(a).arg(b).arg(c);
        if (onFireReq)
            onFireReq(a, b, c);
    };
    t.M_REC_Close = [this] { log << QStringLiteral("M_REC.Close"); };
    t.writesnd_Show = [this] { log << QStringLiteral("writesnd.Show"); };
    t.MrC_EXE_AddCurrentProg = [this](const QString &name, std::int64_t cat, bool ask) {
        log << QStringLiteral("MrC.EXE_AddCurrentProg(%1,%2,%3)").arg(name).arg(cat).arg(ask ? "true" : "false");
        return true;
    };
    t.MBANK_Stat = [this](const QString &s) { log << QStringLiteral("MBANK.Stat(") + s + QLatin1Char(')'); };
}

RecordingRoutes::~RecordingRoutes()
{
    KD_Routes::clear();
    if (midi_)
        midi_->onSend = previous_;
}

QStringList RecordingRoutes::calls() const
{
    QStringList out;
    for (const QString &e : log)
        if (!e.startsWith(QStringLiteral("send ")))
            out << e;
    return out;
}

QStringList RecordingRoutes::matching(const QString &prefix) const
{
    QStringList out;
    for (const QString &e : log)
        if (e.startsWith(prefix))
            out << e;
    return out;
}
