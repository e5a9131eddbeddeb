#include "Party.h"

#include "Borrowed_store.h"
#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Endorser.h"
#include "Format_settings.h"
#include "Party_world.h"
#include "People.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Scripted_draws.h"
#include "Scripted_messages.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

// A party P whose candidates the campaign's parties file knows, with their general-election strengths.
class NomineeTest : public ::testing::Test {
protected:
    TPartyWorld world;
    TCampaignTx campaign;
    TScriptedMessages messages;

    void SetUp() override {
        world.engine.CampaignStore = BorrowStore(campaign);
        world.engine.ScenarioTexts.CurrencySymbol = QStringLiteral("$");
        UseParties("<leader id=\"A\"><attributes>"
                   "<strategic_general_10 value=\"5\"/><command_general_10 value=\"4\"/>"
                   "<ads_general_10 value=\"6\"/><spin_general_10 value=\"6\"/>"
                   "<fundraising_general_10 value=\"2\"/><research_general_10 value=\"2\"/>"
                   "<polling_general_10 value=\"2\"/><ground_general_10 value=\"7\"/>"
                   "</attributes></leader>"
                   "<leader id=\"B\"><attributes/></leader><leader id=\"C\"><attributes/></leader>");
    }

    void UseParties(const char* leaders) {
        const std::string text =
            std::string("<parties><party id=\"P\"><leaders>") + leaders + "</leaders></party></parties>";
        ASSERT_EQ(campaign.NewDocument(TCampaignFile::Parties).Parse(text.c_str()), tinyxml2::XML_SUCCESS);
    }

    TLeader* Candidate(const char* id, int playerType) { return Candidate(world, id, playerType); }
    TLeader* Candidate(TPartyWorld& in, const char* id, int playerType) {
        in.engine.CampaignStore = BorrowStore(campaign);
        in.engine.ScenarioTexts.CurrencySymbol = QStringLiteral("$");
        TLeader* leader = in.AddCandidate(QString::fromLatin1(id), playerType);
        leader->PlayerType = playerType;
        leader->Relations = std::make_unique<TRelations>(leader);
        SetAll(*leader, 3);
        return leader;
    }

    static void SetAll(TLeader& leader, double value) {
        for (double TLeader::*strength :
             {&TLeader::CommandStrength, &TLeader::StrategicStrength, &TLeader::AdsStrength,
              &TLeader::SpinStrength, &TLeader::FundraisingStrength, &TLeader::ResearchStrength,
              &TLeader::PollingStrength, &TLeader::GroundStrength})
            leader.*strength = value;
    }
};

const QString NominatedNote = QStringLiteral("Because you have officially been nominated by your party, "
                                             "your campaign attributes have been upgraded. ");

// ---- The lift of the nominee's campaign strengths ----

TEST_F(NomineeTest, UpgradeRaisesOnlyStrengthsBelowTheGeneralValuesAndListsThemStrategicFirst) {
    TLeader* a = Candidate("A", 1);
    TLeader* b = Candidate("B", 1);
    a->CommandStrength = 2;
    a->StrategicStrength = 3;
    a->AdsStrength = 4;
    a->SpinStrength = 6;        // equal: left
    a->FundraisingStrength = 9; // above: never lowered
    a->ResearchStrength = 2;
    a->PollingStrength = 2;
    a->GroundStrength = 4;
    world.party->UpgradeNominee(a);
    EXPECT_EQ(a->StrategicStrength, 5);
    EXPECT_EQ(a->CommandStrength, 4);
    EXPECT_EQ(a->AdsStrength, 6);
    EXPECT_EQ(a->SpinStrength, 6);
    EXPECT_EQ(a->FundraisingStrength, 9);
    EXPECT_EQ(a->GroundStrength, 7);
    ASSERT_EQ(a->Player->Notes.size(), 1);
    EXPECT_EQ(a->Player->Notes[0],
              NominatedNote + QStringLiteral("Strategic 3 -> 5, Command 2 -> 4, Ads 4 -> 6, Ground 4 -> 7."));
    EXPECT_EQ(a->Player->NoteCategories, QList<std::optional<int>>{5});
    EXPECT_TRUE(b->Player->Notes.isEmpty()) << "the note is the nominee's player's alone";

    world.party->UpgradeNominee(a);
    EXPECT_EQ(a->Player->Notes.size(), 1) << "a second lift raises nothing and adds no note";
}

