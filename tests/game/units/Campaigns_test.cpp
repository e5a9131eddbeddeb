#include "Campaigns.h"

#include "Election.h"
#include "Game_engine.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

// A general election of three parties, whose lines are on the ballot as given.
class BallotLinesTest : public testing::Test {
protected:
    BallotLinesTest() {
        for (const char* id : {"LIB", "CON", "GRN"}) {
            auto party = std::make_unique<TParty>(&engine);
            party->Id = QString::fromLatin1(id);
            engine.Parties.Add(std::move(party));
        }
        liberal = engine.Parties.GetParty(0);
        conservative = engine.Parties.GetParty(1);
        green = engine.Parties.GetParty(2);
        nominee = liberal->AddCandidate(std::make_unique<TLeader>());
        nominee->Id = QStringLiteral("L_ANA");
    }

    void AddGeneralLines(std::initializer_list<bool> onBallot) {
        int index = 0;
        for (bool on : onBallot)
            election.Campaigns.AddCampaign(engine.Parties.GetParty(index++), QString(), on, {});
    }

    TGameEngine engine;
    TElection election;
    TParty* liberal;
    TParty* conservative;
    TParty* green;
    TLeader* nominee;
};

} // namespace

TEST_F(BallotLinesTest, AnEmptyElectionFindsNothingAndSavesItsCount) {
    const TCampaigns& lines = election.Campaigns;
    EXPECT_EQ(lines.Owner, &election);
    EXPECT_EQ(lines.FindById(QString()), nullptr);
    EXPECT_EQ(lines.GetOnBallot(0), nullptr);
    EXPECT_EQ(lines.GetOnBallotCount(), 0);
    EXPECT_FALSE(lines.IsPartyOnBallot(liberal));
    EXPECT_FALSE(lines.IsLeaderOnBallot(nominee));
    TSaveWriter writer;
    lines.Save(writer);
    EXPECT_EQ(writer.Bytes(), QByteArray("0\n"));
}

TEST_F(BallotLinesTest, LinesAreFoundByTheirOwnIdOrTheirPartysId) {
    AddGeneralLines({false, true, false});
    TCampaigns& lines = election.Campaigns;
    EXPECT_EQ(lines.GetCampaignCount(), 3);
    EXPECT_EQ(lines.FindById(QStringLiteral("LIB")), lines.GetCampaign(0));
    EXPECT_FALSE(lines.IsPartyOnBallot(liberal));
    EXPECT_TRUE(lines.IsPartyOnBallot(conservative));
    // Before the nomination no candidate has a line of its own.
    EXPECT_FALSE(lines.IsLeaderOnBallot(nominee));
    lines.GetCampaign(0)->Id = nominee->Id;
    lines.GetCampaign(0)->OnBallot = true;
    EXPECT_TRUE(lines.IsLeaderOnBallot(nominee));
    EXPECT_EQ(lines.FindById(QStringLiteral("LIB")), lines.FindById(QStringLiteral("L_ANA")));

    // Keys match whole and exactly; an empty key finds the first line still without a nominee.
    EXPECT_EQ(lines.FindById(QStringLiteral("lib")), nullptr);
    EXPECT_EQ(lines.FindById(QStringLiteral("LIB ")), nullptr);
    EXPECT_EQ(lines.FindById(QString()), lines.GetCampaign(1));
    EXPECT_EQ(lines.GetCampaign(-1), nullptr);
    EXPECT_EQ(lines.GetCampaign(3), nullptr);
}

TEST_F(BallotLinesTest, InAPrimaryThePartysIdFindsItsFirstCandidate) {
    TCampaigns& lines = election.Campaigns;
    lines.AddCampaign(liberal, QStringLiteral("L_BEN"), true, {});
    lines.AddCampaign(liberal, QStringLiteral("L_ANA"), true, {});
    EXPECT_EQ(lines.FindById(QStringLiteral("L_ANA")), lines.GetCampaign(1));
    EXPECT_EQ(lines.FindById(QStringLiteral("LIB")), lines.GetCampaign(0));
    EXPECT_TRUE(lines.IsLeaderOnBallot(nominee));
}

TEST_F(BallotLinesTest, TheNthLineOnTheBallotSkipsTheOthers) {
    AddGeneralLines({false, true, false});
    election.Campaigns.AddCampaign(green, QStringLiteral("G"), true, {});
    const TCampaigns& lines = election.Campaigns;
    EXPECT_EQ(lines.GetOnBallotCount(), 2);
    EXPECT_EQ(lines.GetOnBallot(0), lines.GetCampaign(1));
    EXPECT_EQ(lines.GetOnBallot(1), lines.GetCampaign(3));
    EXPECT_EQ(lines.GetOnBallot(2), nullptr);
    EXPECT_EQ(lines.GetOnBallot(-1), nullptr);
}

TEST_F(BallotLinesTest, AnElectionsLinesRoundTripInOrder) {
    struct TCase {
        const char* name;
        std::initializer_list<bool> onBallot;
    };
    const TCase cases[] = {{"no lines", {}}, {"one line", {true}}, {"three lines", {false, true, false}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TElection source;
        int index = 0;
        for (bool on : c.onBallot) {
            TBallotEntryTexts texts;
            texts.candidate = QStringLiteral("candidate %1").arg(index);
            source.Campaigns.AddCampaign(engine.Parties.GetParty(index), QStringLiteral("id%1").arg(index),
                                         on, texts);
            ++index;
        }
        const QString written = ExpectRoundTrip(
            [&](TSaveWriter& writer) { source.Campaigns.Save(writer); },
            [&](TSaveReader& reader, TSaveWriter& writer) {
                TElection loaded;
                loaded.Campaigns.Load(reader, engine.Parties, &loaded);
                EXPECT_EQ(loaded.Campaigns.Owner, &loaded);
                ASSERT_EQ(loaded.Campaigns.GetCampaignCount(), source.Campaigns.GetCampaignCount());
                for (int i = 0; i < loaded.Campaigns.GetCampaignCount(); ++i)
                    EXPECT_EQ(loaded.Campaigns.GetCampaign(i)->Party, source.Campaigns.GetCampaign(i)->Party);
                loaded.Campaigns.Save(writer);
            });
        ExpectEveryCutFails(written, [&](TSaveReader& reader) {
            TElection loaded;
            loaded.Campaigns.Load(reader, engine.Parties, &loaded);
        });
    }
}

TEST_F(BallotLinesTest, ACountLargerThanTheLinesLeftStopsTheLoad) {
    AddGeneralLines({true, true});
    TSaveWriter writer;
    election.Campaigns.Save(writer);
    QByteArray bytes = writer.Bytes();
    bytes.replace(0, 1, "3");
    TSaveReader reader(bytes);
    TElection loaded;
    EXPECT_THROW(loaded.Campaigns.Load(reader, engine.Parties, &loaded), EDamagedSave);
    EXPECT_EQ(loaded.Campaigns.GetCampaignCount(), 0);
}
