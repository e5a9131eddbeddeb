#include "Campaign_fixture.h"
#include "Campaign_tx.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

struct TFragment {
    tinyxml2::XMLDocument document;
    explicit TFragment(const QString& xml) {
        EXPECT_EQ(document.Parse(xml.toUtf8().constData()), tinyxml2::XML_SUCCESS) << xml.toStdString();
    }
    XMLElement* Root() { return document.RootElement(); }
};

const char* const Surrogate = R"(<crusader id="C">
    <title>Mr.</title><first_name>Nils</first_name><last_name>Aas</last_name>
    <political_points_cost>2</political_points_cost><last_for_days>-1</last_for_days>
    <barnstorming_power>0</barnstorming_power><spin_power>00</spin_power><fundraising_power>3</fundraising_power>
    <home_political_unit id="NORD_FJELL"/><turns_to_make>1</turns_to_make>
</crusader>)";

const TProduct Presidential(0);
const TProduct Rivira(3);

} // namespace

// ---- Surrogates ----------------------------------------------------------------------------------------

TEST(Surrogates, GettersMapOnlyTheStoredSpecialWords) {
    TFragment f(Surrogate);
    XMLElement* c = f.Root();
    EXPECT_EQ(TCampaignTx::GetCrusaderTitle(c), "Mr.");
    EXPECT_EQ(TCampaignTx::GetCrusaderFirstName(c), "Nils");
    EXPECT_EQ(TCampaignTx::GetCrusaderLastName(c), "Aas");
    EXPECT_EQ(TCampaignTx::GetCrusaderPoliticalPointsCost(c), "2");
    EXPECT_EQ(TCampaignTx::GetCrusaderLastForDays(c), "1000");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingPower(c), "1");
    EXPECT_EQ(TCampaignTx::GetCrusaderSpinPower(c), "00");
    EXPECT_EQ(TCampaignTx::GetCrusaderFundraisingPower(c), "3");
    EXPECT_EQ(TCampaignTx::GetCrusaderHomePoliticalUnit(c), "NORD_FJELL");

    TFragment empty("<crusader><last_for_days/><spin_power/><home_political_unit/></crusader>");
    EXPECT_EQ(TCampaignTx::GetCrusaderLastForDays(empty.Root()), "");
    EXPECT_EQ(TCampaignTx::GetCrusaderSpinPower(empty.Root()), "");
    EXPECT_EQ(TCampaignTx::GetCrusaderHomePoliticalUnit(empty.Root()), "");
}