TEST_F(NomineeTest, UpgradeNoteCases) {
    struct Case {
        const char* name;
        double strategic, ground, spin;
        const char* note; // empty: no note
    };
    const Case cases[] = {
        {"nothing rises", 5, 7, 6, ""},
        {"only Ground, no separator before it", 5, 4, 6, "Ground 4 -> 7."},
        {"a fractional old value", 5, 7, 4.5, "Spin 4,5 -> 6."},
    };
    TScopedDecimalSeparator comma(QChar(','));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        fresh.engine.CampaignStore = BorrowStore(campaign);
        TLeader* a = fresh.AddCandidate(QStringLiteral("A"));
        SetAll(*a, 10);
        a->StrategicStrength = c.strategic;
        a->GroundStrength = c.ground;
        a->SpinStrength = c.spin;
        fresh.party->UpgradeNominee(a);
        if (*c.note == 0) {
            EXPECT_TRUE(a->Player->Notes.isEmpty());
            continue;
        }
        EXPECT_EQ(a->Player->Notes, QStringList{NominatedNote + QString::fromLatin1(c.note)});
    }
}

TEST_F(NomineeTest, UpgradeReadsTheOlderFormOrDefaultsAndLeavesAnUnknownCandidateAlone) {
    UseParties("<leader id=\"A\"><attributes><strategic_strength general=\"4\"/></attributes></leader>"
               "<leader id=\"B\"/>");
    TLeader* a = Candidate("A", 1);
    TLeader* b = Candidate("B", 1);
    TLeader* stranger = Candidate("X", 1);
    SetAll(*a, 5);
    a->StrategicStrength = 6;
    world.party->UpgradeNominee(a);
    EXPECT_EQ(a->StrategicStrength, 7) << "the five-point 4 is 7";
    EXPECT_EQ(a->Player->Notes, QStringList{NominatedNote + QStringLiteral("Strategic 6 -> 7.")})
        << "a missing value reads 5";
    world.party->UpgradeNominee(b);
    world.party->UpgradeNominee(stranger);
    EXPECT_EQ(b->StrategicStrength, 3) << "a candidate without attributes keeps his strengths";
    EXPECT_EQ(stranger->StrategicStrength, 3);
    EXPECT_TRUE(b->Player->Notes.isEmpty());
    EXPECT_TRUE(stranger->Player->Notes.isEmpty());
}

TEST_F(NomineeTest, SharedStepReadsEveryValueBeforeAnyChangeAndKeepsWhatTheRuleGives) {
    TLeader* a = Candidate("A", 1);
    SetAll(*a, 3);
    std::vector<std::pair<double, double>> seen;
    const QString changes = world.party->RaiseToGeneralStrengths(*a, [&](double current, double general) {
        seen.emplace_back(current, general);
        return general > current + 1 ? std::optional<double>(static_cast<int>((general + current) / 2))
                                     : std::nullopt;
    });
    EXPECT_EQ(changes, QStringLiteral("Strategic 3 -> 4, Ads 3 -> 4, Spin 3 -> 4, Ground 3 -> 5"));
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], std::make_pair(3.0, 5.0)) << "Strategic first";
    EXPECT_EQ(seen[1], std::make_pair(3.0, 4.0)) << "then Command";
}

// ---- The nomination ----

