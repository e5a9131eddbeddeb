// The campaign that ships with the program: data/scenarios/<the edition's default campaign folder>. These
// tests read the committed files themselves, so a regenerated or hand-edited campaign that no longer loads,
// lists, draws or saves cleanly fails here.

#include "Campaign_fixture.h"
#include "Campaign_list.h"
#include "Campaign_tx.h"
#include "Folders.h"
#include "Product.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

namespace {

QString StockFolderName() {
    QString name = ProductInfo.DefaultCampaignFolder;
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name;
}

// The data folder as the program sees it: the one beside the built program.
QString ProgramFolder() {
    return QStringLiteral(MERIDANE_PROGRAM_DIR);
}

QString StockFolder() {
    return ProgramFolder() + QStringLiteral("/data/scenarios/") + StockFolderName();
}

QString Text(const tinyxml2::XMLElement* element) {
    return element && element->GetText() ? QString::fromUtf8(element->GetText()) : QString();
}

QString Attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

std::vector<const tinyxml2::XMLElement*> Children(const tinyxml2::XMLElement* parent, const char* name) {
    std::vector<const tinyxml2::XMLElement*> children;
    for (const tinyxml2::XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

void Walk(const tinyxml2::XMLElement* element,
          const std::function<void(const tinyxml2::XMLElement*)>& visit) {
    for (; element; element = element->NextSiblingElement()) {
        visit(element);
        Walk(element->FirstChildElement(), visit);
    }
}

class StockCampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(StockFolder()).exists()) << StockFolder().toStdString();
        ASSERT_TRUE(store.LoadFolder(StockFolder())) << messages.Texts().join(" | ").toStdString();
    }
    const tinyxml2::XMLElement* Nation() const {
        return store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("political_unit");
    }
    std::vector<const tinyxml2::XMLElement*> Provinces() const {
        return Children(Nation()->FirstChildElement("political_units"), "political_unit");
    }

    TScriptedMessages messages;
    TCampaignTx store;
};

} // namespace

TEST_F(StockCampaignTest, LoadsEveryFileWithValidDates) {
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();
    EXPECT_TRUE(store.FailedFiles().isEmpty()) << store.FailedFiles().join(", ").toStdString();
    for (const TCampaignFile file : CampaignFiles) {
        SCOPED_TRACE(CampaignFileName(file).toStdString());
        EXPECT_NE(store.Root(file), nullptr);
    }
    EXPECT_TRUE(store.ValidateDates());
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();
}

