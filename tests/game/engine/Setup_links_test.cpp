// What creation links once the readers have run: conventions, default themes, endorser standings, surrogates
// who are players' leaders, and the relation setter the relations reader uses.

#include "../dealings/Endorser_world.h"
#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"
#include "Relations_setup.h"
#include "Scripted_messages.h"
#include "Surrogate.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

class SetupLinks : public testing::Test {
protected:
    TEndorserWorld world;
    TCampaignTx store;
    TScriptedMessages messages;

    SetupLinks() { world.engine.CampaignStore = BorrowStore(store); }

    void File(TCampaignFile file, const char* xml) {
        ASSERT_EQ(store.NewDocument(file).Parse(xml), tinyxml2::XML_SUCCESS);
    }
    TGameEngine& Engine() { return world.engine; }
    // The text of a document as the store holds it.
    QByteArray Text(TCampaignFile file) const {
        tinyxml2::XMLPrinter printer;
        store.Document(file)->Print(&printer);
        return QByteArray(printer.CStr());
    }
};

} // namespace

TEST_F(SetupLinks, AConventionIsHeldInTheChildOfTheUniversalUnitItNamesElseInTheUniversalUnit) {
    const char* names[] = {"SUD", "NORD_HAVN", ""};
    for (int i = 0; i < 3; ++i)
        Engine().Parties.GetParty(i)->Convention().PoliticalUnitId = QString::fromLatin1(names[i]);
    Engine().Setup.LinkConventionUnits();
    EXPECT_EQ(Engine().Parties.GetParty(0)->Convention().PoliticalUnit, world.Unit("SUD"));
    EXPECT_EQ(Engine().Parties.GetParty(1)->Convention().PoliticalUnit, Engine().RootUnit.get())
        << "a unit two levels down is not searched";
    EXPECT_EQ(Engine().Parties.GetParty(2)->Convention().PoliticalUnit, Engine().RootUnit.get());
    EXPECT_EQ(
        Engine().Setup.Report.Texts(),
        QStringList({"parties.xml, parties/party[CON]/convention/political_unit@id: 'NORD_HAVN' is no unit "
                     "directly below RIV; the convention is held in RIV"}))
        << "a party naming no unit has nothing to report";
}

TEST_F(SetupLinks, ThemesStartOnTheFirstIssuesAimedAtThePlayerAndStancesSetTheScores) {
    File(TCampaignFile::Endorsers, R"(<endorsers>
<endorser id="E1"><party_stance><party id="SOC"><initial_stance>DECIDED</initial_stance></party>
  <party id="CON"><initial_stance>30</initial_stance></party></party_stance>
  <leader_stance><leader id="SOC_B"><initial_stance>zero</initial_stance></leader>
  <leader id="GRN_A"><initial_stance>leaning</initial_stance></leader></leader_stance></endorser>
<endorser id="GONE"><party_stance><party id="SOC"><initial_stance>50</initial_stance></party></party_stance></endorser>
<endorser id="E2"><party_stance/><leader_stance><leader id="SOC_A"><initial_stance>None</initial_stance></leader></leader_stance></endorser>
</endorsers>)");
    const QByteArray before = Text(TCampaignFile::Endorsers);
    const TEndorser* e1 = world.AddEndorser("E1");
    const TEndorser* e2 = world.AddEndorser("E2");
    Engine().Setup.InitThemesAndEndorserStances();

    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const Theme& theme = world.Player(p)->PlayerTheme;
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            EXPECT_EQ(theme.GetSlotIssue(slot), Engine().Issues.GetIssue(slot));
            EXPECT_EQ(theme.GetSlotWho(slot), world.Player(p));
        }
        EXPECT_EQ(world.Player(p)->EndorserOffers->Scores.Count(), 2);
        EXPECT_EQ(world.Score(p, e2), 0);
    }
    EXPECT_EQ(world.Score(0, e1), 50);
    EXPECT_EQ(world.Score(1, e1), 0) << "the leader's own stance replaces the party's";
    EXPECT_EQ(world.Score(2, e1), 30);
    EXPECT_EQ(world.Score(3, e1), 25);
    EXPECT_EQ(Text(TCampaignFile::Endorsers), before);
}

