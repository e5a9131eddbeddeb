// Election night without a window: the count, the call, a government with its partners, the talks, a
// minority government or another election, and the terms of the new government.

#include "../dealings/Dealings_fixture.h"
#include "../units/Vote_world.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

using TNight = TGameEngine::TElectionNight;
using K = TNight::TOutcomeKind;

// Four parties, Blue, Red, Green and Orange, each with one candidate (Al Ason, Al Bson, Al Cson, Al Dson) run
// by a computer player; a nation of two regions whose ridings each give all their seats to one candidate.
class TNightWorld : public TDealingsFixture {
public:
    TScriptedMessages shown;
    TScriptedRandomScope random;
    TPU* root = nullptr;
    TNight& night = engine.ElectionNight;

    TNightWorld() {
        const char* names[][3] = {
            {"P", "A", "Blue"}, {"Q", "B", "Red"}, {"R", "C", "Green"}, {"S", "D", "Orange"}};
        for (const auto& [partyId, leaderId, name] : names) {
            TParty* party = AddParty(partyId, {leaderId});
            party->Name = QString::fromLatin1(name);
            party->NounName = party->Name + QStringLiteral("s");
        }
        for (TLeader* leader : leaders) {
            leader->Name.FirstName = QStringLiteral("Al");
            leader->CommandStrength = 4;
            leader->Player->PlayerType.Set(1);
        }
        MakePlayerRelations(engine);
        // Nobody likes anybody: no offer of the talks has a chance unless a test says otherwise.
        for (std::size_t a = 0; a < leaders.size(); ++a)
            for (std::size_t b = 0; b < leaders.size(); ++b)
                if (a != b)
                    leaders[a]->Relations->SetRelation(leaders[b]->Player, 1);
        engine.ScenarioTexts.LeaderPosition = QStringLiteral("Premier");
        engine.ScenarioTexts.LeaderInstitution = QStringLiteral("the Assembly");
        engine.ScenarioTexts.LeaderAppointedBy = QStringLiteral("Crown");
        engine.Elections.AllowMinorityWithoutWorkableMajority = true;
        engine.Elections.GeneralElectionStarted = true;
    }

    // Each candidate's seats, won in ridings of his own: A and B in the North, C and D in the South. Votes
    // are whole votes, 100 to a point.
    void Elect(std::initializer_list<std::int64_t> seats, int method = SeatMethod::Fpp) {
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("Nation"), nullptr);
        root = engine.RootUnit.get();
        root->Kind.Value = 1;
        TVoteWorld::AddElection(*root)->Seats.Method = method;
        TPU* regions[] = {AddUnit(QStringLiteral("North"), 1, root),
                          AddUnit(QStringLiteral("South"), 1, root)};
        int i = 0;
        for (const std::int64_t count : seats) {
            TPU* riding = AddUnit(QStringLiteral("Riding ") + QString::number(i), 0, regions[i / 2]);
            TElection* election = TVoteWorld::AddElection(*riding);
            election->Seats.TotalSeats = count;
            election->Seats.Method = method;
            TVoteWorld::SetVotes(election->Seats.Perc,
                                 {{leaders[static_cast<std::size_t>(i)], 60},
                                  {leaders[static_cast<std::size_t>((i + 1) % 4)], 30}});
            ++i;
        }
    }
    TPU* AddUnit(const QString& name, int kind, TPU* parent) {
        auto unit = std::make_unique<TPU>(&engine, name, parent);
        unit->Kind.Value = kind;
        return parent->AddChild(std::move(unit));
    }
    void Like(int a, int b) const {
        RelationsOf(a).SetRelation(Player(b), 100);
        RelationsOf(b).SetRelation(Player(a), 100);
    }
    int IndexOf(const TPlayer* player) const { return engine.Players.IndexOf(player); }
    std::vector<int> Indexes(const std::vector<TPlayer*>& players) const {
        std::vector<int> indexes;
        for (const TPlayer* player : players)
            indexes.push_back(IndexOf(player));
        return indexes;
    }
    int TurnMessages() const {
        int count = 0;
        for (const QString& text : shown.Texts())
            count += text.startsWith(QStringLiteral("It's ")) ? 1 : 0;
        return count;
    }
};

