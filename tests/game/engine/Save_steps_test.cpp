#include "Save_steps.h"

#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TSaveReader ReaderOf(const char* text) {
    return TSaveReader(QByteArray(text), QStringLiteral("test.sav"));
}

struct TNamed {
    QString id;
};

} // namespace

TEST(SaveSteps, ACountMustFitInTheLinesLeft) {
    struct TCase {
        const char* text;
        int linesPerItem;
        bool loads;
    };
    const TCase cases[] = {
        {"0\n", 1, true},           {"2\na\nb\n", 1, true},     {"3\na\nb\n", 1, false},
        {"2\na\nb\nc\n", 2, false}, {"1\na\nb\n", 2, true},     {"-1\n", 1, false},
        {"2147483647\n", 1, false}, {"2147483647\n", 4, false}, {"x\n", 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " x" << c.linesPerItem);
        TSaveReader reader = ReaderOf(c.text);
        if (c.loads)
            EXPECT_NO_THROW(ReadCount(reader, c.linesPerItem));
        else
            EXPECT_THROW(ReadCount(reader, c.linesPerItem), EDamagedSave);
    }
}

TEST(SaveSteps, ADamagedCountNamesTheFileAndItsLine) {
    TSaveReader reader = ReaderOf("x\n5\na\n");
    reader.ReadText();
    try {
        ReadCount(reader);
        FAIL() << "a count of 5 in 1 line left loaded";
    } catch (const EDamagedSave& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"test.sav\""))) << e.Message().toStdString();
    }
}

TEST(SaveSteps, AReferenceResolvesOrTheLoadStops) {
    std::vector<std::unique_ptr<TNamed>> items;
    items.push_back(std::make_unique<TNamed>(TNamed{QStringLiteral("LIB")}));
    items.push_back(std::make_unique<TNamed>(TNamed{QStringLiteral("CON")}));
    const auto idOf = [](const TNamed& item) { return item.id; };

    TSaveReader reader = ReaderOf("CON\ncon\n");
    EXPECT_EQ(ReadReferenceIn(reader, items, QStringLiteral("party"), idOf), items[1].get());
    try {
        ReadReferenceIn(reader, items, QStringLiteral("party"), idOf);
        FAIL() << "an id of another case resolved";
    } catch (const EDamagedSave& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("no party has the id \"con\"")))
            << e.Message().toStdString();
    }

    // Lists of plain pointers resolve the same way.
    const std::vector<TNamed*> plain{items[0].get()};
    TSaveReader again = ReaderOf("LIB\n");
    EXPECT_EQ(ReadReferenceIn(again, plain, QStringLiteral("party"), idOf), items[0].get());
}

TEST(SaveSteps, DatesKeepTheirDayAndStayInTheCalendar) {
    TSaveWriter writer;
    WriteDayLine(writer, EncodeDateValue(2015, 10, 19) + 0.75);
    WriteDayLine(writer, -1.25); // 29 December 1899, 6 am: cut toward zero, as the day numbers are
    EXPECT_EQ(QString::fromUtf8(writer.Bytes()), QStringLiteral("42296\n-1\n"));

    TSaveReader reader(writer.Bytes());
    EXPECT_EQ(ReadDayLine(reader), EncodeDateValue(2015, 10, 19));
    EXPECT_EQ(ReadDayLine(reader), -1.0);

    for (const char* text : {"3000000\n", "-700000\n", "1.5\n"}) {
        SCOPED_TRACE(text);
        TSaveReader bad = ReaderOf(text);
        EXPECT_THROW(ReadDayLine(bad), EDamagedSave);
    }
}

TEST(SaveSteps, RangeChecksTakeBothEnds) {
    TSaveReader reader = ReaderOf("0\n3\n-1\n4\n");
    EXPECT_EQ(ReadIntInRange(reader, 0, 3), 0);
    EXPECT_EQ(ReadIntInRange(reader, 0, 3), 3);
    EXPECT_THROW(ReadIntInRange(reader, 0, 3), EDamagedSave);
    EXPECT_THROW(ReadIntInRange(reader, 0, 3), EDamagedSave);
}

namespace {

// The smallest block built from the shared steps: a count, then one reference and one date per entry.
struct TBooking {
    const TNamed* party = nullptr;
    TDateValue day = 0;
};

void SaveBookings(TSaveWriter& writer, const std::vector<TBooking>& bookings) {
    WriteCount(writer, static_cast<qsizetype>(bookings.size()));
    for (const TBooking& booking : bookings) {
        WriteLine(writer, booking.party->id);
        WriteDayLine(writer, booking.day);
    }
}

std::vector<TBooking> LoadBookings(TSaveReader& reader, const std::vector<std::unique_ptr<TNamed>>& parties) {
    std::vector<TBooking> bookings(ReadCount(reader, 2));
    for (TBooking& booking : bookings) {
        booking.party = ReadReferenceIn(reader, parties, QStringLiteral("party"),
                                        [](const TNamed& party) { return party.id; });
        booking.day = ReadDayLine(reader);
    }
    return bookings;
}

} // namespace

TEST(SaveSteps, ABlockOfSharedStepsRoundTripsAndFailsWhenCut) {
    std::vector<std::unique_ptr<TNamed>> parties;
    parties.push_back(std::make_unique<TNamed>(TNamed{QStringLiteral("LIB")}));
    parties.push_back(std::make_unique<TNamed>(TNamed{QStringLiteral("NDP")}));
    const std::vector<TBooking> bookings{{parties[1].get(), 42296}, {parties[0].get(), 42300}};

    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { SaveBookings(writer, bookings); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                SaveBookings(writer, LoadBookings(reader, parties));
                                            });
    EXPECT_EQ(written, QStringLiteral("2\nNDP\n42296\nLIB\n42300\n"));
    ExpectEveryCutFails(written, [&](TSaveReader& reader) { LoadBookings(reader, parties); });
}
