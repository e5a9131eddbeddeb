// The debate score of one participant: its terms, the exchanges of a real run, and the explanation.

#include "../engine/Creation_fixture.h"
#include "Format_settings.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Qt_printers.h"
#include "Round_trip.h"
#include "Test_support.h"
#include "Vice_leader.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Three players of the test game whose leaders debate: plain levels, a party that runs everywhere (no
// penalty), nobody aimed at, and human, so that nothing but the scoring draws.
class DebateScore : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        ASSERT_GE(game->PlayerCount(), 3);
        for (int i = 0; i < 3; ++i) {
            TPlayer* player = PlayerAt(i);
            player->PlayerType.Set(0);
            Plain(*player);
            participants.Add(0, player);
        }
        game->Debates.EnergyPoints = 25;
    }

    static void Plain(TPlayer& player) {
        SetDebater(*player.Leader, 5, 0, 5, 0, 5, 50);
        player.Leader->DebateFocus = nullptr;
        player.Leader->Party->RegionalAllUnits = true;
    }
    static void SetDebater(TLeader& leader, double issueFamiliarity, int issueProgress, double debating,
                           int debatingProgress, double charisma, double energy) {
        TLeader::TAttributes& a = leader.Attributes;
        a.issue_familiarity = issueFamiliarity;
        a.issue_familiarity_progress = issueProgress;
        a.debating = debating;
        a.debating_progress = debatingProgress;
        a.charisma = charisma;
        leader.Energy = energy;
    }
    // A running mate of the player's own, as game creation would give it.
    ViceLeader& GiveRunningMate(TPlayer& player) {
        player.RunningMate = player.Leader->MakeViceLeader();
        player.RunningMate->Player = &player;
        player.RunningMate->RunningMateOf = &player;
        return *player.RunningMate;
    }

    double Estimate(TPlayer& player, QStringList* lines, bool viceLeaders = false) {
        return game->Debates.GetDebateScore(debate, player, false, viceLeaders, summary, TIntKeyList(),
                                            lines);
    }
    double RealRun(TPlayer& player, bool viceLeaders = false) {
        return game->Debates.GetDebateScore(debate, player, true, viceLeaders, summary, participants);
    }

    TDebate debate;
    TIntKeyList participants;
    QString summary = QStringLiteral("earlier text");
};

// The worked estimate: every line, the summary, and nothing drawn, spent or recorded.
TEST_F(DebateScore, AnEstimateExplainsItselfAndChangesNothing) {
    TPlayer& quill = *PlayerAt(0);
    quill.Leader->Name.LastName = QStringLiteral("Quill");
    SetDebater(*quill.Leader, 6, 40, 8, 25, 4, 85);
    const double energyBefore = quill.Leader->Energy;
    QStringList lines{QStringLiteral("kept")};

    TScriptedRandomScope random; // any draw fails the test
    EXPECT_DOUBLE_EQ(Estimate(quill, &lines), 6.15);

    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("kept"), QStringLiteral("Quill Estimate:"), QString(),
                           QStringLiteral("Issue Familiarity of 6: +1"),
                           QStringLiteral("Issue Familiarity Upgrade Random 40%: +0.4"),
                           QStringLiteral("Debating Skills of 8: +3"),
                           QStringLiteral("Debating Skills Upgrade Random 25%: +0.25"),
                           QStringLiteral("Charisma of 4: -0.5"), QStringLiteral("Energy Points of 85: +2"),
                           QStringLiteral("Random: +-"), QString(), QStringLiteral("Total = 6.15")}));
    EXPECT_EQ(summary,
              QStringLiteral("Quill Estimate:Issue Familiarity of 6: +1, Issue Familiarity Upgrade Random "
                             "40%: +0.4, Debating Skills of 8: +3, Debating Skills Upgrade Random 25%: "
                             "+0.25, Charisma of 4: -0.5, Energy Points of 85: +2, Random: +-, Total = "
                             "6.15"));
    EXPECT_EQ(quill.Leader->Energy, energyBefore);
    EXPECT_TRUE(debate.Participants.empty());

    // The same game gives the same estimate, and a comma locale shows the total with a comma.
    const TScopedDecimalSeparator comma(QLatin1Char(','));
    QStringList again;
    EXPECT_DOUBLE_EQ(Estimate(quill, &again), 6.15);
    EXPECT_EQ(again.last(), QStringLiteral("Total = 6,15"));
    EXPECT_EQ(again[3], QStringLiteral("Issue Familiarity Upgrade Random 40%: +0,4"));
}

