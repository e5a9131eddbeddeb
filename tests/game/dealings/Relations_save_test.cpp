#include "Dealings_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"
#include "Save_lines.h"

#include <gtest/gtest.h>

namespace {

QString Block(const TRelations& relations) {
    TSaveWriter writer;
    relations.Save(writer);
    return QString::fromUtf8(writer.Bytes());
}

// Loads the text as the relations of the game's leader at index owner.
std::unique_ptr<TRelations> LoadInto(const TDealingsFixture& game, const QString& text, int owner = 0) {
    TSaveReader reader(text.toUtf8(), QStringLiteral("relations"));
    TLeader* leader = game.leaders[static_cast<std::size_t>(owner)];
    auto relations = std::make_unique<TRelations>(leader);
    relations->Load(reader, game.engine.Parties, leader);
    EXPECT_TRUE(reader.AtEnd());
    return relations;
}

QString Lines(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QLatin1Char('\n');
    return text;
}

// Two players, A (the owner) and B: a pact with B with 17 days left, 3 points, 62.5 toward B and a deputy
// deal with B.
const QString WorkedBlock =
    Lines({"2", "0", "A", "0", "B", "1", "B", "17", "3", "2", "50", "A", "62.5", "B", "2", "0", "A",
           "0", "B", "2", "0", "A", "1", "B", "2",  "0", "A", "0",  "B", "2",    "0", "A", "0", "B"});

} // namespace

TEST(RelationsBlock, WritesEverySectionInItsOrderWithIdsForPlayersAndLeaders) {
    TDealingsFixture game({"A", "B"});
    TRelations& relations = game.RelationsOf(0);
    relations.AddPact(game.leaders[1]);
    relations.FindPact(game.leaders[1])->DaysLeft = 17;
    relations.AddPips(3);
    relations.SetRelation(game.Player(1), 62.5);
    relations.SetDeputyDeal(game.Player(1), true);
    EXPECT_EQ(Block(relations), WorkedBlock);

    const auto loaded = LoadInto(game, WorkedBlock);
    EXPECT_EQ(loaded->Owner, game.leaders[0]);
    EXPECT_EQ(loaded->PipBalance(), 3);
    ASSERT_EQ(loaded->Pacts.size(), 1u);
    EXPECT_EQ(loaded->Pacts[0]->Leader, game.leaders[1]);
    EXPECT_EQ(loaded->Pacts[0]->DaysLeft, 17);
    EXPECT_EQ(loaded->GetRelation(game.Player(1)), 62.5);
    EXPECT_TRUE(loaded->HasDeputyDeal(game.Player(1)));
    EXPECT_FALSE(loaded->HasDeputyDeal(game.Player(0)));
    EXPECT_EQ(loaded->IssueChangeDeals.DataAt(1), game.leaders[1]) << "leader-keyed sections hold leaders";
    EXPECT_EQ(loaded->Coalitions.DataAt(1), game.Player(1)) << "player-keyed sections hold players";
}

TEST(RelationsBlock, RoundTripsOddValuesKeysAndEveryFlag) {
    TDealingsFixture game;
    game.AddParty("R", {"A", "B"});
    game.AddParty("L", {"C"});
    MakePlayerRelations(game.engine);
    TRelations& relations = game.RelationsOf(1);
    relations.SetRelation(game.Player(0), 105);
    relations.SetRelation(game.Player(1), -3.25);
    relations.SetRelation(game.Player(2), 1.0 / 3);
    relations.SetCoalition(game.Player(2), true);
    relations.SetConfidenceAndSupply(game.Player(0), true);
    relations.SetIssueChangeDeal(game.leaders[2], true);
    relations.SetCabinetDeal(game.leaders[0], true);
    relations.CabinetDeals.SetKey(2, 7);
    relations.AddPact(game.leaders[2]);
    relations.AddPact(game.leaders[0]);
    relations.ExpirePacts();
    relations.AddPips(-12);

    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { relations.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TRelations loaded(game.leaders[1]);
                                                loaded.Load(r, game.engine.Parties, game.leaders[1]);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written.count(QLatin1Char('\n')), 8 + 12 * 3 + 2 * 2);
    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TRelations loaded(game.leaders[1]);
        loaded.Load(r, game.engine.Parties, game.leaders[1]);
    });

    const auto loaded = LoadInto(game, written, 1);
    EXPECT_EQ(loaded->GetRelation(game.Player(0)), 100.0) << "the stored 105 comes back, read clamped";
    EXPECT_EQ(loaded->RelationValues.KeyAt(0), 105.0);
    EXPECT_TRUE(written.contains(QStringLiteral("\n0.3333333333333333\n")));
    EXPECT_EQ(loaded->RelationValues.KeyAt(2), 1.0 / 3) << "a real comes back to the very same double";
    EXPECT_EQ(loaded->CabinetDeals.KeyAt(2), 7) << "a key is kept as read";
}

