#pragma once
// Two recognisably different presets in user-bank slots 0 (A) and 1 (B), a back end whose
// output records every send, and a morph engine whose window is a small fake.

#include "core/GlobalState.h"
#include "morph/MorphEngine.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "support/FakeMidiBackend.h"
#include "support/KdTestEnv.h"

#include <array>
#include <map>
#include <memory>

namespace MorphFixture {
using Values = std::map<std::int64_t, std::int64_t>;   // parameter id -> stored value

// A whole image holding these values (every other value 0) and the given name.
inline QByteArray image(const Values &values, const char *name)
{
    std::array<float, 301> saved{};
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = A_____A::MParV[std::int64_t(i)];
    for (std::int64_t i = 0; i <= 300; ++i)
        A_____A::MParV[i] = 0;
    for (const auto &[id, v] : values)
        KD_Module::set_MParV(id, v);
    Vost_Prog p;
    p.Data = KD_Module::PackVost();
    p.SetName(QString::fromLatin1(name));
    for (std::size_t i = 0; i < saved.size(); ++i)
        A_____A::MParV[std::int64_t(i)] = saved[i];
    return p.Data;
}

// The value of a parameter in an image, read without disturbing the panel values.
inline std::int64_t valueIn(const QByteArray &img, std::int64_t id)
{
    std::array<float, 301> saved{};
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = A_____A::MParV[std::int64_t(i)];
    KD_Module::UnPackVost(img);
    const std::int64_t v = KD_Module::get_MParV(id);
    for (std::size_t i = 0; i < saved.size(); ++i)
        A_____A::MParV[std::int64_t(i)] = saved[i];
    return v;
}

struct Host : KD_Morph::MorphHost {
    std::int64_t a = 0, b = 1;
    QString controllerText, amountText;
    std::int64_t slotA() const override { return a; }
    std::int64_t slotB() const override { return b; }
    void setControllerText(const QString &t) override { controllerText = t; }
    void setAmountText(const QString &t) override { amountText = t; }
};

// Preset A and B: rising and falling knobs, switches, the rate and the name.
inline Values presetA()
{
    return {{KD_Param::Cutoff, 0},         {KD_Param::Resonance, 65535}, {KD_Param::ArpClockDivision, 10},
            {KD_Param::ArpRate, 0},         {KD_Param::VolumeSens, 0},    {KD_Param::OctaveTranspose, 1},
            {KD_Param::Category, 5},        {KD_Param::LfoRate, 1000}};
}
inline Values presetB()
{
    return {{KD_Param::Cutoff, 65535},     {KD_Param::Resonance, 0},     {KD_Param::ArpClockDivision, 0},
            {KD_Param::ArpRate, 10},        {KD_Param::VolumeSens, 15},   {KD_Param::OctaveTranspose, 3},
            {KD_Param::Category, 9},        {KD_Param::LfoRate, 1000}};
}
} // namespace MorphFixture

class MorphTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        midi.createClient();
        midi.openOutput(0);
        A_____A::VOST_PRG[0].Data = MorphFixture::image(MorphFixture::presetA(), "Alpha");
        A_____A::VOST_PRG[1].Data = MorphFixture::image(MorphFixture::presetB(), "Omega");
        engine = std::make_unique<KD_Morph::MorphEngine>(host);
        engine->SetController();
    }
    void TearDown() override
    {
        engine.reset();
        KdTestEnv::TearDown();
    }
    // The panel values 0..300 as they are now.
    static std::array<float, 301> panel()
    {
        std::array<float, 301> v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = A_____A::MParV[std::int64_t(i)];
        return v;
    }
    // Control changes sent since the last clear, as (controller, data) on any status.
    QList<QPair<int, int>> controlChanges() const
    {
        QList<QPair<int, int>> out;
        for (const QByteArray &m : midi.sent)
            if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0)
                out.append({quint8(m[1]), quint8(m[2])});
        return out;
    }
    void excludeName(bool on)
    {
        for (std::int64_t r = KD_Param::SoundRowCount; r < KD_Param::MappedRowCount; ++r)
            engine->ExcFPar[std::size_t(r)] = on;
    }

    FakeMidiBackend midi;
    MorphFixture::Host host;
    std::unique_ptr<KD_Morph::MorphEngine> engine;
};
