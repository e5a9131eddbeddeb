#include "Platform.h"

#include "People_fixture.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Round_trip.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// A game with the national issues ECONOMY and TAXES and the attribute issues leadership and charisma (a
// quality no attribute issue can name), one candidate "A" and one party "P".
class PlatformTest : public testing::Test {
protected:
    TPeopleFixture game{"A"};
    TIssues& national = game.engine.Issues;
    TLeader& leader = *game.leaders[0];
    TParty& party = *game.engine.Parties.GetParty(0);

    void SetUp() override {
        national.AddIssue(MakeIssue("ECONOMY", 2));
        national.AddIssue(MakeIssue("TAXES", 2));
        national.AddIssue(MakeIssue("leadership", 2, 10, IssueKindAttribute));
        national.AddIssue(MakeIssue("charisma", 2, 10, IssueKindAttribute));
        leader.Platform.Leader = &leader;
        party.Platform.Party = &party;
    }
    TIssue* Issue(const char* id) const { return national.FindIssue(QString::fromLatin1(id)); }
};

} // namespace

TEST_F(PlatformTest, ANewPlatformStandsAtTheCentreUnlocked) {
    const TPlatform platform;
    EXPECT_EQ(platform.GetPosition(Issue("ECONOMY")), 4);
    EXPECT_EQ(platform.GetPreviousPosition(Issue("ECONOMY")), 4);
    EXPECT_FALSE(platform.IsLocked(Issue("ECONOMY")));
    EXPECT_EQ(platform.GetPlank(0), nullptr);
    TSaveWriter writer;
    platform.Save(writer);
    EXPECT_EQ(QString::fromUtf8(writer.Bytes()), "0\n\n");
}

TEST_F(PlatformTest, PlanksAreFoundByTheIssueIdFromAnyList) {
    TPU unit(&game.engine, nullptr);
    unit.Issues.AddIssue(MakeIssue("TAXES", 4, 2));
    leader.Platform.AddIssue(6, Issue("TAXES"), true);
    leader.Platform.AddIssue(2, Issue("TAXES"), false);
    EXPECT_EQ(leader.Platform.GetPlankCount(), 2);
    // The first of two planks of one issue answers; the unit's copy finds the national issue's plank.
    EXPECT_EQ(leader.Platform.GetPosition(unit.Issues.GetIssue(0)), 6);
    EXPECT_TRUE(leader.Platform.IsLocked(unit.Issues.GetIssue(0)));
    EXPECT_EQ(leader.Platform.FindPlank(unit.Issues.GetIssue(0)), leader.Platform.GetPlank(0));
    EXPECT_EQ(leader.Platform.GetPosition(Issue("ECONOMY")), 4);
}

TEST_F(PlatformTest, AMovedPositionKeepsTheSettledOneUntilSaved) {
    leader.Platform.AddIssue(3, Issue("ECONOMY"), false);
    leader.Platform.SetPosition(Issue("ECONOMY"), 4);
    // No plank: nothing to move, and none is made.
    leader.Platform.SetPosition(Issue("TAXES"), 1);
    EXPECT_EQ(leader.Platform.GetPosition(Issue("ECONOMY")), 4);
    EXPECT_EQ(leader.Platform.GetPreviousPosition(Issue("ECONOMY")), 3);
    EXPECT_EQ(leader.Platform.GetPlankCount(), 1);
    leader.Platform.Id = QStringLiteral("platform_A");
    TSaveWriter writer;
    leader.Platform.Save(writer);
    EXPECT_EQ(QString::fromUtf8(writer.Bytes()), "1\n4\n3\nECONOMY\n0\nplatform_A\n");
}

TEST_F(PlatformTest, AttributeIssuesAnswerFromTheCandidatesQualities) {
    TScriptedMessages messages;
    struct TCase {
        double leadership;
        int position;
    };
    const TCase cases[] = {{7, 7}, {0, 0}, {10, 10}, {6.5, 5}, {11, 5}};
    // A plank on an attribute issue is never consulted.
    leader.Platform.AddIssue(2, Issue("leadership"), false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.leadership);
        leader.Attributes.leadership = c.leadership;
        EXPECT_EQ(leader.Platform.GetPosition(Issue("leadership")), c.position);
        EXPECT_EQ(leader.Platform.GetPreviousPosition(Issue("leadership")), c.position);
    }
    EXPECT_TRUE(leader.Platform.IsLocked(Issue("leadership")));
    leader.Platform.SetPosition(Issue("leadership"), 6);
    EXPECT_EQ(leader.Platform.GetPlank(0)->Position, 2);
    EXPECT_TRUE(messages.shown.empty());
    // A quality no attribute issue names: logged once however often it is asked, never a box, and the
    // bottom of the scale.
    EXPECT_EQ(leader.Platform.GetPosition(Issue("charisma")), 0);
    EXPECT_EQ(leader.Platform.GetPosition(Issue("charisma")), 0);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(messages.logged.size(), 1);
    EXPECT_TRUE(messages.logged[0].contains(QStringLiteral("\"charisma\"")));
}