const QString NoMajority = QStringLiteral("No one has an absolute majority of seats!");
const QString TalksBegin = QStringLiteral(
    "There is no winner with a workable government! Therefore, negotiations will begin! Each player "
    "can make one offer per round. Rounds continue until someone makes a workable government, or "
    "there is no chance anyone will form one.");

QString Turn(const char* leader) {
    return QStringLiteral("It's Al ") + QString::fromLatin1(leader) + QStringLiteral("son's turn. ");
}

} // namespace

TEST(ElectionNightCount, RidingsGiveTheirSeatsToTheirWinnerSummedByRegionAndNation) {
    TNightWorld world;
    world.Elect({40, 15, 30, 15});
    world.night.CountResults();
    const TNight& night = world.night;
    EXPECT_EQ(night.UniversalTally.TotalSeats, 100);
    EXPECT_EQ(night.SeatsNeeded, 51);
    const std::int64_t national[] = {40, 15, 30, 15};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(night.NationalSeats(world.leaders[static_cast<std::size_t>(i)]), national[i]);
    EXPECT_EQ(night.FindPairValue(world.root->GetChild(0), world.leaders[0]), 40);
    EXPECT_EQ(night.FindPairValue(world.root->GetChild(1), world.leaders[0]), 0);
    EXPECT_EQ(night.FindPairValue(world.root->GetChild(1), world.leaders[2]), 30);
    EXPECT_EQ(night.FindPairValue(world.root->GetFundamental(1), world.leaders[1]), 15);
    EXPECT_EQ(night.UniversalTally.GetCandidateSeats(world.leaders[2]), 30);
    EXPECT_EQ(night.Pairs.size(), 4u * 7u) << "the nation, two regions and four ridings for each candidate";

    world.RelationsOf(2).SetCoalition(world.Player(3), true);
    world.RelationsOf(3).SetCoalition(world.Player(2), true);
    world.RelationsOf(1).SetCoalition(world.Player(0), true); // placed below A: never carries A
    world.night.RankBlocs();
    ASSERT_EQ(night.BlocRanking.Count(), 4);
    EXPECT_EQ(night.BlocRanking.DataAt(0), world.leaders[2]) << "Green carries its partner Orange";
    EXPECT_EQ(night.BlocRanking.KeyAt(0), 45);
    EXPECT_EQ(night.BlocRanking.DataAt(1), world.leaders[0]);
    EXPECT_EQ(night.BlocRanking.KeyAt(1), 40);
    EXPECT_EQ(night.BlocRanking.KeyAt(2), 15) << "a partner keeps its own seats";
}

TEST(ElectionNightCount, ThePopularVoteCountsWholeVotesAndNeedsAMajorityOfThem) {
    TNightWorld world;
    world.Elect({1, 1, 1, 1}, SeatMethod::DirectPopularVote);
    world.night.CountResults();
    EXPECT_TRUE(world.night.ByPopularVote);
    // Each candidate: 60 points in his riding, 30 in the one before, and the undecided 10 points of his own.
    for (TLeader* leader : world.leaders)
        EXPECT_EQ(world.night.NationalSeats(leader), 6000 + 3000 + 1000);
    EXPECT_EQ(world.night.SeatsNeeded, 4 * 10000 / 2 + 1);
}

// How the night ends, seat table by seat table.
struct TOutcomeCase {
    const char* name;
    std::vector<std::int64_t> seats;
    // Flags set before the night: {owner, other} coalition and confidence-and-supply.
    std::vector<std::pair<int, int>> coalitions;
    std::vector<std::pair<int, int>> supplies;
    bool allowMinority;
    K outcome;
    int winner; // -1: nobody
    std::vector<int> coalitionPartners;
    std::vector<int> supplyPartners;
    bool called;
    bool talks;
};