TEST_F(NomineeTest, SoleComputerCandidateIsNominatedWithoutQuestionsAndLifted) {
    TLeader* a = Candidate("A", 1);
    auto own = std::make_unique<TEndorser>(&world.engine);
    own->Id = QStringLiteral("A");
    TEndorser* endorser = world.engine.Endorsers.Add(std::move(own));
    world.party->MakeNominee(a, true);
    EXPECT_TRUE(a->Nominee);
    EXPECT_TRUE(a->NominationSecured);
    EXPECT_FALSE(a->Player->Eliminated);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(a->Relations->PipBalance(), 10)
        << "a computer nominee's points, command 3 read before the lift";
    EXPECT_EQ(a->CommandStrength, 4);
    EXPECT_EQ(a->Player->Notes.size(), 1);
    EXPECT_EQ(endorser->Status, TEndorser::Endorsed) << "his own endorser record backs him";
    EXPECT_EQ(endorser->EndorsedPlayer, a->Player);
}

TEST_F(NomineeTest, HumanRivalsLeaveUnderTheComputerAndOneQuestionOffersTheNominee) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        TPartyWorld fresh;
        TLeader* b = Candidate(fresh, "B", 0);
        TLeader* a = Candidate(fresh, "A", 1);
        TLeader* c = Candidate(fresh, "C", 0);
        b->Player->LeaderSwitches = 4;
        c->Player->LeaderSwitches = 1;
        a->Player->LeaderSwitches = 7;
        messages.shown.clear();
        messages.answers = {yes};
        fresh.party->MakeNominee(a, true);
        for (const TLeader* rival : {b, c}) {
            EXPECT_TRUE(rival->Player->Eliminated);
            EXPECT_TRUE(rival->Player->PlayerType.IsComputer());
            EXPECT_EQ(rival->PlayerType, 0) << "the rival's own record is left";
        }
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].text,
                  QStringLiteral("Your candidate has been removed from the game. Would you like to continue "
                                 "playing as A Doe? (If you win, there is a highscore penalty of 25.)"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Message"));
        EXPECT_EQ(a->Player->SwitchToHuman, yes);
        EXPECT_EQ(a->Player->LeaderSwitches, yes ? 2 : 7) << "the last human rival's count, plus 1";
        EXPECT_TRUE(a->Player->PlayerType.IsComputer()) << "the switch waits for the hand-over";
        EXPECT_EQ(messages.Saw(QStringLiteral("Thanks for playing!")), !yes);
        EXPECT_FALSE(messages.Saw(QStringLiteral("block grant"))) << "no human nominee's benefits yet";
        EXPECT_EQ(a->Relations->PipBalance(), 10) << "the computer nominee's points";
        EXPECT_TRUE(messages.answers.empty());
    }
}

TEST_F(NomineeTest, HumanNomineeGetsTheBenefitsAndNoQuestionAboutGoingOn) {
    TLeader* a = Candidate("A", 0);
    TLeader* b = Candidate("B", 0);
    world.party->BlockGrant = 0;
    world.party->Funds = 0;
    world.party->MakeNominee(a, true);
    EXPECT_TRUE(b->Player->Eliminated);
    EXPECT_TRUE(b->Player->PlayerType.IsComputer());
    ASSERT_EQ(messages.shown.size(), 1u) << "only the funds message";
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("You can fundraise an unlimited amount."));
    EXPECT_EQ(a->Relations->PipBalance(), 10);
}

TEST_F(NomineeTest, NominationPointsFollowTheCommandStrength) {
    const std::pair<double, int> cases[] = {{5, 15}, {4, 12}, {0, 2}, {10, 27}, {5.5, 16}};
    for (const auto& [command, pips] : cases) {
        SCOPED_TRACE(command);
        TLeader leader;
        leader.Relations = std::make_unique<TRelations>(&leader);
        leader.CommandStrength = command;
        world.engine.Nomination.AwardNominationPips(&leader);
        EXPECT_EQ(leader.Relations->PipBalance(), pips);
    }
}