TEST_F(PlatformTest, APartyStandsAtTheTopOfEveryAttributeScale) {
    TScriptedMessages messages;
    EXPECT_EQ(party.Platform.GetPosition(Issue("leadership")), 10);
    EXPECT_EQ(party.Platform.GetPosition(Issue("charisma")), 10);
    EXPECT_TRUE(party.Platform.IsLocked(Issue("charisma")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlatformTest, APlatformRoundTripsWithItsPlanksAndIdentifier) {
    leader.Platform.AddIssue(7, Issue("TAXES"), true);
    leader.Platform.AddIssue(1, Issue("ECONOMY"), false);
    leader.Platform.AddIssue(1, Issue("ECONOMY"), false);
    leader.Platform.SetPosition(Issue("TAXES"), 5);
    leader.Platform.Id = QStringLiteral("platform_A");
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { leader.Platform.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TPlatform loaded;
                                                loaded.Load(r, &leader, nullptr, game.engine);
                                                EXPECT_EQ(loaded.Leader, &leader);
                                                EXPECT_EQ(loaded.Party, nullptr);
                                                EXPECT_EQ(loaded.GetPlank(0)->Issue, Issue("TAXES"));
                                                EXPECT_EQ(loaded.GetPreviousPosition(Issue("TAXES")), 7);
                                                loaded.Save(w);
                                            });
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TPlatform().Load(r, nullptr, &party, game.engine); });
}

TEST_F(PlatformTest, APlankOfAnIssueTheGameLacksIsADamagedSave) {
    TSaveReader reader(QByteArray("1\n4\n4\nNO_SUCH_ISSUE\n0\nplatform_A\n"), QStringLiteral("t.sav"));
    TPlatform loaded;
    EXPECT_THROW(loaded.Load(reader, &leader, nullptr, game.engine), EDamagedSave);
}

TEST_F(PlatformTest, RegisteredPlatformsGetIdentifiersOfTheirOwn) {
    TLeader second;
    second.Id = QStringLiteral("P");
    second.Platform.Leader = &second;
    TPlatform named;
    named.Id = QStringLiteral("platform_P_2");
    TPlatform ownerless;
    for (TPlatform* platform : {&party.Platform, &named, &second.Platform, &leader.Platform, &ownerless})
        game.engine.IssuesG.RegisterPlatform(platform);
    EXPECT_EQ(party.Platform.Id, "platform_P");
    EXPECT_EQ(named.Id, "platform_P_2");
    // A candidate whose id is a party's: the first free number after the taken ones.
    EXPECT_EQ(second.Platform.Id, "platform_P_3");
    EXPECT_EQ(leader.Platform.Id, "platform_A");
    EXPECT_EQ(ownerless.Id, "platform_");
    EXPECT_EQ(game.engine.IssuesG.Platforms.size(), 5u);
    // Registering again after a load keeps the identifier read.
    game.engine.IssuesG.RegisterPlatform(&leader.Platform);
    EXPECT_EQ(leader.Platform.Id, "platform_A");
}

TEST_F(PlatformTest, AttributeIssuesNameTheirQualityInAnyCaseUntrimmed) {
    struct TCase {
        const char* id;
        int position; // 0 with the name logged: the name is no quality's
    };
    const TCase cases[] = {
        {"LEADERSHIP", 1},        {"Integrity", 2},   {"experience", 3},        {"Issue Familiarity", 4},
        {"ISSUE_FAMILIARITY", 4}, {" leadership", 0}, {"issue-familiarity", 0}, {"", 0}};
    leader.Attributes.leadership = 1;
    leader.Attributes.integrity = 2;
    leader.Attributes.experience = 3;
    leader.Attributes.issue_familiarity = 4;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.id);
        TScriptedMessages messages;
        const auto issue = MakeIssue(c.id, 2, 10, IssueKindAttribute);
        EXPECT_EQ(leader.Platform.GetPosition(issue.get()), c.position);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(messages.logged.size(), c.position == 0 ? 1 : 0);
    }
}
