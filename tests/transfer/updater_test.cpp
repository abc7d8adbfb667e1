// The OS image chooser and transfer window, on a fake clock, with harmless test images
// (manufacturer ID 7D) in a temporary Resources folder.

#include "TransferFixture.h"

#include "core/TextResources.h"
#include "protocol/ProtocolViews.h"
#include "transfer/KDOSUP.h"
#include "transfer/M_UP.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
// n bytes of whole messages of `each` bytes (the last may be shorter): F0 7D … F7.
QByteArray testImage(int n, int each = 100)
{
    QByteArray image;
    while (image.size() < n) {
        // Each message takes `each` bytes, or whatever remains. For n=250 and each=100 the
        // messages are 100, 100 and 50. A remainder under 3 still becomes F0 7D F7, so the image
        // can overrun n by up to two bytes.
        const int len = std::min<int>(each, n - int(image.size()));
        QByteArray m(std::max(len, 3), 0x22);
        m[0] = char(0xF0);
        m[1] = 0x7D;
        m[m.size() - 1] = char(0xF7);
        image += m;
    }
    return image;
}

class Updater : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // Each test starts with an empty Resources folder and cleared text caches, and writes only
        // the images it needs.
        useEmptyResources();
        KD_Resources::resetTextCachesForTests();
        AppWiring::installTransferWindows();
        // The transfer clock reads `now`, which moves only when a test advances it.
        TransferClock::setSource([this] { return now; });
    }
    void TearDown() override
    {
        delete M_UP::existing();
        delete KDOSUP::existing();
        TransferTest::TearDown();
    }
    // The image the chooser would hand over, in an open transfer window.
    M_UP *openWith(const QByteArray &image)
    {
        // Sets what the chooser would hand over. The image is loaded on activation, and Stat then
        // shows its size.
        A_____A::SYSEXSTR = image;
        A_____A::Update_ON = 1;
        M_UP *w = M_UP::instance();
        w->Event_Activate();
        return w;
    }
    // Advances the fake clock in packet ticks until the window closes or stops.
    void tickUntilSettled(M_UP *w, std::int64_t limitMs = 100000)
    {
        QPointer<M_UP> alive(w);
        // `now` moves one packet tick before each handler call, so the window sees time pass.
        // limitMs caps the loop at 100 s of fake time.
        for (std::int64_t t = 0; t < limitMs && alive && w->PacketTimer()->isActive(); t += M_UP::PacketTickMs) {
            now += M_UP::PacketTickMs;
            w->PacketTimer_Action();
        }
    }
    std::int64_t now = 10'500;
};

