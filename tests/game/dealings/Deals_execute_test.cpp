#include "Deals_world.h"
#include "Party.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"
#include "Vice_leader.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using K = TOffer::TTermKind;

// What one deal left behind: the boxes shown, the day's and the pending headlines, A's alert notes and what
// the human onlooker C finds at the start of his turn.
struct TTrace {
    QStringList boxes;
    QStringList stories;
    QStringList pending;
    QStringList notes;
    QStringList messages;
};

TTrace Carry(TDealsWorld& world, TOffer& offer) {
    TScriptedMessages shown;
    EXPECT_TRUE(world.engine.Offers.Execute(offer));
    EXPECT_EQ(offer.Status, 3);
    return {shown.Texts(), world.Headlines(), world.Headlines(true), world.Player(0)->Notes,
            world.Player(2)->Messages.Lines};
}

struct TTermCase {
    int kind;
    QStringList boxes;
    QStringList stories;
    QStringList pending;
    bool noted;
    std::function<void(const TDealsWorld&)> check;
};

const QString pact = QStringLiteral("Ason and Bson agree to Non-Aggression Pact!");
const QString coalition = QStringLiteral("Ason and Bson agree to Coalition!");

} // namespace

TEST(OfferExecution, EachTermKindDoesWhatItPromisesAndNothingElse) {
    const auto eliminated = [](const TDealsWorld& w, int index, const char* endorsed) {
        EXPECT_TRUE(w.Player(index)->Eliminated);
        EXPECT_FALSE(w.Player(1 - index)->Eliminated);
        EXPECT_EQ(w.Leader(index)->EndorsedLeaderId, QString::fromLatin1(endorsed));
        EXPECT_NE(w.Leader(index)->Party->FindViceLeaderById(w.Leader(index)->Id), nullptr)
            << "the candidate who leaves is offered as a running mate";
    };
    const auto ticket = [](const TDealsWorld& w, int head, int mate) {
        const ViceLeader* runningMate = w.Player(head)->RunningMate.get();
        ASSERT_NE(runningMate, nullptr);
        EXPECT_EQ(runningMate->Id, w.Leader(mate)->Id);
        EXPECT_EQ(runningMate->Player, w.Player(head));
        EXPECT_NE(runningMate->Activities, nullptr);
        EXPECT_TRUE(w.Player(head)->RunningMateChosen);
        EXPECT_TRUE(w.Player(mate)->Eliminated);
        EXPECT_EQ(w.Leader(mate)->EndorsedLeaderId, w.Leader(head)->Id);
        EXPECT_EQ(w.Leader(mate)->Party->FindViceLeaderById(w.Leader(mate)->Id), nullptr);
    };
    const TTermCase cases[] = {
        {K::NothingElse, {}, {}, {}, false, [](const TDealsWorld&) {}},
        {K::NonAggressionPact,
         {pact + " Lasts for 20 days."},
         {pact},
         {},
         true,
         [](const TDealsWorld& w) {
             EXPECT_EQ(w.RelationsOf(0).FindPact(w.Leader(1))->DaysLeft, 20);
             EXPECT_EQ(w.RelationsOf(1).FindPact(w.Leader(0))->DaysLeft, 20);
             EXPECT_EQ(w.LastStory()->Player, w.Player(0));
             EXPECT_EQ(w.LastStory()->Extent, 2) << "Command Strength 4 on the five-point scale";
             EXPECT_EQ(w.LastStory()->Slant, 0);
         }},
        {K::OfferEndorsement,
         {},
         {"Ason Endorses Bson, Withdraws from Race"},
         {},
         false,
         [&](const TDealsWorld& w) {
             eliminated(w, 0, "B");
             EXPECT_EQ(w.LastStory()->Player, w.Player(1));
             EXPECT_EQ(w.LastStory()->Slant, 1);
         }},
        {K::ReceiveEndorsement,
         {},
         {"Bson Endorses Ason, Withdraws from Race"},
         {},
         false,
         [&](const TDealsWorld& w) { eliminated(w, 1, "A"); }},
        {K::OfferSurrogate,
         {},
         {"Ason Endorses Bson, Withdraws from Race"},
         {},
         false,
         [&](const TDealsWorld& w) { eliminated(w, 0, "B"); }},
        {K::ReceiveSurrogate,
         {},
         {"Bson Endorses Ason, Withdraws from Race"},
         {},
         false,
         [&](const TDealsWorld& w) { eliminated(w, 1, "A"); }},
        {K::Coalition,
         {coalition, "Relations increase from 50 to 60."},
         {coalition},
         {},
         true,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(0).IsInCoalition(w.Player(1)));
             EXPECT_TRUE(w.RelationsOf(1).IsInCoalition(w.Player(0)));
             EXPECT_DOUBLE_EQ(w.RelationsOf(1).GetRelation(w.Player(0)), 60);
         }},
        {K::OfferVpSlot,
         {"Al Ason chooses Al Bson as Vice-Presidential nominee!"},
         {},
         {"Ason Chooses Bson As Vice-Presidential Candidate!"},
         false,
         [&](const TDealsWorld& w) { ticket(w, 0, 1); }},
        {K::ReceiveVpSlot,
         {},
         {},
         {"Bson Chooses Ason As Vice-Presidential Candidate!"},
         false,
         [&](const TDealsWorld& w) {
             ticket(w, 1, 0);
             EXPECT_FALSE(w.Player(1)->SwitchToHuman);
         }},
        {K::OfferDeputySlot,
         {"If Al Ason forms government, Al Bson will be Deputy Minister!"},
         {},
         {},
         false,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(1).HasDeputyDeal(w.Player(0)));
             EXPECT_FALSE(w.RelationsOf(0).HasDeputyDeal(w.Player(1)));
         }},
        {K::ReceiveDeputySlot,
         {"If Al Bson forms government, Al Ason will be Deputy Minister!"},
         {},
         {},
         false,
         [](const TDealsWorld& w) { EXPECT_TRUE(w.RelationsOf(0).HasDeputyDeal(w.Player(1))); }},
        {K::OfferCabinetSlot,
         {},
         {},
         {},
         false,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(1).HasCabinetDeal(w.Leader(0)));
             EXPECT_FALSE(w.RelationsOf(0).HasCabinetDeal(w.Leader(1)));
         }},
        {K::ReceiveCabinetSlot,
         {},
         {},
         {},
         false,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(0).HasCabinetDeal(w.Leader(1)));
             EXPECT_FALSE(w.RelationsOf(1).HasCabinetDeal(w.Leader(0)));
         }},
        {K::OfferWithdrawal,
         {},
         {"Ason Withdraws from Race"},
         {},
         false,
         [&](const TDealsWorld& w) {
             eliminated(w, 0, "");
             EXPECT_EQ(w.LastStory()->Player, w.Player(0));
             EXPECT_EQ(w.LastStory()->Slant, -1);
         }},
        {K::ReceiveWithdrawal,
         {},
         {"Bson Withdraws from Race"},
         {},
         false,
         [&](const TDealsWorld& w) { eliminated(w, 1, ""); }},
        {K::OfferConfidenceAndSupply,
         {"Ason agrees to Confidence and Supply for possible Bson government!",
          "Relations increase from 50 to 55."},
         {"Ason agrees to Confidence and Supply for possible Bson government!"},
         {},
         true,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(1).HasConfidenceAndSupply(w.Player(0)));
             EXPECT_FALSE(w.RelationsOf(0).HasConfidenceAndSupply(w.Player(1)));
             EXPECT_EQ(w.LastStory()->Player, w.Player(1));
         }},
        {K::ReceiveConfidenceAndSupply,
         {"Bson agrees to Confidence and Supply for possible Ason government!",
          "Relations increase from 50 to 55."},
         {"Bson agrees to Confidence and Supply for possible Ason government!"},
         {},
         true,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(0).HasConfidenceAndSupply(w.Player(1)));
             EXPECT_EQ(w.LastStory()->Player, w.Player(0));
         }},
        {K::OfferChangeIssuePosition,
         {},
         {},
         {},
         false,
         [](const TDealsWorld& w) {
             EXPECT_TRUE(w.RelationsOf(1).HasIssueChangeDeal(w.Leader(0)));
             EXPECT_FALSE(w.RelationsOf(0).HasIssueChangeDeal(w.Leader(1)));
         }},
        {K::ReceiveChangeIssuePosition,
         {},
         {},
         {},
         false,
         [](const TDealsWorld& w) { EXPECT_TRUE(w.RelationsOf(0).HasIssueChangeDeal(w.Leader(1))); }},
    };
    for (const TTermCase& row : cases) {
        SCOPED_TRACE(TOffer::TermKindText(row.kind).toStdString());
        TDealsWorld world;
        world.MakeHuman(2);
        auto offer = world.Offer(0, 1, {row.kind});
        const TTrace trace = Carry(world, *offer);
        EXPECT_EQ(trace.boxes, row.boxes);
        EXPECT_EQ(trace.stories, row.stories);
        EXPECT_EQ(trace.pending, row.pending);
        const QStringList alert = row.noted ? QStringList{row.boxes.front()} : QStringList{};
        EXPECT_EQ(trace.notes, alert);
        EXPECT_EQ(world.Player(1)->Notes, alert) << "both sides of the deal are told, once each";
        EXPECT_TRUE(world.Player(2)->Notes.isEmpty()) << "the onlooker gets no alert";
        // Whoever leaves the race or joins a ticket is news every human player reads at his next turn.
        EXPECT_EQ(trace.messages, row.noted ? QStringList{} : row.stories + row.pending);
        row.check(world);
    }
}

