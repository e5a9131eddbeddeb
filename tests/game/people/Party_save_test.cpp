#include "Party.h"

#include "Party_world.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

// A party with everything its record holds: two candidates, a running mate, a convention in a region,
// two primaries debates, a picture, a regional unit, texts, polls and an issue bonus.
class PartyBlockTest : public ::testing::Test {
protected:
    TPartyWorld world;
    TParty& party = *world.party;
    TLeader* ada = world.AddCandidate(QStringLiteral("ADA"), 0);
    TLeader* bo = world.AddCandidate(QStringLiteral("BO"));

    void SetUp() override {
        party.MediumColor = 0xFFFF0000u;
        party.LightColor = 0x80FFFFFFu;
        party.DarkColor = 0;
        party.Delegates.NoPrimaries = true;
        party.Delegates.HeldPrimaries = {QStringLiteral("F1"), QStringLiteral("F3")};
        auto convention = std::make_unique<TConvention>(&party);
        convention->StartDate = 43900;
        convention->EndDate = 43903;
        convention->NominationDate = 43904;
        convention->Location = QStringLiteral("Port Vell");
        convention->PoliticalUnitId = QStringLiteral("F4");
        party.SetConvention(std::move(convention));
        for (int i = 0; i < 2; ++i) {
            auto debate = std::make_unique<TDebate>();
            debate->Date = 43850 + i;
            debate->IsPrimaries = true;
            debate->PartyId = party.Id;
            debate->InvitedPartyIds = {QStringLiteral("P")};
            party.AddDebate(std::move(debate));
        }
        party.InDebates = false;
        party.Picture = QImage(3, 2, QImage::Format_ARGB32);
        party.Picture.fill(0xFFFF0000u);
        party.Picture.setPixel(2, 1, 0x00000001u);
        party.RegionalUnits.UnitIds = {QStringLiteral("R2")};
        party.RegionalUnits.Units = {world.regions[1]};
        party.Funds = 2500000.5;
        party.RegionalAllUnits = true;
        party.SeatsDisplayPosition = 3;
        party.BlockGrant = 0.1;
        party.BlockGrantHighscoreBonus = -12;
        party.Incumbent = true;
        party.SavedTexts = {QStringLiteral("kept"), QString()};
        party.Polls.PendingIds = {QStringLiteral("POLL_1")};
        ada->IssueBonuses.Items.push_back({QStringLiteral("TAXES"), -3});
        ada->PrimaryResults.AddResult(QStringLiteral("F1"), 43800, 12, 48.5, 1234.25);
        bo->Sex.Value = 1;
        auto mate = std::make_unique<ViceLeader>();
        mate->Id = QStringLiteral("VI");
        mate->Name = {QStringLiteral("Vi"), QStringLiteral("Pell"), QStringLiteral("Hon."), QString()};
        mate->Charisma = 6.5;
        mate->Sex.Value = 1;
        party.AddViceLeader(mate);
    }
};

TEST_F(PartyBlockTest, APartyWithLeadersRunningMateConventionAndDebatesRoundTripsWithItsLinks) {
    const QString written = ExpectRoundTrip(
        [&](TSaveWriter& w) { world.engine.Parties.Save(w); },
        [&](TSaveReader& r, TSaveWriter& w) {
            TPartyWorld other;
            TParties parties(&other.engine);
            parties.Load(r);
            parties.ResolveLoaded(*other.engine.RootUnit, QStringLiteral("round trip"));
            ASSERT_EQ(parties.GetPartyCount(), 1);
            TParty& loaded = *parties.GetParty(0);
            EXPECT_EQ(loaded.Parties, &parties);
            EXPECT_EQ(loaded.Engine, &other.engine);
            ASSERT_EQ(loaded.GetCandidateCount(), 2);
            EXPECT_EQ(loaded.GetCandidate(1)->Party, &loaded);
            EXPECT_EQ(loaded.GetCandidate(1)->Sex.Value, 1);
            EXPECT_EQ(loaded.GetCandidate(0)->IssueBonuses.GetBonus(QStringLiteral("TAXES")), -3);
            ASSERT_EQ(loaded.GetViceLeaderCount(), 1);
            EXPECT_EQ(loaded.GetViceLeader(0)->Party, &loaded);
            EXPECT_EQ(loaded.GetViceLeader(0)->Player, nullptr);
            EXPECT_EQ(loaded.GetViceLeader(0)->Name.Title, "Hon.");
            EXPECT_EQ(loaded.FindViceLeaderById(QStringLiteral("VI")), loaded.GetViceLeader(0));
            EXPECT_EQ(loaded.Convention().OwnerParty, &loaded);
            EXPECT_EQ(loaded.Convention().PoliticalUnit, other.ridings[3]);
            EXPECT_EQ(loaded.RegionalUnits.Units, (std::vector<TPU*>{other.regions[1]}));
            EXPECT_EQ(loaded.GetDebateCount(), 2);
            EXPECT_EQ(loaded.Picture.size(), QSize(3, 2));
            EXPECT_EQ(loaded.Picture.pixel(2, 1), 0x00000001u);
            EXPECT_EQ(loaded.Picture.pixel(0, 0), 0xFFFF0000u);
            EXPECT_EQ(loaded.Polls.PendingIds, QStringList{QStringLiteral("POLL_1")});
            parties.Save(w);
        });
    // Line 1 is the party count; the record starts at line 2.
    const QStringList lines = written.split(QLatin1Char('\n'));
    EXPECT_EQ(lines[1], "4294901760");
    EXPECT_EQ(lines[2], "2164260863");
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines[4], "1") << "no primaries";
    EXPECT_EQ(lines[5], "0") << "convention not announced";
    EXPECT_EQ(lines[10], "F4");
    EXPECT_EQ(lines[11], "2") << "debate count";
    EXPECT_TRUE(written.contains("\n0\n2\n3\n-65536\n")) << "in debates, height, width, an opaque red pixel";
    EXPECT_TRUE(written.contains("\n1\n1\nR2\nP\nP Alliance\nPs\n\n2500000.5\n1\n3\n0.1\n-12\n1\n"));
    EXPECT_TRUE(written.endsWith("\n1\nPOLL_1\n1\n-3\nTAXES\n0\n")) << "polls, then each candidate's bonuses";
    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TPartyWorld other;
        TParties(&other.engine).Load(r);
    });
}

