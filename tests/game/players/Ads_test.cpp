#include "Ads.h"

#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class AdsTest : public testing::Test {
protected:
    AdsTest() { type = game.engine.AdTypes.GetAdType(game.engine.AdTypes.Add(game.MakeAdType())); }

    // An ad of the owner at the medium level (two days), localized to unit.
    TAd* Create(TPU* unit, bool targeted = false) {
        return ads().CreateAd(game.owner, type, 1, game.AllUnits(), unit, targeted, 45000);
    }
    TAds& ads() { return game.owner->Ads; }

    TPlayersGame game;
    TAdType* type = nullptr;
};

} // namespace

TEST_F(AdsTest, AnEmptyListAnswersNothing) {
    EXPECT_EQ(ads().GetAdCount(), 0);
    EXPECT_EQ(ads().GetAd(0), nullptr);
    EXPECT_FALSE(ads().AnyInProduction());
    EXPECT_EQ(ads().CountInProduction(nullptr), 0);
    EXPECT_EQ(ads().CountInProduction(game.ashford), 0);
    EXPECT_EQ(ads().GetFirstProductionCounter(nullptr), nullptr);
    EXPECT_EQ(ads().GetEffectInUnit(game.owner, game.ashford), 0.0);
    QStringList notes;
    ads().AdvanceAll(notes);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(AdsTest, CreateAppendsAndDeleteClosesTheGap) {
    TAd* first = Create(game.rivira);
    TAd* second = Create(game.north);
    TAd* third = Create(game.cove);
    EXPECT_EQ(ads().GetAd(2), third);
    EXPECT_EQ(third->Engine, &game.engine);
    EXPECT_EQ(ads().CreateAd(game.owner, nullptr, 1, game.AllUnits(), game.cove, false, 45000), nullptr);
    EXPECT_EQ(ads().GetAdCount(), 3);
    EXPECT_EQ(ads().GetAd(-1), nullptr);
    EXPECT_EQ(ads().GetAd(3), nullptr);

    EXPECT_THROW(ads().DeleteAdAt(3), std::out_of_range);
    EXPECT_THROW(ads().DeleteAdAt(-1), std::out_of_range);
    const TAd stranger(game.owner, &game.engine, 1, type, {}, game.cove, false, 45000);
    EXPECT_THROW(ads().DeleteAd(&stranger), std::out_of_range);
    EXPECT_EQ(ads().GetAdCount(), 3);

    ads().DeleteAdAt(0);
    EXPECT_EQ(ads().GetAd(0), second);
    EXPECT_EQ(ads().GetAd(1), third);
    ads().DeleteAd(third);
    EXPECT_EQ(ads().GetAdCount(), 1);
    EXPECT_EQ(ads().GetAd(0), second);
    (void)first;
}

TEST_F(AdsTest, AdsInProductionAreCountedForTheirOwnUnitOnly) {
    TAd* produced = Create(game.ashford);
    produced->TurnsLeft = 0;
    TAd* older = Create(game.north);
    TAd* newer = Create(game.north);
    TAd* elsewhere = Create(game.ashford);
    EXPECT_TRUE(ads().AnyInProduction());
    EXPECT_EQ(ads().CountInProduction(nullptr), 3);
    EXPECT_EQ(ads().CountInProduction(game.north), 2);
    EXPECT_EQ(ads().CountInProduction(game.ashford), 1); // not the ad localized to North above it
    EXPECT_EQ(ads().CountInProduction(game.rivira), 0);
    EXPECT_EQ(ads().GetFirstProductionCounter(nullptr), older);
    EXPECT_EQ(ads().GetFirstProductionCounter(game.ashford), elsewhere);
    EXPECT_EQ(ads().GetFirstProductionCounter(game.rivira), nullptr);
    for (TAd* ad : {older, newer, elsewhere})
        ad->TurnsLeft = -1;
    EXPECT_FALSE(ads().AnyInProduction());
}

TEST_F(AdsTest, EffectCountsEachRunningAdWhereItRunsAndNationally) {
    // Powers in any unit: base 5 + normal outcome 1, plus the charisma term below.
    TAd* local = Create(game.rivira);
    local->SetRunningInUnit(game.ashford, true); // 6
    TAd* both = Create(game.rivira);
    both->CharismaBonus = 1; // 7
    both->SetRunningInUnit(game.ashford, true);
    both->SetRunningInUnit(game.rivira, true);
    TAd* national = Create(game.rivira);
    national->CharismaBonus = 2; // 8
    national->SetRunningInUnit(game.rivira, true);
    TAd* halted = Create(game.rivira);
    halted->CharismaBonus = 100;
    halted->SetRunningInUnit(game.ashford, true);
    halted->SetRunningInUnit(game.rivira, true);
    halted->Halted = true;

    EXPECT_DOUBLE_EQ(ads().GetEffectInUnit(game.owner, game.ashford), 6 + 7 + 7 + 8);
    EXPECT_DOUBLE_EQ(ads().GetEffectInUnit(game.owner, game.rivira), 7 + 8);
    EXPECT_DOUBLE_EQ(ads().GetEffectInUnit(game.owner, game.cove), 7 + 8);
    local->TurnsLeft = 2; // production plays no part
    EXPECT_DOUBLE_EQ(ads().GetEffectInUnit(game.owner, game.ashford), 6 + 7 + 7 + 8);
}

TEST_F(AdsTest, ChangingTheTypeStartsProductionOverAtTheNewLength) {
    TAd* ad = Create(game.cove, true);
    ad->SetRunningInUnit(game.cove, true);
    ad->IncrementRunsInUnit(game.cove);
    ad->Quality = 2;
    auto other = game.MakeAdType(QStringLiteral("RADIO"));
    other->BasePower = 9;
    other->UniversalDistribution = true;
    other->MaxTurnsCanRun = -1;
    other->AttackBackfireChance = 40;
    other->AttackPowerBonus = 6;
    struct TCase {
        int turnsToMake;
        int turns;
    };
    for (const TCase& c : {TCase{3, 2}, TCase{0, 0}, TCase{1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.turnsToMake << " days to make");
        other->Qualities[1]->TurnsToMake = c.turnsToMake;
        TAds::ChangeAdType(*ad, other.get(), 42);
        EXPECT_EQ(ad->TurnsLeft, c.turns);
        EXPECT_EQ(ad->TurnsToMake, c.turns);
        EXPECT_EQ(ad->DelayTurns, c.turns);
    }
    EXPECT_EQ(ad->AdType, other.get());
    EXPECT_EQ(ad->CreationCost, 5000);
    EXPECT_EQ(ad->BasePower, 9);
    EXPECT_TRUE(ad->UniversalDistribution);
    EXPECT_EQ(ad->MaxRunsPerUnit, -1);
    EXPECT_EQ(ad->AttackBackfireChance, 40);
    EXPECT_EQ(ad->AttackPowerBonus, 6);
    EXPECT_EQ(ad->ChanceHighlySuccessful, 42);
    EXPECT_EQ(ad->Quality, 2);
    EXPECT_TRUE(ad->IsRunningInUnit(game.cove));
    EXPECT_EQ(ad->GetRunsInUnit(game.cove), 1);
    EXPECT_EQ(ad->LocalizedTo, game.cove);
}

TEST_F(AdsTest, AdvanceAllStepsEveryAdWithTheOwnersNotes) {
    Create(game.cove);
    Create(game.cove);
    TScriptedRandomScope random;
    QStringList& notes = game.owner->Notes;
    ads().AdvanceAll(notes);
    random.Script().wholes = {100, 9999, 5000}; // the first is delayed, the second finishes normally
    ads().AdvanceAll(notes);
    EXPECT_TRUE(random.Script().wholes.empty());
    EXPECT_EQ(notes, QStringList{QStringLiteral("Ad production delayed.")});
    EXPECT_EQ(ads().GetAd(0)->TurnsLeft, 2);
    EXPECT_TRUE(ads().GetAd(1)->JustCompleted);
}

TEST_F(AdsTest, BlockRoundTripsEveryAdInOrder) {
    TSaveWriter empty;
    ads().Save(empty);
    EXPECT_EQ(empty.Bytes(), QByteArray("0\n"));

    Create(game.rivira)->IssueFocus = game.housing;
    TAd* attack = Create(game.north);
    attack->FocusPlayer = game.rival;
    attack->SetRunningInUnit(game.bay, true);
    Create(game.cove)->Halted = true;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { ads().Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TAds loaded(nullptr);
                                                loaded.Load(r, &game.engine);
                                                ASSERT_EQ(loaded.GetAdCount(), 3);
                                                EXPECT_EQ(loaded.Engine, &game.engine);
                                                EXPECT_EQ(loaded.GetAd(1)->FocusPlayer, game.rival);
                                                EXPECT_EQ(loaded.GetAd(2)->Engine, &game.engine);
                                                loaded.Save(w);
                                            });
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TAds(nullptr).Load(r, &game.engine); });

    // A count that runs past the file.
    TSaveReader reader((QStringLiteral("4") + written.mid(1)).toUtf8(), QStringLiteral("test.sav"));
    EXPECT_THROW(TAds(nullptr).Load(reader, &game.engine), EDamagedSave);
}