TEST(ElectionNightOutcome, EachSeatTableEndsTheNightItsOwnWay) {
    const TOutcomeCase cases[] = {
        {"a majority of its own", {55, 20, 15, 10}, {}, {}, true, K::Majority, 0, {}, {}, true, false},
        {"a majority of its own governs without its coalition and supply partners",
         {55, 20, 15, 10},
         {{0, 1}, {1, 0}},
         {{0, 2}},
         true,
         K::Majority,
         0,
         {},
         {},
         true,
         false},
        {"a coalition bloc is called",
         {40, 15, 30, 15},
         {{0, 1}, {1, 0}},
         {},
         true,
         K::Coalition,
         0,
         {1},
         {},
         true,
         false},
        {"a smaller party counting a larger one as partner",
         {40, 15, 30, 15},
         {{2, 0}},
         {},
         true,
         K::Coalition,
         2,
         {0},
         {},
         false,
         false},
        {"confidence and supply",
         {40, 15, 30, 15},
         {},
         {{0, 1}},
         true,
         K::ConfidenceAndSupply,
         0,
         {},
         {1},
         false,
         false},
        {"a minority government", {40, 15, 30, 15}, {}, {}, true, K::Minority, 0, {}, {}, false, true},
        {"a minority government governs without the coalition partner too small to help",
         {30, 15, 40, 15},
         {{0, 1}, {1, 0}},
         {},
         true,
         K::Minority,
         0,
         {},
         {},
         false,
         true},
        {"another election", {40, 15, 30, 15}, {}, {}, false, K::AnotherElection, -1, {}, {}, false, true},
        {"a partner without seats brings nothing",
         {50, 0, 30, 20},
         {},
         {{0, 1}},
         true,
         K::Minority,
         0,
         {},
         {},
         false,
         true},
    };
    for (const TOutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TNightWorld world;
        world.Elect({c.seats[0], c.seats[1], c.seats[2], c.seats[3]});
        for (const auto& [owner, other] : c.coalitions)
            world.RelationsOf(owner).SetCoalition(world.Player(other), true);
        for (const auto& [owner, other] : c.supplies)
            world.RelationsOf(owner).SetConfidenceAndSupply(world.Player(other), true);
        world.engine.Elections.AllowMinorityWithoutWorkableMajority = c.allowMinority;

        world.night.RunNight(TProduct(3));
        const TNight& night = world.night;
        EXPECT_TRUE(night.NightOver);
        EXPECT_EQ(night.Outcome, c.outcome);
        EXPECT_EQ(world.IndexOf(night.Winner), c.winner);
        EXPECT_EQ(night.CalledWinner != nullptr, c.called);
        EXPECT_EQ(world.Indexes(night.CoalitionPartners), c.coalitionPartners);
        EXPECT_EQ(world.Indexes(night.SupplyPartners), c.supplyPartners);
        EXPECT_EQ(world.shown.Saw(QStringLiteral("negotiations will begin")), c.talks);
        EXPECT_EQ(world.leaders[0]->NoWorkableMajority, c.outcome == K::Minority);
        EXPECT_TRUE(world.engine.Elections.Negotiating) << "the election is over";
    }
}

TEST(ElectionNightOutcome, AMajorityIsCalledAndTheNightRunsOnce) {
    TNightWorld world;
    world.Elect({55, 20, 15, 10});
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(world.shown.Texts(),
              (QStringList{"We are going to call the election ...", "ASON IS THE NEXT PREMIER!"}));
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(world.shown.Texts().size(), 2) << "a night that is over is not run again";
}

TEST(ElectionNightOutcome, AGovernmentWithPartnersIsAnnouncedWithItsTerms) {
    TNightWorld world;
    world.Elect({40, 15, 30, 15});
    world.RelationsOf(2).SetCoalition(world.Player(0), true);
    world.RelationsOf(2).SetConfidenceAndSupply(world.Player(3), true);
    world.RelationsOf(1).SetDeputyDeal(world.Player(2), true);
    world.RelationsOf(3).SetCabinetDeal(world.leaders[2], true);
    world.RelationsOf(0).SetIssueChangeDeal(world.leaders[2], true);
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(
        world.shown.Texts(),
        (QStringList{
            NoMajority,
            "The Crown must decide which party will lead the Assembly ...",
            "The Green party, with support from the Blue and Orange parties, prevails! The Crown selects Al "
            "Cson as the next Premier!",
            "Al Dson's Oranges support Al Cson's Green government in a Confidence and Supply agreement!",
            "Al Bson becomes Deputy Minister in the new government!",
            "Al Ason's Blues receive a major issue position change from Al Cson's Green government!",
            "Al Dson receives a Cabinet slot in Al Cson's Green government!",
        }));
    EXPECT_EQ(world.night.Outcome, K::Coalition);
    EXPECT_EQ(world.Indexes(world.night.CoalitionPartners), std::vector<int>{0});
    EXPECT_EQ(world.Indexes(world.night.SupplyPartners), std::vector<int>{3});
}

