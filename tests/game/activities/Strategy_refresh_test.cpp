#include "../turns/Poll_world.h"

#include "Random_source.h"

#include <gtest/gtest.h>

namespace {

// One line per player: its candidate, the two modes, then each strategy's entries in list order as
// unit:score, with * for a target.
QStringList StrategyLines(const TGameEngine& engine) {
    QStringList lines;
    for (const auto& player : engine.Players.List) {
        QString line =
            player->Leader->Id +
            QStringLiteral(" mode %1/%2").arg(player->Strategies.Mode).arg(player->Strategies.FinancialMode);
        for (const TStrategy& strategy : player->Strategies.Strategy) {
            line += strategy.primaries ? QStringLiteral(" | primaries") : QStringLiteral(" | general");
            for (int i = 0; i < strategy.GetCount(); ++i)
                line += QStringLiteral(" %1:%2%3")
                            .arg(strategy.GetUnit(i)->Name)
                            .arg(strategy.GetScoreAt(i))
                            .arg(strategy.GetEntryAt(i)->in ? QStringLiteral("*") : QString());
        }
        lines.append(line);
    }
    return lines;
}

} // namespace

// The start of play on a freshly counted game: the first polls with the fog of war on, then the strategy
// refresh of every player.
TEST(StrategyRefresh, AfterTheFirstPolls) {
    TPollWorld world;
    world.engine.GameSettings.FogOfWarOn = true;
    world.store.InitialSeatPlusMinus = 5;
    SeedRandom(59);
    world.store.RunPolls();
    world.engine.Strategies.StartTurn();
    // A has no primaries: a1 campaigns for the general election, short of a majority (3 of 4 seats) by his
    // poll. B's caucus lies in the past, so its just-in-time primaries scores are all 0; b1 and b2 target the
    // ridings that bring B to the majority.
    EXPECT_EQ(StrategyLines(world.engine),
              (QStringList{
                  "a1 mode 0/1 | general N2:150* N1:51* S1:51* | primaries N1:0* N2:0* S1:0*",
                  "b1 mode 2/3 | general N2:101* S1:100* N1:0 | primaries N1:0* N2:0* S1:0*",
                  "b2 mode 2/3 | general N2:101* S1:100* N1:0 | primaries N1:0* N2:0* S1:0*",
              }));
}
