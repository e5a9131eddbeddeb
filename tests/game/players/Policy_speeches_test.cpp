#include "Policy_speeches.h"

#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

class PolicySpeechesTest : public testing::Test {
protected:
    QString Saved(const TPolicySpeeches& speeches) const {
        TSaveWriter writer;
        speeches.Save(writer);
        return QString::fromUtf8(writer.Bytes());
    }

    TPlayersGame game;
};

TEST_F(PolicySpeechesTest, EveryIssueStartsAvailableAndIsUsedAndFreedByItsExactId) {
    TPolicySpeeches speeches(game.engine.Issues);
    ASSERT_EQ(speeches.Available.Count(), 2);
    EXPECT_EQ(speeches.Available.DataAt(0), game.housing);
    EXPECT_FALSE(speeches.UseBreakthrough);

    speeches.SetAvailable(QStringLiteral("TAX"), false);
    speeches.SetAvailable(QStringLiteral("TAX"), false);
    for (const char* near : {"tax", " TAX", "NONE"})
        speeches.SetAvailable(QString::fromLatin1(near), false);
    EXPECT_FALSE(speeches.IsAvailable(QStringLiteral("TAX")));
    EXPECT_TRUE(speeches.IsAvailable(QStringLiteral("HOUSING")));
    EXPECT_FALSE(speeches.IsAvailable(QStringLiteral("housing")));
    EXPECT_TRUE(speeches.AnyAvailable());

    speeches.SetAvailable(QStringLiteral("HOUSING"), false);
    EXPECT_FALSE(speeches.AnyAvailable());
    speeches.SetAvailable(QStringLiteral("TAX"), true);
    EXPECT_TRUE(speeches.IsAvailable(QStringLiteral("TAX")));
    speeches.SetAllAvailable();
    EXPECT_TRUE(speeches.IsAvailable(QStringLiteral("HOUSING")));
}

TEST_F(PolicySpeechesTest, AGameWithoutIssuesHasNoSpeechAndWritesTwoZeros) {
    const TIssues none;
    const TPolicySpeeches speeches(none);
    EXPECT_FALSE(speeches.AnyAvailable());
    EXPECT_FALSE(speeches.IsAvailable(QString()));
    EXPECT_EQ(Saved(speeches), QStringLiteral("0\n0\n"));
}

TEST_F(PolicySpeechesTest, TheBlockRoundTripsOntoTheLoadingGamesIssues) {
    TPolicySpeeches speeches(game.engine.Issues);
    speeches.SetAvailable(QStringLiteral("HOUSING"), false);
    speeches.UseBreakthrough = true;
    TPolicySpeeches loaded(game.engine.Issues);
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { speeches.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                loaded.Load(r, game.engine);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written, QStringLiteral("2\n0\nHOUSING\n1\nTAX\n1\n"));
    EXPECT_EQ(loaded.Available.Count(), 2);
    EXPECT_EQ(loaded.Available.DataAt(1), game.tax);
    EXPECT_TRUE(loaded.UseBreakthrough);

    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TPolicySpeeches again;
        again.Load(r, game.engine);
    });
}

TEST_F(PolicySpeechesTest, KeysOtherThanZeroAndOneLoadAsTheyStand) {
    TSaveReader reader(QByteArrayLiteral("2\n2\nHOUSING\n0\nTAX\n7\n"));
    TPolicySpeeches loaded;
    loaded.Load(reader, game.engine);
    EXPECT_EQ(loaded.Available.KeyAt(0), 2);
    EXPECT_TRUE(loaded.IsAvailable(QStringLiteral("HOUSING")));
    EXPECT_FALSE(loaded.AnyAvailable());
    EXPECT_TRUE(loaded.UseBreakthrough);
    EXPECT_EQ(Saved(loaded), QStringLiteral("2\n2\nHOUSING\n0\nTAX\n1\n"));
}

TEST_F(PolicySpeechesTest, AnIssueTheGameDoesNotHaveIsADamagedSave) {
    for (const char* id : {"housing", "NULL", "FISHING"}) {
        SCOPED_TRACE(id);
        TSaveReader reader(QStringLiteral("1\n1\n%1\n0\n").arg(QString::fromLatin1(id)).toUtf8());
        TPolicySpeeches loaded;
        EXPECT_THROW(loaded.Load(reader, game.engine), EDamagedSave);
    }
}

} // namespace
