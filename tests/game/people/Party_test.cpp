#include "Party.h"

#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Party_world.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<ViceLeader> Mate(const char* id) {
    auto mate = std::make_unique<ViceLeader>();
    mate->Id = QString::fromLatin1(id);
    return mate;
}

TEST(PartyCollection, RunningMatesAreFoundInAnyPartyButActiveOnesOnlyWithAPlayerInTheRace) {
    TPartyWorld world;
    TParty* q = world.AddParty(QStringLiteral("Q"));
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"), 1, q);
    auto listed = Mate("V");
    ASSERT_TRUE(q->AddViceLeader(listed));
    auto again = Mate("V");
    EXPECT_FALSE(q->AddViceLeader(again)) << "the same id is listed once";
    EXPECT_NE(again, nullptr) << "the caller keeps what was refused";
    EXPECT_EQ(world.engine.Parties.FindViceLeaderById(QStringLiteral("V")), q->GetViceLeader(0));
    EXPECT_EQ(world.engine.Parties.FindViceLeaderById(QStringLiteral("v")), nullptr);
    EXPECT_EQ(world.engine.Parties.FindActiveViceLeaderById(QStringLiteral("V")), nullptr)
        << "nobody took it";

    a->Player->RunningMate = Mate("W");
    b->Player->RunningMate = Mate("W");
    EXPECT_EQ(world.engine.Parties.FindActiveViceLeaderById(QStringLiteral("W")),
              a->Player->RunningMate.get());
    a->Player->Eliminated = true;
    EXPECT_EQ(world.engine.Parties.FindActiveViceLeaderById(QStringLiteral("W")),
              b->Player->RunningMate.get());
    b->Player->Eliminated = true;
    EXPECT_EQ(world.engine.Parties.FindActiveViceLeaderById(QStringLiteral("W")), nullptr);
    EXPECT_EQ(world.engine.Parties.FindViceLeaderById(QStringLiteral("W")), nullptr)
        << "not in a party's list";
}

TEST(PartyCollection, NextAndPreviousPartiesWrapAround) {
    TPartyWorld world;
    TParties& parties = world.engine.Parties;
    TParty* p = world.party;
    EXPECT_EQ(parties.GetNextParty(p), p);
    EXPECT_EQ(parties.GetPreviousParty(p), p);
    TParty* q = world.AddParty(QStringLiteral("Q"));
    TParty* r = world.AddParty(QStringLiteral("R"));
    EXPECT_EQ(parties.GetNextParty(r), p);
    EXPECT_EQ(parties.GetNextParty(p), q);
    EXPECT_EQ(parties.GetPreviousParty(p), r);
    EXPECT_EQ(parties.GetPreviousParty(r), q);
    TParty stranger(&world.engine);
    EXPECT_EQ(parties.GetNextParty(&stranger), nullptr);
    EXPECT_EQ(TParties(&world.engine).GetPreviousParty(p), nullptr);
}

TEST(PartyCollection, NoNominationMakesTheFirstCandidateNomineeOfPartiesThatSelectNone) {
    TPartyWorld world;
    TParty* q = world.AddParty(QStringLiteral("Q"));
    TParty* empty = world.AddParty(QStringLiteral("E"));
    TParty* unknown = world.AddParty(QStringLiteral("U"));
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"));
    TLeader* c = world.AddCandidate(QStringLiteral("C"), 1, q);
    world.AddCandidate(QStringLiteral("D"), 1, unknown);
    TCampaignTx campaign;
    tinyxml2::XMLDocument& document = campaign.NewDocument(TCampaignFile::Parties);
    ASSERT_EQ(document.Parse("<parties>"
                             "<party id=\"P\"><nominee_selection value=\"none\"/></party>"
                             "<party id=\"Q\"/>"
                             "<party id=\"E\"><nominee_selection value=\"none\"/></party>"
                             "</parties>"),
              tinyxml2::XML_SUCCESS);
    world.engine.CampaignStore = BorrowStore(campaign);
    EXPECT_FALSE(world.engine.Parties.AllHaveNominees());

    world.engine.Parties.ApplyNoNomination();
    EXPECT_TRUE(a->Nominee);
    EXPECT_FALSE(a->Player->Eliminated);
    EXPECT_TRUE(b->Player->Eliminated);
    EXPECT_TRUE(b->Player->PlayerType.IsComputer());
    EXPECT_TRUE(world.party->HasNominee());
    EXPECT_FALSE(q->HasNominee()) << "a party without the setting holds primaries and a convention";
    EXPECT_FALSE(c->Player->Eliminated);
    EXPECT_FALSE(empty->HasNominee()) << "a party without candidates is passed over";
    EXPECT_FALSE(unknown->HasNominee());
    EXPECT_FALSE(world.engine.Parties.AllHaveNominees());
    EXPECT_TRUE(TParties(&world.engine).AllHaveNominees());
}