TEST_F(SetupLinks, AStanceThatIsNeitherNoneNorAWholeNumberStopsCreation) {
    for (const char* stance : {"maybe", "12.5", ""}) {
        SCOPED_TRACE(stance);
        File(TCampaignFile::Endorsers,
             QStringLiteral(R"(<endorsers><endorser id="E1"><party_stance/><leader_stance>
<leader id="CON_A"><initial_stance>%1</initial_stance></leader></leader_stance></endorser></endorsers>)")
                 .arg(QString::fromLatin1(stance))
                 .toUtf8()
                 .constData());
        TEndorserWorld game;
        game.engine.CampaignStore = BorrowStore(store);
        game.AddEndorser("E1");
        try {
            game.engine.Setup.InitThemesAndEndorserStances();
            ADD_FAILURE() << "no error";
        } catch (const ECreationError& error) {
            EXPECT_EQ(error.File(), QStringLiteral("endorsers.xml"));
            EXPECT_TRUE(error.Element().contains("leader[id=CON_A] > initial_stance"))
                << error.Message().toStdString();
        }
    }
}

TEST_F(SetupLinks, ASurrogateWhoIsAPlayersLeaderWorksForNobody) {
    struct TCase {
        const char* id;
        const char* worksFor;
        bool freed;
    };
    const TCase cases[] = {
        {"CON_A", "SOC_A", true},  // works for another player's leader
        {"SOC_B", "", true},       // works for nobody, still cleared
        {"con_a", "SOC_A", false}, // letter case counts
        {"HELPER", "SOC_A", false},
    };
    for (const TCase& c : cases) {
        auto surrogate = std::make_unique<TSurrogate>(QStringList(), &Engine(), QString::fromLatin1(c.id));
        surrogate->WorksFor = QString::fromLatin1(c.worksFor);
        surrogate->Active = true;
        surrogate->ActivityLog->AddActivity(44200);
        Engine().Surrogates.List.push_back(std::move(surrogate));
    }
    Engine().Surrogates.DetachPlayerLeaders();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].id);
        const TSurrogate& surrogate = *Engine().Surrogates.List[i];
        EXPECT_EQ(surrogate.WorksFor.isEmpty(),
                  cases[i].freed || QString::fromLatin1(cases[i].worksFor).isEmpty());
        EXPECT_EQ(surrogate.ActivityLog->GetCount() == 0, cases[i].freed);
        EXPECT_TRUE(surrogate.Active) << "nothing else changes";
    }
}

TEST_F(SetupLinks, MutualRelationsAreSetBothWaysUnclamped) {
    TLeader* a = world.leaders[0];
    TLeader* c = world.leaders[2];
    for (const int value : {150, 0, 42}) {
        SCOPED_TRACE(value);
        Engine().SetMutualRelations(a, c, value);
        EXPECT_EQ(world.RelationsOf(0).RelationValues.KeyAt(2), value);
        EXPECT_EQ(world.RelationsOf(2).RelationValues.KeyAt(0), value);
    }
    Engine().SetMutualRelations(a, c, 150);
    EXPECT_EQ(world.RelationsOf(0).GetRelation(c->Player), 100);
    Engine().SetMutualRelations(a, c, 0);
    EXPECT_EQ(world.RelationsOf(2).GetRelation(a->Player), 1);
}

TEST_F(SetupLinks, ReadingRelationsAndEndorsersLeavesTheCampaignAsItWas) {
    // Files lacking what the editor's accessors would add: a "parties" group, an "only_pos" limit.
    File(TCampaignFile::Relations,
         R"(<relations><leaders><relation from="SOC_A" to="CON_A">Good</relation></leaders></relations>)");
    File(TCampaignFile::Endorsers, R"(<endorsers><endorser id="E"><name>E</name><start_date>-1</start_date>
<end_date>-1</end_date><monetary_bonus>1</monetary_bonus><pp_effect>1</pp_effect><political_units_affected/>
<issues><issue id="TAX"><favored_position>Left</favored_position></issue></issues></endorser></endorsers>)");
    const QByteArray relations = Text(TCampaignFile::Relations);
    const QByteArray endorsers = Text(TCampaignFile::Endorsers);
    Engine().Setup.ReadRelations();
    Engine().Setup.ReadEndorsers();
    ASSERT_EQ(Engine().Endorsers.GetEndorserCount(), 1);
    EXPECT_FALSE(Engine().Endorsers.GetEndorser(0)->OnlyPos);
    EXPECT_GE(world.RelationsOf(0).RelationValues.KeyAt(2), 63);
    EXPECT_EQ(Text(TCampaignFile::Relations), relations);
    EXPECT_EQ(Text(TCampaignFile::Endorsers), endorsers);
}
