// Political units copied, renamed and deleted across the campaign: each edit reaches every file that names
// the unit and no other, leaves no reference dangling, and a refused edit changes nothing.

#include "Campaign_edit_checks.h"
#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

QStringList Problems(const TCampaignTx& store) {
    QStringList texts;
    for (const TIntegrityProblem& problem : store.CheckCampaignIntegrity())
        texts.append(problem.Text());
    return texts;
}

// The ids of the elements named so under the parent, in order.
QStringList Ids(const XMLElement* parent, const char* name = "political_unit") {
    QStringList ids;
    for (const XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        ids.append(QString::fromUtf8(child->Attribute("id")));
    return ids;
}

// The test campaign with every place that can name a unit naming one: each file, each list, duplicates in a
// list, a second surrogate of an endorser, polls of a fundamental and of a secondary unit.
void AddUnitReferences(TCampaignTx& store) {
    XMLElement* polls = ChildPath(store.Root(TCampaignFile::Percentages), {"polls"});
    for (const char* poll :
         {"<poll organization_id='NORSTAT' political_unit_id='NORD_HAVN' general_election='yes'><date "
          "year='2021' "
          "month='1' day='20'/><percentages><party party_id='SOC' leader_id='' "
          "total='50'/></percentages></poll>",
          "<poll organization_id='NORSTAT' political_unit_id='NORD_HAVN' general_election='yes'><date "
          "year='2021' "
          "month='1' day='10'/><percentages><party party_id='SOC' leader_id='' "
          "total='48'/></percentages></poll>",
          "<poll organization_id='NORSTAT' political_unit_id='NORD' general_election='yes'><date year='2021' "
          "month='1' day='12'/><percentages><party party_id='CON' leader_id='' "
          "total='30'/></percentages></poll>",
          "<poll organization_id='NORSTAT' political_unit_id='SUD_LUND' general_election='yes'><date "
          "year='2021' "
          "month='1' day='14'/><percentages><party party_id='CON' leader_id='' "
          "total='40'/></percentages></poll>"})
        AppendXml(polls, poll);

    XMLElement* parties = store.Root(TCampaignFile::Parties);
    XMLElement* soc = store.FindParty("SOC");
    XMLElement* halvorsen = TCampaignTx::FindLeader(soc, "SOC_HALVORSEN");
    AppendXml(ChildPath(halvorsen, {"percentage_bonuses"}), "<political_unit id='NORD_HAVN' bonus='2'/>");
    AppendXml(ChildPath(halvorsen, {"percentage_bonuses"}), "<political_unit id='NORD_FJELL' bonus='1'/>");
    AppendXml(ChildPath(halvorsen, {"crusaders", "crusader", "political_unit_bonuses"}),
              "<political_unit id='NORD_HAVN' barnstorming_bonus='1'/>");
    AppendXml(TCampaignTx::FindViceLeader(soc, "SOC_BERG"),
              "<percentage_bonuses><political_unit id='NORD_HAVN' bonus='3'/></percentage_bonuses>");
    AppendXml(store.FindParty("GRN"), "<regional_party_political_units><political_unit id='NORD_HAVN'/>"
                                      "<political_unit id='SUD_ELV'/><political_unit id='NORD_HAVN'/>"
                                      "</regional_party_political_units>");
    ASSERT_TRUE(parties);

    XMLElement* endorsers = store.Root(TCampaignFile::Endorsers);
    AppendXml(ChildPath(endorsers, {"endorser", "political_units_affected"}),
              "<political_unit id='NORD_HAVN'><momentum>2</momentum></political_unit>");
    AppendXml(
        ChildPath(endorsers, {"endorser"})->NextSiblingElement("endorser"),
        "<crusader id='BACKER_C2'><title>Mr.</title><first_name>Per</first_name><last_name>Dal</last_name>"
        "<home_political_unit id='NORD_HAVN'/><political_unit_bonuses><political_unit id='NORD_HAVN' "
        "barnstorming_bonus='1'/></political_unit_bonuses></crusader>");
}

class UnitEdits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        AddUnitReferences(store);
        ASSERT_EQ(Problems(store), QStringList());
    }

    XMLElement* Unit(const char* id) const { return store.FindPoliticalUnit(id); }
    XMLElement* Figures() const {
        return ChildPath(store.Root(TCampaignFile::Percentages), {"political_units"});
    }

    TCampaignCopy copy;
    TCampaignTx store;
    TScriptedMessages messages;
};

const TProduct Presidential(0);