TEST_F(PartyBlockTest, AnEmptyPartyWritesOneZeroPerListAndAnEmptyCollectionOneLine) {
    TPartyWorld empty;
    TParty blank(&empty.engine);
    TSaveWriter writer;
    blank.Save(writer);
    const QString text = QString::fromUtf8(writer.Bytes());
    // Colours, flags, the convention, no debates, in debates, a 0 x 0 picture, no regions.
    EXPECT_TRUE(text.startsWith("0\n0\n0\n0\n0\n0\n0\n0\n\n\n0\n1\n0\n0\n0\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("0\n0\n0\n0\n")) << "candidates, running mates, texts, held primaries";

    TSaveWriter none;
    TParties(&empty.engine).Save(none);
    EXPECT_EQ(none.Bytes(), "0\n");
}

TEST_F(PartyBlockTest, UnitsTheGameDoesNotHoldAreADamagedSave) {
    const struct {
        const char* name;
        void (*edit)(TParty&);
    } cases[] = {
        {"a region that is no direct child of the nation",
         [](TParty& p) { p.RegionalUnits.Units = {p.Engine->RootUnit->FindByName(QStringLiteral("F1"))}; }},
        {"a convention in a unit of no such id",
         [](TParty& p) { p.Convention().PoliticalUnitId = QStringLiteral("ATLANTIS"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld game;
        game.AddCandidate(QStringLiteral("A"));
        c.edit(*game.party);
        TSaveWriter writer;
        game.engine.Parties.Save(writer);
        TPartyWorld other;
        TParties parties(&other.engine);
        TSaveReader reader(writer.Bytes(), QStringLiteral("edited.sav"));
        parties.Load(reader);
        EXPECT_THROW(parties.ResolveLoaded(*other.engine.RootUnit, QStringLiteral("edited.sav")),
                     EDamagedSave);
    }
    // No convention place is no reference at all.
    TPartyWorld game;
    TSaveWriter writer;
    game.engine.Parties.Save(writer);
    TPartyWorld other;
    TParties parties(&other.engine);
    TSaveReader reader(writer.Bytes());
    parties.Load(reader);
    parties.ResolveLoaded(*other.engine.RootUnit, QString());
    EXPECT_EQ(parties.GetParty(0)->Convention().PoliticalUnit, nullptr);
}

TEST_F(PartyBlockTest, HandEditedColoursFlagsBonusAndABadIssueId) {
    TSaveWriter writer;
    world.engine.Parties.Save(writer);
    QStringList lines = QString::fromUtf8(writer.Bytes()).split(QLatin1Char('\n'));
    lines[1] = QStringLiteral("4294901760.9"); // a colour in the real form
    lines[4] = QStringLiteral("2");            // any nonzero flag is set
    const qsizetype bonusLine = lines.indexOf(QStringLiteral("-12"));
    ASSERT_GT(bonusLine, 0);
    lines[bonusLine] = QStringLiteral("-3.5");
    {
        TPartyWorld other;
        TParties parties(&other.engine);
        TSaveReader reader(lines.join(QLatin1Char('\n')).toUtf8());
        parties.Load(reader);
        EXPECT_EQ(parties.GetParty(0)->MediumColor, 0xFFFF0000u);
        EXPECT_TRUE(parties.GetParty(0)->Delegates.NoPrimaries);
        EXPECT_EQ(parties.GetParty(0)->BlockGrantHighscoreBonus, -3);
    }
    {
        // A picture with no width holds no pixel lines, whatever its height.
        QStringList wide = lines;
        const qsizetype height = wide.indexOf(QStringLiteral("2"), 13);
        ASSERT_EQ(wide[height + 1], "3");
        wide[height] = QStringLiteral("5");
        wide[height + 1] = QStringLiteral("0");
        wide.remove(height + 2, 6);
        TPartyWorld other;
        TParties parties(&other.engine);
        TSaveReader reader(wide.join(QLatin1Char('\n')).toUtf8());
        parties.Load(reader);
        EXPECT_TRUE(parties.GetParty(0)->Picture.isNull());
        EXPECT_EQ(parties.GetParty(0)->RegionalUnits.UnitIds, QStringList{QStringLiteral("R2")});
    }
    lines[lines.size() - 3] = QStringLiteral("NOSUCH");
    TPartyWorld other;
    TParties parties(&other.engine);
    TSaveReader reader(lines.join(QLatin1Char('\n')).toUtf8());
    EXPECT_THROW(parties.Load(reader), EDamagedSave) << "an issue bonus for no issue of the game";
}

} // namespace