TEST_F(StockCampaignTest, IsListedFirstAmongTheOfficialCampaigns) {
    QTemporaryDir documents;
    TFolderRootsScope roots(ProgramFolder(), documents.path());
    QStringList paths;
    BuildCampaignList(paths, GetOfficialCampaignListPath());
    ASSERT_FALSE(paths.isEmpty()) << messages.Texts().join(" | ").toStdString();
    EXPECT_EQ(QDir(paths.first()).canonicalPath(), QDir(StockFolder()).canonicalPath());
    EXPECT_FALSE(ReadScenarioName(paths.first()).isEmpty());
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();

    // The start screen's quotations sit beside the list: one per line, none empty.
    QFile quotations(QFileInfo(GetOfficialCampaignListPath()).path() + QStringLiteral("/start_text.txt"));
    ASSERT_TRUE(quotations.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines =
        QString::fromUtf8(quotations.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 12);
}

TEST_F(StockCampaignTest, HasTheSizeOfARealCampaign) {
    const auto provinces = Provinces();
    EXPECT_EQ(provinces.size(), 13u);
    QSet<QString> ridings;
    for (const tinyxml2::XMLElement* province : provinces)
        for (const tinyxml2::XMLElement* riding :
             Children(province->FirstChildElement("political_units"), "political_unit")) {
            EXPECT_EQ(Text(riding->FirstChildElement("type")), QStringLiteral("fundamental"));
            ridings.insert(Attribute(riding, "id"));
        }
    EXPECT_GE(ridings.size(), 300);
    EXPECT_LE(ridings.size(), 380);

    const auto parties = Children(store.Root(TCampaignFile::Parties), "party");
    EXPECT_GE(parties.size(), 5u);
    EXPECT_LE(parties.size(), 6u);
    int regional = 0;
    for (const tinyxml2::XMLElement* party : parties) {
        SCOPED_TRACE(Attribute(party, "id").toStdString());
        const auto leaders = Children(party->FirstChildElement("leaders"), "leader");
        EXPECT_GE(leaders.size(), 2u);
        EXPECT_LE(leaders.size(), 6u);
        EXPECT_FALSE(Children(party->FirstChildElement("viceleaders"), "viceleader").empty());
        for (const tinyxml2::XMLElement* leader : leaders)
            EXPECT_FALSE(Children(leader->FirstChildElement("crusaders"), "crusader").empty());
        const auto region = party->FirstChildElement("regional_party_political_units");
        ASSERT_NE(region, nullptr);
        if (Attribute(region->FirstChildElement(), "id") != QStringLiteral("-1"))
            ++regional;
    }
    EXPECT_GE(regional, 1);

    int positional = 0;
    QSet<QString> attributeIssues;
    for (const tinyxml2::XMLElement* issue : Children(store.Root(TCampaignFile::Issues), "issue")) {
        if (Text(issue->FirstChildElement("type")).toUpper() == QStringLiteral("ATTRIBUTE"))
            attributeIssues.insert(Attribute(issue, "id"));
        else
            ++positional;
    }
    EXPECT_GE(positional, 12);
    EXPECT_LE(positional, 20);
    // The game falls back to the leadership issue by id, and rates a candidate on an attribute issue by the
    // quality the id names: the four qualities are all there and nothing else is.
    EXPECT_EQ(attributeIssues, QSet<QString>({"leadership", "integrity", "experience", "issue_familiarity"}));

    const auto endorsers = Children(store.Root(TCampaignFile::Endorsers), "endorser");
    EXPECT_GE(endorsers.size(), 20u);
    EXPECT_LE(endorsers.size(), 40u);
    const auto events =
        Children(store.Root(TCampaignFile::Events)->FirstChildElement("scripted_events"), "event");
    EXPECT_GE(events.size(), 20u);
    EXPECT_LE(events.size(), 40u);
}

// The outcome messages put " party" after a party's name ("The Heritage party, with support from ...") and
// a plural verb after its member noun ("... 's Heritagers support ..."), "The " before the appointing office
// and nothing before the institution ("... which party will lead the Assembly of Rivira ...").
TEST_F(StockCampaignTest, NamesReadRightInTheSentencesTheGameBuildsAroundThem) {
    const auto parties = Children(store.Root(TCampaignFile::Parties), "party");
    ASSERT_FALSE(parties.empty());
    for (const tinyxml2::XMLElement* party : parties) {
        const QString name = TCampaignTx::GetPartyName(party);
        const QString noun = TCampaignTx::GetPartyNameNoun(party);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.split(QLatin1Char(' ')).contains(QStringLiteral("party"), Qt::CaseInsensitive));
        EXPECT_TRUE(noun.endsWith(QLatin1Char('s'))) << noun.toStdString() << " is not plural";
        EXPECT_NE(noun, name);
    }
    const QString institution = store.GetScenarioLeaderInstitution();
    EXPECT_TRUE(institution.startsWith(QStringLiteral("the "))) << institution.toStdString();
    const QString appointedBy = store.GetScenarioLeaderAppointedBy();
    EXPECT_FALSE(appointedBy.startsWith(QStringLiteral("the "), Qt::CaseInsensitive))
        << appointedBy.toStdString();
}

