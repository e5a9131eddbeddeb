#include "Campaign_regional.h"

#include "Format_settings.h"
#include "Game_engine.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

// The game's parties with two of them, as ballot lines find them on loading.
class BallotLineTest : public testing::Test {
protected:
    BallotLineTest() {
        liberal = AddParty(QStringLiteral("LIB"));
        green = AddParty(QStringLiteral("GRN"));
    }

    TParty* AddParty(const QString& id) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = id;
        return engine.Parties.Add(std::move(party));
    }

    TGameEngine engine;
    TParty* liberal;
    TParty* green;
};

TBallotEntryTexts Entry(const char* candidate, const char* incumbent, const char* strength,
                        const char* fundraising, const char* initialFunds, const char* position,
                        const char* highscoreBonus, const char* pointsRequired) {
    return {QString::fromUtf8(candidate),      QString::fromUtf8(incumbent),     QString::fromUtf8(strength),
            QString::fromUtf8(fundraising),    QString::fromUtf8(initialFunds),  QString::fromUtf8(position),
            QString::fromUtf8(highscoreBonus), QString::fromUtf8(pointsRequired)};
}

} // namespace

TEST_F(BallotLineTest, BuiltFromTheTextsOfABallotEntry) {
    struct TCase {
        const char* name;
        TBallotEntryTexts texts;
        bool incumbent;
        int strength, fundraising, pointsRequired;
        double initialFunds, highscoreBonus;
    };
    // What game creation passes for a general-election entry, a primary entry and an abstract unit.
    const TCase cases[] = {
        {"general election", Entry("Ana Ruiz", "true", "3", "1", "0", "", "0", "10"), true, 3, 1, 10, 0, 0},
        {"primary", Entry("unknown", "", "0", "1", "0", "", "0", "5"), false, 0, 1, 5, 0, 0},
        {"abstract unit", Entry("", "", "", "", "", "", "", ""), false, 0, 0, 0, 0, 0},
        {"negative figures", Entry("", "", "-2", "-1", "-7.5", "", "-10", "0"), false, -2, -1, 0, -7.5, -10},
        {"either separator", Entry("", "", "", "", "2500,5", "", "2.5", ""), false, 0, 0, 0, 2500.5, 2.5},
        {"incumbent in capitals", Entry("", "True", "", "", "", "", "", ""), false, 0, 0, 0, 0, 0},
        {"incumbent after a blank", Entry("", " true", "", "", "", "", "", ""), false, 0, 0, 0, 0, 0},
        {"incumbent as yes", Entry("", "yes", "", "", "", "", "", ""), false, 0, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList problems;
        const TCampaignRegional line(liberal, QStringLiteral("L1"), true, c.texts, &problems);
        EXPECT_EQ(problems, QStringList());
        EXPECT_EQ(line.Party, liberal);
        EXPECT_EQ(line.Id, QStringLiteral("L1"));
        EXPECT_TRUE(line.OnBallot);
        EXPECT_EQ(line.CandidateName, c.texts.candidate);
        EXPECT_EQ(line.Incumbent, c.incumbent);
        EXPECT_EQ(line.OrgStrengthLevel, c.strength);
        EXPECT_EQ(line.Fundraising, c.fundraising);
        EXPECT_EQ(line.PointsRequired, c.pointsRequired);
        EXPECT_EQ(line.InitialFunds, c.initialFunds);
        EXPECT_EQ(line.HighscoreBonus, c.highscoreBonus);
        EXPECT_EQ(line.FundraisingYield, 100);
        EXPECT_FALSE(line.BallotUnderWay || line.Targeted || line.PollingOn || line.ComputerFocus);
        EXPECT_EQ(line.BallotStartDate, 0);
        EXPECT_EQ(line.PollingStartDate, 0);
    }
}

TEST_F(BallotLineTest, AFigureThatIsNoNumberCountsAsZeroAndIsReported) {
    const TCampaignRegional quiet(green, QString(), true, Entry("", "", "2.5", "", "", "", "", ""));
    EXPECT_EQ(quiet.OrgStrengthLevel, 0);

    QStringList problems;
    const TCampaignRegional line(green, QString(), true,
                                 Entry("X", "", "2.5", "lots", "1e999", "Left", "abc", "   "), &problems);
    EXPECT_EQ(line.OrgStrengthLevel, 0);
    EXPECT_EQ(line.Fundraising, 0);
    EXPECT_EQ(line.InitialFunds, 0);
    EXPECT_EQ(line.HighscoreBonus, 0);
    EXPECT_EQ(line.PointsRequired, 0);
    // The good values of the same entry are kept.
    EXPECT_EQ(line.CandidateName, QStringLiteral("X"));
    EXPECT_EQ(line.Position, QStringLiteral("Left"));
    ASSERT_EQ(problems.size(), 5) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.join('\n').contains(
        QStringLiteral("ballot entry \"strength\": \"2.5\" is not a whole number")))
        << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.join('\n').contains(QStringLiteral("\"initial_funds\": \"1e999\"")));
}

