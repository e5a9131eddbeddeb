#include "Spy.h"

#include "Fixed_random.h"
#include "Leader.h"
#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class SpyTest : public testing::Test {
protected:
    SpyTest() { game.rival->Leader->Name.LastName = QStringLiteral("Varga"); }

    TPlayersGame game;
    TSpies spies{250};
};

} // namespace

TEST_F(SpyTest, ANewSpyIsWorkingAtOnePercentForItsOwnersCost) {
    spies.CreateSpyOn(game.rival);
    ASSERT_EQ(spies.GetSpyCount(), 1);
    const TSpy& spy = spies.GetSpy(0);
    EXPECT_EQ(spy.infiltrations, 0);
    EXPECT_EQ(spy.chance, 1);
    EXPECT_FALSE(spy.infiltrated);
    EXPECT_EQ(spy.cost, 250);
    EXPECT_EQ(spy.target, game.rival);
    EXPECT_THROW(spies.GetSpy(1), std::out_of_range);
}

TEST_F(SpyTest, WithoutLuckTheChanceGrowsByTwoAndTheFiftiethAttemptGetsIn) {
    TRandomSourceOverride never(NeverSucceeds());
    spies.CreateSpyOn(game.rival);
    for (int attempt = 1; attempt <= 3; ++attempt)
        EXPECT_EQ(spies.AttemptInfiltration(0), QString());
    EXPECT_EQ(spies.GetSpy(0).chance, 6);

    for (int attempt = 4; attempt <= 49; ++attempt)
        ASSERT_EQ(spies.AttemptInfiltration(0), QString()) << "attempt " << attempt;
    EXPECT_EQ(spies.AttemptInfiltration(0), QStringLiteral("Our spy has infiltrated Varga's headquarters!"));
    EXPECT_EQ(spies.GetSpy(0).chance, 100);
    EXPECT_EQ(spies.GetSpy(0).infiltrations, 1);
    EXPECT_TRUE(spies.GetSpy(0).infiltrated);
}

TEST_F(SpyTest, WithLuckTheFirstAttemptGetsInAtTwoPercent) {
    TRandomSourceOverride always(AlwaysSucceeds());
    spies.CreateSpyOn(game.rival);
    EXPECT_FALSE(spies.AttemptInfiltration(0).isEmpty());
    const TSpy& spy = spies.GetSpy(0);
    EXPECT_EQ(spy.chance, 2);
    EXPECT_EQ(spy.infiltrations, 1);
    EXPECT_TRUE(spy.infiltrated);
    EXPECT_FALSE(spies.HasWorkingSpy());
}

TEST_F(SpyTest, QueriesTellWorkingSpiesFromThoseThatAreIn) {
    spies.CreateSpyOn(game.owner);
    spies.CreateSpyOn(game.rival);
    spies.GetSpy(0).infiltrated = true;

    struct Case {
        TPlayer* target;
        bool infiltratedOnly;
        int count;
    };
    for (const Case& c : {Case{game.owner, true, 1}, Case{game.rival, true, 0}, Case{game.owner, false, 1},
                          Case{game.rival, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.target->Leader->Id.toStdString() << " " << c.infiltratedOnly);
        EXPECT_EQ(spies.CountSpiesOn(c.target, c.infiltratedOnly), c.count);
    }
    EXPECT_FALSE(spies.HasWorkingSpyOn(game.owner));
    EXPECT_EQ(spies.FindWorkingSpyOn(game.owner), -1);
    EXPECT_EQ(spies.FindSpyOn(game.owner), nullptr);
    EXPECT_EQ(spies.FindWorkingSpyOn(game.rival), 1);
    EXPECT_EQ(spies.FindSpyOn(game.rival), &spies.GetSpy(1));

    spies.DeleteSpyAt(1);
    EXPECT_FALSE(spies.HasWorkingSpy());
    EXPECT_EQ(spies.GetBestWorkingSpy(), nullptr);
    EXPECT_THROW(spies.DeleteSpyAt(1), std::out_of_range);
}

TEST_F(SpyTest, ATargetHoldsAtMostThreeSpiesOfAPlayer) {
    for (int i = 0; i < 4; ++i)
        spies.CreateSpyOn(game.rival);
    EXPECT_EQ(spies.CountSpiesOn(game.rival, false), 3);
    spies.GetSpy(0).infiltrated = true;
    spies.CreateSpyOn(game.rival);
    EXPECT_EQ(spies.GetSpyCount(), 3);
    spies.CreateSpyOn(game.owner);
    EXPECT_EQ(spies.CountSpiesOn(game.owner, false), 1);
}

TEST_F(SpyTest, TheBestWorkingSpyIsTheEarliestOfTheHighestChance) {
    for (TPlayer* target : {game.rival, game.owner, game.rival, game.owner})
        spies.CreateSpyOn(target);
    spies.GetSpy(0).chance = 8;
    spies.GetSpy(0).infiltrated = true;
    spies.GetSpy(1).chance = 6;
    spies.GetSpy(2).chance = 1;
    spies.GetSpy(3).chance = 6;
    EXPECT_EQ(spies.GetBestWorkingSpy(), &spies.GetSpy(1));
}

TEST_F(SpyTest, TheBlockRoundTripsAndRefusesAnUnknownTarget) {
    EXPECT_EQ(ExpectRoundTrip([&](TSaveWriter& w) { spies.Save(w); },
                              [&](TSaveReader& r, TSaveWriter& w) {
                                  TSpies loaded;
                                  loaded.Load(r, game.engine);
                                  EXPECT_EQ(loaded.GetCost(), 250);
                                  loaded.Save(w);
                              }),
              QStringLiteral("0\n250\n"));

    spies.CreateSpyOn(game.rival);
    spies.CreateSpyOn(game.owner);
    spies.GetSpy(0).chance = 14;
    spies.GetSpy(1).infiltrated = true;
    spies.GetSpy(1).infiltrations = 1;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { spies.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TSpies loaded;
                                                loaded.Load(r, game.engine);
                                                ASSERT_EQ(loaded.GetSpyCount(), 2);
                                                EXPECT_EQ(loaded.GetSpy(0).target, game.rival);
                                                EXPECT_EQ(loaded.GetSpy(1).target, game.owner);
                                                EXPECT_TRUE(loaded.GetSpy(1).infiltrated);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written, QStringLiteral("2\nOTTO\n0\n250\n0\n14\nMARA\n1\n250\n1\n1\n250\n"));
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TSpies().Load(r, game.engine); });

    for (const char* text : {"1\nNOBODY\n0\n250\n0\n1\n250\n", "1\nOTTO\n0\n2.5\n0\n1\n250\n", "-1\n250\n"}) {
        SCOPED_TRACE(text);
        TSaveReader reader{QByteArray(text), QStringLiteral("test.sav")};
        EXPECT_THROW(TSpies().Load(reader, game.engine), EDamagedSave);
    }
    TSaveReader flagTwo{QByteArray("1\nOTTO\n1\n250\n2\n1\n250\n"), QStringLiteral("test.sav")};
    TSpies loaded;
    loaded.Load(flagTwo, game.engine);
    EXPECT_TRUE(loaded.GetSpy(0).infiltrated);
}
