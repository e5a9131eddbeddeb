// Sweeps over every political unit of a generated campaign: each must cost one walk of the unit tree, so that
// ten times the units cost about ten times the time, not a hundred. The per-unit look-up sweep is the
// contrast: one walk per unit, quadratic by nature.
//
//   ./build/bench/unit_sweep_bench

#include "Campaign_tx.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

constexpr int UnitsPerRegion = 10;

// A campaign of regions x 10 fundamental units, each with its figures, a general election with three parties
// on the ballot and one party's primary.
std::string GeneratedUnits(int regions) {
    std::string xml = "<political_units><political_unit id=\"ALL\"><name>All</name><type>abstract</type>"
                      "<political_units>";
    for (int r = 0; r < regions; ++r) {
        const std::string region = "R" + std::to_string(r);
        xml += "<political_unit id=\"" + region + "\"><name>Region " + region +
               "</name><type>abstract</type><political_units>";
        for (int u = 0; u < UnitsPerRegion; ++u) {
            const std::string id = region + "_" + std::to_string(u);
            xml += "<political_unit id=\"" + id + "\"><name>Unit " + id + "</name><abbreviation>" + id +
                   "</abbreviation><type>fundamental</type><population>123456</population>"
                   "<eligible_voters>98765</eligible_voters><election_events>"
                   "<event><type>GENERAL</type><seat><number>1</number><type>FPP</type></seat><ballot>"
                   "<party id=\"A\" candidate=\"Unknown\"/><party id=\"B\" candidate=\"Unknown\"/>"
                   "<party id=\"C\" candidate=\"Unknown\"/></ballot></event>"
                   "<event><type>PRIMARY</type><party id=\"A\"/><ballot><leader id=\"A_1\"/></ballot></event>"
                   "</election_events></political_unit>";
        }
        xml += "</political_units></political_unit>";
    }
    return xml + "</political_units></political_unit></political_units>";
}

class TGeneratedCampaign {
public:
    explicit TGeneratedCampaign(int regions) {
        store.NewDocument(TCampaignFile::PoliticalUnits).Parse(GeneratedUnits(regions).c_str());
        store.ListFundamentalPoliticalUnitIds(fundamentalIds);
    }
    TCampaignTx store;
    QStringList fundamentalIds;
};

void Sweep(benchmark::State& state, void (*sweep)(TGeneratedCampaign&)) {
    TGeneratedCampaign campaign(int(state.range(0)));
    for (auto _ : state)
        sweep(campaign);
    state.SetComplexityN(campaign.fundamentalIds.size());
    state.counters["units"] = double(campaign.fundamentalIds.size());
}

void SeatTotal(benchmark::State& state) {
    Sweep(state,
          [](TGeneratedCampaign& c) { benchmark::DoNotOptimize(c.store.GetTotalGeneralElectionSeats()); });
}

void PopulationAndVoterTotals(benchmark::State& state) {
    Sweep(state, [](TGeneratedCampaign& c) {
        benchmark::DoNotOptimize(c.store.GetTotalPopulationText());
        benchmark::DoNotOptimize(c.store.GetTotalEligibleVotersText());
    });
}

void NamesOfEveryUnit(benchmark::State& state) {
    Sweep(state, [](TGeneratedCampaign& c) {
        QStringList names;
        c.store.ListFundamentalPoliticalUnitNames(names, c.fundamentalIds);
        benchmark::DoNotOptimize(names);
    });
}

// The editor's "set all": a party put on every general ballot and taken off again.
void BallotOfEveryUnit(benchmark::State& state) {
    Sweep(state, [](TGeneratedCampaign& c) {
        c.store.SetPartyOnGeneralBallots(c.fundamentalIds, "D", true);
        c.store.SetPartyOnGeneralBallots(c.fundamentalIds, "D", false);
    });
}

void FreshUnitId(benchmark::State& state) {
    Sweep(state,
          [](TGeneratedCampaign& c) { benchmark::DoNotOptimize(c.store.MakeUniquePoliticalUnitId("R0_0")); });
}

// The contrast: asking the store about each unit by id, one walk per unit.
void LookUpEachUnitById(benchmark::State& state) {
    Sweep(state, [](TGeneratedCampaign& c) {
        for (const QString& id : c.fundamentalIds)
            benchmark::DoNotOptimize(c.store.FindPoliticalUnit(id));
    });
}

// 34 and 340 regions: about 340 and 3,400 fundamental units.
BENCHMARK(SeatTotal)->Arg(34)->Arg(170)->Arg(340)->Complexity();
BENCHMARK(PopulationAndVoterTotals)->Arg(34)->Arg(170)->Arg(340)->Complexity();
BENCHMARK(NamesOfEveryUnit)->Arg(34)->Arg(170)->Arg(340)->Complexity();
BENCHMARK(BallotOfEveryUnit)->Arg(34)->Arg(170)->Arg(340)->Complexity();
BENCHMARK(FreshUnitId)->Arg(34)->Arg(170)->Arg(340)->Complexity();
BENCHMARK(LookUpEachUnitById)->Arg(34)->Arg(340)->Complexity();

} // namespace
