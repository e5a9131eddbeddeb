#include "Issues.h"

#include "People_fixture.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

TEST(IssueList, IssuesAreFoundByIndexAndByExactId) {
    TIssues issues;
    EXPECT_EQ(issues.GetIssue(0), nullptr);
    EXPECT_EQ(issues.AddIssue(MakeIssue("ECONOMY", 2)), 0);
    for (const char* id : {"Health", "DEFENCE", "ECONOMY", "TAXES"})
        issues.AddIssue(MakeIssue(id, 2));
    EXPECT_EQ(issues.AddIssue(MakeIssue("LAST", 2)), 5);
    EXPECT_EQ(issues.GetIssue(-1), nullptr);
    EXPECT_EQ(issues.GetIssue(issues.GetIssueCount()), nullptr);
    EXPECT_EQ(issues.GetIssue(1)->Id, "Health");
    // The first of two issues with one id; no match in another letter case or by name.
    EXPECT_EQ(issues.FindIssue(QStringLiteral("ECONOMY")), issues.GetIssue(0));
    EXPECT_EQ(issues.FindIssue(QStringLiteral("health")), nullptr);
    EXPECT_EQ(issues.FindIssue(QStringLiteral("TAXES name")), nullptr);
    EXPECT_EQ(issues.FindIssue(QString()), nullptr);
}

TEST(IssueList, MomentumIsSetPerCandidateAndReadsZeroWhenAbsent) {
    TPeopleFixture game{"A", "B", "C", "NEW"};
    TPU unit(&game.engine, nullptr);
    TIssues& issues = unit.Issues;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(issues.SetMomentum(0.0, game.leaders[static_cast<std::size_t>(i)]), i);
    EXPECT_EQ(issues.SetMomentum(1.5, game.leaders[2]), 2);
    EXPECT_EQ(issues.GetMomentum(game.leaders[2]), 1.5);
    EXPECT_EQ(issues.GetMomentumAt(2), 1.5);
    // Never the -1 the key list gives out of range.
    EXPECT_EQ(issues.GetMomentum(game.leaders[3]), 0.0);
    EXPECT_EQ(issues.GetMomentumAt(3), 0.0);
    EXPECT_EQ(issues.GetMomentumAt(-1), 0.0);
    issues.SetMomentum(-2.0, game.leaders[3]);
    EXPECT_EQ(issues.Momentum.Count(), 4);
    EXPECT_EQ(issues.GetMomentumAt(3), -2.0);
    EXPECT_EQ(game.engine.Issues.GetMomentum(game.leaders[0]), 0.0);
}

namespace {

// A unit's list of two issues, the second an attribute issue with its strengths, in a game of two players.
void FillUnitList(TIssues& issues, const TPeopleFixture& game) {
    issues.AddIssue(MakeIssue("ECONOMY", 3, 2.5));
    issues.AddIssue(MakeIssue("integrity", 1, 10, IssueKindAttribute));
    issues.GetIssue(1)->AddStrengthPositions();
    issues.GetIssue(1)->Index = 1;
    AddMomentumEntries(issues, game.leaders);
    issues.GetIssue(0)->SetValueFor(game.leaders[1], -1.0);
    issues.SetMomentum(1.5, game.leaders[0]);
}

} // namespace

TEST(IssueListSaved, AUnitListRoundTripsWithItsMomentumInPlayerOrder) {
    TPeopleFixture game{"A", "B"};
    TPU unit(&game.engine, nullptr);
    FillUnitList(unit.Issues, game);
    const QString written =
        ExpectRoundTrip([&](TSaveWriter& w) { unit.Issues.Save(w); },
                        [&](TSaveReader& r, TSaveWriter& w) {
                            TPU loaded(&game.engine, nullptr);
                            loaded.Issues.Load(r, &game.engine.Parties);
                            EXPECT_EQ(loaded.Issues.GetMomentum(game.leaders[0]), 1.5);
                            EXPECT_EQ(loaded.Issues.Momentum.DataAt(1), game.leaders[1]);
                            EXPECT_EQ(loaded.Issues.GetIssue(0)->GetValueFor(game.leaders[1]), -1.0);
                            EXPECT_EQ(loaded.Issues.GetIssue(1)->Positions.size(), 11u);
                            loaded.Issues.Save(w);
                        });
    const QStringList lines = written.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), "2");
    // The list's own entries close the block: the count, then each value and its candidate.
    EXPECT_EQ(lines.mid(lines.size() - 6), QStringList({"2", "1.5", "A", "0", "B", ""}));
    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TPU loaded(&game.engine, nullptr);
        loaded.Issues.Load(r, &game.engine.Parties);
    });
}

TEST(IssueListSaved, TheNationalListWritesItsIssuesAndNothingElse) {
    TPeopleFixture game{"A"};
    TIssues& national = game.engine.Issues;
    for (const char* id : {"A", "B", "C"})
        national.AddIssue(MakeIssue(id, 2));
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { national.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TIssues loaded;
                                                loaded.Load(r, nullptr);
                                                EXPECT_EQ(loaded.GetIssueCount(), 3);
                                                // Importance is a unit's: a loaded national issue has none.
                                                EXPECT_EQ(loaded.GetIssue(2)->Importance, 0.0);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written.count(QLatin1Char('\n')), 1 + 3 * 8);
    ExpectEveryCutFails(written, [](TSaveReader& r) { TIssues().Load(r, nullptr); });
}

TEST(IssueListSaved, AUnitListOfAGameWithoutPlayersWritesACountOfZero) {
    TPeopleFixture game{};
    TPU unit(&game.engine, nullptr);
    unit.Issues.AddIssue(MakeIssue("ECONOMY", 2));
    TSaveWriter writer;
    unit.Issues.Save(writer);
    EXPECT_TRUE(QString::fromUtf8(writer.Bytes()).endsWith(QStringLiteral("\n2\n50\n0\n")));
}

TEST(IssueListSaved, AListMomentumOfACandidateNoPartyHoldsIsADamagedSave) {
    TPeopleFixture game{"A"};
    TSaveReader reader(QByteArray("0\n2\n1\nA\n-1\nGONE\n"), QStringLiteral("t.sav"));
    TPU unit(&game.engine, nullptr);
    EXPECT_THROW(unit.Issues.Load(reader, &game.engine.Parties), EDamagedSave);
}