TEST_F(Updater, TheImageGoesOutWholeInPacedWholeMessagePackets)
{
    const QByteArray image = testImage(3000, 100);
    M_UP *w = openWith(image);
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Loaded Sysex: 3000 bytes."));
    EXPECT_EQ(w->StatP()->text(), QStringLiteral("Packet size 256"));
    // 256 is the packet size before any change to the bar.
    EXPECT_EQ(w->PackSize, 256);

    w->StartCom_Action();
    EXPECT_EQ(w->PushButton1()->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(w->StartCom()->isEnabled() || w->HScroll1()->isEnabled());
    EXPECT_EQ(w->Stat()->text(), TransferTexts::TransmitingOs);
    // Start only arms Timer1 at 200 ms. The first packet leaves when that timer fires.
    EXPECT_EQ(w->Timer1()->interval(), 200);
    EXPECT_TRUE(w->Timer1()->isActive());
    EXPECT_TRUE(midi.sent.isEmpty());

    const std::int64_t t0 = now;
    w->Timer1_Action();
    // With 100-byte messages a 256-byte packet holds two whole messages (200 bytes), because a
    // third would make 300.
    EXPECT_EQ(midi.sent.size(), 2) << "the first packet (two messages of 100) at once";
    EXPECT_FALSE(w->PushButton1()->isEnabled());
    // A close is refused while packets are going out.
    w->close();
    EXPECT_TRUE(M_UP::exists()) << "the close box waits while packets go out";

    // Activation after Start leaves the status alone.
    w->Event_Activate();
    EXPECT_EQ(w->Stat()->text(), TransferTexts::TransmitingOs);

    // Each packet waits for the wire: never more than one packet ahead.
    QPointer<M_UP> alive(w);
    // The count starts at the 200 bytes the first packet already sent.
    qsizetype sentBytes = 200;
    while (alive && w->state() == OsTransfer::State::Sending) {
        now += 1;
        const qsizetype before = midi.sent.size();
        w->PacketTimer_Action();
        for (qsizetype i = before; i < midi.sent.size(); ++i) {
            // At 352 µs per byte, sending may run at most one 256-byte packet ahead of the wire.
            // For example, 1000 bytes may not go before (1000 − 256) × 352 µs, about 262 ms after
            // t0.
            EXPECT_GE((now - t0) * 1000, (sentBytes) * 352 - 352 * 256);
            sentBytes += midi.sent[i].size();
        }
    }
    ASSERT_TRUE(alive);
    EXPECT_TRUE(w->PushButton1()->isEnabled()) << "Exit during the final wait";
    // 3000 bytes × 352 µs = 1 056 000 µs, so the close is scheduled 1056 ms after the first
    // packet, when the last byte has left.
    EXPECT_EQ(w->closeAtMs(), t0 + 1056);
    tickUntilSettled(w);
    EXPECT_FALSE(M_UP::exists());
    EXPECT_GE(now, t0 + 1056);
    EXPECT_LT(now, t0 + 1056 + 2 * M_UP::PacketTickMs);

    QByteArray heard;
    for (const QByteArray &m : synth.received)
        heard += m;
    // The concatenated messages the synth heard equal the image, so nothing was dropped, reordered
    // or split.
    EXPECT_EQ(heard, image);
}

TEST_F(Updater, FailuresEndWithTheirTextAndNothingPartial)
{
    struct Case {
        const char *what;
        QByteArray image;
        bool failAfterFirst;
        QString status;
        int sent;
    };
    const Case cases[] = {
        {"malformed image", testImage(1000) + QByteArray::fromHex("F07D80F7"), false, TransferTexts::NotValidOs, 0},
        {"output fails mid-way", testImage(3000), true, TransferTexts::OsOutputFailed, 2},
    };
    for (const Case &c : cases) {
        midi.sent.clear();
        midi.sendFails = false;
        M_UP *w = openWith(c.image);
        w->StartCom_Action();
        w->Timer1_Action();
        if (c.failAfterFirst) {
            midi.sendFails = true;
            tickUntilSettled(w);
        }
        EXPECT_EQ(w->Stat()->text(), c.status) << c.what;
        EXPECT_EQ(midi.sent.size(), c.sent) << c.what;
        EXPECT_TRUE(w->PushButton1()->isEnabled()) << c.what;
        // After a failure the window stays open with Exit enabled. Only Exit closes it and clears
        // Update_ON.
        EXPECT_TRUE(M_UP::exists()) << "stays until Exit";
        w->PushButton1_Action();
        EXPECT_FALSE(M_UP::exists());
        EXPECT_EQ(A_____A::Update_ON, 0);
    }
}

TEST_F(Updater, EmptyImageClosesAtOnceAndCancelBeforeStartSendsNothing)
{
    // An empty image closes the window on the first tick without sending anything.
    M_UP *w = openWith(QByteArray());
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Loaded Sysex: 0 bytes."));
    w->StartCom_Action();
    w->Timer1_Action();
    EXPECT_FALSE(M_UP::exists());
    EXPECT_TRUE(midi.sent.isEmpty());

    w = openWith(testImage(500));
    // The bar sets the packet size directly. Activation before Start puts PackSize back to 256 but
    // leaves the bar at 16.
    w->HScroll1()->setValue(16);
    EXPECT_EQ(w->StatP()->text(), QStringLiteral("Packet size 16"));
    w->Event_Activate();
    EXPECT_EQ(w->PackSize, 256) << "activation before Start resets the packet size";
    EXPECT_EQ(w->HScroll1()->value(), 16) << "but not its bar";
    w->PushButton1_Action();
    EXPECT_FALSE(M_UP::exists());
    EXPECT_EQ(A_____A::Update_ON, 0);
    EXPECT_TRUE(midi.sent.isEmpty());
}

TEST_F(Updater, IdentityRepliesDuringAnUpdateChangeNothing)
{
    M_UP *w = openWith(testImage(500));
    // An identity reply during an update leaves the status alone and does not start Timer2. Once
    // the window is gone, a reply does not open a new one.
    UpdaterView::current().Success(synth.identityReply());
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Loaded Sysex: 500 bytes."));
    EXPECT_FALSE(w->Timer2()->isActive());
    delete w;
    UpdaterView::current().Success(synth.identityReply());
    EXPECT_FALSE(M_UP::exists()) << "no window is made for a reply";
}

TEST_F(Updater, TheChooserEnablesOnlyPresentImagesOfTheEdition)
{
    struct Case {
        std::int64_t model;
        bool velarisFiles, corvaFile;
        bool b1, b2, b4, noneLabel;
    };
    // Columns are: model, whether the two KDVE images exist, whether the KDCE image exists, and
    // then the expected enabled state of buttons 1, 2 and 4 and whether the no-images label shows.
    const Case cases[] = {
        {0, false, false, false, false, false, true},
        {2, false, false, false, false, false, true},
        {0, true, true, true, true, true, false},
        {1, true, true, true, false, true, false},
        {2, true, true, false, true, false, false},
        {2, true, false, false, false, false, false},
        {0, false, true, false, true, false, false},
    };
    for (const Case &c : cases) {
        // Each case rebuilds the folder and clears the caches, so the previous case's files do not
        // count.
        QDir(resourcesDir()).removeRecursively();
        QDir().mkpath(resourcesDir());
        KD_Resources::resetTextCachesForTests();
        if (c.velarisFiles) {
            writeFile(resourcesDir() + QStringLiteral("KDVEv104.syx"), testImage(300));
            writeFile(resourcesDir() + QStringLiteral("KDVEv21_576.syx"), testImage(400));
        }
        if (c.corvaFile)
            writeFile(resourcesDir() + QStringLiteral("KDCEv21_576.syx"), testImage(500));
        A_____A::KDModel = c.model;
        KDOSUP *k = KDOSUP::instance();
        const QString what = QStringLiteral("model %1 files %2%3").arg(c.model).arg(c.velarisFiles).arg(c.corvaFile);
        EXPECT_EQ(k->PushBut(1)->isEnabled(), c.b1) << what.toStdString();
        EXPECT_EQ(k->PushBut(2)->isEnabled(), c.b2) << what.toStdString();
        EXPECT_EQ(k->PushBut(4)->isEnabled(), c.b4) << what.toStdString();
        EXPECT_TRUE(k->canc()->isEnabled());
        EXPECT_EQ(!k->NoImages()->isHidden(), c.noneLabel) << what.toStdString();
        k->canc_Action();
        EXPECT_FALSE(KDOSUP::exists());
        EXPECT_EQ(A_____A::Update_ON, 0);
    }
}

TEST_F(Updater, AChoiceRunsTheTransferModallyThenTheChooserCloses)
{
    writeFile(resourcesDir() + QStringLiteral("KDCEv21_576.syx"), testImage(1500));
    A_____A::KDModel = 2;
    KDOSUP *k = KDOSUP::instance();
    // The transfer window runs inside the choice: drive it from the nested loop.
    bool ranInside = false;
    // PushBut_Action runs the transfer window modally and returns only after it closes. This
    // queued call therefore fires inside that nested loop and drives the transfer to its end.
    QTimer::singleShot(0, [&] {
        M_UP *u = M_UP::existing();
        ASSERT_TRUE(u);
        ranInside = true;
        EXPECT_EQ(A_____A::Update_ON, 1);
        u->Event_Activate();
        EXPECT_EQ(u->Stat()->text(), QStringLiteral("Loaded Sysex: 1500 bytes."));
        u->StartCom_Action();
        u->Timer1_Action();
        tickUntilSettled(u);
    });
    k->PushBut_Action(2);
    EXPECT_TRUE(ranInside);
    EXPECT_EQ(ZZZZA::CurrentOS, 443);
    EXPECT_FALSE(M_UP::exists());
    EXPECT_FALSE(KDOSUP::exists());
    EXPECT_EQ(A_____A::Update_ON, 0);
    QByteArray heard;
    for (const QByteArray &m : synth.received)
        heard += m;
    EXPECT_EQ(heard, testImage(1500));

    // Cancel in the transfer window: nothing sent, both windows close.
    synth.received.clear();
    k = KDOSUP::instance();
    // Cancel in the transfer window also closes the chooser, and nothing is sent.
    QTimer::singleShot(0, [] { M_UP::existing()->PushButton1_Action(); });
    k->PushBut_Action(2);
    EXPECT_FALSE(KDOSUP::exists());
    EXPECT_TRUE(synth.received.isEmpty());
    EXPECT_EQ(A_____A::Update_ON, 0);
}
} // namespace
