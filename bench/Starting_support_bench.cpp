// Game creation's starting support over every fundamental unit of a generated campaign: the readers take
// each unit's elements from look-ups made once, so ten times the units should cost about ten times the time.
//
//   ./build/bench/starting_support_bench

#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int UnitsPerRegion = 10;
constexpr int Parties = 6;
constexpr int CandidatesPerParty = 2;

std::string PartyId(int p) {
    return "P" + std::to_string(p);
}
std::string LeaderId(int p, int c) {
    return PartyId(p) + "_" + std::to_string(c);
}
std::string UnitId(int r, int u) {
    return "R" + std::to_string(r) + "_" + std::to_string(u);
}

std::string GeneratedUnits(int regions) {
    std::string xml = "<political_units><political_unit id=\"ALL\"><political_units>";
    for (int r = 0; r < regions; ++r) {
        xml += "<political_unit id=\"R" + std::to_string(r) + "\"><political_units>";
        for (int u = 0; u < UnitsPerRegion; ++u)
            xml += "<political_unit id=\"" + UnitId(r, u) + "\"><turnout_general perc=\"" +
                   std::to_string(55 + u) + "\"/></political_unit>";
        xml += "</political_units></political_unit>";
    }
    return xml + "</political_units></political_unit></political_units>";
}

// Every unit lists every party with general-election figures and each candidate's primaries figures; the
// undated shift set moves two parties and one candidate, and a dated set is in force from before the start.
// With polls, every unit also has a general-election poll of every party and leader and a primary poll of
// every party's candidates, taken the week before the start.
std::string GeneratedPolls(int regions) {
    std::string xml = "<polls>";
    for (int r = 0; r < regions; ++r)
        for (int u = 0; u < UnitsPerRegion; ++u) {
            const std::string head = "<poll political_unit_id=\"" + UnitId(r, u) + "\" margin=\"2\" ";
            const std::string date = "<date year=\"2021\" month=\"2\" day=\"24\"/><percentages>";
            xml += head + "general_election=\"yes\">" + date;
            for (int p = 0; p < Parties; ++p)
                xml += "<party party_id=\"" + PartyId(p) + "\" total=\"" +
                       std::to_string(5 + (p * 7 + u) % 23) + "\"/><leader leader_id=\"" + LeaderId(p, 0) +
                       "\" total=\"" + std::to_string(5 + (p * 5 + u) % 19) + "\"/>";
            xml += "</percentages></poll>";
            for (int p = 0; p < Parties; ++p) {
                xml += head + "general_election=\"no\" party_id=\"" + PartyId(p) + "\">" + date;
                for (int c = 0; c < CandidatesPerParty; ++c)
                    xml += "<leader leader_id=\"" + LeaderId(p, c) + "\" total=\"" +
                           std::to_string(30 + c * 9 + u) + "\"/>";
                xml += "</percentages></poll>";
            }
        }
    return xml + "</polls>";
}

std::string GeneratedFigures(int regions, bool polls) {
    const std::string use = polls ? "yes" : "no";
    std::string xml =
        "<percentages use_polls_general=\"" + use + "\" use_polls_primaries=\"" + use +
        "\">"
        "<shift><relative_percentage id=\"P0\">5</relative_percentage>"
        "<percentage_point id=\"P1\" value=\"-2\"/>"
        "<primaries><relative_percentage id=\"P0_1\">10</relative_percentage></primaries></shift>"
        "<shifts><shift year=\"2021\" month=\"1\" day=\"1\">"
        "<percentage_point id=\"P2\" value=\"3\"/></shift></shifts><political_units>";
    for (int r = 0; r < regions; ++r)
        for (int u = 0; u < UnitsPerRegion; ++u) {
            xml += "<political_unit id=\"" + UnitId(r, u) + "\"><parties>";
            for (int p = 0; p < Parties; ++p) {
                xml += "<party id=\"" + PartyId(p) + "\"><general_election total=\"" +
                       std::to_string(10 + (p * 7 + u) % 23) +
                       "\" committed=\"40\" leaning=\"30\" undecided=\"30\"/><primaries>";
                for (int c = 0; c < CandidatesPerParty; ++c)
                    xml += "<leader id=\"" + LeaderId(p, c) + "\" total=\"" +
                           std::to_string(20 + c * 15 + u) +
                           "\" committed=\"50\" leaning=\"25\" undecided=\"25\"/>";
                xml += "</primaries></party>";
            }
            xml += "</parties></political_unit>";
        }
    return xml + "</political_units>" + (polls ? GeneratedPolls(regions) : std::string()) + "</percentages>";
}

