#include "Game_engine.h"

#include "Player.h"

#include <gtest/gtest.h>

namespace {

// A hand-built list: each letter a player, upper case human, lower case computer, "*" after it out of the
// race.
class PlayerListTest : public testing::Test {
protected:
    TGameEngine engine;
    std::vector<TPlayer*> players;

    void Use(const char* roster) {
        engine.Players.List.clear();
        players.clear();
        for (const char* c = roster; *c; ++c) {
            if (*c == '*') {
                players.back()->Eliminated = true;
                continue;
            }
            auto player = std::make_unique<TPlayer>(&engine);
            player->PlayerType.Value = QChar::fromLatin1(*c).isUpper() ? 0 : 1;
            player->Index = engine.PlayerCount();
            players.push_back(player.get());
            engine.Players.List.push_back(std::move(player));
        }
    }
    const TGameEngine::TPlayers& list() const { return engine.Players; }
};

} // namespace

TEST_F(PlayerListTest, ActivePlayersAreCountedAndFoundInListOrderAndNothingOutsideThem) {
    Use("a*bc*d");
    EXPECT_EQ(list().GetActivePlayerCount(), 2);
    EXPECT_EQ(list().GetActivePlayer(0), players[1]);
    EXPECT_EQ(list().GetActivePlayer(1), players[3]);
    EXPECT_EQ(list().GetActivePlayer(2), nullptr) << "never the first player in place of a missing one";
    EXPECT_EQ(list().GetActivePlayer(-1), nullptr);
    EXPECT_EQ(list().GetPlayerAt(0), players[0]) << "an eliminated player keeps its place";
    EXPECT_EQ(list().GetPlayerAt(engine.PlayerCount()), nullptr);
    EXPECT_EQ(engine.PlayerCount(), 4);
    EXPECT_EQ(list().GetFirstOtherActivePlayer(players[1]), players[3]);
    EXPECT_EQ(list().GetFirstOtherActivePlayer(players[3]), players[1]);
    EXPECT_EQ(list().GetFirstOtherActivePlayer(nullptr), players[1]);

    Use("ab*");
    EXPECT_EQ(list().GetFirstOtherActivePlayer(players[0]), nullptr) << "the only active player has no other";

    Use("");
    EXPECT_EQ(list().GetActivePlayerCount(), 0);
    EXPECT_EQ(list().GetActivePlayer(0), nullptr);
}

TEST_F(PlayerListTest, HumanAndComputerQueries) {
    struct TCase {
        const char* roster;
        bool computer;
        int firstHuman; // -1: none
        bool severalActiveHumans;
        bool anyHumanPlaying;
    };
    const TCase cases[] = {
        {"", false, -1, false, false},  {"AB", false, 0, true, true},     {"A*B", false, 0, false, true},
        {"aB", true, 1, false, true},   {"A*b*C", true, 0, false, true},  {"a*", true, -1, false, false},
        {"A*Bc", true, 0, false, true}, {"A*B*", false, 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.roster);
        Use(c.roster);
        EXPECT_EQ(list().HasComputerPlayer(), c.computer);
        TPlayer* first = c.firstHuman < 0 ? nullptr : players[static_cast<std::size_t>(c.firstHuman)];
        EXPECT_EQ(list().GetFirstHumanPlayer(), first);
        for (TPlayer* player : players)
            EXPECT_EQ(list().IsFirstHumanPlayer(player), player == first);
        EXPECT_EQ(list().HasSeveralActiveHumans(), c.severalActiveHumans);
        EXPECT_EQ(list().IsAnyHumanPlaying(), c.anyHumanPlaying);
    }

    Use("a");
    EXPECT_FALSE(list().IsAnyHumanPlaying());
    players[0]->SwitchToHuman = true;
    EXPECT_TRUE(list().IsAnyHumanPlaying()) << "a computer player taken over at the next hand-over counts";
}

TEST_F(PlayerListTest, AHumanAfterAPlayerCountsEliminatedPlayers) {
    struct TCase {
        const char* roster;
        std::vector<bool> humanAfter;
    };
    const TCase cases[] = {
        {"AbC", {true, true, false}},
        {"AB*", {true, false}},
        {"Ab", {false, false}},
        {"a", {false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.roster);
        Use(c.roster);
        for (std::size_t i = 0; i < players.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list().HasHumanPlayerAfter(players[i]), c.humanAfter[i]);
            EXPECT_EQ(list().NoHumanPlayerAfter(players[i]), !c.humanAfter[i]);
            EXPECT_TRUE(list().IsValidPlayer(players[i]));
        }
    }
}

// A player of another game, or none, is not found: no query answers for it as if it stood in this list.
TEST_F(PlayerListTest, APlayerNotInTheListIsNotFound) {
    Use("aBC");
    TGameEngine other;
    TPlayer stranger(&other);
    stranger.PlayerType.Value = 0;
    stranger.Index = 0;
    for (const TPlayer* player :
         {static_cast<const TPlayer*>(&stranger), static_cast<const TPlayer*>(nullptr)}) {
        SCOPED_TRACE(player ? "another game's player" : "no player");
        EXPECT_FALSE(list().IsValidPlayer(player));
        EXPECT_FALSE(list().IsFirstHumanPlayer(player));
        EXPECT_FALSE(list().HasHumanPlayerAfter(player));
        EXPECT_FALSE(list().NoHumanPlayerAfter(player));
    }
    Use("");
    EXPECT_FALSE(list().IsFirstHumanPlayer(nullptr)) << "no human in an empty list is not a found one";
}