TEST(OfferExecution, PointsAloneRaiseTheRelationsUpToTheTopOfTheScale) {
    struct TCase {
        double relation;
        QStringList boxes;
        double after;
    };
    const TCase cases[] = {
        {62.0, {"Relations increase from 62 to 82."}, 82.0},
        {95.0, {"Relations increase from 95 to 100."}, 115.0},
        {99.94, {"Relations increase from 99 to 100."}, 119.94},
        {99.96, {}, 99.96},
    };
    for (const TCase& row : cases) {
        TDealsWorld world;
        world.SetRelations(0, 1, row.relation);
        world.RelationsOf(0).AddPips(10);
        auto offer = world.Offer(0, 1, {});
        offer->GivenPips = 4;
        const TTrace trace = Carry(world, *offer);
        EXPECT_EQ(trace.boxes, row.boxes) << row.relation;
        EXPECT_EQ(world.RelationsOf(0).PipBalance(), 6);
        EXPECT_EQ(world.RelationsOf(1).PipBalance(), 4);
        EXPECT_DOUBLE_EQ(world.RelationsOf(0).RelationValues.KeyAt(1), row.after);
        EXPECT_DOUBLE_EQ(world.RelationsOf(1).RelationValues.KeyAt(0), row.after);
    }

    TDealsWorld world;
    auto offer = world.Offer(0, 1, {K::OfferCabinetSlot});
    offer->GivenPips = 4;
    offer->ReceivedPips = 3;
    EXPECT_TRUE(Carry(world, *offer).boxes.isEmpty()) << "points with a term raise nothing";
    EXPECT_EQ(world.RelationsOf(0).PipBalance(), -1) << "balances may fall below nothing";
    EXPECT_EQ(world.RelationsOf(1).PipBalance(), 1);
}