TEST_F(BallotLineTest, EveryFieldRoundTripsThroughTheSavedBlock) {
    const auto full = [&] {
        TCampaignRegional line(green, QStringLiteral("G2"), false,
                               Entry("Jo Park", "true", "4", "3", "1234.5", "Left", "7.25", "12"));
        line.BallotUnderWay = true;
        line.BallotProgress = -3;
        line.OrgStrengthUnderWay = true;
        line.OrgStrengthProgress = 1.0 / 3;
        line.FundraisingYield = 35;
        line.TargetingUnderWay = true;
        line.Targeted = true;
        line.TargetingProgress = 2.5e5;
        line.FootsoldiersUnderWay = true;
        line.FootsoldiersProgress = 0.00001;
        line.FootsoldiersLevel = 5;
        line.PollingOn = true;
        line.PollingUnderWay = true;
        line.PollingProgress = 4.5;
        line.ComputerFocus = true;
        line.ComputerPriority = true;
        line.SpinScandal = true;
        line.BallotStartDate = 42296;
        line.OrgStrengthStartDate = 42297;
        line.TargetingStartDate = 42298;
        line.FootsoldiersStartDate = 42299;
        line.PollingStartDate = -1;
        return line;
    };
    const auto linedTexts = [&] {
        // Texts holding line breaks and a backslash must not shift the lines after them.
        return TCampaignRegional(liberal, QStringLiteral("L\\1"), true,
                                 Entry("Ana\nRuiz", "", "", "", "", "Centre\r\nright", "", ""));
    };
    struct TCase {
        const char* name;
        TCampaignRegional line;
    };
    const TCase cases[] = {
        {"fresh from an entry",
         TCampaignRegional(liberal, QString(), true, Entry("", "", "", "", "", "", "", ""))},
        {"every project under way", full()},
        {"texts with line breaks", linedTexts()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { c.line.Save(writer); },
                                                [&](TSaveReader& reader, TSaveWriter& writer) {
                                                    TCampaignRegional loaded;
                                                    loaded.Load(reader, engine.Parties);
                                                    EXPECT_EQ(loaded.Party, c.line.Party);
                                                    loaded.Save(writer);
                                                });
        EXPECT_EQ(written.count('\n'), TCampaignRegional::SavedLines);
        ExpectEveryCutFails(written, [&](TSaveReader& reader) {
            TCampaignRegional loaded;
            loaded.Load(reader, engine.Parties);
        });
    }
}

TEST_F(BallotLineTest, SavedBlockLinesAreInTheirFixedPlaces) {
    TCampaignRegional line(green, QStringLiteral("G2"), true, Entry("Jo", "", "", "", "", "", "", ""));
    line.OrgStrengthProgress = 2.5;
    line.HighscoreBonus = 0.1;
    line.PollingStartDate = 42296.75;
    TScopedDecimalSeparator comma(QLatin1Char(','));
    TSaveWriter writer;
    line.Save(writer);
    const QStringList lines = QString::fromUtf8(writer.Bytes()).split('\n');
    EXPECT_EQ(lines[0], QStringLiteral("GRN"));
    EXPECT_EQ(lines[1], QStringLiteral("G2"));
    EXPECT_EQ(lines[9], QStringLiteral("2.5")); // reals keep "." whatever the player's settings
    EXPECT_EQ(lines[12], QStringLiteral("100"));
    EXPECT_EQ(lines[27], QStringLiteral("0.1"));
    EXPECT_EQ(lines[32], QStringLiteral("42296")); // dates keep the day only
}

TEST_F(BallotLineTest, ALineWhosePartyTheGameDoesNotHaveStopsTheLoad) {
    TSaveWriter writer;
    TCampaignRegional(green, QString(), true, Entry("", "", "", "", "", "", "", "")).Save(writer);
    QByteArray bytes = writer.Bytes();
    bytes.replace(0, 3, "grn"); // ids are matched exactly, case included
    TSaveReader reader(bytes, QStringLiteral("game.sav"));
    TCampaignRegional loaded;
    try {
        loaded.Load(reader, engine.Parties);
        FAIL() << "a line without its party loaded";
    } catch (const EDamagedSave& e) {
        EXPECT_EQ(e.Line(), 1);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("no party has the id \"grn\"")))
            << e.Message().toStdString();
    }
}

TEST_F(BallotLineTest, AFlagLineMustBeOneOrZero) {
    TSaveWriter writer;
    TCampaignRegional(green, QString(), true, Entry("", "", "", "", "", "", "", "")).Save(writer);
    QStringList lines = QString::fromUtf8(writer.Bytes()).split('\n');
    lines[2] = QStringLiteral("5");
    TSaveReader reader(lines.join('\n').toUtf8());
    TCampaignRegional loaded;
    EXPECT_THROW(loaded.Load(reader, engine.Parties), EDamagedSave);
}

