#pragma once
// A three-level country for the tree tests: the nation, the regions NORTH (ridings N1, N2) and SOUTH (riding
// S1), built in the order game creation uses. Party A runs a1, party B runs b1 and b2; every riding holds a
// general election with A's and B's lines, and S1 also B's primary between b1 and b2.

#include "People.h"
#include "Vote_world.h"

#include <array>
#include <memory>

class TUnitTree : public TVoteWorld {
public:
    TUnitTree() {
        a = AddParty("A");
        b = AddParty("B");
        a1 = AddCandidate(a, "a1");
        b1 = AddCandidate(b, "b1");
        b2 = AddCandidate(b, "b2");
        engine.RootUnit = MakeUnit("NATION", 1);
        nation = engine.RootUnit.get();
        north = nation->AddChild(MakeUnit("NORTH", 1, nation));
        south = nation->AddChild(MakeUnit("SOUTH", 1, nation));
        n1 = north->AddChild(MakeUnit("N1", 0, north));
        n2 = north->AddChild(MakeUnit("N2", 0, north));
        s1 = south->AddChild(MakeUnit("S1", 0, south));
        for (TPU* riding : {n1, n2, s1}) {
            TElection* general = AddElection(*riding);
            general->Seats.TotalSeats = riding == n2 ? 2 : 1;
            general->Campaigns.AddCampaign(a, QString(), true, TBallotEntryTexts{});
            general->Campaigns.AddCampaign(b, QString(), true, TBallotEntryTexts{});
        }
        TElection* primary = AddElection(*s1, b, -1);
        primary->Type = ElectionType::Caucus;
        primary->Seats.TotalSeats = 10;
        primary->Campaigns.AddCampaign(b, "b1", true, TBallotEntryTexts{});
        primary->Campaigns.AddCampaign(b, "b2", false, TBallotEntryTexts{});
        primary->Campaigns.AddCampaign(b, "gone", true, TBallotEntryTexts{});
        north->BuildElectionsFromChildren();
        south->BuildElectionsFromChildren();
        nation->BuildElectionsFromChildren();
        nation->SeatsP.Init();
    }

    // The riding's electorate counts for one election: committed, leaning, undecided per candidate.
    static void Count(TPU* riding, TElection* election,
                      const std::vector<std::pair<TLeader*, std::array<std::int64_t, 3>>>& votes) {
        TPeople::TElectionData* data = riding->People.FindElectionData(election);
        if (!data) {
            riding->People.Elections.push_back(std::make_unique<TPeople::TElectionData>(election));
            data = riding->People.Elections.back().get();
        }
        data->Votes.clear();
        for (const auto& [leader, counts] : votes)
            data->Votes.push_back({leader, counts[0], counts[1], counts[2], 0});
    }

    TParty* a = nullptr;
    TParty* b = nullptr;
    TLeader* a1 = nullptr;
    TLeader* b1 = nullptr;
    TLeader* b2 = nullptr;
    TPU* nation = nullptr;
    TPU* north = nullptr;
    TPU* south = nullptr;
    TPU* n1 = nullptr;
    TPU* n2 = nullptr;
    TPU* s1 = nullptr;
};