TEST(OfferExecution, AnOfferIsCarriedOutOnceAndAnAgreementInForceIsNotAnnouncedAgain) {
    TDealsWorld world;
    auto first = world.Offer(0, 1, {K::NonAggressionPact, K::Coalition, K::OfferConfidenceAndSupply});
    first->GivenPips = 4;
    const TTrace trace = Carry(world, *first);
    EXPECT_EQ(trace.boxes.size(), 5) << trace.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(trace.stories.size(), 3);
    const double relation = world.RelationsOf(0).GetRelation(world.Player(1));
    EXPECT_DOUBLE_EQ(relation, 65);

    {
        TScriptedMessages shown;
        EXPECT_FALSE(world.engine.Offers.Execute(*first)) << "an offer already carried out is refused";
        EXPECT_TRUE(shown.shown.empty());
        EXPECT_EQ(shown.logged.size(), 1);
    }
    EXPECT_EQ(world.RelationsOf(0).PipBalance(), -4) << "the points moved once";
    EXPECT_EQ(world.RelationsOf(1).PipBalance(), 4);

    world.RelationsOf(0).ExpirePacts();
    world.RelationsOf(1).ExpirePacts();
    auto again = world.Offer(1, 0, {K::NonAggressionPact, K::Coalition, K::ReceiveConfidenceAndSupply});
    const TTrace repeat = Carry(world, *again);
    EXPECT_TRUE(repeat.boxes.isEmpty()) << repeat.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(repeat.stories, trace.stories) << "no new story";
    EXPECT_EQ(repeat.notes, trace.notes) << "no new alert";
    EXPECT_DOUBLE_EQ(world.RelationsOf(0).GetRelation(world.Player(1)), relation)
        << "no second relation gain";
    EXPECT_EQ(world.RelationsOf(0).FindPact(world.Leader(1))->DaysLeft, 20) << "the pact is renewed";
    EXPECT_EQ(world.RelationsOf(1).FindPact(world.Leader(0))->DaysLeft, 20);
    EXPECT_EQ(world.RelationsOf(0).Pacts.size(), 1u);
}

