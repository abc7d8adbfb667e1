// The morph controller's way through the input filter.
#include "core/GlobalState.h"
#include "params/ParamState.h"
#include "protocol/KD_Protocol.h"
#include "support/KdTestEnv.h"
#include "support/RecordingRoutes.h"

class MorphRouteTest : public KdTestEnv {};

TEST_F(MorphRouteTest, OnlyTheChosenControllerOnAnyChannelReachesTheMorpherWhileTheRouteIsOn)
{
    const struct {
        bool on;
        std::int64_t chosen;
        QByteArray message;
        QString expected;   // the one call, or none
    } cases[] = {
        {true, 19, QByteArray::fromHex("B01340"), "S_H.ChangeMorph(19,64)"},
        {true, 19, QByteArray::fromHex("BF137F"), "S_H.ChangeMorph(19,127)"},
        {true, 19, QByteArray::fromHex("B51300"), "S_H.ChangeMorph(19,0)"},
        {true, 1, QByteArray::fromHex("B00105"), "S_H.ChangeMorph(1,5)"},
        {false, 19, QByteArray::fromHex("B01340"), "ActiveSensing(19,64)"},
        {true, 19, QByteArray::fromHex("B01540"), "ActiveSensing(21,64)"},
        {true, -1, QByteArray::fromHex("B01340"), "ActiveSensing(19,64)"},
        // Bank Select never reaches the morpher under "NONE", and is dropped as ever.
        {true, -1, QByteArray::fromHex("B00040"), ""},
        {false, 1, QByteArray::fromHex("B00105"), ""},
        // Malformed: too short, data bytes with the top bit, another status.
        {true, 19, QByteArray::fromHex("B013"), ""},
        {true, 19, QByteArray::fromHex("B09340"), ""},
        {true, 19, QByteArray::fromHex("B01380"), ""},
        {true, 19, QByteArray::fromHex("901340"), ""},
    };
    RecordingRoutes routes;
    for (const auto &c : cases) {
        routes.log.clear();
        A_____A::S_H_on = c.on;
        KD_Module::S_H_Cont = c.chosen;
        Midi_KD_Module::SysexFilter(c.message);
        const QStringList expected = c.expected.isEmpty() ? QStringList{} : QStringList{c.expected};
        EXPECT_EQ(routes.calls(), expected) << c.message.toHex().constData();
    }
}
