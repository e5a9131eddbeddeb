#include "Leader.h"

#include "Campaign_regional.h"
#include "Format_settings.h"
#include "Party_world.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(ContestWins, SortedBySeatsInTheExchangeOrder) {
    TPartyWorld world;
    std::vector<std::unique_ptr<TElection>> elections;
    TContestWins wins;
    EXPECT_EQ(wins.GetSortedBySeats().Count(), 0);
    for (std::int64_t seats : {12, 55, 3, 55}) {
        elections.push_back(std::make_unique<TElection>());
        elections.back()->Seats.TotalSeats = seats;
        EXPECT_EQ(wins.Add(elections.back().get()), static_cast<int>(elections.size()) - 1);
    }
    const TInt64KeyList sorted = wins.GetSortedBySeats();
    ASSERT_EQ(sorted.Count(), 4);
    EXPECT_EQ(sorted.DataAt(0), elections[1].get());
    EXPECT_EQ(sorted.DataAt(1), elections[3].get());
    EXPECT_EQ(sorted.DataAt(2), elections[0].get());
    EXPECT_EQ(sorted.DataAt(3), elections[2].get());
    EXPECT_EQ(wins.Get(0), elections[0].get()) << "the list itself keeps its order";
    wins.Clear();
    EXPECT_EQ(wins.Add(elections[2].get()), 0);
}

TEST(CandidacyStatus, EachValueAnswersOneTest) {
    for (int value : {0, 1, 2, 3}) {
        SCOPED_TRACE(value);
        const TLeader::TStatus status{value};
        EXPECT_EQ(status.IsOfficial(), value == 0);
        EXPECT_EQ(status.IsUndecided(), value == 1);
        EXPECT_EQ(status.IsNotSeeking(), value == 2);
    }
}

class PrimaryResultsTest : public ::testing::Test {
protected:
    TPartyWorld world;
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"));
    TLeader* c = world.AddCandidate(QStringLiteral("C"));
};

TEST_F(PrimaryResultsTest, UnitQueriesTakeTheFirstRecordAndTheNationSumsThemAll) {
    TLeader::TPrimaryResults& results = a->PrimaryResults;
    for (const TPU* unit : {world.nation, world.ridings[0], world.regions[0]}) {
        EXPECT_EQ(results.GetDelegates(unit), 0);
        EXPECT_EQ(results.GetVoteShare(unit), 0);
    }
    results.AddResult(QStringLiteral("F1"), 100, 3, 40.5, 120);
    results.AddResult(QStringLiteral("F1"), 101, 5, 60, 200);
    results.AddResult(QStringLiteral("F2"), 105.5, 2, 10, 30);
    EXPECT_EQ(results.GetDelegates(world.ridings[0]), 3);
    EXPECT_EQ(results.GetVotes(world.ridings[0]), 120);
    EXPECT_EQ(results.GetVoteShare(world.ridings[0]), 40.5);
    EXPECT_EQ(results.GetDelegates(world.nation), 10);
    EXPECT_EQ(results.GetVotes(world.nation), 350);
    EXPECT_EQ(results.GetDelegates(world.regions[0]), 0) << "a region never held a primary";
    EXPECT_EQ(results.GetDelegatesByDate(world.nation, 101), 8);
    EXPECT_EQ(results.GetDelegatesByDate(world.nation, 99), 0);
    EXPECT_EQ(results.GetDelegatesByDate(world.ridings[1], 105), 0);
    EXPECT_EQ(results.GetDelegatesByDate(world.ridings[1], 105.5), 2);
    world.ridings[0]->Name = QStringLiteral("f1");
    EXPECT_EQ(results.GetDelegates(world.ridings[0]), 0) << "ids match exactly";
}