TEST(OfferExecution, AgreementsEndTheHostilitiesBetweenTheTwoSidesOnly) {
    TDealsWorld world;
    TPlayer* a = world.Player(0);
    TPlayer* b = world.Player(1);
    TPlayer* c = world.Player(2);
    world.Leader(0)->DebateFocus = b;
    world.Leader(1)->DebateFocus = c;
    a->PlayerTheme.SetSlotWho(b, 0);
    a->PlayerTheme.SetSlotWho(c, 1);
    b->PlayerTheme.SetSlotWho(a, 2);
    auto offer = world.Offer(0, 1, {K::NonAggressionPact});
    Carry(world, *offer);
    EXPECT_EQ(world.Leader(0)->DebateFocus, a);
    EXPECT_EQ(world.Leader(1)->DebateFocus, c) << "an aim at a third player stays";
    EXPECT_EQ(a->PlayerTheme.GetSlotWho(0), a);
    EXPECT_EQ(a->PlayerTheme.GetSlotWho(1), c);
    EXPECT_EQ(b->PlayerTheme.GetSlotWho(2), b);
}

TEST(OfferExecution, ARefusalCostsAPointEachWay) {
    TDealsWorld world;
    auto offer = world.Offer(0, 1, {K::Coalition});
    world.engine.Offers.RefuseOffer(*offer);
    world.engine.Offers.RefuseOffer(*offer);
    EXPECT_DOUBLE_EQ(world.RelationsOf(0).GetRelation(world.Player(1)), 48);
    EXPECT_DOUBLE_EQ(world.RelationsOf(1).GetRelation(world.Player(0)), 48);
    EXPECT_EQ(offer->Status, 1);
    EXPECT_FALSE(world.RelationsOf(0).IsInCoalition(world.Player(1)));
}

TEST(RunningMates, ADisplacedRunningMateGoesBackToItsPartyAndIsNeverHeldTwice) {
    TDealsWorld world({"A", "B", "C", "D"});
    TParty* party = world.Leader(0)->Party;
    // A starts with the party's own running mate X.
    auto x = std::make_unique<ViceLeader>();
    x->Id = QStringLiteral("X");
    x->Party = party;
    party->AddViceLeader(x);
    world.engine.RunningMates.SetRunningMate(world.Player(0),
                                             party->TakeViceLeader(party->FindViceLeaderById("X")));
    world.engine.RunningMates.ConfirmRunningMate(world.Player(0));
    ASSERT_EQ(party->GetViceLeaderCount(), 0);

    TScriptedMessages shown;
    world.engine.Offers.Execute(*world.Offer(0, 1, {K::OfferVpSlot}));
    EXPECT_EQ(world.Player(0)->RunningMate->Id, "B");
    const ViceLeader* back = party->FindViceLeaderById("X");
    ASSERT_NE(back, nullptr) << "the displaced running mate is listed again";
    EXPECT_EQ(back->Player, nullptr);
    EXPECT_EQ(back->RunningMateOf, nullptr);
    EXPECT_EQ(back->Activities, nullptr);

    // C withdraws first, so the party lists him; then he displaces B, and B goes back too.
    world.engine.Offers.Execute(*world.Offer(2, 3, {K::OfferWithdrawal}));
    ASSERT_NE(party->FindViceLeaderById("C"), nullptr);
    world.engine.Offers.Execute(*world.Offer(0, 2, {K::OfferVpSlot}));
    EXPECT_EQ(world.Player(0)->RunningMate->Id, "C");
    EXPECT_NE(party->FindViceLeaderById("B"), nullptr);
    EXPECT_EQ(party->GetViceLeaderCount(), 3) << "X, C and B, once each";

    // A second record of an id the party lists already is freed, not listed twice.
    world.engine.Offers.Execute(*world.Offer(0, 3, {K::OfferVpSlot}));
    EXPECT_EQ(party->GetViceLeaderCount(), 3);
    EXPECT_EQ(world.Player(0)->RunningMate->Id, "D");
}

TEST(RunningMates, OnlyAHumanJoiningAComputersTicketHandsTheTicketToTheHuman) {
    struct TCase {
        bool offeringHuman;
        bool receivingHuman;
        int kind;
        bool switches;
    };
    const TCase cases[] = {
        {true, false, K::ReceiveVpSlot, true},
        {true, true, K::ReceiveVpSlot, false},
        {false, false, K::ReceiveVpSlot, false},
        {false, true, K::OfferVpSlot, false},
    };
    for (const TCase& row : cases) {
        TDealsWorld world;
        if (row.offeringHuman)
            world.MakeHuman(0);
        if (row.receivingHuman)
            world.MakeHuman(1);
        TScriptedMessages shown;
        world.engine.Offers.Execute(*world.Offer(0, 1, {row.kind}));
        const TPlayer* head = world.Player(row.kind == K::ReceiveVpSlot ? 1 : 0);
        EXPECT_EQ(head->SwitchToHuman, row.switches) << row.offeringHuman << row.receivingHuman << row.kind;
    }
}
