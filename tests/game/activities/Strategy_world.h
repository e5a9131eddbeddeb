#pragma once
// A game for the strategy tests: the nation, one region and eight ridings R1..R8 of 10 seats each, where
// parties A (candidate a1) and B (b1, b2) are on every ballot. B holds primaries of 200 delegates each in
// R1..R5 on the five days after today. a1 and b2 are computer players, b1 is human; every player's two
// strategies list the eight ridings.

#include "../units/Vote_world.h"

#include <memory>
#include <vector>

class TStrategyWorld : public TVoteWorld {
public:
    static constexpr TDateValue Today = 45000;
    static constexpr int RidingCount = 8;
    static constexpr int PrimaryCount = 5;

    TStrategyWorld() {
        a = AddParty("A");
        b = AddParty("B");
        a1 = AddCandidate(a, "a1");
        b1 = AddCandidate(b, "b1");
        b2 = AddCandidate(b, "b2");
        engine.RootUnit = MakeUnit("NATION", 1);
        nation = engine.RootUnit.get();
        region = nation->AddChild(MakeUnit("REGION", 1, nation));
        for (int i = 0; i < RidingCount; ++i) {
            TPU* riding = region->AddChild(MakeUnit(QStringLiteral("R%1").arg(i + 1), 0, region));
            ridings.push_back(riding);
            TElection* general = AddElection(*riding);
            general->Seats.TotalSeats = 10;
            general->Campaigns.AddCampaign(a, QString(), true, TBallotEntryTexts{});
            general->Campaigns.AddCampaign(b, QString(), true, TBallotEntryTexts{});
            if (i >= PrimaryCount)
                continue;
            TElection* primary = AddElection(*riding, b, -1);
            primary->Seats.TotalSeats = 200;
            primary->Date = Today + 1 + i;
            primary->Campaigns.AddCampaign(b, "b1", true, TBallotEntryTexts{});
            primary->Campaigns.AddCampaign(b, "b2", true, TBallotEntryTexts{});
        }
        region->BuildElectionsFromChildren();
        nation->BuildElectionsFromChildren();
        nation->SeatsP.Init();
        nation->FindElection(nullptr)->Seats.TotalSeats = 10 * RidingCount;
        nation->FindElection(b)->Seats.TotalSeats = 200 * PrimaryCount;
        engine.Calendar.CurrentDate = Today;

        SeatPlayers();
        a1->Player->PlayerType.Set(1);
        b2->Player->PlayerType.Set(1);
    }

    // A general-election poll in which A leads each riding by the given points (behind when negative).
    TPoll* GeneralPoll(const std::vector<double>& leadsOfA) {
        TPoll* poll = engine.PollStore.CreatePoll(nullptr, nullptr, true, Today, QString());
        engine.PollStore.TakeElectionResults(nullptr, *poll);
        for (int i = 0; i < RidingCount; ++i) {
            const double lead =
                i < static_cast<int>(leadsOfA.size()) ? leadsOfA[static_cast<std::size_t>(i)] : 0;
            SetVotes(TPoll::ResultForUnit(poll, ridings[static_cast<std::size_t>(i)])->Perc,
                     {{a1, 50 + lead / 2}, {b1, 50 - lead / 2}});
        }
        poll->SumUpResults();
        return poll;
    }
    // A poll of B's primaries taken from the live elections.
    TPoll* PrimaryPoll() {
        TPoll* poll = engine.PollStore.CreatePoll(nullptr, b, false, Today, QString());
        engine.PollStore.TakeElectionResults(b, *poll);
        return poll;
    }

    TPU* Riding(int n) const { return ridings[static_cast<std::size_t>(n - 1)]; }
    TElection* Primary(int n) const { return Riding(n)->FindElection(b); }
    TElection* General(int n) const { return Riding(n)->FindElection(nullptr); }

    TParty* a = nullptr;
    TParty* b = nullptr;
    TLeader* a1 = nullptr;
    TLeader* b1 = nullptr;
    TLeader* b2 = nullptr;
    TPU* nation = nullptr;
    TPU* region = nullptr;
    std::vector<TPU*> ridings;
    TGameEngine::TStrategies& strategies = engine.Strategies;
};