TEST(Surrogates, SettersStoreTheirPlaceholdersForEmptyTexts) {
    const struct {
        const char* label;
        void (*set)(XMLElement*, const QString&);
        QString (*get)(XMLElement*);
        const char* element;
        const char* value;
        const char* stored;
        const char* read;
    } cases[] = {
        {"empty title", TCampaignTx::SetCrusaderTitle, TCampaignTx::GetCrusaderTitle, "title", "", "_", "_"},
        {"blank title", TCampaignTx::SetCrusaderTitle, TCampaignTx::GetCrusaderTitle, "title", " ", " ", " "},
        {"empty first name", TCampaignTx::SetCrusaderFirstName, TCampaignTx::GetCrusaderFirstName,
         "first_name", "", "_", "_"},
        {"empty last name", TCampaignTx::SetCrusaderLastName, TCampaignTx::GetCrusaderLastName, "last_name",
         "", "_", "_"},
        {"empty cost", TCampaignTx::SetCrusaderPoliticalPointsCost,
         TCampaignTx::GetCrusaderPoliticalPointsCost, "political_points_cost", "", "0", "0"},
        {"empty days", TCampaignTx::SetCrusaderLastForDays, TCampaignTx::GetCrusaderLastForDays,
         "last_for_days", "", "0", "0"},
        {"days -1", TCampaignTx::SetCrusaderLastForDays, TCampaignTx::GetCrusaderLastForDays, "last_for_days",
         "-1", "-1", "1000"},
        {"days 1000", TCampaignTx::SetCrusaderLastForDays, TCampaignTx::GetCrusaderLastForDays,
         "last_for_days", "1000", "1000", "1000"},
        {"power 0", TCampaignTx::SetCrusaderBarnstormingPower, TCampaignTx::GetCrusaderBarnstormingPower,
         "barnstorming_power", "0", "0", "1"},
        {"empty spin power", TCampaignTx::SetCrusaderSpinPower, TCampaignTx::GetCrusaderSpinPower,
         "spin_power", "", "", ""},
        {"fundraising power 5", TCampaignTx::SetCrusaderFundraisingPower,
         TCampaignTx::GetCrusaderFundraisingPower, "fundraising_power", "5", "5", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TFragment f(Surrogate);
        c.set(f.Root(), c.value);
        EXPECT_EQ(GetElementText(f.Root()->FirstChildElement(c.element)), c.stored);
        EXPECT_EQ(c.get(f.Root()), c.read);
    }

    TFragment f(Surrogate);
    TCampaignTx::SetCrusaderHomePoliticalUnit(f.Root(), "");
    EXPECT_EQ(CompactXml(f.Root()->FirstChildElement("home_political_unit")),
              "<home_political_unit id=\"\"/>");
    TFragment missing("<crusader/>");
    TCampaignTx::SetCrusaderTitle(missing.Root(), "Dr.");
    TCampaignTx::SetCrusaderHomePoliticalUnit(missing.Root(), "X");
    EXPECT_EQ(CompactXml(missing.Root()), "<crusader/>");
}

TEST(SurrogateBonuses, ReadWriteAndDeleteByUnit) {
    TFragment f(R"(<crusader><political_unit_bonuses>
        <political_unit id="A" barnstorming_bonus="2"/><political_unit id="B"/><political_unit id="A" barnstorming_bonus="5"/>
        </political_unit_bonuses></crusader>)");
    XMLElement* c = f.Root();
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(c, "A"), "2");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(c, "B"), "");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(c, "a"), "0");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(c, "Z"), "0");

    TCampaignTx::SetCrusaderBarnstormingBonus(&f.document, c, "A", "3");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(c, "A"), "3");
    // "0" deletes the first entry, so the second entry of the unit comes to light.
    TCampaignTx::SetCrusaderBarnstormingBonus(&f.document, c, "A", "0");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(c, "A"), "5");
    TCampaignTx::SetCrusaderBarnstormingBonus(&f.document, c, "B", "0");
    TCampaignTx::SetCrusaderBarnstormingBonus(&f.document, c, "A", "0");
    EXPECT_EQ(CompactXml(c), "<crusader><political_unit_bonuses/></crusader>");

    // Only the exact text "0" means no bonus.
    for (const char* bonus : {"00", "0.0", ""})
        TCampaignTx::SetCrusaderBarnstormingBonus(&f.document, c, bonus, bonus);
    EXPECT_EQ(CompactXml(c),
              "<crusader><political_unit_bonuses><political_unit id=\"00\" barnstorming_bonus=\"00\"/>"
              "<political_unit id=\"0.0\" barnstorming_bonus=\"0.0\"/>"
              "<political_unit id=\"\" barnstorming_bonus=\"\"/></political_unit_bonuses></crusader>");

    TFragment without("<crusader><title>Mr.</title></crusader>");
    TCampaignTx::SetCrusaderBarnstormingBonus(&without.document, without.Root(), "A", "0");
    EXPECT_EQ(CompactXml(without.Root()), "<crusader><title>Mr.</title></crusader>");
    TCampaignTx::SetCrusaderBarnstormingBonus(&without.document, without.Root(), "A", "1");
    EXPECT_EQ(CompactXml(without.Root()),
              "<crusader><title>Mr.</title><political_unit_bonuses>"
              "<political_unit id=\"A\" barnstorming_bonus=\"1\"/></political_unit_bonuses>"
              "</crusader>");
}

