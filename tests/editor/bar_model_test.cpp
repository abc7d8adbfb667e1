// The top bar's hit test and hover machine, without a widget.

#include "editor/VostBarModel.h"

#include <gtest/gtest.h>

using namespace VostBarModel;

TEST(BarModel, LabelTable)
{
    const Labels l = Initialize();
    EXPECT_EQ(l[Preset]->Caption, QStringLiteral("U-000  "));
    EXPECT_EQ(l[GlobalSetting]->Caption, QStringLiteral("Global Setting"));
    EXPECT_EQ(l[PotMap]->Caption, QStringLiteral("Pot Map"));
    EXPECT_EQ(l[PotMap]->Left, 732);
    int filled = 0;
    for (const auto &o : l)
        filled += o.has_value();
    EXPECT_EQ(filled, 4);
}

TEST(BarModel, HitTestIsStrictAndOrdered)
{
    const Labels l = Initialize();
    struct Case { int x, y, expected; };
    const Case cases[] = {
        {620, 10, GlobalSetting}, {740, 10, PotMap}, {100, 10, Preset},
        {281, 10, Preset},                       // status field overlaps the preset box
        {400, 10, -1},                           // status field: no height, never hit
        {730, 10, -1}, {731, 10, -1}, {732, 10, -1},   // between the buttons
        {610, 10, -1}, {730 - 1, 2, -1}, {620, 18, -1}, // button edges
        {12, 10, -1}, {282, 10, -1}, {100, 1, -1}, {100, 19, -1}, // preset box edges
        {13, 2, Preset}, {851, 17, PotMap}, {900, 10, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindButton(l, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(BarModel, HoverDrawsThenReports)
{
    const Labels l = Initialize();
    Hover h;
    // Onto "Global Setting": lit, reported.
    EXPECT_EQ(h.move(l, 620, 10), (HoverResult{{{GlobalSetting, true}}, GlobalSetting}));
    // Within it: nothing.
    EXPECT_EQ(h.move(l, 650, 8), HoverResult{});
    // Straight onto "Pot Map": old one normal, new one lit, then the event.
    EXPECT_EQ(h.move(l, 740, 10), (HoverResult{{{GlobalSetting, false}, {PotMap, true}}, PotMap}));
    // Onto bare bar: normal again, no event.
    EXPECT_EQ(h.move(l, 900, 10), (HoverResult{{{PotMap, false}}, std::nullopt}));
    EXPECT_EQ(h.CurM(), 0);
    // Leaving with nothing lit draws nothing; with a label lit draws it normal.
    EXPECT_EQ(h.exit(), HoverResult{});
    h.move(l, 100, 10);
    EXPECT_EQ(h.exit(), (HoverResult{{{Preset, false}}, std::nullopt}));
    EXPECT_EQ(h.CurM(), 0);
}