struct TUnitEdit {
    const char* name;
    bool presidential;
    std::function<TEditResult(TCampaignTx&)> run;
    QList<TCampaignFile> changed;
    // Ids no file names afterwards.
    QStringList gone;
    // Ids made, with how often the campaign names them afterwards.
    QList<QPair<QString, int>> made;
    // A rename: the new id is named wherever the old one was.
    QString renamedFrom, renamedTo;
    // A deletion: the unit every home and convention unit of a deleted unit names afterwards, one note each.
    QString substitute;
    int notes;
};

const QList<TCampaignFile> AllReferringFiles = {TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
                                                TCampaignFile::Parties, TCampaignFile::Endorsers,
                                                TCampaignFile::Ads};
const QList<TCampaignFile> UnitsAndFigures = {TCampaignFile::PoliticalUnits, TCampaignFile::Percentages};

const TUnitEdit Edits[] = {
    {"copy a fundamental unit",
     false,
     [](TCampaignTx& s) { return s.CopyPoliticalUnit(s.FindPoliticalUnit("NORD_HAVN"), "NORD_HAVN_2"); },
     UnitsAndFigures,
     {},
     {{"NORD_HAVN_2", 2}},
     {},
     {},
     {},
     0},
    {"copy a secondary unit",
     false,
     [](TCampaignTx& s) { return s.CopyPoliticalUnit(s.FindPoliticalUnit("NORD"), "NORD_2"); },
     UnitsAndFigures,
     {},
     {{"NORD_2", 1}, {"NORD_HAVN_2", 2}, {"NORD_FJELL_2", 2}},
     {},
     {},
     {},
     0},
    {"rename a fundamental unit named in every file",
     false,
     [](TCampaignTx& s) { return s.ChangePoliticalUnitId(s.FindPoliticalUnit("NORD_HAVN"), "Havn"); },
     AllReferringFiles,
     {"NORD_HAVN"},
     {},
     "NORD_HAVN",
     "Havn",
     {},
     0},
    {"rename a secondary unit",
     false,
     [](TCampaignTx& s) { return s.ChangePoliticalUnitId(s.FindPoliticalUnit("NORD"), "NORDMARK"); },
     UnitsAndFigures,
     {"NORD"},
     {},
     "NORD",
     "NORDMARK",
     {},
     0},
    {"delete a fundamental unit named in every file",
     false,
     [](TCampaignTx& s) { return s.DeletePoliticalUnit(s.FindPoliticalUnit("NORD_HAVN")); },
     AllReferringFiles,
     {"NORD_HAVN"},
     {},
     {},
     {},
     "NORD_FJELL",
     6},
    {"delete the first secondary unit with its units",
     false,
     [](TCampaignTx& s) { return s.DeletePoliticalUnit(s.FindPoliticalUnit("NORD")); },
     AllReferringFiles,
     {"NORD", "NORD_HAVN", "NORD_FJELL"},
     {},
     {},
     {},
     "SUD_ELV",
     8},
    {"presidential edition: a fundamental unit goes with its secondary unit and its other units",
     true,
     [](TCampaignTx& s) { return s.DeletePoliticalUnit(s.FindPoliticalUnit("SUD_LUND")); },
     {TCampaignFile::PoliticalUnits, TCampaignFile::Percentages, TCampaignFile::Parties,
      TCampaignFile::Endorsers},
     {"SUD", "SUD_ELV", "SUD_LUND"},
     {},
     {},
     {},
     "NORD_HAVN",
     3},
};

TEST_F(UnitEdits, EditsReachEveryFileThatNamesTheUnitAndLeaveNothingDangling) {
    for (const TUnitEdit& edit : Edits) {
        SCOPED_TRACE(edit.name);
        TCampaignTx edited;
        ASSERT_TRUE(edited.LoadFolder(copy.Folder()));
        AddUnitReferences(edited);
        if (edit.presidential)
            edited.Edition = &Presidential;
        const QStringList before = PrintedDocuments(edited);
        const int renamed = IdMentions(edited, edit.renamedFrom);
        const int substituted = IdMentions(edited, edit.substitute);

        const TEditResult result = edit.run(edited);
        ASSERT_TRUE(result) << result.reason.toStdString();

        ExpectChangedFiles(before, PrintedDocuments(edited), edit.changed);
        for (const QString& id : edit.gone)
            EXPECT_EQ(IdMentions(edited, id), 0) << id.toStdString();
        for (const auto& [id, count] : edit.made)
            EXPECT_EQ(IdMentions(edited, id), count) << id.toStdString();
        if (!edit.renamedTo.isEmpty()) {
            EXPECT_GT(renamed, 0);
            EXPECT_EQ(IdMentions(edited, edit.renamedTo), renamed);
        }
        if (!edit.substitute.isEmpty()) {
            EXPECT_EQ(IdMentions(edited, edit.substitute), substituted + edit.notes);
        }
        EXPECT_EQ(result.notes.size(), edit.notes) << result.notes.join("\n").toStdString();
        EXPECT_EQ(Problems(edited), QStringList());
    }
}

