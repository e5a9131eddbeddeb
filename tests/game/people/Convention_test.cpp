#include "Game_engine.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

TEST(Convention, RecordsRoundTripWithTheirTextsInTheirOwnPlaces) {
    TGameEngine engine;
    TParty party(&engine);
    TConvention empty(&party);
    TConvention placed(&party);
    placed.StartDate = 42200;
    placed.EndDate = 42203.5;
    placed.NominationDate = 2;
    placed.Location = QStringLiteral("Halifax\nWaterfront");
    TConvention unitOnly(&party);
    unitOnly.PoliticalUnitId = QStringLiteral("NS");

    struct TCase {
        const char* name;
        const TConvention* record;
        const char* lines;
    };
    const TCase cases[] = {
        {"no convention", &empty, "0\n0\n0\n\n\n"},
        {"a location without a unit", &placed, "42200\n42203\n2\nHalifax\\nWaterfront\n\n"},
        {"a unit without a location", &unitOnly, "0\n0\n0\n\nNS\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString written =
            ExpectRoundTrip([&](TSaveWriter& writer) { c.record->Save(writer); },
                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                TConvention loaded(&party);
                                loaded.Load(reader);
                                EXPECT_EQ(loaded.Location, c.record->Location);
                                EXPECT_EQ(loaded.PoliticalUnitId, c.record->PoliticalUnitId);
                                loaded.Save(writer);
                            });
        EXPECT_EQ(written, QString::fromUtf8(c.lines));
        ExpectEveryCutFails(written, [&](TSaveReader& reader) { TConvention(&party).Load(reader); });
    }
}

TEST(Convention, ADateLineThatIsNoDayStopsTheLoad) {
    TGameEngine engine;
    TParty party(&engine);
    for (const char* text : {"x\n0\n0\n\n\n", "\n0\n0\n\n\n", "0\n0\n9999999\n\n\n"}) {
        SCOPED_TRACE(text);
        TSaveReader reader{QByteArray(text)};
        EXPECT_THROW(TConvention(&party).Load(reader), EDamagedSave);
    }
}

TEST(Convention, APartyAlwaysHoldsOneRecord) {
    TGameEngine engine;
    TParty party(&engine);
    EXPECT_EQ(party.Convention().OwnerParty, &party);
    EXPECT_EQ(party.Convention().StartDate, 0);

    auto record = std::make_unique<TConvention>(&party);
    record->Location = QStringLiteral("Ottawa");
    party.SetConvention(std::move(record));
    EXPECT_EQ(party.Convention().Location, QStringLiteral("Ottawa"));
    party.SetConvention(nullptr);
    EXPECT_EQ(party.Convention().Location, QStringLiteral("Ottawa"));
}