// One term at a time, from a plain debater whose every other term is 0.
TEST_F(DebateScore, EachTermAsTheEstimateShowsIt) {
    struct TCase {
        const char* name;
        std::function<void(TPlayer&)> set;
        int line;
        const char* text;
        double total;
    };
    const std::vector<TCase> cases = {
        {"level 0", [](TPlayer& p) { p.Leader->Attributes.issue_familiarity = 0; }, 2,
         "Issue Familiarity of 0: -5", -5},
        {"level 10", [](TPlayer& p) { p.Leader->Attributes.debating = 10; }, 4, "Debating Skills of 10: +5",
         5},
        {"level with a fraction", [](TPlayer& p) { p.Leader->Attributes.issue_familiarity = 6.5; }, 2,
         "Issue Familiarity of 6.5: +1.5", 1.5},
        {"progress above 100", [](TPlayer& p) { p.Leader->Attributes.issue_familiarity_progress = 250; }, 3,
         "Issue Familiarity Upgrade Random 100%: +1", 1},
        {"negative progress", [](TPlayer& p) { p.Leader->Attributes.debating_progress = -20; }, 5,
         "Debating Skills Upgrade Random -20%: -0.2", -0.2},
        {"a leader's charisma in whole levels", [](TPlayer& p) { p.Leader->Attributes.charisma = 7.9; }, 6,
         "Charisma of 7: +1", 1},
        {"full energy", [](TPlayer& p) { p.Leader->Energy = 100; }, 7, "Energy Points of 100: +3", 3},
        {"just below 80", [](TPlayer& p) { p.Leader->Energy = 79.9; }, 7, "Energy Points of 79.9: +1", 1},
        {"just below 40", [](TPlayer& p) { p.Leader->Energy = 39.9; }, 7, "Energy Points of 39.9: -1", -1},
        {"little energy", [](TPlayer& p) { p.Leader->Energy = 0.5; }, 7, "Energy Points of 0.5: -2", -2},
        {"none left", [](TPlayer& p) { p.Leader->Energy = -15; }, 7, "Energy Points of -15: -3", -3},
        {"a regional party", [](TPlayer& p) { p.Leader->Party->RegionalAllUnits = false; }, 8, "Random: +-",
         -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Plain(*PlayerAt(0));
        c.set(*PlayerAt(0));
        QStringList lines;
        TScriptedRandomScope random;
        EXPECT_DOUBLE_EQ(Estimate(*PlayerAt(0), &lines), c.total);
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines[c.line], QString::fromUtf8(c.text));
        EXPECT_EQ(lines.last(), QStringLiteral("Total = ") + RealToText(c.total));
    }
}

// A real run with a boast and two attacks, every draw scripted: the terms, the exchanges, the record, the
// energy spent.
TEST_F(DebateScore, ARealRunWithABoastAndTwoAttacks) {
    TPlayer& scored = *PlayerAt(0);
    TPlayer& strong = *PlayerAt(1);
    TPlayer& weak = *PlayerAt(2);
    scored.Leader->Name.LastName = QStringLiteral("Quill");
    SetDebater(*scored.Leader, 6, 40, 8, 25, 4.7, 85);
    scored.Leader->DebateFocus = &scored;
    strong.Leader->Attributes.debating = 7.9; // attacks at 70 %
    strong.Leader->DebateFocus = &scored;
    weak.Leader->Attributes.debating = 3;
    weak.Leader->DebateFocus = &scored;

    TScriptedRandomScope random;
    random.Script().wholes = {
        3999, 2500,          // upgrades: 40 % won, 25 % lost
        100,  9000,          // swing: +1
        7999, 8000,          // the boast at 80 %: 1
        0,    6999, 9999,    // the strong attack 3 against a failed defence: -6
        5000, 2999, 0,    0, // the weak attack 2 against the full defence: backfires, +1
    };
    EXPECT_DOUBLE_EQ(RealRun(scored), 3.5);
    EXPECT_TRUE(random.Script().wholes.empty());

    const QString self = scored.Leader->Id;
    const QString strongId = strong.Leader->Id;
    const QString weakId = weak.Leader->Id;
    EXPECT_EQ(summary,
              QStringLiteral("Quill Estimate:Issue Familiarity of 6: +1, Issue Familiarity Upgrade Random "
                             "40%: +1, Debating Skills of 8: +3, Debating Skills Upgrade Random 25%: +-, "
                             "Charisma of 4: -0.5, Energy Points of 85: +2, Random: +1, ") +
                  self + QStringLiteral("=1, ") + strongId + QStringLiteral("=-6, ") + weakId +
                  QStringLiteral("=1, Total = 3.5"));
    EXPECT_EQ(scored.Leader->Energy, 60);

    ASSERT_EQ(debate.Participants.size(), 1u);
    const TDebateParticipant& record = *debate.Participants.back();
    EXPECT_EQ(record.LeaderId, self);
    EXPECT_EQ(record.FocusLeaderId, self);
    EXPECT_EQ(record.Score, 3.5);
    const std::vector<double> terms{record.IssueFamiliarityTerm,
                                    record.IssueFamiliarityUpgradeTerm,
                                    record.DebatingTerm,
                                    record.DebatingUpgradeTerm,
                                    record.CharismaTerm,
                                    record.EnergyTerm,
                                    record.PartyTerm,
                                    record.RandomTerm};
    EXPECT_EQ(terms, (std::vector<double>{1, 1, 3, 0, -0.5, 2, 0, 1}));
    EXPECT_EQ(record.FocusEffects, (QStringList{self + QStringLiteral("=1"), strongId + QStringLiteral("=-6"),
                                                weakId + QStringLiteral("=1")}));
}