TEST_F(NomineeTest, RunningMatePromptDependsOnConventionStatusAndTheGamesRunningMates) {
    struct Case {
        const char* name;
        bool enabled, withoutConvention, official, hasMate, expected;
    };
    const Case cases[] = {
        {"after a convention, whatever the status", true, false, false, false, true},
        {"at the start, official", true, true, true, false, true},
        {"at the start, not official", true, true, false, false, false},
        {"no running mates in the game", false, false, true, false, false},
        {"a running mate already", true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        fresh.engine.CampaignStore = BorrowStore(campaign);
        fresh.engine.ViceLeadersEnabled = c.enabled;
        TLeader* a = fresh.AddCandidate(QStringLiteral("A"), 0);
        a->PlayerType = 0;
        a->Status.Value = c.official ? TLeader::TStatus::Official : TLeader::TStatus::Undecided;
        if (c.hasMate)
            a->Player->RunningMate = std::make_unique<ViceLeader>();
        fresh.party->MakeNominee(a, c.withoutConvention);
        EXPECT_EQ(a->Player->CanPickRunningMate, c.expected);
    }
}

TEST_F(NomineeTest, ConventionFollowUpsAddRivalsAsRunningMatesAndAnnounceTheWinner) {
    world.engine.ViceLeadersEnabled = true;
    TIssue* leadership = world.engine.Issues.Items.emplace_back(MakeIssue("leadership", 1.0)).get();
    TLeader* a = Candidate("A", 0);
    TLeader* b = Candidate("B", 1);
    a->Name.LastName = QStringLiteral("Ames");
    world.party->BlockGrant = 0;
    world.party->MakeNominee(a, false);
    ASSERT_EQ(world.party->GetViceLeaderCount(), 1);
    EXPECT_EQ(world.party->GetViceLeader(0)->Id, QStringLiteral("B"));
    const QString headline = QStringLiteral("Ames Wins P Alliance Convention!");
    // The day's story is the nominee's, on leadership, as large as his Spin on the five-point scale.
    ASSERT_NE(world.engine.News.Current(), nullptr);
    ASSERT_EQ(world.engine.News.Current()->Stories.size(), 1u);
    const TNewsStory& story = *world.engine.News.Current()->Stories[0];
    EXPECT_EQ(story.Headline, headline);
    EXPECT_EQ(story.Player, a->Player);
    EXPECT_EQ(story.Issue, leadership);
    EXPECT_EQ(story.Extent, 2) << "Spin 3";
    EXPECT_EQ(story.Slant, 2);
    EXPECT_EQ(story.Kind, 0);
    EXPECT_TRUE(b->Player->Notes.contains(headline)) << "every player is told";
    EXPECT_EQ(a->Player->Notes.first(), headline);
    EXPECT_EQ(a->Player->NoteCategories.first(), 10);

    TPartyWorld atStart;
    atStart.engine.ViceLeadersEnabled = true;
    TLeader* c = atStart.AddCandidate(QStringLiteral("C"));
    atStart.AddCandidate(QStringLiteral("D"));
    atStart.party->MakeNominee(c, true);
    EXPECT_EQ(atStart.party->GetViceLeaderCount(), 0) << "no convention, no follow-ups";
    EXPECT_TRUE(c->Player->Notes.isEmpty());
}

TEST_F(NomineeTest, ComputerNomineeDrawsARunningMateTheCampaignListsAndPaysWhatHisPointsAllow) {
    UseParties("<leader id=\"A\"><attributes/><viceleaders><viceleader id=\"V1\"/><viceleader id=\"V2\"/>"
               "</viceleaders></leader>");
    TLeader* a = Candidate("A", 1);
    TLeader* human = world.AddCandidate(QStringLiteral("H"), 0, world.AddParty(QStringLiteral("Q")));
    human->Player->Eliminated = true; // out-of-race players hear it too
    a->Name.LastName = QStringLiteral("Ames");
    for (const char* id : {"V1", "V2"}) {
        auto mate = std::make_unique<ViceLeader>();
        mate->Id = QString::fromLatin1(id);
        mate->Name.LastName = QStringLiteral("Mate") + mate->Id;
        mate->PoliticalPointsCost = 100;
        world.party->AddViceLeader(mate);
    }
    // A nominee who may not raise money weighs the block grant without a draw: the pick is the one draw.
    a->Funds.CanFundraise = false;
    TRandomSourceOverride draws(std::make_unique<TScriptedDraws>(std::deque<int>{1}));
    world.party->MakeNominee(a, true);
    ASSERT_NE(a->Player->RunningMate, nullptr);
    EXPECT_EQ(a->Player->RunningMate->Id, QStringLiteral("V2"));
    EXPECT_EQ(a->Player->RunningMate->Player, a->Player);
    EXPECT_NE(a->Player->RunningMate->Activities, nullptr);
    EXPECT_TRUE(a->Player->RunningMateChosen);
    EXPECT_EQ(world.party->GetViceLeaderCount(), 1) << "taken out of the party's list";
    EXPECT_EQ(a->Relations->PipBalance(), 0) << "10 points cannot pay 100; the whole balance is paid";
    const QString headline = QStringLiteral("Ames Chooses MateV2 As Vice-Presidential Candidate!");
    EXPECT_EQ(human->Player->Messages.Lines, QStringList{headline});
    // Tomorrow's story, the nominee's on leadership, a point smaller than his Spin on the five-point scale.
    EXPECT_EQ(world.engine.News.Current(), nullptr) << "nothing on today's news";
    ASSERT_EQ(world.engine.News.Pending->Stories.size(), 1u);
    const TNewsStory& story = *world.engine.News.Pending->Stories[0];
    EXPECT_EQ(story.Headline, headline);
    EXPECT_EQ(story.Player, a->Player);
    EXPECT_EQ(story.Issue, nullptr) << "the campaign has no leadership issue";
    EXPECT_EQ(story.Extent, 1) << "Spin 3";
    EXPECT_EQ(story.Slant, 1);
}

// Voter groups in every riding, two each, so that a warming shows as one draw a group.
void AddVoters(TPartyWorld& in) {
    for (TPU* riding : in.ridings) {
        riding->Description.EligibleVoters = 100;
        riding->People.Build(riding, in.engine.Players.List, 2);
    }
}

TEST_F(NomineeTest, PercentageBonusesWarmTheVotersWithinTheirUnitTwiceTheBonusTimes) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> bonuses; // unit (-1 none, 0..1 region, 2..5 riding), bonus
        std::uint64_t draws;                      // a warming draws once for each voter group it reaches
    };
    const Case cases[] = {
        {"a region: four warmings of its four groups", {{0, 2}}, 4 * 4},
        {"a riding: two warmings of its two groups", {{3, 1}}, 2 * 2},
        {"nothing for 0 or less", {{3, 0}, {4, -2}}, 0},
        {"no unit", {{-1, 3}}, 0},
        {"every entry in turn", {{0, 1}, {5, 2}}, 2 * 4 + 4 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        TLeader* a = Candidate(fresh, "A", 1);
        AddVoters(fresh);
        for (const auto& [where, bonus] : c.bonuses) {
            TPU* unit = where < 0 ? nullptr : where < 2 ? fresh.regions[where] : fresh.ridings[where - 2];
            a->AddPercentageBonus(bonus, unit);
        }
        const std::uint64_t drawn = RandomDrawCount();
        fresh.engine.Nomination.ApplyLeaderPercentageBonuses(a->Player);
        EXPECT_EQ(RandomDrawCount() - drawn, c.draws);
    }
}