TEST_F(UnitEdits, ACopyStandsAfterItsSourceWithItsContentAndFigures) {
    XMLElement* havn = Unit("NORD_HAVN");
    const TEditResult copied = store.CopyPoliticalUnit(havn, "NORD_HAVN_2");
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied.made, havn->NextSiblingElement("political_unit"));
    EXPECT_EQ(CompactXml(copied.made).replace("NORD_HAVN_2", "NORD_HAVN"), CompactXml(havn));
    XMLElement* figures = store.FindPercentagesPoliticalUnit("NORD_HAVN");
    ASSERT_EQ(store.FindPercentagesPoliticalUnit("NORD_HAVN_2"), figures->NextSiblingElement());
    EXPECT_EQ(CompactXml(figures->NextSiblingElement()).replace("NORD_HAVN_2", "NORD_HAVN"),
              CompactXml(figures));

    // The last unit of its list, with the last entry: both copies come last.
    ASSERT_TRUE(store.CopyPoliticalUnit(Unit("SUD_LUND"), "SUD_LUND_2"));
    EXPECT_EQ(Ids(ChildPath(Unit("SUD"), {"political_units"})),
              QStringList({"SUD_ELV", "SUD_LUND", "SUD_LUND_2"}));

    // The units of a copied secondary unit take the first id free ignoring letter case; their figures follow
    // the source's last unit's, in order, and the secondary copy gets none.
    ASSERT_TRUE(store.ChangePoliticalUnitId(Unit("SUD_LUND_2"), "nord_fjell_2"));
    const TEditResult region = store.CopyPoliticalUnit(Unit("NORD"), "NORD_2");
    ASSERT_TRUE(region);
    EXPECT_EQ(region.made, Unit("NORD")->NextSiblingElement("political_unit"));
    EXPECT_EQ(Ids(ChildPath(region.made, {"political_units"})),
              QStringList({"NORD_HAVN_3", "NORD_HAVN_2_2", "NORD_FJELL_3"}));
    EXPECT_EQ(Ids(Figures()),
              QStringList({"NORD_HAVN", "NORD_HAVN_2", "NORD_FJELL", "NORD_HAVN_3", "NORD_HAVN_2_2",
                           "NORD_FJELL_3", "SUD_ELV", "SUD_LUND", "nord_fjell_2"}));
    EXPECT_EQ(
        CompactXml(store.FindPercentagesPoliticalUnit("NORD_FJELL_3")).replace("NORD_FJELL_3", "NORD_FJELL"),
        CompactXml(store.FindPercentagesPoliticalUnit("NORD_FJELL")));
    EXPECT_EQ(Ids(ChildPath(Unit("NORD"), {"political_units"})),
              QStringList({"NORD_HAVN", "NORD_HAVN_2", "NORD_FJELL"}))
        << "the source keeps its units";
    EXPECT_EQ(Problems(store), QStringList());
}

TEST_F(UnitEdits, ARenameReachesEveryEntryNotOnlyTheFirst) {
    AppendXml(Figures(), "<political_unit id='RIV'><parties/></political_unit>");
    AppendXml(Figures(), "<political_unit id='RIV'><parties/></political_unit>");
    AppendXml(ChildPath(store.FindParty("CON"), {"convention"}), "<political_unit id='RIV'/>");
    ASSERT_TRUE(store.ChangePoliticalUnitId(Unit("RIV"), "RIVIRA"));
    EXPECT_EQ(Ids(Figures()).count("RIVIRA"), 2);
    EXPECT_EQ(Ids(ChildPath(store.FindParty("CON"), {"convention"})), QStringList({"NORD_HAVN", "RIVIRA"}));
    EXPECT_STREQ(
        ChildPath(store.Root(TCampaignFile::Percentages), {"polls", "poll"})->Attribute("political_unit_id"),
        "RIVIRA");
    EXPECT_EQ(IdMentions(store, "RIV"), 0);
    // Its own id in other letter case is no clash, and the same id again changes nothing.
    ASSERT_TRUE(store.ChangePoliticalUnitId(Unit("RIVIRA"), "Rivira"));
    const QStringList before = PrintedDocuments(store);
    ASSERT_TRUE(store.ChangePoliticalUnitId(Unit("Rivira"), "Rivira"));
    EXPECT_EQ(PrintedDocuments(store), before);
}