// The running mates debate with their own levels and energy; the record and the exchanges carry the leaders'
// ids; the French bonus is the leader's alone.
TEST_F(DebateScore, RunningMatesLeadersAndTheFrenchBonus) {
    TPlayer& first = *PlayerAt(0);
    TPlayer& second = *PlayerAt(1);
    ViceLeader& mate = GiveRunningMate(first);
    GiveRunningMate(second).RunningMateOf = &first; // attacks the first running mate, who boasts
    mate.IssueFamiliarity = 5;
    mate.IssueFamiliarityCounter = 0;
    mate.Debating = 5;
    mate.DebatingCounter = 0;
    mate.Charisma = 7.9;
    mate.EnergyPoints = 10;
    second.RunningMate->Debating = 0; // an attack of strength 1
    first.Leader->Attributes.debating_bonus_alt = 2;
    first.Leader->Energy = 10;
    debate.Language = 1;
    participants.Delete(2);

    TScriptedRandomScope random;
    random.Script().wholes = {9999, 9999, 9999,  // no upgrade, no swing
                              9999,              // its own boast fails: 0
                              9999, 9999, 9999}; // the attack: 1 against no defence, -2
    EXPECT_DOUBLE_EQ(RealRun(first, true), 1.45 - 2 - 2);
    EXPECT_EQ(mate.EnergyPoints, 0);
    EXPECT_EQ(first.Leader->Energy, 10);
    const TDebateParticipant& record = *debate.Participants.back();
    EXPECT_EQ(record.LeaderId, first.Leader->Id);
    EXPECT_EQ(record.FocusLeaderId, first.Leader->Id);
    EXPECT_EQ(record.FocusEffects, (QStringList{first.Leader->Id + QStringLiteral("=0"),
                                                second.Leader->Id + QStringLiteral("=-2")}));

    // The leaders' French debate: the bonus counts in the total only, and the leader pays with no floor.
    random.Script().wholes = {9999, 9999, 9999};
    QStringList lines;
    EXPECT_DOUBLE_EQ(game->Debates.GetDebateScore(debate, first, true, false, summary, participants, &lines),
                     0);
    EXPECT_EQ(first.Leader->Energy, -15);
    EXPECT_EQ(lines[7], QStringLiteral("Energy Points of 10: -2"));
    EXPECT_EQ(lines.size(), 11);
    EXPECT_EQ(debate.Participants.size(), 2u);
}

// A debater aimed at nobody is scored without exchanges and its record names no target.
TEST_F(DebateScore, ADebaterAimedAtNobodyHasNoExchanges) {
    TPlayer& scored = *PlayerAt(0);
    PlayerAt(1)->Leader->DebateFocus = PlayerAt(2); // aimed elsewhere: no exchange here

    TScriptedRandomScope random;
    random.Script().wholes = {0, 0, 9999};
    QStringList lines;
    EXPECT_DOUBLE_EQ(game->Debates.GetDebateScore(debate, scored, true, false, summary, participants, &lines),
                     0);
    EXPECT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[3], QStringLiteral("Issue Familiarity Upgrade Random 0%: +-"));
    const TDebateParticipant& record = *debate.Participants.back();
    EXPECT_TRUE(record.FocusLeaderId.isEmpty());
    EXPECT_TRUE(record.FocusEffects.isEmpty());
}

// The record a real run leaves goes with the debate into the saved game and back.
TEST_F(DebateScore, TheRecordOfARealRunIsSavedWithTheDebate) {
    PlayerAt(0)->Leader->DebateFocus = PlayerAt(0);
    TScriptedRandomScope random;
    random.Script().wholes = {0, 9999, 0, 0, 0, 9999};
    RealRun(*PlayerAt(0));

    ExpectRoundTrip([this](TSaveWriter& writer) { debate.Save(writer); },
                    [](TSaveReader& reader, TSaveWriter& writer) {
                        TDebate loaded;
                        loaded.Load(reader);
                        ASSERT_EQ(loaded.Participants.size(), 1u);
                        EXPECT_EQ(loaded.Participants[0]->Score, 0);
                        loaded.Save(writer);
                    });
    EXPECT_EQ(debate.Participants[0]->FocusEffects,
              QStringList{PlayerAt(0)->Leader->Id + QStringLiteral("=1")});
}

} // namespace
