#include "../engine/Creation_fixture.h"
#include "../turns/Poll_world.h"

#include "Qt_printers.h"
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

// The same start of play on games created from the test campaign, with and without primaries: every player's
// modes, targets and unit scores after the first day's count and polls, with the generator seeded.
TEST(StrategyRefresh, OnCreatedGamesOfTheTestCampaign) {
    // Pinned whole: the lines change when anything on the way changes (the voter groups drawn at creation,
    // the first count, the polls, the modes, the targets or the scores).
    const QStringList expected[2] = {
        {
            "SOC_HALVORSEN mode 0/0 | general NORD_HAVN:51* NORD_FJELL:51* SUD_ELV:51* SUD_LUND:51* | "
            "primaries NORD_HAVN:0 NORD_FJELL:0 SUD_ELV:0 SUD_LUND:0",
            "SOC_DUMONT mode 0/0 | general NORD_HAVN:51* NORD_FJELL:51* SUD_ELV:51* SUD_LUND:51* | "
            "primaries NORD_HAVN:0 NORD_FJELL:0 SUD_ELV:0 SUD_LUND:0",
            "CON_ABERNATHY mode 0/1 | general NORD_FJELL:100* NORD_HAVN:100* SUD_LUND:100* SUD_ELV:0 | "
            "primaries NORD_HAVN:0 NORD_FJELL:0 SUD_ELV:0 SUD_LUND:0",
            "GRN_OKAFOR mode 0/1 | general NORD_FJELL:100* NORD_HAVN:100* SUD_LUND:100* SUD_ELV:0 | "
            "primaries NORD_HAVN:0 NORD_FJELL:0 SUD_ELV:0 SUD_LUND:0",
        },
        {
            "SOC_HALVORSEN mode 2/3 | general NORD_HAVN:150* NORD_FJELL:150* SUD_ELV:150* SUD_LUND:150* | "
            "primaries NORD_HAVN:292* NORD_FJELL:177* SUD_ELV:0* SUD_LUND:0*",
            "SOC_DUMONT mode 2/3 | general NORD_HAVN:150* NORD_FJELL:150* SUD_ELV:150* SUD_LUND:150* | "
            "primaries NORD_HAVN:292* NORD_FJELL:177* SUD_ELV:0* SUD_LUND:0*",
            "CON_ABERNATHY mode 0/1 | general NORD_HAVN:150* NORD_FJELL:150* SUD_ELV:150* SUD_LUND:150* | "
            "primaries NORD_HAVN:0* NORD_FJELL:0* SUD_ELV:0* SUD_LUND:0*",
            "GRN_OKAFOR mode 0/1 | general NORD_HAVN:150* NORD_FJELL:150* SUD_ELV:150* SUD_LUND:150* | "
            "primaries NORD_HAVN:0* NORD_FJELL:0* SUD_ELV:0* SUD_LUND:0*",
        },
    };
    for (const bool primaries : {false, true}) {
        SCOPED_TRACE(primaries ? "primaries" : "no primaries");
        const auto game = CreationFixture::CreateGame(CreationFixture::TestCampaign(), primaries, 59);
        ASSERT_TRUE(game);
        TGameEngine& engine = *game;
        CreationFixture::CountFirstDay(engine);
        engine.Strategies.StartTurn();
        EXPECT_EQ(StrategyLines(engine), expected[primaries ? 1 : 0]);
    }
}