// Election night carries a bloc by its largest party but counts only the chosen leader's own coalition
// partners: a coalition of A with B and B with C, but not A with C, would let B lead a government of all
// three however small B is. Every coalition is therefore a closed bloc, and some party stands outside every
// bloc, so that a hung chamber can also go to the talks.
TEST_F(StockCampaignTest, CoalitionsAreClosedBlocs) {
    const int count = store.GetPartyCount();
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(store.GetPartyIdByIndex(i));
    // Read as a new game reads them: each party with every later one.
    const auto partners = [&](int a, int b) {
        return store.GetPartyRelationCoalition(ids[std::min(a, b)], ids[std::max(a, b)]);
    };
    std::vector<int> bloc(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        bloc[static_cast<size_t>(i)] = i;
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            if (partners(a, b)) {
                const int from = bloc[static_cast<size_t>(b)];
                for (int& member : bloc)
                    if (member == from)
                        member = bloc[static_cast<size_t>(a)];
            }
    QSet<int> blocs;
    int alone = 0;
    for (int a = 0; a < count; ++a) {
        int members = 0;
        for (int b = 0; b < count; ++b) {
            if (bloc[static_cast<size_t>(a)] != bloc[static_cast<size_t>(b)])
                continue;
            ++members;
            if (a != b) {
                EXPECT_TRUE(partners(a, b)) << ids[a].toStdString() << " and " << ids[b].toStdString()
                                            << " share a bloc but are no coalition partners";
            }
        }
        if (members == 1)
            ++alone;
        else
            blocs.insert(bloc[static_cast<size_t>(a)]);
    }
    EXPECT_GE(blocs.size(), 1);
    EXPECT_GE(alone, 1);
}

namespace {

enum class TValue { Text, Whole, Real, Date };

struct TSetting {
    const char* path;      // element names below the root, separated by '/'
    const char* attribute; // "" for the element's text
    TValue value;
};

// Why a setting is not usable by a new game; empty when it is.
QString SettingProblem(const tinyxml2::XMLElement* root, const TSetting& setting) {
    const tinyxml2::XMLElement* element = root;
    for (const QString& name : QString::fromLatin1(setting.path).split(QLatin1Char('/')))
        if (!(element = element->FirstChildElement(name.toLatin1().constData())))
            return QStringLiteral("missing");
    const QString text = *setting.attribute ? Attribute(element, setting.attribute) : Text(element);
    bool ok = true;
    switch (setting.value) {
    case TValue::Text:
        break;
    case TValue::Whole:
        text.toInt(&ok);
        break;
    case TValue::Real:
        text.toDouble(&ok);
        break;
    case TValue::Date:
        ok = QDate::fromString(text, QStringLiteral("MM/dd/yyyy")).isValid();
        break;
    }
    return ok ? QString() : QStringLiteral("'") + text + QStringLiteral("' is not of its kind");
}

void ExpectSettings(const tinyxml2::XMLElement* root, std::initializer_list<TSetting> settings) {
    for (const TSetting& setting : settings) {
        SCOPED_TRACE(std::string(setting.path) + " " + setting.attribute);
        EXPECT_EQ(SettingProblem(root, setting), QString());
    }
}

} // namespace

// A new game reads these settings as numbers (or dates) and cannot be created when one is missing or is not
// a number; reals are written as whole numbers, which read the same whatever the decimal separator.
TEST_F(StockCampaignTest, EverySettingANewGameReadsIsThereWithItsKindOfValue) {
    const auto whole = TValue::Whole;
    const auto date = TValue::Date;
    const auto text = TValue::Text;
    ExpectSettings(store.Root(TCampaignFile::Scenario),
                   {{"seat_or_equivalent", "what_called", text},
                    {"cp_per_command_strength", "", whole},
                    {"leader/position", "", text},
                    {"leader/institution", "", text},
                    {"leader/appointed_by", "", text},
                    {"base_cp", "", whole},
                    {"advertising/max_per_player", "", whole},
                    {"advertising/pac", "status", text},
                    {"advertising/ban_days_before_election", "", whole},
                    {"advertising/bonus_localized_region", "", whole},
                    {"advertising/bonus_localized_constituency", "", whole},
                    {"advertising/ads_strength_highly_successful_multiple", "", whole},
                    {"advertising/ad_highly_successful_insight_bonus", "", whole},
                    {"money_coefficient", "", whole},
                    {"fundraising_coefficient", "", whole},
                    {"intra_party_coefficient", "", whole},
                    {"inter_party_coefficient", "", whole},
                    {"economy/initial", "", whole},
                    {"economy/targets/target", "economy_target", whole},
                    {"economy/targets/target", "chance", whole},
                    {"general_election/start_date", "", date},
                    {"general_election/end_date", "", date},
                    {"primaries/start_date", "", date},
                    {"poll", "initial_seat_plus_minus", whole},
                    {"poll", "cost_seat", whole},
                    {"poll", "cost_national", whole},
                    {"poll_percent_difference", "lock", whole},
                    {"poll_percent_difference", "edge", whole},
                    {"poll_percent_difference", "tie", whole},
                    {"targeted", "turns_to_create", whole},
                    {"targeted", "cps_per_turn_to_create", whole},
                    {"targeted", "cost_per_turn", whole},
                    {"organizational_strength", "cost_per_turn_to_create", whole},
                    {"organizational_strength", "cost_per_turn", whole},
                    {"ground", "turns_to_create", whole},
                    {"ground", "cps_per_turn_to_create", whole},
                    {"ground", "cost_per_turn", whole},
                    {"gotv_percentage_per_point", "", whole},
                    {"campaign_attributes", "upgrade_cost_per_time", whole},
                    {"campaign_attributes", "upgrade_cps_per_time", whole},
                    {"campaign_attributes", "maintain_cost", whole},
                    {"barnstorm", "times_leader_without_penalty", whole},
                    {"barnstorm", "times_vice_leader_without_penalty", whole},
                    {"barnstorm", "times_crusader_without_penalty", whole},
                    {"barnstorm", "cost_crusader", whole},
                    {"crusader", "turns_to_create", whole},
                    {"crusader", "cps_per_turn_to_create", whole},
                    {"momentum", "chance_decay_per_day", whole},
                    {"momentum", "required_for_big_mo", whole},
                    {"momentum", "required_for_med_mo", whole},
                    {"initial_headline", "", text},
                    {"chance_scandal_exhausts_itself_per_day", "", whole},
                    {"spy", "chance_caught_per_day", whole},
                    {"spy", "increases_spinning_percentage", whole},
                    {"spy", "if_caught_relations_cost", whole},
                    {"spy", "cost_per_turn", whole},
                    {"debates/energy_points", "", whole}});

    for (const tinyxml2::XMLElement* party : Children(store.Root(TCampaignFile::Parties), "party")) {
        SCOPED_TRACE(Attribute(party, "id").toStdString());
        ExpectSettings(party, {{"leaders_selected", "value", whole},
                               {"funds", "", whole},
                               {"general_election_block_grant", "", whole},
                               {"picture", "", text},
                               {"light_color", "red", whole},
                               {"medium_color", "green", whole},
                               {"dark_color", "blue", whole},
                               {"seats_display_position", "", whole},
                               {"incumbent", "", whole},
                               {"regional_party_political_units/political_unit", "id", text},
                               {"convention/start_date", "", date},
                               {"convention/nomination_date", "", date},
                               {"convention/end_date", "", date}});
        for (const tinyxml2::XMLElement* leader : Children(party->FirstChildElement("leaders"), "leader")) {
            SCOPED_TRACE(Attribute(leader, "id").toStdString());
            ExpectSettings(leader, {{"status", "on", text},
                                    {"light_color", "red", whole},
                                    {"medium_color", "green", whole},
                                    {"dark_color", "blue", whole},
                                    {"seats_display_position_primaries", "", whole},
                                    {"home_political_unit", "id", text},
                                    {"funds", "general", whole},
                                    {"political_influence_points", "", whole},
                                    {"pacs/pac", "general", whole},
                                    {"pacs/pac", "primaries", whole},
                                    {"goals", "", text},
                                    {"attributes/leadership_10", "value", whole},
                                    {"attributes/debating_general_10", "value", whole},
                                    {"attributes/debating_bonus_alt", "", whole}});
            for (const tinyxml2::XMLElement* crusader :
                 Children(leader->FirstChildElement("crusaders"), "crusader"))
                ExpectSettings(crusader, {{"barnstorming_power", "", whole},
                                          {"fundraising_power", "", whole},
                                          {"spin_power", "", whole},
                                          {"last_for_days", "", whole},
                                          {"political_points_cost", "", whole},
                                          {"images", "large", text}});
        }
    }
}

// The game reads an event's words through fixed lists; a word outside them is read silently as nothing
// (a target centre of -1, no issue, an unknown condition), so a misspelt word would quietly spoil the event.
TEST_F(StockCampaignTest, ScriptedEventsUseOnlyWordsTheGameKnows) {
    const QStringList centres = {"FAR-LEFT",     "LEFT",  "CENTER-LEFT", "CENTER",
                                 "CENTER-RIGHT", "RIGHT", "FAR-RIGHT"};
    const QStringList conditionKinds = {"who",    "event_occurred", "event_not_occurred",
                                        "leader", "vice_leader",    "party"};
    const QStringList targets = {"party", "leader", "vice_leader", "issue_position"};
    const QStringList changes = {"momentum", "financial"};
    QMap<QString, QStringList> positions; // issue id -> its position ids
    for (const tinyxml2::XMLElement* issue : Children(store.Root(TCampaignFile::Issues), "issue")) {
        QStringList& ids = positions[Attribute(issue, "id")];
        for (const tinyxml2::XMLElement* position :
             Children(issue->FirstChildElement("positions"), "position"))
            ids.append(Attribute(position, "id"));
    }
    const auto events =
        Children(store.Root(TCampaignFile::Events)->FirstChildElement("scripted_events"), "event");
    for (const tinyxml2::XMLElement* event : events) {
        SCOPED_TRACE(Attribute(event, "id").toStdString());
        for (const tinyxml2::XMLElement* condition :
             Children(event->FirstChildElement("conditions"), "condition"))
            EXPECT_TRUE(conditionKinds.contains(QString::fromUtf8(condition->FirstChildElement()->Name())));
        const auto outcomes = Children(event->FirstChildElement("outcomes"), "outcome");
        EXPECT_FALSE(outcomes.empty());
        for (const tinyxml2::XMLElement* outcome : outcomes) {
            EXPECT_TRUE(centres.contains(Text(outcome->FirstChildElement("target_issue_center")).toUpper()));
            const QString issue = Attribute(outcome->FirstChildElement("issue_affected"), "id");
            EXPECT_TRUE(positions.contains(issue)) << issue.toStdString();
            for (const tinyxml2::XMLElement* effect =
                     outcome->FirstChildElement("effects")->FirstChildElement();
                 effect; effect = effect->NextSiblingElement()) {
                const QString target = QString::fromUtf8(effect->Name());
                EXPECT_TRUE(targets.contains(target)) << target.toStdString();
                ASSERT_NE(effect->FirstChildElement(), nullptr);
                EXPECT_TRUE(changes.contains(QString::fromUtf8(effect->FirstChildElement()->Name())));
                bool whole = false;
                Text(effect->FirstChildElement()).toInt(&whole);
                EXPECT_TRUE(whole);
                // An issue-position effect names one position of the outcome's own issue.
                if (target == QLatin1String("issue_position")) {
                    EXPECT_TRUE(positions.value(issue).contains(Attribute(effect, "id")));
                }
            }
        }
    }
}

TEST_F(StockCampaignTest, EveryRidingHasSupportFiguresForEveryParty) {
    QSet<QString> partyIds;
    for (const tinyxml2::XMLElement* party : Children(store.Root(TCampaignFile::Parties), "party"))
        partyIds.insert(Attribute(party, "id"));
    QMap<QString, const tinyxml2::XMLElement*> figures;
    for (const tinyxml2::XMLElement* unit : Children(
             store.Root(TCampaignFile::Percentages)->FirstChildElement("political_units"), "political_unit"))
        figures.insert(Attribute(unit, "id"), unit);
    for (const tinyxml2::XMLElement* province : Provinces())
        for (const tinyxml2::XMLElement* riding :
             Children(province->FirstChildElement("political_units"), "political_unit")) {
            const QString id = Attribute(riding, "id");
            SCOPED_TRACE(id.toStdString());
            ASSERT_TRUE(figures.contains(id));
            QSet<QString> covered;
            for (const tinyxml2::XMLElement* party :
                 Children(figures[id]->FirstChildElement("parties"), "party")) {
                const tinyxml2::XMLElement* general = party->FirstChildElement("general_election");
                bool whole = false;
                const int total = Attribute(general, "total").toInt(&whole);
                EXPECT_TRUE(whole);
                EXPECT_EQ(total, Attribute(general, "committed").toInt() +
                                     Attribute(general, "leaning").toInt() +
                                     Attribute(general, "undecided").toInt());
                covered.insert(Attribute(party, "id"));
            }
            EXPECT_EQ(covered, partyIds);
            // Whoever is on the ballot is a party of the campaign, and so is the seat's holder.
            const tinyxml2::XMLElement* event =
                riding->FirstChildElement("election_events")->FirstChildElement("event");
            EXPECT_TRUE(partyIds.contains(Attribute(event->FirstChildElement("seat"), "incumbent_party")));
            for (const tinyxml2::XMLElement* entry : Children(event->FirstChildElement("ballot"), "party"))
                EXPECT_TRUE(partyIds.contains(Attribute(entry, "id")));
        }
}

TEST_F(StockCampaignTest, EveryPictureItNamesExistsWithItsSize) {
    struct TPictureRule {
        const char* element;   // the element naming the picture
        const char* parent;    // its parent's name ("" for any)
        const char* attribute; // "" when the element's text is the name
        const char* folder;
        QSize size;
    };
    const TPictureRule rules[] = {
        {"picture", "party", "", "party_images", {101, 101}},
        {"picture", "issue", "", "issue_images", {32, 32}},
        {"image_large", "leader", "", "party_images/candidates", {75, 87}},
        {"image_small", "leader", "", "party_images/candidates", {32, 32}},
        {"image", "viceleader", "large", "party_images/candidates", {75, 87}},
        {"image", "viceleader", "small", "party_images/candidates", {32, 32}},
        {"images", "crusader", "large", "party_images/surrogates", {75, 87}},
        {"images", "crusader", "small", "party_images/surrogates", {32, 32}},
        {"logo", "political_unit", "", "region_images", {76, 57}},
    };
    int checked = 0;
    for (const TCampaignFile file : CampaignFiles)
        Walk(store.Root(file), [&](const tinyxml2::XMLElement* element) {
            for (const TPictureRule& rule : rules) {
                if (qstrcmp(element->Name(), rule.element) != 0 || !element->Parent()->ToElement() ||
                    qstrcmp(element->Parent()->ToElement()->Name(), rule.parent) != 0)
                    continue;
                const QString name = *rule.attribute ? Attribute(element, rule.attribute) : Text(element);
                const QString path =
                    StockFolder() + QLatin1Char('/') + QLatin1String(rule.folder) + QLatin1Char('/') + name;
                SCOPED_TRACE(path.toStdString());
                const QImage picture(path);
                ASSERT_FALSE(picture.isNull());
                EXPECT_EQ(picture.size(), rule.size);
                ++checked;
            }
        });
    // Six parties, their leaders, vice leaders and surrogates, the issues and the regions: well over a
    // hundred.
    EXPECT_GT(checked, 150);
}

TEST_F(StockCampaignTest, CampaignPictureAndWindowBackgroundsLoad) {
    const QImage campaignPicture(StockFolder() + QStringLiteral("/scenario.bmp"));
    EXPECT_EQ(campaignPicture.size(), QSize(65, 85));

    // The windows read their backgrounds from the folder the scenario's background_images names; the sizes
    // given are those of the windows' picture areas, the others are fitted into theirs.
    const QString folder = ProgramFolder() + QStringLiteral("/data/graphics/campaign-specific/") +
                           Text(store.Root(TCampaignFile::Scenario)->FirstChildElement("background_images"));
    const struct {
        const char* file;
        QSize size;
    } backgrounds[] = {
        {"about.bmp", {367, 531}},
        {"turn.bmp", {235, 235}},
        {"select-scenario.bmp", {}},
        {"endorsers.bmp", {550, 463}},
        {"crusaders.bmp", {}},
        {"theme.bmp", {562, 179}},
        {"ads.bmp", {}},
        {"research.bmp", {712, 271}},
        {"strategic.bmp", {}},
        {"constituency.bmp", {750, 500}},
        {"main-lower-left.bmp", {}},
        {"main-screen-insert.bmp", {}},
        {"highscores.bmp", {542, 442}},
        {"players-info.bmp", {}},
    };
    for (const auto& background : backgrounds) {
        SCOPED_TRACE(background.file);
        const QImage picture(folder + QLatin1Char('/') + QLatin1String(background.file));
        ASSERT_FALSE(picture.isNull());
        if (background.size.isValid()) {
            EXPECT_EQ(picture.size(), background.size);
        }
    }
}

TEST_F(StockCampaignTest, MapHasClosedRegionsWithAFillPositionInEveryPart) {
    QImage map(StockFolder() + QStringLiteral("/map.bmp"));
    ASSERT_FALSE(map.isNull());
    ASSERT_EQ(map.size(), QSize(501, 381));
    map = map.convertToFormat(QImage::Format_ARGB32);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb sea = map.pixel(0, 0);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            ASSERT_EQ(qAlpha(map.pixel(x, y)), 255);
            ASSERT_NE(map.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
        }

    // Flood from every fill position of a unit, through four-neighbours, stopping at black: the area reached
    // is the unit's. No area may reach the sea or another unit's area, and together they must cover all land.
    std::vector<int> owner(static_cast<size_t>(map.width() * map.height()), -1);
    auto flood = [&](QPoint start, int unit) {
        std::deque<QPoint> queue{start};
        owner[static_cast<size_t>(start.y() * map.width() + start.x())] = unit;
        while (!queue.empty()) {
            const QPoint p = queue.front();
            queue.pop_front();
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + step;
                if (!map.rect().contains(q) || map.pixel(q) == black)
                    continue;
                int& o = owner[static_cast<size_t>(q.y() * map.width() + q.x())];
                if (o == unit)
                    continue;
                ASSERT_EQ(o, -1) << "units " << o << " and " << unit << " meet at " << q.x() << "," << q.y();
                o = unit;
                queue.push_back(q);
            }
        }
    };
    const auto provinces = Provinces();
    for (size_t unit = 0; unit < provinces.size(); ++unit) {
        const QString id = Attribute(provinces[unit], "id");
        SCOPED_TRACE(id.toStdString());
        const tinyxml2::XMLElement* place = provinces[unit]->FirstChildElement("map");
        ASSERT_NE(place, nullptr);
        const tinyxml2::XMLElement* label = place->FirstChildElement("abbreviation_position");
        EXPECT_TRUE(map.rect().contains(Text(label->FirstChildElement("x")).toInt(),
                                        Text(label->FirstChildElement("y")).toInt()));
        const auto positions = Children(place->FirstChildElement("fill_positions"), "position");
        ASSERT_FALSE(positions.empty());
        for (const tinyxml2::XMLElement* position : positions) {
            const QPoint seed(Text(position->FirstChildElement("x")).toInt(),
                              Text(position->FirstChildElement("y")).toInt());
            ASSERT_TRUE(map.rect().contains(seed));
            ASSERT_NE(map.pixel(seed), black);
            const int before = owner[static_cast<size_t>(seed.y() * map.width() + seed.x())];
            ASSERT_TRUE(before == -1 || before == static_cast<int>(unit))
                << "a fill position in another unit";
            if (before == -1)
                flood(seed, static_cast<int>(unit));
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_EQ(owner[0], -1) << "a unit's area reaches the sea";
    flood(QPoint(0, 0), -2);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            if (map.pixel(x, y) != black) {
                ASSERT_NE(owner[static_cast<size_t>(y * map.width() + x)], -1)
                    << "land without a fill position at " << x << "," << y;
            }
        }
    EXPECT_NE(sea, black);
}

TEST_F(StockCampaignTest, SavedCopyLoadsBackAsTheSameDocuments) {
    QTemporaryDir temporary;
    const QString copy = temporary.filePath(StockFolderName());
    ASSERT_TRUE(QDir().mkpath(copy));
    const QDir source(StockFolder());
    for (const QString& name : source.entryList({QStringLiteral("*.xml")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), copy + QLatin1Char('/') + name));
    TCampaignTx saved;
    ASSERT_TRUE(saved.LoadFolder(copy));
    ASSERT_TRUE(saved.SaveFolder()) << messages.Texts().join(" | ").toStdString();
    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy));
    for (const TCampaignFile file : CampaignFiles) {
        SCOPED_TRACE(CampaignFileName(file).toStdString());
        EXPECT_EQ(PrintedXml(reloaded.Document(file)), PrintedXml(store.Document(file)));
    }
}

