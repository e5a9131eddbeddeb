#include "Candidate_strength.h"

#include "../players/Players_fixture.h"

#include "Campaign_regional.h"
#include "Election.h"
#include "Format_settings.h"
#include "Poll.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr TDateValue Today = 45000;

// The players' game with party P (candidates MARA and OTTO, each with a ballot line in every primary) on day
// 45000. National primary 8 seats; Ashford votes today (5 seats, profile bonus 4), Bay in three days (2, 6),
// Cove voted two days ago (1, 10). MARA leads all three in P's latest poll and holds 2 of Ashford's seats and
// Cove's one. Position issues in the nation: HOUSING (importance 2) and TAX (1), P at 4 on both.
class TStrengthWorld {
public:
    TStrengthWorld() {
        party = game.AddPartyOfThePlayers();
        mara = game.owner->Leader;
        otto = game.rival->Leader;
        game.engine.Calendar.CurrentDate = Today;
        game.engine.ScenarioFactors.MoneyCoefficient = 100;

        AddPrimary(game.rivira, 0, 8, 0);
        AddPrimary(game.ashford, 0, 5, 4);
        AddPrimary(game.bay, 3, 2, 6);
        AddPrimary(game.cove, -2, 1, 10);
        TPoll* poll = game.engine.PollStore.CreatePoll(nullptr, party, false, Today, QString());
        std::vector<TSeats*> records;
        for (TPU* unit : {game.ashford, game.bay, game.cove}) {
            TSeats& seats = Primary(unit).Seats;
            seats.Perc.AddVotes(Currency(600), mara, VoteCategory::Committed, false, false);
            seats.Perc.AddVotes(Currency(400), otto, VoteCategory::Committed, false, false);
            seats.Perc.UnitTotal = 1000;
            records.push_back(&seats);
        }
        poll->SetResults(records);
        party->Polls.Add(poll);
        Primary(game.ashford).Seats.AddCandidateSeats(2, mara);
        Primary(game.cove).Seats.AddCandidateSeats(1, mara);

        AddNationalIssue(game.housing, 2);
        AddNationalIssue(game.tax, 1);
        for (TPlatform* platform : {&party->Platform, &mara->Platform, &otto->Platform}) {
            platform->AddIssue(4, game.housing, false);
            platform->AddIssue(4, game.tax, false);
        }
        // A gap of 2 on TAX: a mean weighted gap of 1 over the two issues.
        mara->Platform.SetPosition(game.tax, 6);

        mara->Funds.Funds = 12'345'678;
        TLeader::TAttributes& a = mara->Attributes;
        for (double* level : {&a.charisma, &a.stamina, &a.leadership, &a.integrity, &a.experience,
                              &a.issue_familiarity, &a.debating})
            *level = 9;
        for (double* level : {&mara->CommandStrength, &mara->StrategicStrength, &mara->AdsStrength,
                              &mara->SpinStrength, &mara->FundraisingStrength, &mara->ResearchStrength,
                              &mara->PollingStrength, &mara->GroundStrength, &mara->Corruption})
            *level = 5;
        game.ashford->GetLeaderCampaign(mara)->FootsoldiersLevel = 3;
        TCampaignRegional* bay = game.bay->GetLeaderCampaign(mara);
        bay->OrgStrengthLevel = 2;
        bay->Targeted = true;
    }

    TElection& Primary(TPU* unit) const { return *unit->FindElection(party); }

    void AddPrimary(TPU* unit, int daysAhead, std::int64_t seats, int profileBonus) {
        TElection* primary = unit->AddElection(std::make_unique<TElection>(unit, ElectionType::Primary));
        primary->Party = party;
        primary->Date = Today + daysAhead;
        primary->Seats.TotalSeats = seats;
        primary->ProfileBonus = profileBonus;
        for (const TLeader* leader : {mara, otto})
            primary->Campaigns.AddCampaign(party, leader->Id, true, TBallotEntryTexts{});
    }

    void AddNationalIssue(const TIssue* national, double importance) {
        auto issue = std::make_unique<TIssue>();
        issue->Id = national->Id;
        issue->Importance = importance;
        game.rivira->Issues.Items.push_back(std::move(issue));
    }

    int Score(const TLeader* leader, QStringList* lines = nullptr) const {
        return CandidateStrength::Score(game.engine, leader, true, lines);
    }

    TPlayersGame game;
    TParty* party = nullptr;
    TLeader* mara = nullptr;
    TLeader* otto = nullptr;
};

} // namespace

TEST(CandidateStrength, SevenComponentLinesAddUpToTheScore) {
    TStrengthWorld w;
    const TScopedDecimalSeparator separator(QChar('.'));
    // Delegates: Ashford 150 x 5/8 + 4 and Bay 150 x 2/8 + 6 as led upcoming primaries, both among the five
    // soonest (+2 x 4, +2 x 6), then the 2 + 1 seats won in Ashford (today) and Cove: 164.25 / 10.
    QStringList lines{QStringLiteral("kept")};
    EXPECT_EQ(w.Score(w.mara, &lines), 73) << "72.55 in all";
    EXPECT_EQ(lines, (QStringList{"kept", "Perc. =16.4", "Funds =12.3", "Endorsers =0", "Pers. Attr. =25",
                                  "Camp. Attr. =11.9", "Plat. =6.3", "Ground =0.6"}));
    EXPECT_EQ(w.Score(w.mara), 73) << "the same without a breakdown";

    // Leading nowhere with nothing won: no delegates; the same platform as the party's: 12.5.
    lines.clear();
    EXPECT_EQ(w.Score(w.otto, &lines), 16) << "1.1 + 2 + 12.5";
    EXPECT_EQ(lines.at(0), "Perc. =0");
    EXPECT_EQ(lines.at(5), "Plat. =12.5");
}

