#include "protocol/Vost_Prog.h"

#include "core/GlobalState.h"
#include "params/NameAlphabet.h"
#include "protocol/KD_Protocol.h"
#include "protocol/DefaultPreset.h"
#include "protocol/PairPacking.h"
#include "protocol/PresetName.h"

#include <algorithm>
#include <array>

using namespace KD_Pack;

namespace {
// The image's values 0..113 without joining the knob pairs (value 113 is always 0).
using Values = std::array<std::int64_t, ValueCount>;

Values decode(const QByteArray &image)
{
    Values v{};
    for (int g = 0; g < ImageGroups + 1; ++g) {
        const Pair p = readPair(image, 3 * g);
        v[2 * g] = p.x;
        v[2 * g + 1] = p.y;
    }
    return v;
}

QByteArray encode(const Values &v)
{
    QByteArray out;
    out.reserve(ImageSize);
    for (int g = 0; g < ImageGroups; ++g)
        appendPair(out, v[2 * g], v[2 * g + 1]);
    out.append(char(std::clamp<std::int64_t>(v[112], 0, 255) / 16));
    return out;
}

constexpr int CategoryValue = 38;
} // namespace

// The writers leave an image that is not 169 bytes of 7-bit values as it is: repacking a
// damaged image would clamp its values and hand back one that looks whole, which the
// senders and the bank checks would then accept.

void Vost_Prog::SetName(const QString &name)
{
    if (!isWholeImage(Data))
        return;
    Values v = decode(Data);
    const QByteArray fitted = QRN_FileM_Module::NameStr(name.toUtf8(), 13);
    for (int i = 0; i < 13; ++i)
        v[i + 1] = KD_Module::NameCharIndex(static_cast<std::uint8_t>(fitted[i]));
    Data = encode(v);
}

void Vost_Prog::SetCat(std::int64_t category)
{
    if (!isWholeImage(Data))
        return;
    Values v = decode(Data);
    v[CategoryValue] = category;
    Data = encode(v);
}

std::int64_t Vost_Prog::GetCat() const
{
    if (Data.size() != ImageSize)
        return 0;
    const std::int64_t c = decode(Data)[CategoryValue];
    return c < 128 ? c : 0;
}

QString Vost_Prog::trimName() const { return name().trimmed(); }

QString Vost_Prog::Category() const { return A_____A::CatLabel[GetCat()]; }

void Vost_Prog::INITIALIZE() { Data = Vost_Functions_Module::Initial_PNL(); }

void Vost_Prog::setData(const QByteArray &image) { Data = image; }

void Vost_Prog::AddCurrent() { Data = KD_Module::PackVost(); }

QString Vost_Prog::name() const
{
    // Only the first seven groups (offsets 0..20) carry the name; no length check.
    QString out;
    for (int g = 0; g < 7; ++g) {
        const Pair p = readPair(Data, 3 * g);
        if (g > 0)
            out += KD_Module::NameChar(p.x);
        out += KD_Module::NameChar(p.y);
    }
    return out;
}

bool Vost_Prog::OK() const { return Data.size() > 100; }

QByteArray Vost_Prog::Format_Preset(std::int64_t slot) const { return KD_Module::PresetDumpMessage(slot, Data); }

void Vost_Prog::setSysexDat(const QByteArray &message) { Data = KD_Module::GetPresetData(message); }

void Vost_Prog::Send_Edit() const { KD_Module::Transmit_Panel(Data); }