// Whoever plays the nominee, his used speeches come back and his bonuses apply once; a computer nominee's
// running mate's bonuses apply for him too.
TEST_F(NomineeTest, ANomineesSpeechesComeBackAndHisBonusesApplyOnce) {
    UseParties("<leader id=\"A\"><attributes/><viceleaders><viceleader id=\"V1\"/></viceleaders></leader>");
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type == 0 ? "human" : "computer");
        TPartyWorld fresh;
        fresh.engine.ViceLeadersEnabled = true;
        TLeader* a = Candidate(fresh, "A", type);
        fresh.party->BlockGrant = 0;
        AddVoters(fresh);
        a->AddPercentageBonus(1, fresh.ridings[0]);
        auto mate = std::make_unique<ViceLeader>();
        mate->Id = QStringLiteral("V1");
        mate->AddRegionalBonus(2, fresh.ridings[1]);
        fresh.party->AddViceLeader(mate);
        a->Player->PolicySpeeches.Available.Add(0, fresh.engine.Issues.GetIssue(0));
        messages.shown.clear();
        const std::uint64_t drawn = RandomDrawCount();
        fresh.party->MakeNominee(a, true);
        EXPECT_TRUE(a->Player->PolicySpeeches.IsAvailable(QStringLiteral("TAXES")));
        if (type == 0) {
            EXPECT_EQ(RandomDrawCount() - drawn, 2u * 2u) << "his own bonus only";
            EXPECT_EQ(a->Player->RunningMate, nullptr);
            continue;
        }
        ASSERT_NE(a->Player->RunningMate, nullptr);
        EXPECT_EQ(RandomDrawCount() - drawn, 1u + 1u + 4u * 2u + 2u * 2u)
            << "the block-grant estimate, the pick, the mate's bonus, his own";
    }
}