TEST(CandidateStrength, ComponentsAndWhatTheGameLacks) {
    const TScopedDecimalSeparator separator(QChar('.'));
    struct TCase {
        const char* name;
        std::function<void(TStrengthWorld&)> change;
        int line;
        const char* text;
        int score;
    };
    const TCase cases[] = {
        {"funds capped", [](auto& t) { t.mara->Funds.Funds = 75'000'000; }, 1, "Funds =50", 110},
        {"debts count", [](auto& t) { t.mara->Funds.Funds = -3'000'000; }, 1, "Funds =-3", 57},
        {"attributes at 5",
         [](auto& t) {
             TLeader::TAttributes& a = t.mara->Attributes;
             for (double* level : {&a.charisma, &a.stamina, &a.leadership, &a.integrity, &a.experience,
                                   &a.issue_familiarity, &a.debating})
                 *level = 5;
         },
         3, "Pers. Attr. =6.3", 54},
        {"a PAC", [](auto& t) { t.mara->Pac.Amount = 22; }, 4, "Camp. Attr. =24.4", 85},
        {"a mean weighted gap of 4", [](auto& t) { t.mara->Platform.SetPosition(t.game.housing, 1); }, 5,
         "Plat. =-12.5", 54},
        {"eleven days ahead still among the soonest",
         [](auto& t) { t.Primary(t.game.bay).Date = Today + 11; }, 0, "Perc. =16.4", 73},
        {"out of the race", [](auto& t) { t.game.owner->Eliminated = true; }, 0, "Perc. =16.4", 0},
        // What the game may lack: the component counts 0, never a division by zero.
        {"no national delegates", [](auto& t) { t.Primary(t.game.rivira).Seats.TotalSeats = 0; }, 0,
         "Perc. =0", 56},
        {"no poll: won seats only", [](auto& t) { t.party->Polls.Delete(0); }, 0, "Perc. =0.3", 56},
        {"no money scale", [](auto& t) { t.game.engine.ScenarioFactors.MoneyCoefficient = 0; }, 1, "Funds =0",
         60},
        {"no position issue", [](auto& t) { t.game.rivira->Issues.Items.clear(); }, 5, "Plat. =0", 66},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStrengthWorld world;
        c.change(world);
        QStringList lines;
        EXPECT_EQ(world.Score(world.mara, &lines), c.score);
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines.at(c.line), QString::fromLatin1(c.text));
    }
}

TEST(CandidateStrength, TheTenSoonestPrimariesCountTheirBonusAgain) {
    TStrengthWorld w;
    // Eleven more units each voting on a later day, all led: only the ten soonest of the thirteen upcoming
    // (Ashford, Bay and eight of these) get the extra bonus, the five soonest twice.
    TPoll* poll = w.party->Polls.Latest();
    std::vector<TSeats*> records;
    for (int i = 0; i < poll->GetResultCount(); ++i)
        records.push_back(poll->GetResult(i));
    for (int i = 0; i < 11; ++i) {
        TPU* unit = w.game.south->AddChild(std::make_unique<TPU>(&w.game.engine, w.game.south));
        unit->Name = QStringLiteral("U%1").arg(i);
        w.AddPrimary(unit, 10 + i, 0, 1);
        TSeats& seats = w.Primary(unit).Seats;
        seats.Perc.AddVotes(Currency(1), w.mara, VoteCategory::Committed, false, false);
        seats.Perc.UnitTotal = 1;
        records.push_back(&seats);
    }
    TPoll* latest =
        w.game.engine.PollStore.CreatePoll(nullptr, w.party, false, Today, QStringLiteral("LATEST"));
    latest->SetResults(records);
    w.party->Polls.Add(latest);
    // 164.25 + 11 (each once) + 3 x 1 twice more (the soonest five: Ashford, Bay, U0..U2) + 5 x 1 once more.
    const TScopedDecimalSeparator separator(QChar('.'));
    QStringList lines;
    CandidateStrength::Score(w.game.engine, w.mara, true, &lines);
    EXPECT_EQ(lines.at(0), "Perc. =18.6") << "(164.25 + 11 + 6 + 5) / 10";
}

TEST(CandidateStrength, RankingWalksTheRosterUnsorted) {
    TStrengthWorld w;
    TIntKeyList list;
    list.Add(99, nullptr);
    w.game.engine.ComputerPlayers.RankPartyCandidates(list, true, w.party);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.DataAt(0), w.mara);
    EXPECT_EQ(list.KeyAt(0), 73);
    EXPECT_EQ(list.DataAt(1), w.otto);
    EXPECT_EQ(list.KeyAt(1), 16);
    EXPECT_FALSE(list.IsSorted());

    // With no party: every player's leader, one out of the race included at 0.
    w.game.rival->Eliminated = true;
    w.game.engine.ComputerPlayers.RankPartyCandidates(list, true, nullptr);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.DataAt(1), w.otto);
    EXPECT_EQ(list.KeyAt(1), 0);
    EXPECT_EQ(w.game.engine.ComputerPlayers.GetCandidateStrength(w.mara, true), 73);
}