TEST(SurrogateBonuses, SummaryNamesEachFundamentalUnit) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    TFragment f(R"(<crusader><political_unit_bonuses>
        <political_unit id="NORD_FJELL" barnstorming_bonus="2"/><political_unit id="SUD_LUND" barnstorming_bonus="0"/>
        <political_unit id="RIV" barnstorming_bonus="1"/><political_unit id="NORD_FJELL"/>
        </political_unit_bonuses></crusader>)");
    QStringList lines{"kept"};
    store.ListCrusaderBarnstormingBonuses(f.Root(), lines);
    store.ListCrusaderBarnstormingBonuses(f.Root(), lines);
    const QString fjell = store.GetFundamentalPoliticalUnitNameById("NORD_FJELL");
    EXPECT_FALSE(fjell.isEmpty());
    const QStringList once{fjell + " 2", " 1", fjell + " "};
    EXPECT_EQ(lines, QStringList{"kept"} + once + once);

    TFragment none("<crusader/>");
    QStringList nothing;
    store.ListCrusaderBarnstormingBonuses(none.Root(), nothing);
    EXPECT_TRUE(nothing.isEmpty());
}

TEST(SurrogateBonuses, FundamentalUnitNamesComeFromTheThirdLevel) {
    TCampaignTx store;
    ASSERT_EQ(store.NewDocument(TCampaignFile::PoliticalUnits)
                  .Parse(R"(<political_units><political_unit id="U"><name>Universe</name><political_units>
        <political_unit id="R1"><name>North</name><political_units>
            <political_unit id="F1"><name>Harbour</name></political_unit><political_unit id="F2"/>
        </political_units></political_unit>
        <political_unit id="R2"><name>South</name><political_units>
            <political_unit id="F1"><name>Second</name></political_unit><political_unit id="F3"/>
        </political_units></political_unit>
        </political_units></political_unit></political_units>)"),
              tinyxml2::XML_SUCCESS);
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"F1", "Harbour"}, {"F2", "North"}, {"F3", "South"}, {"U", ""}, {"R1", ""}, {"f1", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(store.GetFundamentalPoliticalUnitNameById(c.id), c.name) << c.id;
}

TEST(Surrogates, IdsAndLookUpAmongALeadersSurrogates) {
    TFragment leader(
        R"(<leader><crusaders><crusader id="C1"/><crusader id="c1"/><crusader/><crusader id="C1"/>
        </crusaders></leader>)");
    QStringList ids{"kept"};
    TCampaignTx::ListCrusaderIds(leader.Root(), ids);
    EXPECT_EQ(ids, QStringList({"kept", "C1", "c1", "", "C1"}));
    XMLElement* first = TCampaignTx::FindCrusader(leader.Root(), "C1");
    EXPECT_EQ(first, leader.Root()->FirstChildElement()->FirstChildElement());
    EXPECT_EQ(TCampaignTx::GetLeaderId(TCampaignTx::FindCrusader(leader.Root(), "c1")), "c1");
    EXPECT_EQ(TCampaignTx::FindCrusader(leader.Root(), "C2"), nullptr);

    TFragment empty("<leader><crusaders/></leader>");
    QStringList none;
    TCampaignTx::ListCrusaderIds(empty.Root(), none);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(TCampaignTx::FindCrusader(empty.Root(), ""), nullptr);
}

TEST(Surrogates, AnEndorsersSurrogateTakesNewElementsFromItsOwnDocument) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    XMLElement* endorser = store.Root(TCampaignFile::Endorsers)->LastChildElement("endorser");
    XMLElement* crusader = endorser->FirstChildElement("crusader");
    EXPECT_EQ(TCampaignTx::GetCrusaderFullName(crusader), "Ms. Lena Vik");
    TCampaignTx::SetCrusaderBarnstormingBonus(store.Document(TCampaignFile::Endorsers), crusader, "SUD_LUND",
                                              "2");
    EXPECT_EQ(TCampaignTx::GetCrusaderBarnstormingBonus(crusader, "SUD_LUND"), "2");
    EXPECT_EQ(crusader->LastChildElement()->GetDocument(), store.Document(TCampaignFile::Endorsers));
}