// Without a running mate to take, a computer nominee goes on without one and the log tells why; a draw is
// taken only from a list that is not empty.
TEST_F(NomineeTest, AComputerNomineeWithoutAMateToTakeGoesOnWithoutAndTheLogSaysSo) {
    struct TCase {
        const char* name;
        const char* leader;
        std::uint64_t picks;
        const char* logged;
    };
    const TCase cases[] = {
        {"no list", "<leader id=\"A\"><attributes/></leader>", 0,
         "Ames takes no running mate: the campaign lists none for him."},
        {"the drawn mate has left the pool",
         "<leader id=\"A\"><attributes/><viceleaders><viceleader id=\"V1\"/></viceleaders></leader>", 1,
         "Ames takes no running mate: V1 is no longer available."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseParties(c.leader);
        TPartyWorld fresh;
        TLeader* a = Candidate(fresh, "A", 1);
        a->Name.LastName = QStringLiteral("Ames");
        a->Funds.CanFundraise = false; // no draw for the block grant's estimate
        messages.logged.clear();
        const std::uint64_t drawn = RandomDrawCount();
        fresh.party->MakeNominee(a, true);
        EXPECT_EQ(a->Player->RunningMate, nullptr);
        EXPECT_EQ(RandomDrawCount() - drawn, c.picks);
        EXPECT_TRUE(messages.logged.contains(QString::fromLatin1(c.logged)))
            << messages.logged.join('|').toStdString();
    }
}

// The grant is settled when the candidate becomes the nominee: a human answers the question, a computer
// weighs the grant against his prospects (no day left here: his funds and the party's, 2,500). A second
// settlement, as a reloaded game would make, pays nothing more.
TEST_F(NomineeTest, TheNomineesBlockGrantIsSettledOnceAskedOfAHumanAndWeighedByAComputer) {
    struct TCase {
        const char* name;
        int playerType;
        double grant;
        std::deque<bool> answers;
        double after;
        bool mayFundraise;
    };
    const TCase cases[] = {
        {"human accepts", 0, 10000, {true}, 10000, false},
        {"human declines", 0, 10000, {false}, 2500, true},
        {"human, no grant", 0, 0, {}, 2500, true},
        {"computer takes a grant above his prospects", 1, 2501, {}, 2501, false},
        {"computer keeps raising money", 1, 2500, {}, 2500, true},
        {"computer, no grant", 1, 0, {}, 2500, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        TLeader* a = Candidate(fresh, "A", c.playerType);
        a->Funds.Funds = 500;
        fresh.party->Funds = 2000;
        fresh.party->BlockGrant = c.grant;
        messages.shown.clear();
        messages.answers = c.answers;
        fresh.party->MakeNominee(a, false);
        EXPECT_TRUE(messages.answers.empty());
        EXPECT_DOUBLE_EQ(a->Funds.Funds, c.after);
        EXPECT_EQ(a->Funds.CanFundraise, c.mayFundraise);
        EXPECT_TRUE(a->Funds.BlockGrantSettled);
        EXPECT_FALSE(a->Funds.BlockGrantAccepted && c.playerType == 1) << "only a human's acceptance scores";
        EXPECT_EQ(messages.Saw(QStringLiteral("block grant")), c.playerType == 0 && c.grant != 0);

        const auto shown = messages.shown.size();
        fresh.party->MakeNominee(a, false);
        EXPECT_EQ(messages.shown.size(), shown) << "nothing asked or told again";
        EXPECT_DOUBLE_EQ(a->Funds.Funds, c.after);
    }
}

TEST_F(NomineeTest, BlockGrantOfferTextsAndFunds) {
    struct Case {
        const char* name;
        double funds, partyFunds, grant;
        int bonus;
        bool accept;
        const char* question; // empty: none asked
        const char* message;
        double after;
    };
    const Case cases[] = {
        {"accepted with a bonus", 500, 2000, 10000, 20, true,
         "Ames, do you want to accept the federal block grant ($10,000)? If you accept, you will not be able "
         "to "
         "fundraise additional amounts and will not be able to spend any of your remaining funds from the "
         "primaries. You also receive a highscore bonus of +20. If you don't accept, you can continue to use "
         "the funds you currently have ($500) and receive party funds ($2,000). You can also fundraise an "
         "unlimited amount.",
         "Your funds have been set to $10,000.", 10000},
        {"declined with a penalty, no money", 0, 0, 10000, -5, false,
         "Ames, do you want to accept the federal block grant ($10,000)? If you accept, you will not be able "
         "to "
         "fundraise additional amounts. You also receive a highscore penalty of -5.",
         "You have declined federal public funding. You can fundraise an unlimited amount in the general "
         "election.",
         0},
        {"declined with party funds only", 0, 2000, 10000, 0, false,
         "Ames, do you want to accept the federal block grant ($10,000)? If you accept, you will not be able "
         "to "
         "fundraise additional amounts. If you don't accept, you receive party funds ($2,000). You can also "
         "fundraise an unlimited amount.",
         "You have declined federal public funding. You can fundraise an unlimited amount in the general "
         "election. You also receive party funds ($2,000).",
         2000},
        {"declined with funds left", 500, 0, 10000, 0, false, nullptr,
         "You have declined federal public funding. You can fundraise an unlimited amount in the general "
         "election, and can carry over any of your remaining funds from the primaries.",
         500},
        {"no grant, party funds", 500, 2000, 0, 0, false, "",
         "The P Alliance Party has $2,000 to begin with. You can also fundraise an unlimited amount.", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        fresh.engine.ScenarioTexts.CurrencySymbol = QStringLiteral("$");
        TLeader* a = fresh.AddCandidate(QStringLiteral("A"), 0);
        a->Name.LastName = QStringLiteral("Ames");
        a->Funds.Funds = c.funds;
        fresh.party->Funds = c.partyFunds;
        fresh.party->BlockGrant = c.grant;
        fresh.party->BlockGrantHighscoreBonus = c.bonus;
        messages.shown.clear();
        const bool asked = !(c.question && *c.question == 0);
        if (asked)
            messages.answers = {c.accept};
        EXPECT_EQ(fresh.engine.Nomination.OfferBlockGrant(a->Player), c.accept);
        ASSERT_EQ(messages.shown.size(), asked ? 2u : 1u);
        if (asked && c.question) {
            EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.question));
            EXPECT_EQ(messages.shown[0].title, QStringLiteral("Accept Block Grant?"));
        }
        EXPECT_EQ(messages.shown.back().text, QString::fromLatin1(c.message));
        EXPECT_EQ(a->Funds.Funds, c.after);
        EXPECT_EQ(a->Funds.CanFundraise, !c.accept);
        EXPECT_EQ(a->Funds.BlockGrantAccepted, c.accept);
    }
}

TEST_F(NomineeTest, NomineesPrimaryCampaignIsCarriedIntoThePartysGeneralLine) {
    TLeader* a = Candidate("A", 1);
    TPU* riding = world.ridings[0];
    TElection* primary = world.AddPrimary(riding, 10);
    auto general = std::make_unique<TElection>(riding, ElectionType::General);
    TElection* generalElection = riding->AddElection(std::move(general));
    TCampaignRegional* source = primary->Campaigns.GetCampaign(
        primary->Campaigns.AddCampaign(world.party, QStringLiteral("A"), true, {}));
    source->OrgStrengthLevel = 3;
    source->OrgStrengthProgress = 40;
    source->FootsoldiersLevel = 1;
    source->FundraisingYield = 60;
    source->Targeted = true;
    source->PollingOn = true;
    source->ComputerFocus = true;
    TCampaignRegional* target = generalElection->Campaigns.GetCampaign(
        generalElection->Campaigns.AddCampaign(world.party, QString(), true, {}));
    target->OrgStrengthLevel = 1;
    target->FootsoldiersLevel = 2;
    target->FootsoldiersProgress = 7;

    world.engine.Nomination.CarryBallotLinesToGeneral(a);
    EXPECT_EQ(target->Id, QStringLiteral("A"));
    EXPECT_EQ(target->OrgStrengthLevel, 3);
    EXPECT_EQ(target->OrgStrengthProgress, 40);
    EXPECT_EQ(target->FootsoldiersLevel, 2) << "a lower level is not taken";
    EXPECT_EQ(target->FootsoldiersProgress, 7);
    EXPECT_EQ(target->FundraisingYield, 100) << "the greater potential is kept";
    EXPECT_TRUE(target->Targeted);
    EXPECT_TRUE(target->PollingOn);
    EXPECT_TRUE(target->ComputerFocus);
    EXPECT_TRUE(target->OnBallot);
}

} // namespace