class TGeneratedGame {
public:
    TGeneratedGame(int regions, bool primaries, bool polls) {
        store->NewDocument(TCampaignFile::PoliticalUnits).Parse(GeneratedUnits(regions).c_str());
        store->NewDocument(TCampaignFile::Percentages).Parse(GeneratedFigures(regions, polls).c_str());
        // A candidate's primary polls are those of the party that lists him.
        std::string parties = "<parties>";
        for (int p = 0; p < Parties; ++p) {
            parties += "<party id=\"" + PartyId(p) + "\"><leaders>";
            for (int c = 0; c < CandidatesPerParty; ++c)
                parties += "<leader id=\"" + LeaderId(p, c) + "\"/>";
            parties += "</leaders></party>";
        }
        store->NewDocument(TCampaignFile::Parties).Parse((parties + "</parties>").c_str());
        engine.CampaignStore = store;
        engine.Elections.GeneralElectionStarted = !primaries;
        engine.Calendar.StartDate = EncodeDateValue(2021, 3, 1);
        for (int p = 0; p < Parties; ++p) {
            auto party = std::make_unique<TParty>(&engine);
            party->Id = QString::fromStdString(PartyId(p));
            TParty* added = engine.Parties.Add(std::move(party));
            for (int c = 0; c < (primaries ? CandidatesPerParty : 1); ++c) {
                auto leader = std::make_unique<TLeader>();
                leader->Id = QString::fromStdString(LeaderId(p, c));
                TLeader* candidate = added->AddCandidate(std::move(leader));
                auto player = std::make_unique<TPlayer>(&engine);
                player->Index = engine.PlayerCount();
                player->Leader = candidate;
                candidate->Player = player.get();
                engine.Players.List.push_back(std::move(player));
            }
        }
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("ALL"), nullptr);
        engine.RootUnit->Kind.Value = 1;
        for (int r = 0; r < regions; ++r) {
            TPU* region = engine.RootUnit->AddChild(
                std::make_unique<TPU>(&engine, QStringLiteral("R%1").arg(r), engine.RootUnit.get()));
            region->Kind.Value = 1;
            for (int u = 0; u < UnitsPerRegion; ++u) {
                TPU* unit = region->AddChild(
                    std::make_unique<TPU>(&engine, QString::fromStdString(UnitId(r, u)), region));
                unit->Kind.Value = 0;
                auto election = std::make_unique<TElection>(unit, ElectionType::General);
                for (int p = 0; p < Parties; ++p)
                    election->Campaigns.AddCampaign(engine.Parties.GetParty(p), QString(), true,
                                                    TBallotEntryTexts{});
                unit->AddElection(std::move(election));
            }
        }
        units = engine.RootUnit->GetFundamentalCount();
    }
    std::shared_ptr<TCampaignTx> store = std::make_shared<TCampaignTx>();
    TGameEngine engine;
    int units = 0;
};

void SetUpStartingSupport(benchmark::State& state, bool primaries, bool polls = false) {
    TGeneratedGame game(int(state.range(0)), primaries, polls);
    size_t records = 0;
    for (auto _ : state) {
        records = 0;
        game.engine.Setup.SetUpStartingSupport(
            [&](TPU&) { records += game.engine.Setup.StartingSupport.size(); });
        benchmark::DoNotOptimize(records);
    }
    state.SetComplexityN(game.units);
    state.counters["units"] = double(game.units);
    state.counters["records"] = double(records);
}

void GeneralElection(benchmark::State& state) {
    SetUpStartingSupport(state, false);
}

void Primaries(benchmark::State& state) {
    SetUpStartingSupport(state, true);
}

void GeneralElectionFromPolls(benchmark::State& state) {
    SetUpStartingSupport(state, false, true);
}

void PrimariesFromPolls(benchmark::State& state) {
    SetUpStartingSupport(state, true, true);
}

} // namespace

BENCHMARK(GeneralElection)->Arg(34)->Arg(340)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Primaries)->Arg(34)->Arg(340)->Unit(benchmark::kMillisecond)->Complexity();
// The polls paths read each unit's polls from an index made once per creation.
BENCHMARK(GeneralElectionFromPolls)->Arg(34)->Arg(340)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(PrimariesFromPolls)->Arg(34)->Arg(340)->Unit(benchmark::kMillisecond)->Complexity();