// The organisation rules, with the examples the game's help texts are built from.
TEST_F(BallotLineTest, EffectiveOrgStrengthAndGroundOps) {
    struct TCase {
        int orgStrength, footsoldiers;
        bool targeted;
        int effective;
        double groundOps;
    };
    const TCase cases[] = {
        {0, 3, false, 0, 0}, {0, 3, true, 1, 3}, {2, 5, false, 2, 10}, {2, 5, true, 3, 15}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.orgStrength << "/" << c.footsoldiers << (c.targeted ? " targeted" : ""));
        TCampaignRegional line;
        line.OrgStrengthLevel = c.orgStrength;
        line.FootsoldiersLevel = c.footsoldiers;
        line.Targeted = c.targeted;
        EXPECT_EQ(line.GetOrgStrength(), c.effective);
        EXPECT_EQ(line.GetGroundOps(), c.groundOps);
    }
}

TEST_F(BallotLineTest, HeadStartsAppendTheirExplanations) {
    TLeader leader;
    leader.StrategicStrength = 4;
    leader.GroundStrength = 5;
    leader.PollingStrength = 6;
    TCampaignRegional targeted;
    targeted.Targeted = true;
    const TCampaignRegional plain;

    const auto check = [&](const char* name, auto bonus, double result, const char* expected) {
        SCOPED_TRACE(name);
        QString explanation = QStringLiteral("Head start: ");
        EXPECT_EQ(bonus(explanation), result);
        EXPECT_EQ(explanation, QStringLiteral("Head start: ") + QString::fromUtf8(expected));
    };
    check(
        "ground, targeted", [&](QString& t) { return targeted.GroundBonus(leader, t); }, 4,
        "Ground +3 + Targeted +1 = 4");
    check(
        "polling", [&](QString& t) { return plain.PollingBonus(leader, t); }, 3.5,
        "Polling +3.5 + Targeted +0 = 3.5");
    check(
        "strategic", [&](QString& t) { return plain.StrategicBonus(leader, t); }, 2.5, "Strategic +2.5");
    check(
        "strategic, targeted", [&](QString& t) { return targeted.StrategicBonus(leader, t); }, 2.5,
        "Strategic +2.5");
    check(
        "org strength", [&](QString& t) { return plain.TargetedFactor(t); }, 1, "1 + Targeted +0 = 1");
    check(
        "org strength, targeted", [&](QString& t) { return targeted.TargetedFactor(t); }, 2,
        "1 + Targeted +1 = 2");

    leader.StrategicStrength = 0;
    leader.GroundStrength = 10;
    check(
        "lowest strategic", [&](QString& t) { return plain.StrategicBonus(leader, t); }, 0.5,
        "Strategic +0.5");
    check(
        "highest ground, targeted", [&](QString& t) { return targeted.GroundBonus(leader, t); }, 6.5,
        "Ground +5.5 + Targeted +1 = 6.5");

    // Shown the way the player reads numbers; asked twice, the second text follows the first.
    TScopedDecimalSeparator comma(QLatin1Char(','));
    QString twice;
    plain.PollingBonus(leader, twice);
    plain.PollingBonus(leader, twice);
    EXPECT_EQ(twice, QStringLiteral("Polling +3,5 + Targeted +0 = 3,5Polling +3,5 + Targeted +0 = 3,5"));
}

TEST_F(BallotLineTest, DaysToCreateAndUpkeep) {
    engine.RegionalOps.Ground = {6, 0, 0, 40};
    engine.RegionalOps.OrganizationalStrength = {0, 0, 0, 100};
    engine.RegionalOps.Targeted = {3, 0, 0, 250};

    TCampaignRegional line;
    EXPECT_EQ(line.OrgStrengthDaysToCreate(), 5);
    EXPECT_EQ(line.OrgStrengthUpkeep(engine, false), 0);
    line.OrgStrengthLevel = 4;
    line.Targeted = true; // no part of days or upkeep
    EXPECT_EQ(line.OrgStrengthDaysToCreate(), 25);
    line.OrgStrengthLevel = 2;
    EXPECT_EQ(line.OrgStrengthUpkeep(engine, false), 200);
    EXPECT_EQ(line.OrgStrengthUpkeep(engine, true), 300);

    line.FootsoldiersLevel = 5; // the next level is still priced: the upkeep has no cap
    EXPECT_EQ(line.FootsoldiersUpkeep(engine, true), 240);
    EXPECT_EQ(line.FootsoldiersUpkeep(engine, false), 200);

    EXPECT_EQ(line.FootsoldiersDaysToCreate(engine), 6);
    EXPECT_EQ(line.TargetingDaysToCreate(engine), 3);
    EXPECT_EQ(line.TargetedUpkeep(engine), 250);
    EXPECT_EQ(line.PollingDaysToCreate(), 5);
}