// Every id a file names is defined by the file that owns it, and no id is defined twice.
TEST_F(StockCampaignTest, IntegrityCheckFindsNothing) {
    QStringList texts;
    for (const TIntegrityProblem& problem : store.CheckCampaignIntegrity())
        texts.append(problem.Text());
    EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();
}

// Every party copied, the copy renamed and the party deleted: nothing is left dangling but the event
// conditions a deletion keeps on purpose.
TEST_F(StockCampaignTest, PartyCopiesRenamesAndDeletionsKeepTheCampaignWhole) {
    const int parties = store.GetPartyCount();
    ASSERT_GT(parties, 2);
    for (int i = 0; i < parties; ++i) {
        // The deletion moves the next party to the front.
        const QString id = store.GetPartyIdByIndex(0);
        SCOPED_TRACE(id.toStdString());
        const TEditResult copied = store.CopyParty(store.FindParty(id), store.MakeUniquePartyId(id));
        ASSERT_TRUE(copied) << copied.reason.toStdString();
        const TEditResult renamed = store.ChangePartyId(copied.made, id + QStringLiteral("_NEW"));
        ASSERT_TRUE(renamed) << renamed.reason.toStdString();
        const TEditResult deleted = store.DeleteParty(store.FindParty(id));
        ASSERT_TRUE(deleted) << deleted.reason.toStdString();
        for (const TIntegrityProblem& problem : store.CheckCampaignIntegrity())
            EXPECT_TRUE(problem.path.contains(QStringLiteral("> condition"))) << problem.Text().toStdString();
    }
    EXPECT_EQ(store.GetPartyCount(), parties);
}

