/*
 * Tests for the parameter change path. ccStatus and ccDataByte build control-change bytes, and
 * small lookup helpers turn indices into data bytes. ChangeParam stores a value, shows it in the
 * main and edit panels, then sends its control changes through the fake backend. ChangeParamTest
 * starts each test with Load_Dorran, output 0 open, recording views registered and both panel
 * flags on, so every message and shown value comes from a known start. Other tests pin the order
 * of store, show and send, the channel, the panel flags, out-of-range input, unknown ids, and the
 * changes that send a whole name or dump.
 */
#include "core/GlobalState.h"
#include "params/ControlBytes.h"
#include "protocol/ParamChange.h"
#include "params/ParamStore.h"
#include "params/ParamState.h"
#include "params/ParamTables.h"
#include "protocol/KD_Protocol.h"
#include "support/KdTestEnv.h"
#include "support/RecordingParamView.h"
#include "support/FakeMidiBackend.h"

#include <cmath>
#include <vector>

using namespace KD_Module;

class ControlBytesTest : public KdTestEnv {};

TEST_F(ControlBytesTest, StatusByteFollowsTheChannelAndFallsBackToTheFirst)
{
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
    // Indices 0..16 read a table (1 → 12, 16 → 117); 17 and −1 fall outside it and give 0.
    EXPECT_EQ(VelSenFlt_CC(0), 0);
    EXPECT_EQ(VelSenFlt_CC(1), 12);
    EXPECT_EQ(VelSenFlt_CC(2), 19);
    EXPECT_EQ(VelSenFlt_CC(16), 117);
    EXPECT_EQ(VelSenFlt_CC(17), 0);
    EXPECT_EQ(VelSenFlt_CC(-1), 0);
    // ArpOctave_CC maps 0..6 through these bytes; 7 and −1 give 0.
    const std::int64_t octaves[] = {0, 19, 38, 57, 71, 90, 109, 0};
    for (std::int64_t n = 0; n <= 7; ++n)
        EXPECT_EQ(ArpOctave_CC(n), octaves[n]) << n;
    EXPECT_EQ(ArpOctave_CC(-1), 0);
}

class ChangeParamTest : public KdTestEnv {
protected:
    FakeMidiBackend midi;
    RecordingViews views;
    // With both panels on and output 0 open, every change is stored, shown twice and sent unless a
    // test turns one of these off.
    void SetUp() override
    {
        KdTestEnv::SetUp();
        Load_Dorran();
        midi.createClient();
        midi.openOutput(0);
        views.registerAll();
        A_____A::EDIT_B_ON = A_____A::EDIT_KD_ON = true;
    }
    // Builds a three-byte control change; callers pass B0 plus the channel as the status.
    static QByteArray cc(int status, int controller, int data)
    {
        QByteArray m(3, '\0');
        m[0] = char(status);
        m[1] = char(controller);
        m[2] = char(data);
        return m;
    }
    // Every control change that reached the port is well formed.
    void expectWellFormed() const
    {
        // Dumps starting with F0 are skipped. Everything else must be a three-byte control change
        // with status B0..BF and both data bytes at most 127.
        for (const QByteArray &m : midi.sent) {
            if (quint8(m[0]) == 0xF0)
                continue;
            ASSERT_EQ(m.size(), 3);
            EXPECT_GE(quint8(m[0]), 0xB0);
            EXPECT_LE(quint8(m[0]), 0xBF);
            EXPECT_LE(quint8(m[1]), 127);
            EXPECT_LE(quint8(m[2]), 127);
        }
    }
};