// ---- Vice-leaders --------------------------------------------------------------------------------------

namespace {

const char* const PartyWithRunningMates = R"(<parties><party id="P">
    <leaders>
        <leader id="1"><viceleaders><viceleader id="8"/></viceleaders></leader>
        <leader id="2"/><leader id="3"/><leader id="v7"/>
    </leaders>
    <viceleaders><viceleader id="7"/><viceleader id="8"/><viceleader id="V7"/></viceleaders>
</party>
<note/>
<party id="Q"><viceleaders><viceleader id="9"/><viceleader id="8"/></viceleaders></party>
</parties>)";

struct TPartiesStore {
    TCampaignTx tx;
    explicit TPartiesStore(const char* parties, const char* scenario = "<scenario/>") {
        EXPECT_EQ(tx.NewDocument(TCampaignFile::Parties).Parse(parties), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(tx.NewDocument(TCampaignFile::Scenario).Parse(scenario), tinyxml2::XML_SUCCESS);
    }
};

} // namespace

TEST(ViceLeaders, ListsClearOrAppendAsNamed) {
    TPartiesStore s(PartyWithRunningMates);
    XMLElement* party = s.tx.FindParty("P");
    QStringList ids{"old"};
    TCampaignTx::ListViceLeaderIds(party, ids);
    EXPECT_EQ(ids, QStringList({"7", "8", "V7"}));
    TCampaignTx::ListViceLeaderIds(TCampaignTx::FindLeader(party, "1"), ids);
    EXPECT_EQ(ids, QStringList({"8"}));
    TCampaignTx::AppendViceLeaderIds(party, ids);
    EXPECT_EQ(ids, QStringList({"8", "7", "8", "V7"}));
    TCampaignTx::ListViceLeaderIds(TCampaignTx::FindLeader(party, "2"), ids);
    EXPECT_TRUE(ids.isEmpty());

    QStringList all{"L"};
    s.tx.ListAllViceLeaderIds(all);
    EXPECT_EQ(all, QStringList({"L", "7", "8", "V7", "9", "8"}));

    EXPECT_EQ(TCampaignTx::GetLeaderId(TCampaignTx::FindViceLeader(party, "8")), "8");
    EXPECT_EQ(TCampaignTx::FindViceLeader(party, "v7"), nullptr);
    EXPECT_EQ(TCampaignTx::FindViceLeader(party, "1"), nullptr);
    EXPECT_EQ(TCampaignTx::FindViceLeader(s.tx.FindParty("Q"), "8"),
              s.tx.FindParty("Q")->FirstChildElement()->LastChildElement());
}

