#include "protocol/KD_Protocol.h"
#include "protocol/PairPacking.h"

#include "core/GlobalState.h"
#include "params/NameAlphabet.h"
#include "params/Parameters.h"

using namespace KD_Pack;

namespace KD_Module {
QString UnPackVost(const QByteArray &image)
{
    // Always the 57 passes of a whole image: missing bytes read as 0, and nothing past
    // value 113 is touched whatever the string's length.
    for (int g = 0; g < ImageGroups + 1; ++g) {
        const Pair p = readPair(image, 3 * g);
        A_____A::MParV[2 * g] = float(p.x);
        A_____A::MParV[2 * g + 1] = float(p.y);
    }
    // The knobs' 16-bit values: the high byte in value k, the low byte in value k + 1.
    for (std::int64_t k : KD_Param::KnobIds)
        A_____A::MParV[k] = A_____A::MParV[k] * 256.0f + A_____A::MParV[k + 1];

    QString name;
    for (int i = 0; i < 13; ++i) {
        A_____A::PresetName[i] = static_cast<std::int64_t>(A_____A::MParV[KD_Param::NameFirst + i]);
        name += NameChar(A_____A::PresetName[i]);
    }
    return name;
}

QByteArray PackVost()
{
    std::int64_t v[ValueCount - 1];   // values 0..112
    for (int n = 0; n <= 112; ++n)
        v[n] = truncClamp(A_____A::MParV[n], 0, 255);
    for (std::int64_t k : KD_Param::KnobIds) {
        const std::int64_t knob = truncClamp(A_____A::MParV[k], 0, 65535);
        v[k] = knob / 256;
        v[k + 1] = knob % 256;
    }
    QByteArray out;
    out.reserve(ImageSize);
    for (int g = 0; g < ImageGroups; ++g)
        appendPair(out, v[2 * g], v[2 * g + 1]);
    out.append(char(v[112] / 16));
    return out;
}

QByteArray GetPresetData(const QByteArray &message)
{
    const qsizetype start = dataStart(message);
    if (start < 0)
        return {};
    return message.mid(start, ImageSize);
}
} // namespace KD_Module
