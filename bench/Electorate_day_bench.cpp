// One simulated day of the electorate on a generated nation: ten regions of 34 ridings (340 units where votes
// are cast), five candidates of three parties, every riding with its general election; each day the voter
// groups are re-evaluated and counted up the tree, every unit's vote shares are filled from the counts and
// the seats allocated. Run with 1,000 and with 20,000 groups per riding.
//
// The floor is a plain walk that reads each group's favorability of each candidate once: the least any
// daily update must do. The day's time divided by the floor's says how much the rules cost above it.

#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Party.h"
#include "People.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Random_source.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int Regions = 10;
constexpr int RidingsPerRegion = 34;

class TNation {
public:
    TGameEngine engine;
    std::vector<TPU*> ridings;
    std::vector<std::unique_ptr<TPlatform>> platforms;

    explicit TNation(std::int64_t groups) {
        SeedRandom(1867);
        TParty* parties[3];
        for (int p = 0; p < 3; ++p) {
            auto party = std::make_unique<TParty>(&engine);
            party->Id = QStringLiteral("P%1").arg(p);
            parties[p] = engine.Parties.Add(std::move(party));
        }
        for (int c = 0; c < 5; ++c) {
            auto leader = std::make_unique<TLeader>();
            leader->Id = QStringLiteral("L%1").arg(c);
            TLeader* added = parties[c % 3]->AddCandidate(std::move(leader));
            auto player = std::make_unique<TPlayer>(&engine);
            player->Index = c;
            player->Leader = added;
            added->Player = player.get();
            engine.Players.List.push_back(std::move(player));
        }
        for (int p = 0; p < 4; ++p) {
            platforms.push_back(std::make_unique<TPlatform>());
            platforms.back()->Id = QStringLiteral("platform%1").arg(p);
            engine.IssuesG.Platforms.push_back(platforms.back().get());
            for (const auto& player : engine.Players.List)
                engine.IssuesG.Distances.SetDistance(platforms.back().get(), &player->Leader->Platform,
                                                     RandomDouble(0, 60));
        }

        engine.RootUnit = std::make_unique<TPU>(&engine, nullptr);
        TPU& root = *engine.RootUnit;
        root.Kind.Value = 1;
        root.Name = QStringLiteral("NATION");
        AddGeneralElection(root);
        for (int r = 0; r < Regions; ++r) {
            auto region = std::make_unique<TPU>(&engine, &root);
            region->Kind.Value = 1;
            region->Name = QStringLiteral("R%1").arg(r);
            TPU& added = *root.AddChild(std::move(region));
            AddGeneralElection(added);
            for (int f = 0; f < RidingsPerRegion; ++f) {
                auto riding = std::make_unique<TPU>(&engine, &added);
                riding->Name = QStringLiteral("R%1F%2").arg(r).arg(f);
                riding->Description.EligibleVoters = 80000 + 1000 * f;
                TElection* general = AddGeneralElection(*riding);
                general->Seats.TotalSeats = 1;
                for (TParty* party : parties)
                    general->Campaigns.AddCampaign(party, party->Id, true, TBallotEntryTexts{});
                ridings.push_back(added.AddChild(std::move(riding)));
            }
        }
        root.SeatsP.Init();
        for (TPU* riding : ridings)
            riding->People.Build(riding, engine.Players.List, groups);
        for (int r = 0; r < root.GetChildCount(); ++r)
            root.GetChild(r)->People.Build(root.GetChild(r), engine.Players.List, groups);
        root.People.Build(&root, engine.Players.List, groups);

        for (TPU* riding : ridings)
            for (TPerson& person : riding->People.Persons) {
                const int party = RandomBelow(4);
                person.Party = party < 3 ? parties[party] : nullptr;
                person.Attachment = RandomBelow(2);
                person.Platform = platforms[static_cast<std::size_t>(RandomBelow(4))].get();
                for (const auto& player : engine.Players.List)
                    person.SetOpinion(player->Leader, RandomDouble(20, 100));
            }
        root.People.AddFavorabilityPoints();
        root.People.UpdateTree();
    }

    static TElection* AddGeneralElection(TPU& unit) {
        return unit.AddElection(std::make_unique<TElection>(&unit));
    }
};

// One nation per group count, made once: 20,000 groups in each of 340 ridings take a while to build.
TNation& Nation(std::int64_t groups) {
    static std::map<std::int64_t, std::unique_ptr<TNation>> made;
    auto& nation = made[groups];
    if (!nation)
        nation = std::make_unique<TNation>(groups);
    return *nation;
}

void ElectorateDay(benchmark::State& state) {
    TNation& nation = Nation(state.range(0));
    TPU& root = *nation.engine.RootUnit;
    for (auto _ : state) {
        root.People.UpdateTree();
        root.TallyVotes(false);
        root.SeatsP.AllocateAll();
        benchmark::DoNotOptimize(root.FindElection(nullptr)->Seats.WonSeats);
    }
    state.counters["groups"] =
        static_cast<double>(nation.ridings.size()) * static_cast<double>(state.range(0));
}

void ElectorateFloor(benchmark::State& state) {
    TNation& nation = Nation(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (const TPU* riding : nation.ridings)
            for (const TPerson& person : riding->People.Persons)
                person.ForEachEntry(
                    [&](double favorability, const TPerson::TOpinion&) { sum += favorability; });
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(ElectorateFloor)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ElectorateDay)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