TEST(PrimarySchedule, UpcomingPrimariesByDayWithSameDayUnitsSharingAPosition) {
    TPartyWorld world;
    world.engine.Calendar.CurrentDate = 100;
    world.AddPrimary(world.ridings[0], 107);
    world.AddPrimary(world.ridings[1], 99); // held yesterday
    world.AddPrimary(world.ridings[2], 100.75);
    world.AddPrimary(world.ridings[3], 107);
    TParty::TPrimarySchedule& schedule = world.party->PrimarySchedule;
    schedule.Rebuild(*world.nation);
    ASSERT_EQ(schedule.Count(), 3);
    EXPECT_EQ(schedule.GetDateAt(0), 100) << "today's primary is still ahead";
    EXPECT_EQ(schedule.GetDateAt(-1), 0);
    EXPECT_EQ(schedule.GetDateAt(3), 0);
    EXPECT_EQ(schedule.GetDatePosition(world.ridings[2]), 0);
    EXPECT_EQ(schedule.GetDatePosition(world.ridings[0]), 1);
    EXPECT_EQ(schedule.GetDatePosition(world.ridings[3]), 1);
    EXPECT_EQ(schedule.GetDatePosition(world.ridings[1]), -1);
    EXPECT_EQ(schedule.IndexOfUnit(world.regions[0]), -1);
}

TEST(PartyCandidates, EmptyPartiesAnswerWithoutIndexingAnEmptyList) {
    TPartyWorld world;
    TParty& party = *world.party;
    EXPECT_EQ(party.GetFirstActiveCandidate(), nullptr);
    EXPECT_EQ(party.GetFrontRunner(), nullptr);
    EXPECT_EQ(party.RunConvention(), nullptr);
    EXPECT_EQ(party.CountActiveCandidates(), 0);
    EXPECT_TRUE(party.IsNominationOpen());
    party.MakeNominee(nullptr, true);
    EXPECT_FALSE(party.HasNominee());
}

TEST(PartyCandidates, ActiveCandidatesLockedNominationAndDisplayName) {
    TPartyWorld world;
    TParty& party = *world.party;
    TLeader* a = world.AddCandidate(QStringLiteral("A"));
    TLeader* b = world.AddCandidate(QStringLiteral("B"));
    TLeader* c = world.AddCandidate(QStringLiteral("C"));
    b->Status.Value = TLeader::TStatus::NotSeeking;
    c->Status.Value = TLeader::TStatus::NotSeeking;
    EXPECT_EQ(party.CountCandidatesWithStatus(TLeader::TStatus::NotSeeking), 2);
    EXPECT_EQ(party.CountCandidatesWithStatus(7), 0);
    QStringList ids{QStringLiteral("kept")};
    party.ListCandidateIds(ids);
    EXPECT_EQ(ids, (QStringList{"kept", "A", "B", "C"}));

    a->Player->Eliminated = true;
    EXPECT_EQ(party.GetFirstActiveCandidate(), b);
    EXPECT_EQ(party.GetFrontRunner(), b);
    EXPECT_TRUE(party.IsNominationOpen());
    b->Player->Eliminated = true;
    EXPECT_FALSE(party.IsNominationOpen()) << "one candidate left";
    c->Player->Eliminated = true;
    EXPECT_EQ(party.GetFirstActiveCandidate(), a) << "nobody active: the first";
    EXPECT_TRUE(party.IsNominationOpen());

    TProduct presidential(0);
    presidential.IsPresidential = true;
    TProduct rivira(3);
    rivira.IsPresidential = false;
    EXPECT_EQ(party.GetDisplayName(presidential), "Ps");
    b->NominationSecured = true;
    c->NominationSecured = true;
    EXPECT_EQ(party.GetNominationLockedCandidate(), b);
    EXPECT_FALSE(party.IsNominationOpen());
    EXPECT_EQ(party.GetDisplayName(presidential), "Doe");
    EXPECT_EQ(party.GetDisplayName(rivira), "Ps");
}

} // namespace