namespace {

TEST(NomineeAtGameCreation, NoWindowIsNeededTheHeadlessServiceAnswersTheQuestion) {
    THeadlessMessageService headless;
    TMessageServiceScope scope(headless);
    TPartyWorld world;
    TCampaignTx campaign;
    ASSERT_EQ(campaign.NewDocument(TCampaignFile::Parties)
                  .Parse("<parties><party id=\"P\"><nominee_selection value=\"none\"/><leaders>"
                         "<leader id=\"A\"/><leader id=\"B\"/></leaders></party></parties>"),
              tinyxml2::XML_SUCCESS);
    world.engine.CampaignStore = BorrowStore(campaign);
    TLeader* a = world.AddCandidate(QStringLiteral("A"), 1);
    TLeader* b = world.AddCandidate(QStringLiteral("B"), 0);
    world.engine.Parties.ApplyNoNomination();
    EXPECT_TRUE(a->Nominee);
    EXPECT_TRUE(b->Player->Eliminated);
    EXPECT_FALSE(a->Player->SwitchToHuman) << "the headless policy says No";
    ASSERT_EQ(headless.shown.size(), 2u);
    EXPECT_FALSE(headless.shown[0].okOnly);
    EXPECT_EQ(headless.shown[1].paragraphs.join(QString()), QStringLiteral("Thanks for playing!"));
}

} // namespace