TEST(ElectionNightOutcome, FailedTalksAskTheLargestBlocForAMinorityGovernment) {
    TNightWorld world;
    world.Elect({30, 15, 40, 15});
    world.Player(2)->PlayerType.Set(0);
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(
        world.shown.Texts(),
        (QStringList{NoMajority, TalksBegin, Turn("A"), Turn("B"), Turn("C"), Turn("D"),
                     "Negotiations unable to find a workable majority to form government!",
                     "The Crown asks Al Cson of the Green party to form a minority government, as they have "
                     "the most seats! It is unclear how long the government will last ...",
                     "-10 to Al Cson's highscore due to no workable government."}));
    EXPECT_TRUE(world.leaders[2]->NoWorkableMajority);
    EXPECT_EQ(world.night.Winner, world.Player(2));
}

TEST(ElectionNightOutcome, TalksThatFailWithoutMinoritiesCallAnotherElection) {
    TNightWorld world;
    world.Elect({40, 15, 30, 15});
    world.engine.Elections.AllowMinorityWithoutWorkableMajority = false;
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(world.shown.Texts().back(), "Negotiations unable to find a leader for a workable government! "
                                          "Therefore, another election is called!");
    EXPECT_EQ(world.night.Winner, nullptr);
    EXPECT_FALSE(world.leaders[0]->NoWorkableMajority);
}

TEST(ElectionNightOutcome, ThePresidentialEditionCallsAnotherElectionWithoutTalks) {
    TNightWorld world;
    world.Elect({40, 15, 30, 15});
    world.night.RunNight(TProduct(0));
    EXPECT_EQ(world.shown.Texts(),
              (QStringList{NoMajority, "The Crown is unable to find a leader for a workable "
                                       "government! Therefore, another election is called!"}));
    EXPECT_EQ(world.night.Outcome, K::AnotherElection);
}

TEST(ElectionNightOutcome, ThePopularVoteGoesToTheLeaderOrEndsInATie) {
    const auto vote = [](TNightWorld& world, int riding, int first, int second) {
        TVoteWorld::SetVotes(world.root->GetFundamental(riding)->FindElection(nullptr)->Seats.Perc,
                             {{world.leaders[static_cast<std::size_t>(first)], 70},
                              {world.leaders[static_cast<std::size_t>(second)], 20}});
    };
    TNightWorld world;
    world.Elect({1, 1, 1, 1}, SeatMethod::DirectPopularVote);
    vote(world, 0, 0, 1); // A 11,000 votes, C and D 10,000, B 9,000
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(world.night.Winner, world.Player(0)) << "ahead, though short of a majority of the votes";
    EXPECT_EQ(world.night.CalledWinner, nullptr);
    EXPECT_EQ(world.night.Outcome, K::Majority);
    EXPECT_TRUE(world.shown.Texts().isEmpty());

    TNightWorld tied;
    tied.Elect({1, 1, 1, 1}, SeatMethod::DirectPopularVote);
    vote(tied, 0, 0, 1);
    vote(tied, 2, 2, 3); // A and C 11,000 each
    tied.night.RunNight(TProduct(3));
    EXPECT_EQ(tied.night.Winner, nullptr);
    ASSERT_EQ(tied.shown.Texts().size(), 1);
    const QString tie = tied.shown.Texts().front();
    EXPECT_TRUE(tie.startsWith("It is an absolute tie between ")) << tie.toStdString();
    EXPECT_TRUE(tie.contains("Ason") && tie.contains("Cson") &&
                tie.endsWith("! No one has won the election!"));
}