// Every secondary unit copied with its units, the copy renamed and the unit deleted, then each fundamental
// unit of the first secondary unit but its last deleted: every reference follows, so the integrity check
// finds nothing.
TEST_F(StockCampaignTest, UnitCopiesRenamesAndDeletionsKeepTheCampaignWhole) {
    QStringList regions;
    store.ListSecondaryPoliticalUnitIds(regions);
    ASSERT_GT(regions.size(), 2);
    for (const QString& id : regions) {
        SCOPED_TRACE(id.toStdString());
        const TEditResult copied =
            store.CopyPoliticalUnit(store.FindPoliticalUnit(id), store.MakeUniquePoliticalUnitId(id));
        ASSERT_TRUE(copied) << copied.reason.toStdString();
        const TEditResult renamed = store.ChangePoliticalUnitId(copied.made, id + QStringLiteral("_NEW"));
        ASSERT_TRUE(renamed) << renamed.reason.toStdString();
        const TEditResult deleted = store.DeletePoliticalUnit(store.FindPoliticalUnit(id));
        ASSERT_TRUE(deleted) << deleted.reason.toStdString();
    }
    QStringList units;
    store.ListFundamentalPoliticalUnitIdsOf(units, regions.first() + QStringLiteral("_NEW"));
    ASSERT_GT(units.size(), 1);
    units.removeLast();
    for (const QString& id : units)
        ASSERT_TRUE(store.DeletePoliticalUnit(store.FindPoliticalUnit(id))) << id.toStdString();
    QStringList problems;
    for (const TIntegrityProblem& problem : store.CheckCampaignIntegrity())
        problems.append(problem.Text());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    QStringList after;
    store.ListSecondaryPoliticalUnitIds(after);
    EXPECT_EQ(after.size(), regions.size());
}

// Every date of the campaign can be read, so the editor can move the campaign to another year whole.
TEST_F(StockCampaignTest, MovesToAnotherYearWhole) {
    const auto count = [&](const QString& text) {
        int found = 0;
        for (const TCampaignFile file : CampaignFiles)
            if (store.Document(file))
                found += PrintedXml(store.Document(file)).count(text);
        return found;
    };
    const int dates = count("/2015<") + count("year=\"2015\"");
    ASSERT_GT(dates, 50);
    const TEditResult result = store.ChangeYear(2015, 2019);
    ASSERT_TRUE(result) << result.reason.toStdString();
    EXPECT_EQ(count("/2015<") + count("year=\"2015\""), 0);
    EXPECT_EQ(count("/2019<") + count("year=\"2019\""), dates);
    EXPECT_TRUE(store.CheckCampaignIntegrity().isEmpty());
}
