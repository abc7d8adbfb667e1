/*
 * Checks the note-name table that LoadKeyList fills after global state is reset, and that noteName
 * gives an empty string for numbers outside that table.
 */
#include "app/Subsystems.h"
#include "core/GlobalState.h"
#include "core/NoteNames.h"

#include <gtest/gtest.h>

TEST(NoteNames, LoadKeyListNamesEveryNote)
{
    resetAllGlobalState();
    Midi_KD_Module::LoadKeyList();
    // Names count up from C-2 at 0 in steps of twelve: 60 is 5×12 and so C in octave -2+5, C3; 131
    // is 10×12+11 and so B in octave 8.
    const std::pair<int, const char *> cases[] = {{0, "C-2"},  {1, "C#-2"}, {11, "B-2"}, {12, "C-1"}, {24, "C0"},
                                                  {59, "B2"},  {60, "C3"},  {61, "C#3"}, {69, "A3"},  {127, "G8"},
                                                  {131, "B8"}};
    for (auto [n, name] : cases)
        EXPECT_EQ(Key_Piano_Module::KeyListCol[n], name) << n;
    // Entries past 131 up to 140 stay empty, and 141 lies outside the table.
    EXPECT_TRUE(Key_Piano_Module::KeyListCol[132].isEmpty());
    EXPECT_TRUE(Key_Piano_Module::KeyListCol[140].isEmpty());
    EXPECT_THROW(Key_Piano_Module::KeyListCol[141], std::out_of_range);
}

TEST(NoteNames, NumbersOutsideTheTableHaveNoName)
{
    EXPECT_EQ(noteName(-1), QString());
    EXPECT_EQ(noteName(132), QString());
}