TEST_F(ChangeParamTest, EachRowSendsItsControlChangeAfterStoringAndShowing)
{
    const struct {
        std::int64_t id;
        float value;
        std::vector<std::pair<int, int>> sent; // controller, data
    } cases[] = {
        {25, 0, {{3, 127}}},      {25, 65535, {{3, 0}}},    {25, 64, {{3, 126}}},     {25, 511, {{3, 126}}},
        {43, 0, {{28, 127}}},     {91, 32768, {{6, 63}}},   {16, 5, {{68, 80}}},      {17, 3, {{69, 48}}},
        {18, 0, {{74, 16}}},      {18, 3, {{74, 64}}},      {19, 1, {{75, 32}}},      {20, 4, {{89, 64}}},
        {38, 31, {{119, 31}}},    {200, 1, {{65, 64}}},     {200, 0.9f, {{65, 57}}},  {201, 1, {{77, 64}}},
        {203, 3, {{109, 96}}},    {204, 2, {{112, 86}}},    {206, 0, {{110, 0}}},     {206, 1, {{110, 12}}},
        {206, 16, {{110, 117}}},  {207, 1, {{105, 64}}},    {208, 1, {{104, 64}}},    {209, 1, {{88, 64}}},
        {211, 6, {{107, 96}}},    {212, 6, {{108, 96}}},    {213, 4, {{106, 100}}},   {214, 3, {{111, 96}}},
        {550, 1, {{94, 64}}},     {551, 2, {{93, 86}}},     {552, 15, {{92, 120}}},   {553, 32, {{113, 32}}},
        {602, 1, {{90, 127}}},    {603, 1, {{91, 127}}},    {604, 2, {{114, 86}}},    {605, 22, {{115, 127}}},
        {605, 21, {{115, 126}}},  {606, 0, {{116, 0}}},     {606, 4, {{116, 71}}},    {607, 2, {{117, 86}}},
        {608, 2, {{118, 86}}},    {609, 2990, {{4, 106}, {36, 20}}}, {609, 0, {{4, 7}, {36, 0}}},
        {609, 45, {{4, 8}, {36, 15}}}, {609, 45.5f, {{4, 8}, {36, 15}}},
    };
    // Knob id 25 runs opposite to its value: stored 0 sends 127, 65535 sends 0, and both 64 and
    // 511 send 126. Id 200 sends 57 for 0.9 and 64 for 1, so its data byte follows the value
    // before truncation. Id 609 sends two controllers, 4 and 36.
    for (const auto &c : cases) {
        midi.sent.clear();
        views.shown.clear();
        ChangeParam(c.id, c.value);
        const std::int64_t stored = get_MParV(c.id);
        EXPECT_EQ(stored, truncToInt(c.value)) << c.id;
        // Each row expects the truncated value to be stored, then shown once in the main panel and
        // once in the edit panel, both with the flag true.
        const QList<ShownValue> shown{{"main", c.id, stored, true}, {"edit", c.id, stored, true}};
        EXPECT_EQ(views.shown, shown) << c.id;
        QList<QByteArray> expected;
        for (const auto &[controller, data] : c.sent)
            expected << cc(0xB0, controller, data);
        EXPECT_EQ(midi.sent, expected) << "id " << c.id << " value " << c.value;
    }
}

TEST_F(ChangeParamTest, StoresBeforeShowingAndShowsBeforeSending)
{
    struct Probe : ParamView {
        const QList<QByteArray> *sent = nullptr;
        QList<std::pair<std::int64_t, qsizetype>> seen; // stored value, messages sent so far
        // The probe records the stored value and how many messages had gone out when it was asked
        // to show. Seeing 2 and 0 proves that storing comes before showing and showing before
        // sending.
        void SetValue(std::int64_t id, std::int64_t, bool) override { seen << std::pair{get_MParV(id), sent->size()}; }
    } probe;
    probe.sent = &midi.sent;
    // Installing the probe as the main panel and registering again puts it where ChangeParam shows
    // values.
    views.setMainPanel(&probe);
    views.registerAll();
    ChangeParam(203, 2);
    ASSERT_EQ(probe.seen.size(), 1);
    EXPECT_EQ(probe.seen[0].first, 2);
    EXPECT_EQ(probe.seen[0].second, 0);
    EXPECT_EQ(midi.sent.size(), 1);
}

TEST_F(ChangeParamTest, ChannelMovesTheStatusByteAndABadChannelSendsOnTheFirst)
{
    Key_Piano_Module::Midi_CH = 15;
    ChangeParam(25, 0);
    // Channel 20 is outside 0..15, so the second message goes out on B0.
    Key_Piano_Module::Midi_CH = 20;
    ChangeParam(25, 0);
    EXPECT_EQ(midi.sent, (QList<QByteArray>{cc(0xBF, 3, 127), cc(0xB0, 3, 127)}));
}

TEST_F(ChangeParamTest, PanelsFollowTheirFlagsAndTheMorphStepButSendingNeverStops)
{
    // Each flag hides one panel: with EDIT_B_ON off only the edit panel is shown, and with
    // EDIT_KD_ON off only the main panel. UpdEdit hides both, yet the value is still stored.
    A_____A::EDIT_B_ON = false;
    ChangeParam(200, 1);
    EXPECT_EQ(views.shown, (QList<ShownValue>{{"edit", 200, 1, true}}));

    views.shown.clear();
    A_____A::EDIT_B_ON = true;
    A_____A::EDIT_KD_ON = false;
    ChangeParam(200, 0);
    EXPECT_EQ(views.shown, (QList<ShownValue>{{"main", 200, 0, true}}));

    views.shown.clear();
    A_____A::EDIT_KD_ON = true;
    UpdEdit = true;
    ChangeParam(201, 1);
    EXPECT_TRUE(views.shown.isEmpty());
    EXPECT_EQ(get_MParV(201), 1);

    views.shown.clear();
    UpdEdit = false;
    MainWindowView::install(nullptr); // no window has a panel
    EditWindowView::install(nullptr);
    ChangeParam(207, 1);
    // midi.sent is never cleared in this test, so 4 counts one message from each of the four
    // calls: sending goes on with flags off and with no window installed.
    EXPECT_EQ(midi.sent.size(), 4);
}