TEST_F(UnitEdits, ADeletionRemovesListEntriesAndRepointsSingleReferences) {
    const TEditResult deleted = store.DeletePoliticalUnit(Unit("NORD_HAVN"));
    ASSERT_TRUE(deleted) << deleted.reason.toStdString();
    XMLElement* grn = store.FindParty("GRN");
    EXPECT_EQ(Ids(ChildPath(grn, {"regional_party_political_units"})), QStringList({"SUD_ELV"}))
        << "both entries of the unit went, the other stayed";
    EXPECT_EQ(TCampaignTx::GetPartyConventionPoliticalUnit(grn), "NORD_FJELL");
    XMLElement* halvorsen = TCampaignTx::FindLeader(store.FindParty("SOC"), "SOC_HALVORSEN");
    EXPECT_EQ(Ids(ChildPath(halvorsen, {"percentage_bonuses"})), QStringList({"NORD_FJELL"}));
    EXPECT_EQ(Ids(ChildPath(halvorsen, {"crusaders", "crusader", "political_unit_bonuses"})),
              QStringList({"NORD_FJELL"}));
    EXPECT_EQ(TCampaignTx::GetLeaderHomePoliticalUnit(halvorsen), "NORD_FJELL");
    EXPECT_EQ(Ids(ChildPath(store.Root(TCampaignFile::Ads), {"ad_type", "broadcast_costs"})), QStringList());
    EXPECT_EQ(Ids(Figures()), QStringList({"NORD_FJELL", "SUD_ELV", "SUD_LUND"}));
    EXPECT_EQ(Ids(ChildPath(store.Root(TCampaignFile::Percentages), {"polls"}), "poll").size(), 3)
        << "the unit's two polls went";
    EXPECT_TRUE(deleted.notes.contains("parties.xml: the home region of leader \"SOC_HALVORSEN\" is now "
                                       "\"NORD_FJELL\", in place of the deleted \"NORD_HAVN\"."))
        << deleted.notes.join("\n").toStdString();
    EXPECT_TRUE(deleted.notes.contains("parties.xml: the convention region of party \"GRN\" is now "
                                       "\"NORD_FJELL\", in place of the deleted \"NORD_HAVN\"."));

    // The second secondary unit's first unit stands in once the first secondary unit holds none.
    store.Edition = &Presidential;
    const TEditResult region = store.DeletePoliticalUnit(Unit("NORD_FJELL"));
    ASSERT_TRUE(region) << region.reason.toStdString();
    EXPECT_EQ(Unit("NORD"), nullptr);
    EXPECT_EQ(TCampaignTx::GetPartyConventionPoliticalUnit(grn), "SUD_ELV");
    EXPECT_EQ(TCampaignTx::GetLeaderHomePoliticalUnit(halvorsen), "SUD_ELV");
    EXPECT_TRUE(region.notes.contains("parties.xml: the home region of leader \"SOC_HALVORSEN\" is now "
                                      "\"SUD_ELV\", in place of the deleted \"NORD_FJELL\"."))
        << region.notes.join("\n").toStdString();
    EXPECT_EQ(Problems(store), QStringList());
}