TEST(GovernmentTalks, ComputerPlayersAloneGetOneRoundWhateverItsOffers) {
    TNightWorld world;
    world.Elect({40, 15, 30, 15});
    // A and B like each other: their coalition offers to each other are made and refused.
    world.Like(0, 1);
    world.random.Script().wholes = {9999, 9999, 9999};
    world.night.RunNight(TProduct(3));
    EXPECT_LT(world.random.Script().wholes.size(), 3u) << "offers were made, and refused";
    EXPECT_EQ(world.night.TalkRounds, 1) << "no human made an offer, so the talks end after one round";
    EXPECT_EQ(world.TurnMessages(), 4);
    EXPECT_EQ(world.night.Outcome, K::Minority);
}

TEST(GovernmentTalks, AnAcceptedOfferEndsTheTalksWithAGovernment) {
    TNightWorld world;
    world.Elect({40, 15, 30, 15});
    world.Like(0, 2);
    world.random.Script().wholes = {0};
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(
        world.shown.Texts(),
        (QStringList{NoMajority, TalksBegin, Turn("A"), "Ason and Cson agree to Coalition!",
                     "Negotiations have produced a workable government!",
                     "The Crown must decide which party will lead the Assembly ...",
                     "The Blue party, with support from the Green party, prevails! The Crown selects Al Ason "
                     "as the next Premier!"}));
    EXPECT_EQ(world.night.Outcome, K::Coalition);
    EXPECT_EQ(world.Indexes(world.night.CoalitionPartners), std::vector<int>{2});
    EXPECT_EQ(world.night.TalkRounds, 1);
}

TEST(GovernmentTalks, AHumanOfferStartsAnotherRoundAndLeavingStopsTheTurnMessages) {
    TNightWorld world;
    world.Elect({40, 0, 30, 15});
    world.Player(3)->PlayerType.Set(0);
    std::vector<int> humanTurns;
    world.night.HumanTalksTurn = [&](TPlayer* player) {
        humanTurns.push_back(world.IndexOf(player));
        return humanTurns.size() == 1;
    };
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(humanTurns, (std::vector<int>{3, 3}));
    EXPECT_EQ(world.night.TalkRounds, 2);
    EXPECT_TRUE(world.engine.NoLongerNegotiating);
    const QStringList texts = world.shown.Texts();
    EXPECT_EQ(texts.mid(1, 7),
              (QStringList{TalksBegin, Turn("A"), Turn("C"), Turn("D"), Turn("A"), Turn("C"), Turn("D")}))
        << "B won no seats and gets no turn";
}

TEST(ElectionNightOutcome, TheCongressionalEditionNamesThePartyAndLeavesAHungChamberOpen) {
    TNightWorld called;
    called.engine.ScenarioTexts.LeaderInstitution = QStringLiteral("Höuse");
    called.Elect({55, 20, 15, 10});
    called.night.RunNight(TProduct(1));
    EXPECT_EQ(called.shown.Texts(),
              (QStringList{"We are going to call the election ...", "THE BLUE PARTY HAS WON THE HÖUSE!"}));

    TNightWorld hung;
    hung.Elect({40, 15, 30, 15});
    hung.RelationsOf(2).SetCoalition(hung.Player(0), true);
    hung.night.RunNight(TProduct(1));
    EXPECT_EQ(hung.shown.Texts(), QStringList{NoMajority}) << "no government is sought";
    EXPECT_EQ(hung.night.Winner, nullptr);
    EXPECT_EQ(hung.night.Outcome, K::Undecided);
}

TEST(ElectionNightOutcome, RankedBallotsAreCountedByInstantRunoffBeforeTheCall) {
    TNightWorld world;
    world.Elect({55, 20, 15, 10});
    world.root->FindElection(nullptr)->RankedChoice = true;
    world.night.RunNight(TProduct(3));
    EXPECT_EQ(world.shown.Texts(),
              (QStringList{"To announce the results, the mode will be set to Instant-Runoff.",
                           "We are going to call the election ...", "ASON IS THE NEXT PREMIER!"}));
    EXPECT_EQ(world.night.Outcome, K::Majority);
}
