/*
 * Checks the helpers that build control-change bytes: the status byte from the stored channel,
 * data bytes limited to 7 bits, and the byte tables for velocity sensitivity and arpeggiator
 * octave.
 */
#include "core/GlobalState.h"
#include "params/ControlBytes.h"
#include "support/KdTestEnv.h"

#include <cmath>

using namespace KD_Module;

class ControlBytesTest : public KdTestEnv {};

TEST_F(ControlBytesTest, StatusByteFollowsTheChannelAndFallsBackToTheFirst)
{
    // Channels 0 to 15 give 0xB0 plus the channel. 16, 20, -1 and INT64_MIN all fall back to 0xB0,
    // the status of channel 0.
    const struct {
        std::int64_t channel, status;
    } cases[] = {{0, 0xB0}, {1, 0xB1}, {15, 0xBF}, {16, 0xB0}, {20, 0xB0}, {-1, 0xB0}, {INT64_MIN, 0xB0}};
    for (const auto &c : cases) {
        Key_Piano_Module::Midi_CH = c.channel;
        EXPECT_EQ(ccStatus(), c.status) << c.channel;
        EXPECT_EQ(Key_Piano_Module::Midi_CH, c.channel); // the stored channel is kept
    }
}

TEST_F(ControlBytesTest, DataBytesAreTruncatedAndLimitedTo7Bits)
{
    // Fractions are cut toward zero before limiting, so 126.9 gives 126 and -0.5 gives 0. 128 and
    // 1e300 stop at 127, and NaN gives 0.
    const struct {
        double in;
        std::int64_t out;
    } cases[] = {{126.9, 126}, {127.0, 127}, {-0.5, 0}, {128.0, 127}, {57.6, 57}, {-300.0, 0},
                 {1e300, 127}, {std::nan(""), 0}};
    for (const auto &c : cases)
        EXPECT_EQ(ccDataByte(c.in), c.out) << c.in;
}

TEST_F(ControlBytesTest, VelocitySensitivityAndArpOctaveBytes)
{
    EXPECT_EQ(VelSenFlt_CC(0), 0);
    EXPECT_EQ(VelSenFlt_CC(1), 12);
    EXPECT_EQ(VelSenFlt_CC(2), 19);
    EXPECT_EQ(VelSenFlt_CC(16), 117);
    EXPECT_EQ(VelSenFlt_CC(17), 0);
    EXPECT_EQ(VelSenFlt_CC(-1), 0);
    // Octave settings 0 to 6 map to these bytes. 7 and -1 give 0, as velocity steps 17 and -1 do
    // above.
    const std::int64_t octaves[] = {0, 19, 38, 57, 71, 90, 109, 0};
    for (std::int64_t n = 0; n <= 7; ++n)
        EXPECT_EQ(ArpOctave_CC(n), octaves[n]) << n;
    EXPECT_EQ(ArpOctave_CC(-1), 0);
}