TEST_F(UnitEdits, RefusedEditsChangeNothing) {
    // A campaign whose first two secondary units hold no units: nothing can stand in for a third's units.
    TCampaignCopy odd;
    TCampaignTx bare;
    ASSERT_TRUE(bare.LoadFolder(odd.Folder()));
    ASSERT_TRUE(bare.CopyPoliticalUnit(bare.FindPoliticalUnit("SUD"), "WEST"));
    ChildPath(bare.FindPoliticalUnit("NORD"), {"political_units"})->DeleteChildren();
    ChildPath(bare.FindPoliticalUnit("SUD"), {"political_units"})->DeleteChildren();
    TCampaignTx::SetLeaderHomePoliticalUnit(TCampaignTx::FindLeader(bare.FindParty("SOC"), "SOC_HALVORSEN"),
                                            "SUD_ELV_2");

    XMLElement* foreign = bare.FindPoliticalUnit("NORD");
    struct TRefusal {
        const char* name;
        TCampaignTx* store;
        std::function<TEditResult()> run;
    };
    const TRefusal refusals[] = {
        {"copying the universal unit", &store, [&] { return store.CopyPoliticalUnit(Unit("RIV"), "RIV_2"); }},
        {"copying under a taken id in other letter case", &store,
         [&] { return store.CopyPoliticalUnit(Unit("NORD_HAVN"), "sud_elv"); }},
        {"copying under an empty id", &store, [&] { return store.CopyPoliticalUnit(Unit("NORD_HAVN"), ""); }},
        {"copying a unit of another store", &store, [&] { return store.CopyPoliticalUnit(foreign, "X"); }},
        {"renaming to another unit's id", &store,
         [&] { return store.ChangePoliticalUnitId(Unit("NORD"), "Sud"); }},
        {"renaming to a line break", &store,
         [&] { return store.ChangePoliticalUnitId(Unit("NORD"), "NORD\nX"); }},
        {"renaming a null unit", &store, [&] { return store.ChangePoliticalUnitId(nullptr, "X"); }},
        {"deleting the universal unit", &store, [&] { return store.DeletePoliticalUnit(Unit("RIV")); }},
        {"deleting an element that is no unit", &store,
         [&] { return store.DeletePoliticalUnit(ChildPath(Unit("NORD"), {"name"})); }},
        {"deleting a unit named by a home unit with no substitute left", &bare,
         [&] { return bare.DeletePoliticalUnit(bare.FindPoliticalUnit("SUD_ELV_2")); }},
    };
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const QStringList before = PrintedDocuments(*refusal.store);
        const TEditResult result = refusal.run();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(PrintedDocuments(*refusal.store), before);
    }
    // A unit that no single reference names needs no substitute.
    EXPECT_TRUE(bare.DeletePoliticalUnit(bare.FindPoliticalUnit("SUD_LUND_2")));
}

TEST_F(UnitEdits, WhileAnotherUnitKeepsTheIdOnlyTheElementGoes) {
    AppendXml(ChildPath(Unit("SUD"), {"political_units"}),
              "<political_unit id='NORD_HAVN'><type>fundamental</type></political_unit>");
    const int mentions = IdMentions(store, "NORD_HAVN");
    const TEditResult deleted = store.DeletePoliticalUnit(Unit("NORD_HAVN"));
    ASSERT_TRUE(deleted) << deleted.reason.toStdString();
    EXPECT_EQ(IdMentions(store, "NORD_HAVN"), mentions - 1);
    EXPECT_EQ(Ids(ChildPath(Unit("NORD"), {"political_units"})), QStringList({"NORD_FJELL"}));
    EXPECT_EQ(Problems(store), QStringList());
}

TEST_F(UnitEdits, TheLastUnitOfALevelStays) {
    ASSERT_TRUE(store.DeletePoliticalUnit(Unit("NORD_HAVN")));
    const TEditResult lastOfRegion = store.DeletePoliticalUnit(Unit("NORD_FJELL"));
    EXPECT_FALSE(lastOfRegion);
    EXPECT_EQ(lastOfRegion.reason,
              "The region \"NORD_FJELL\" is the only one of \"NORD\" and cannot be deleted.");
    ASSERT_TRUE(store.DeletePoliticalUnit(Unit("SUD")));
    EXPECT_FALSE(store.DeletePoliticalUnit(Unit("NORD")));
    store.Edition = &Presidential;
    EXPECT_FALSE(store.DeletePoliticalUnit(Unit("NORD_FJELL"))) << "it would take the last secondary unit";
    EXPECT_NE(Unit("NORD_FJELL"), nullptr);
    EXPECT_EQ(Problems(store), QStringList());
}

TEST_F(UnitEdits, SupportFiguresAreFoundByExactIdOverEveryLaterSibling) {
    AppendXml(Figures(), "<note id='LATE'/>");
    AppendXml(Figures(), "<political_unit/>");
    EXPECT_EQ(store.FindPercentagesPoliticalUnit("NORD_HAVN"), ChildPath(Figures(), {"political_unit"}));
    EXPECT_EQ(store.FindPercentagesPoliticalUnit("nord_havn"), nullptr);
    EXPECT_STREQ(store.FindPercentagesPoliticalUnit("LATE")->Name(), "note");
    EXPECT_EQ(store.FindPercentagesPoliticalUnit(""), Figures()->LastChildElement());
    Figures()->DeleteChildren();
    EXPECT_EQ(store.FindPercentagesPoliticalUnit(""), nullptr);
}

} // namespace