TEST(ViceLeaders, AvailableRunningMatesIgnoreLetterCase) {
    const struct {
        const char* label;
        const char* leaders;
        const char* viceLeaders;
        const char* leader;
        QStringList available;
    } cases[] = {
        {"vice-leaders first, then the other leaders",
         R"(<leader id="1"><viceleaders><viceleader id="8"/></viceleaders></leader><leader id="2"/><leader id="3"/>)",
         R"(<viceleader id="7"/><viceleader id="8"/>)", "1", QStringList({"7", "2", "3"})},
        {"a leader who is also a vice-leader is offered once, spelled as the vice-leader",
         R"(<leader id="1"/><leader id="v7"/>)", R"(<viceleader id="V7"/>)", "1", QStringList({"V7"})},
        {"a running mate removes an id that differs in case",
         R"(<leader id="1"><viceleaders><viceleader id="x"/></viceleaders></leader>)",
         R"(<viceleader id="X"/>)", "1", QStringList()},
        {"a duplicate vice-leader stays on offer once when taken",
         R"(<leader id="1"><viceleaders><viceleader id="7"/></viceleaders></leader>)",
         R"(<viceleader id="7"/><viceleader id="7"/>)", "1", QStringList({"7"})},
        {"the leader's own id is never offered", R"(<leader id="A"/><leader id="b"/>)",
         R"(<viceleader id="a"/>)", "b", QStringList({"a"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray xml = QStringLiteral("<parties><party id=\"P\"><leaders>%1</leaders><viceleaders>%2"
                                              "</viceleaders></party></parties>")
                                   .arg(c.leaders, c.viceLeaders)
                                   .toUtf8();
        TPartiesStore s(xml.constData());
        XMLElement* party = s.tx.FindParty("P");
        QStringList ids{"replaced"};
        TCampaignTx::ListAvailableViceLeaderIds(TCampaignTx::FindLeader(party, c.leader), ids, party);
        EXPECT_EQ(ids, c.available);
    }
}

TEST(ViceLeaders, SwitchIsReadAndWrittenOnlyInThePresidentialEdition) {
    TPartiesStore s("<parties/>", "<scenario><vice_leaders enabled=\"true\"/><name/></scenario>");
    s.tx.Edition = &Rivira;
    EXPECT_FALSE(s.tx.GetViceLeadersEnabled());
    s.tx.SetViceLeadersEnabled(false);
    EXPECT_EQ(CompactXml(s.tx.Root(TCampaignFile::Scenario)),
              "<scenario><vice_leaders enabled=\"true\"/><name/></scenario>");

    s.tx.Edition = &Presidential;
    EXPECT_TRUE(s.tx.GetViceLeadersEnabled());
    s.tx.SetViceLeadersEnabled(false);
    EXPECT_FALSE(s.tx.GetViceLeadersEnabled());

    const struct {
        const char* scenario;
        bool enabled;
        const char* after;
    } cases[] = {
        {"<scenario><name/></scenario>", true,
         "<scenario><name/><vice_leaders enabled=\"true\"/></scenario>"},
        {"<scenario><vice_leaders enabled=\"\"/></scenario>", true,
         "<scenario><vice_leaders enabled=\"true\"/></scenario>"},
        {"<scenario><vice_leaders enabled=\"True\"/></scenario>", false,
         "<scenario><vice_leaders enabled=\"True\"/></scenario>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        TPartiesStore p("<parties/>", c.scenario);
        p.tx.Edition = &Presidential;
        EXPECT_EQ(p.tx.GetViceLeadersEnabled(), c.enabled);
        EXPECT_EQ(CompactXml(p.tx.Root(TCampaignFile::Scenario)), c.after);
    }
}

TEST(ViceLeaders, AttributesElementIsHandedOutNeverMade) {
    TFragment person("<viceleader><attributes><leadership_10 value=\"5\"/></attributes></viceleader>");
    EXPECT_EQ(TCampaignTx::GetViceLeaderAttributes(person.Root()), person.Root()->FirstChildElement());
    EXPECT_EQ(TCampaignTx::GetLeaderAttributes(person.Root()), person.Root()->FirstChildElement());
    TFragment without("<leader><sex>male</sex></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderAttributes(without.Root()), nullptr);
    EXPECT_EQ(CompactXml(without.Root()), "<leader><sex>male</sex></leader>");
}

// ---- Platforms -----------------------------------------------------------------------------------------

TEST(Platforms, PositionsOfTheFirstEntryForAnIssue) {
    TFragment leader(R"(<leader><platform><issue id="TAX">Left</issue><issue id="TAX">Right</issue>
        <note id="X">Center</note><issue id="EMPTY"/></platform></leader>)");
    XMLElement* l = leader.Root();
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(l, "TAX"), "Left");
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(l, "tax"), "");
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(l, "EMPTY"), "");
    // Every element after the first "issue" is an entry, whatever its name.
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(l, "X"), "Center");
    TCampaignTx::SetLeaderPlatformPosition(l, "TAX", "Far-Left");
    TCampaignTx::SetLeaderPlatformPosition(l, "EMPTY", "Center");
    TCampaignTx::SetLeaderPlatformPosition(l, "NEW", "Center");
    EXPECT_EQ(CompactXml(l->FirstChildElement()),
              "<platform><issue id=\"TAX\">Far-Left</issue><issue id=\"TAX\">Right"
              "</issue><note id=\"X\">Center</note><issue id=\"EMPTY\">Center"
              "</issue></platform>");
    EXPECT_EQ(TCampaignTx::GetPartyPlatformPosition(l, "TAX"), "Far-Left");
}

TEST(Platforms, LeaderTakesThePositionsOfTheFirstPartyHoldingItsId) {
    TPartiesStore s(R"(<parties>
        <party id="P"><platform><issue id="1">Left</issue><issue id="2">Right</issue><issue id="1">Center</issue>
            </platform><leaders><leader id="L"><platform><issue id="1">Far-Right</issue><issue id="2">Left</issue>
            <issue id="3">Center</issue></platform></leader></leaders></party>
        <party id="Q"><platform><issue id="1">Far-Left</issue></platform>
            <leaders><leader id="L"><platform><issue id="1">Center</issue></platform></leader></leaders></party>
    </parties>)");
    XMLElement* leader = TCampaignTx::FindLeader(s.tx.FindParty("P"), "L");
    s.tx.SetLeaderPlatformToParty(leader);
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(leader, "1"), "Left");
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(leader, "2"), "Right");
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(leader, "3"), "Center");

    XMLElement* namesake = TCampaignTx::FindLeader(s.tx.FindParty("Q"), "L");
    s.tx.SetLeaderPlatformToParty(namesake);
    EXPECT_EQ(TCampaignTx::GetLeaderPlatformPosition(namesake, "1"), "Left");
}

