#include "Game_engine.h"

#include <gtest/gtest.h>

// The poll store grades a margin with its own edge and tie settings (here 5 and 2).
TEST(RaceStatus, GradesByTheStoresSettings) {
    TGameEngine engine;
    engine.PollStore.EdgeMargin = 5;
    engine.PollStore.TieMargin = 2;
    struct TCase {
        double margin;
        const char* second;
        bool decided;
        int level;
        const char* text;
    };
    const TCase cases[] = {
        {25, "Bo", false, 4, "This is Ann Lee country."},
        {20, "Bo", false, 4, "This is Ann Lee country."},
        {15, "Bo", false, 3, "Ann Lee solid."},
        {11, "Bo", false, 3, "Ann Lee solid."},
        {6, "Bo", false, 2, "Ann Lee ahead."},
        {5, "Bo", false, 1, "Ann Lee edge."},
        {3, "Bo", false, 1, "Ann Lee edge."},
        {2, "Bo", false, 0, "Ann Lee vs. Bo tie!"},
        {1, "Bo", false, 0, "Ann Lee vs. Bo tie!"},
        {1, "", false, 0, "Ann Lee vs.  tie!"},
        {2, "Bo", true, 1, "Ann Lee edge."},
        {0.1, "Bo", true, 1, "Ann Lee edge."},
        {0, "Bo", true, 0, "Ann Lee vs. Bo tie!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.margin) + (c.decided ? " decided" : ""));
        const TRaceStatus status = engine.PollStore.GetRaceStatus(c.margin, "Ann Lee", c.second, c.decided);
        EXPECT_EQ(status.Level, c.level);
        EXPECT_EQ(status.Text, c.text);
    }
}
