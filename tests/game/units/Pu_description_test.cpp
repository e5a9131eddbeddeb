#include "Pu_description.h"

#include "Round_trip.h"
#include "Vote_world.h"

#include <gtest/gtest.h>

TEST(UnitDescription, SavedBlockRoundTrips) {
    TVoteWorld world;
    auto unit = world.MakeUnit("RIDING", 0);
    TPUDescription& described = unit->Description;
    EXPECT_EQ(described.Owner, unit.get());
    EXPECT_EQ(described.TimeFinalResults, 2359);
    EXPECT_EQ(described.HowOftenResultsUpdated, 10);

    // An empty description: 20 lines, the two counts first.
    TSaveWriter empty;
    described.Save(empty);
    EXPECT_EQ(QString::fromUtf8(empty.Bytes()).count('\n'), 20);
    EXPECT_TRUE(QString::fromUtf8(empty.Bytes()).startsWith("0\n0\n"));

    EXPECT_EQ(described.GetPair(0), std::make_pair(0, 0));
    for (const char* city : {"Havnby", "", "Havnby"})
        described.AddCity(city);
    EXPECT_EQ(described.AddFillPosition({120, 45}), 0);
    EXPECT_EQ(described.AddFillPosition({-1, 60}), 1);
    EXPECT_EQ(described.GetPair(1), std::make_pair(-1, 60));
    EXPECT_EQ(described.GetPair(2), std::make_pair(0, 0));
    EXPECT_EQ(described.GetPair(-1), std::make_pair(0, 0));
    EXPECT_EQ(described.Cities, QStringList({"Havnby", "", "Havnby"}));
    described.Name = "Havn";
    described.Abbreviation = "HV";
    described.Population = 1500000;
    described.EligibleVoters = 1000000.5;
    described.Blurb = "Two lines\nof text";
    described.YearOfEntry = 1850;
    described.TimeFinalResults = 2200;
    described.HowOftenResultsUpdated = 0;
    described.TimeFinalResultsFromPollClose = -1;
    described.AbbreviationX = 118;
    described.AbbreviationY = 40;
    described.Pixels = {{1, 1}};
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { described.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TPUDescription loaded(unit.get());
                                                loaded.Load(r);
                                                EXPECT_EQ(loaded.Cities, described.Cities);
                                                EXPECT_EQ(loaded.FillPositions, described.FillPositions);
                                                EXPECT_EQ(loaded.Blurb, described.Blurb);
                                                EXPECT_EQ(loaded.TimeFinalResults, 2200);
                                                EXPECT_EQ(loaded.HowOftenResultsUpdated, 0);
                                                EXPECT_TRUE(loaded.Pixels.empty());
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written.count('\n'), 20 + 3 + 2 * 2);
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TPUDescription(unit.get()).Load(r); });
}

TEST(UnitDescription, FlagTextByEditionAndPlace) {
    TVoteWorld world;
    world.engine.RootUnit = world.MakeUnit("NATION", 1);
    TPU* nation = world.engine.RootUnit.get();
    TPU* riding = nation->AddChild(world.MakeUnit("RIDING", 0, nation));
    for (TPU* unit : {nation, riding}) {
        unit->Description.YearOfEntry = unit == nation ? -12 : 1850;
        unit->Description.Motto = "Onward.";
        unit->Description.Population = 1200000;
    }
    riding->Description.Nickname = " ";
    const TProduct presidential(0);
    const TProduct parliamentary(3);
    EXPECT_EQ(nation->Description.Text(parliamentary), "Date of founding: -12 / Motto: Onward..");
    EXPECT_EQ(riding->Description.Text(parliamentary),
              "  / Date of entry into the union: 1850 / Motto: Onward..");
    EXPECT_EQ(riding->Description.Text(presidential),
              "  / Population: 1,200,000 / Date of entry into the union: 1850 / Motto: Onward..");
    nation->Description.Motto.clear();
    EXPECT_EQ(nation->Description.Text(parliamentary), "Date of founding: -12 / Motto: .");
}