// ---- The test campaign ---------------------------------------------------------------------------------

TEST(ViceLeadersCampaign, RunningMatesAndSurrogatesOfTheTestCampaign) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    XMLElement* soc = store.FindParty("SOC");
    XMLElement* halvorsen = TCampaignTx::FindLeader(soc, "SOC_HALVORSEN");
    QStringList mates;
    TCampaignTx::ListViceLeaderIds(halvorsen, mates);
    EXPECT_EQ(mates, QStringList({"SOC_BERG"}));
    QStringList available;
    TCampaignTx::ListAvailableViceLeaderIds(halvorsen, available, soc);
    EXPECT_EQ(available, QStringList({"SOC_DUMONT"}));

    XMLElement* berg = TCampaignTx::FindViceLeader(soc, "SOC_BERG");
    EXPECT_EQ(TCampaignTx::GetLeaderFullName(berg), "Ms. Astrid Berg");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageLarge(berg), "berg_large.png");
    EXPECT_EQ(TCampaignTx::GetLeaderHomePoliticalUnit(berg), "NORD_HAVN");
    EXPECT_NE(TCampaignTx::GetViceLeaderAttributes(berg), nullptr);

    store.Edition = &Rivira;
    EXPECT_FALSE(store.GetViceLeadersEnabled());
    store.Edition = &Presidential;
    EXPECT_FALSE(store.GetViceLeadersEnabled());

    QStringList surrogates;
    TCampaignTx::ListCrusaderIds(halvorsen, surrogates);
    ASSERT_EQ(surrogates, QStringList({"SOC_C1"}));
    XMLElement* aas = TCampaignTx::FindCrusader(halvorsen, "SOC_C1");
    EXPECT_EQ(TCampaignTx::GetCrusaderFullName(aas), "Mr. Nils Aas");
    EXPECT_EQ(TCampaignTx::GetCrusaderLastForDays(aas), "1000");
    QStringList bonuses;
    store.ListCrusaderBarnstormingBonuses(aas, bonuses);
    EXPECT_EQ(bonuses, QStringList({store.GetFundamentalPoliticalUnitNameById("NORD_FJELL") + " 2"}));
}
