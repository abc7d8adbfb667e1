#pragma once
// Shared fixture of the protocol tests: fresh global state, the parameter tables built as
// at start-up, a test back end with its output open, and the recording routing table that
// logs sends and route calls in one ordered list.

#include "core/GlobalState.h"
#include "protocol/PresetState.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/KdTestEnv.h"
#include "support/FakeMidiBackend.h"
#include "support/RecordingRoutes.h"
#include "support/SimSynth.h"

#include <array>
#include <cstring>

class ProtocolTest : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
        A_____A::QHEAD = QByteArray::fromHex("F00405");
        midi.createClient();
        midi.openOutput(0);
    }

    // A whole image that keeps the pair invariant: values 0..255 from the seed, the name
    // (alphabet characters) and the category set, packed by the simulated device's code.
    static QByteArray image(const QString &name = QStringLiteral("Test"), int category = 3, unsigned seed = 1)
    {
        static const char alphabet[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz!#$%&()*?@-";
        std::array<int, 114> v{};
        unsigned x = seed * 2654435761u + 12345u;
        for (int &value : v) {
            x = x * 1103515245u + 12345u;
            value = int((x >> 16) % 256);
        }
        const QByteArray n = name.toLatin1().leftJustified(13, ' ', true);
        for (int i = 0; i < 13; ++i) {
            const char *at = std::strchr(alphabet, n[i]);
            v[i + 1] = at && n[i] ? int(at - alphabet) : 0;
        }
        v[38] = category;
        return SimSynth::packImage(v);
    }
    // Preset dump and edit-buffer dump as the synthesizer sends them.
    static QByteArray presetDump(int slot, const QByteArray &img) { return SimSynth::presetDump(slot, img); }
    static QByteArray editDump(const QByteArray &img, char command = '\x04')
    {
        QByteArray m = SimSynth::editBufferDump(img);
        m[3] = command;
        return m;
    }

    FakeMidiBackend midi;
    RecordingRoutes rec{&midi};
};