TEST(RelationsBlock, NoPactsWritesTheZeroCountAndEntriesFollowTheFileOrder) {
    TDealingsFixture game({"A", "B"});
    const QString written = Block(game.RelationsOf(0));
    EXPECT_TRUE(written.startsWith(Lines({"2", "0", "A", "0", "B", "0", "0", "2", "50", "A"})));

    // Entries naming the players in another order come back in that order; a repeated one is kept too.
    const QString reordered =
        Lines({"3", "0", "B", "1", "A", "0", "A", "0", "0", "1", "40", "B", "0", "0", "0", "0"});
    const auto loaded = LoadInto(game, reordered);
    EXPECT_TRUE(loaded->Pacts.empty());
    EXPECT_EQ(loaded->Coalitions.Count(), 3);
    EXPECT_EQ(loaded->Coalitions.DataAt(0), game.Player(1));
    EXPECT_TRUE(loaded->IsInCoalition(game.Player(0))) << "the first entry of A decides";
    EXPECT_EQ(loaded->GetRelation(game.Player(1)), 40.0);
    EXPECT_EQ(loaded->GetRelation(game.Player(0)), 1.0) << "a player with no value reads as absent";
}

TEST(RelationsBlock, ABlockNamingNoPlayerOrHoldingABadValueIsADamagedSave) {
    TDealingsFixture game({"A", "B"});
    // A candidate of the game whom no player runs.
    TLeader* runner = game.engine.Parties.GetParty(0)->AddCandidate(std::make_unique<TLeader>());
    runner->Id = QStringLiteral("R");
    const struct {
        const char* why;
        QString text;
    } cases[] = {
        {"a coalition entry of an unknown leader", Lines({"1", "0", "Z"})},
        {"a coalition entry of a leader without a player", Lines({"1", "0", "R"})},
        {"ids match exactly", Lines({"1", "0", "a"})},
        {"a pact with an unknown leader", Lines({"0", "1", "Z", "5"})},
        {"a pact with a leader without a player", Lines({"0", "1", "R", "5"})},
        {"a pact with no days left would never end", Lines({"0", "1", "B", "0"})},
        {"a pact longer than any the game makes", Lines({"0", "1", "B", "21"})},
        {"a negative count", Lines({"-1"})},
        {"a count larger than the file", Lines({"9", "0", "A"})},
        {"a value of an unknown leader", Lines({"0", "0", "3", "1", "50", "Z"})},
        {"a value that is no number", Lines({"0", "0", "3", "1", "fifty", "A"})},
        {"a flag that is no whole number", Lines({"0", "0", "3", "0", "1", "yes", "A"})},
        {"a cabinet deal of a leader without a player",
         Lines({"0", "0", "3", "0", "0", "0", "0", "1", "0", "R"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TSaveReader reader(c.text.toUtf8(), QStringLiteral("relations"));
        TRelations relations(game.leaders[0]);
        EXPECT_THROW(relations.Load(reader, game.engine.Parties, game.leaders[0]), EDamagedSave);
    }
}