TEST_F(ChangeParamTest, WithNoOutputOpenTheValueIsStoredAndShownButNothingLeaves)
{
    // With the output closed, the value is still stored and shown in both panels; only the send is
    // skipped.
    midi.closeOutput();
    ChangeParam(603, 1);
    EXPECT_EQ(get_MParV(603), 1);
    EXPECT_EQ(views.shown.size(), 2);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(ChangeParamTest, OutOfRangeValuesNeverPutABadByteOnTheWire)
{
    const struct {
        std::int64_t id;
        float value;
        std::vector<std::pair<int, int>> sent;
    } cases[] = {
        {38, 200, {{119, 127}}},   {16, 100, {{68, 127}}},  {18, -5, {{74, 0}}},     {25, -100, {{3, 127}}},
        {25, 70000, {{3, 0}}},     {605, -1, {{115, 0}}},   {203, 7, {{109, 127}}},  {553, 300, {{113, 127}}},
        {609, -100, {{4, 4}, {36, 0}}}, {609, 1e9f, {{4, 127}, {36, 10}}}, {200, std::nanf(""), {{65, 0}}},
        // NaN counts as 0 on the wire as in the store: a knob at stored 0 is fully up.
        {25, std::nanf(""), {{3, 127}}}, {18, std::nanf(""), {{74, 16}}}, {609, std::nanf(""), {{4, 7}, {36, 0}}},
        {25, 1e30f, {{3, 0}}},     {25, -INFINITY, {{3, 127}}},
    };
    // Data bytes are clamped, not wrapped: id 38 at 200 sends 127 and id 18 at −5 sends 0. Knob 25
    // at −100 stores 0 and so sends 127, and at 70000 it stores 65535 and sends 0.
    for (const auto &c : cases) {
        midi.sent.clear();
        ChangeParam(c.id, c.value);
        QList<QByteArray> expected;
        for (const auto &[controller, data] : c.sent)
            expected << cc(0xB0, controller, data);
        EXPECT_EQ(midi.sent, expected) << "id " << c.id << " value " << c.value;
        expectWellFormed();
    }
    // A bit field beyond its width is stored limited, its neighbours intact.
    A_____A::MParV[15] = 255;
    ChangeParam(203, 7);
    EXPECT_EQ(A_____A::MParV[15], 255.0f);
    EXPECT_EQ(get_MParV(200), 1);
}

TEST_F(ChangeParamTest, IdsThatNameNoParameterStoreAndSendNothing)
{
    // Values 0..800 get known contents, so a write by any of these ids would show up in the
    // comparison.
    for (int i = 0; i <= 800; ++i)
        A_____A::MParV[i] = float(i % 100);
    const std::vector<float> before(A_____A::MParV.begin(), A_____A::MParV.end());
    // These ids fall between parameters or outside every range, down to −1 and up to INT64_MAX;
    // none of them may store or send anything.
    for (std::int64_t id : {std::int64_t(0), std::int64_t(14), std::int64_t(26), std::int64_t(97),
                            std::int64_t(205), std::int64_t(610), std::int64_t(-1), INT64_MAX})
        ChangeParam(id, 1);
    EXPECT_EQ(std::vector<float>(A_____A::MParV.begin(), A_____A::MParV.end()), before);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(ChangeParamTest, NameAndPotMapChangesTravelWhole)
{
    // The name: every character stored first, then id 1 sends the whole sequence.
    for (std::int64_t i = 1; i <= 13; ++i)
        set_MParV(i, i);
    // Id 1 stores 37 and sends the whole name, so its output must equal a later SendName of the
    // same stored characters.
    ChangeParam(1, 37);
    EXPECT_EQ(A_____A::MParV[1], 37.0f);
    const QList<QByteArray> nameSent = midi.sent;
    midi.sent.clear();
    SendName();
    EXPECT_EQ(nameSent, midi.sent);
    EXPECT_FALSE(nameSent.isEmpty());

    midi.sent.clear();
    ChangeParam(7, 2); // a single character also sends the whole name
    EXPECT_EQ(midi.sent.size(), nameSent.size());

    // A pot map value and the output switch: one edit-buffer dump holding the new value.
    for (std::int64_t id : {27, 33, 35, 202}) {
        midi.sent.clear();
        ChangeParam(id, 1);
        ASSERT_EQ(midi.sent.size(), 1) << id;
        EXPECT_EQ(quint8(midi.sent[0].front()), 0xF0);
        const QByteArray dump = midi.sent[0];
        midi.sent.clear();
        SendRaw();
        // Ids 27, 33, 35 and 202 each send one dump equal to what SendRaw builds afterwards, so
        // the new value is already stored when the dump is packed.
        EXPECT_EQ(midi.sent, QList<QByteArray>{dump}) << id;
    }
    EXPECT_EQ(get_MParV(33), 1);
    EXPECT_EQ(get_MParV(202), 1);
}