TEST_F(PrimaryResultsTest, TheNationalShareIsOfThePartysVotesToOneDecimal) {
    const struct {
        double own, others, share;
    } cases[] = {{1, 2, 33.3}, {2, 1, 66.7}, {1, 15, 6.3}, {0, 4, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        TPartyWorld game;
        TLeader* own = game.AddCandidate(QStringLiteral("A"));
        TLeader* other = game.AddCandidate(QStringLiteral("B"));
        own->PrimaryResults.AddResult(QStringLiteral("F1"), 1, 0, 99, c.own);
        other->PrimaryResults.AddResult(QStringLiteral("F1"), 1, 0, 1, c.others);
        EXPECT_EQ(own->PrimaryResults.GetVoteShare(game.nation), c.share);
        EXPECT_EQ(own->PrimaryResults.GetVoteShare(game.ridings[0]), 99) << "a unit's share as recorded";
    }
}

TEST(RunningMateFromACandidate, TakesTheCandidatesIdentitySkillsHomeAndSex) {
    TPartyWorld world;
    TLeader* ada = world.AddCandidate(QStringLiteral("ADA"));
    ada->Name = {QStringLiteral("Ada"), QStringLiteral("Marsh"), QStringLiteral("Dr."),
                 QStringLiteral("FIN")};
    ada->Attributes.leadership = 7.25;
    ada->Attributes.charisma = 3;
    ada->Attributes.debating = 9;
    ada->Attributes.issue_familiarity_progress = 55;
    ada->Attributes.debating_progress = 40;
    ada->Energy = 37.5;
    ada->Sex.Value = 1;
    ada->Locations = {QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("R2")};
    ada->Portrait = {0, QStringLiteral("ada.png"), QStringLiteral("ada_s.png")};

    const std::unique_ptr<ViceLeader> mate = ada->MakeViceLeader();
    EXPECT_EQ(mate->Id, "ADA");
    EXPECT_EQ(mate->Party, world.party);
    EXPECT_EQ(mate->Player, nullptr);
    EXPECT_EQ(mate->Name.FullNameWithTitle(), "Dr. Ada Marsh");
    EXPECT_EQ(mate->Name.CommitteeAbbrev, "");
    EXPECT_EQ(mate->Leadership, 7.25);
    EXPECT_EQ(mate->Charisma, 3);
    EXPECT_EQ(mate->Debating, 9);
    EXPECT_EQ(mate->IssueFamiliarityCounter, 10);
    EXPECT_EQ(mate->DebatingCounter, 40);
    EXPECT_EQ(mate->EnergyPoints, 37.5);
    EXPECT_EQ(mate->PoliticalPointsCost, 1);
    EXPECT_TRUE(mate->Sex.IsFemale()) << "a candidate keeps her sex as a running mate";
    EXPECT_EQ(mate->HomeUnit, world.regions[1]);
    EXPECT_EQ(mate->Location, "F2");
    EXPECT_EQ(mate->BaseLocation, "F3");
    EXPECT_EQ(mate->Portrait.Kind, 1);
    EXPECT_EQ(mate->Portrait.ImageSmall, "ada_s.png");
    EXPECT_EQ(mate->BarnstormCounts.Count(), 4) << "one per riding";

    ada->Locations.Home = QStringLiteral("NOWHERE");
    const std::unique_ptr<ViceLeader> homeless = ada->MakeViceLeader();
    EXPECT_EQ(homeless->HomeUnit, nullptr);
    EXPECT_NE(homeless.get(), mate.get());
    auto first = ada->MakeViceLeader();
    auto second = ada->MakeViceLeader();
    EXPECT_TRUE(world.party->AddViceLeader(first));
    EXPECT_FALSE(world.party->AddViceLeader(second)) << "the same id twice";
}

TEST(ExpenseLines, SortedByCategoryWholeAmountsWithoutSign) {
    TScopedDecimalSeparator separator(QLatin1Char('.'));
    TPartyWorld world;
    TLeader* ada = world.AddCandidate(QStringLiteral("ADA"));
    world.engine.ScenarioTexts.CurrencySymbol = QStringLiteral("$");
    TLeader::TFunds& funds = ada->Funds;
    EXPECT_TRUE(funds.GetExpenseLines().isEmpty());
    funds.Expenses = {QStringLiteral("spies=-2500"), QStringLiteral("Ads=-1234567"),
                      QStringLiteral("Polling=-0.4")};
    const QStringList expected{"Ads: $ 1,234,567", "Polling: $ 0", "spies: $ 2,500"};
    EXPECT_EQ(funds.GetExpenseLines(), expected);
    EXPECT_EQ(funds.GetExpenseLines(), expected) << "filled afresh, never appended to";
    EXPECT_EQ(funds.Expenses.first(), "Ads=-1234567") << "the expense list keeps the sorted order";
    world.engine.ScenarioTexts.CurrencySymbol.clear();
    EXPECT_EQ(funds.GetExpenseLines().first(), "Ads:  1,234,567");
}

TEST(IssueDistances, OneEntryPerCandidateChangedInPlace) {
    TLeader a, b, c, d;
    TLeader::TIssueDistances& distances = a.IssueDistances;
    EXPECT_EQ(distances.GetDistance(&b), 0);
    EXPECT_EQ(distances.SetDistance(3, &b), 0);
    EXPECT_EQ(distances.SetDistance(1, &c), 1);
    EXPECT_EQ(distances.SetDistance(2, &d), 2);
    EXPECT_EQ(distances.GetValueAt(0), 1);
    EXPECT_EQ(distances.GetValueAt(2), 3);
    EXPECT_EQ(distances.GetValueAt(-1), 0);
    EXPECT_EQ(distances.GetValueAt(3), 0);
    const int at = distances.Distances.IndexOfData(&b);
    EXPECT_EQ(distances.SetDistance(0.5, &b), at);
    EXPECT_EQ(distances.GetDistance(&b), 0.5);
    EXPECT_EQ(distances.Distances.Count(), 3);
}

TEST(LeaderStrength, TotalBonusesAndBallotDrives) {
    TPartyWorld world;
    TLeader* ada = world.AddCandidate(QStringLiteral("ADA"));
    ada->Attributes = {};
    ada->Attributes.charisma = 5;
    ada->Attributes.stamina = 9;
    ada->Attributes.leadership = 6;
    ada->Attributes.integrity = 4;
    ada->Attributes.experience = 7;
    ada->Attributes.issue_familiarity = 3;
    ada->Attributes.debating = 8;
    EXPECT_EQ(ada->Attributes.GetStrengthTotal(), 25);

    EXPECT_EQ(ada->AddPercentageBonus(3, world.ridings[0]), 0);
    EXPECT_EQ(ada->AddPercentageBonus(-1, world.ridings[0]), 1);
    EXPECT_EQ(ada->GetPercentageBonusCount(), 2);
    EXPECT_EQ(ada->GetPercentageBonus(1)->Bonus, -1);
    EXPECT_EQ(ada->GetPercentageBonus(2), nullptr);

    for (int i = 0; i < 3; ++i) {
        TElection* primary = world.AddPrimary(world.ridings[static_cast<std::size_t>(i)], 200);
        primary->Campaigns.AddCampaign(world.party, i == 2 ? QStringLiteral("ADAM") : QStringLiteral("ADA"),
                                       false, {});
    }
    EXPECT_EQ(ada->CountBallotDrives(true), 0);
    for (int i = 0; i < 3; ++i)
        if (TCampaignRegional* line =
                world.ridings[static_cast<std::size_t>(i)]
                    ->FindElection(world.party)
                    ->Campaigns.FindById(i == 2 ? QStringLiteral("ADAM") : QStringLiteral("ADA")))
            line->BallotUnderWay = true;
    EXPECT_EQ(ada->CountBallotDrives(true), 2) << "only the candidate's own lines";
    EXPECT_EQ(ada->CountBallotDrives(false), 0) << "no general elections";
}

} // namespace
