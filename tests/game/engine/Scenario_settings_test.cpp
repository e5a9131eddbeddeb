// Game creation's scenario-settings reader over the test campaign and the stock campaign: every setting lands
// in its member, required values stop creation naming the file and the field, and the store is never written.

#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Date_text.h"
#include "Format_settings.h"
#include "Game_engine.h"
#include "Product.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

using tinyxml2::XMLElement;

namespace {

using TGetter = std::function<QString(const TGameEngine&)>;

QString Number(double value) {
    return QString::number(value, 'g', 12);
}

QString Day(TDateValue date) {
    return DateValueToQDate(date).toString(QStringLiteral("MM/dd/yyyy"));
}

QString Flag(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString Rules(const TGameEngine::TRegionalOps::TOperationRules& rules) {
    return QStringList{Number(rules.TurnsToCreate), Number(rules.CpsPerTurnToCreate),
                       Number(rules.CostPerTurnToCreate), Number(rules.CostPerTurn)}
        .join(QLatin1Char(' '));
}

QString Targets(const TEconomy& economy) {
    QStringList targets;
    for (int i = 0; i < economy.GetTargetCount(); ++i) {
        const TEconomyTarget* target = economy.GetTarget(i);
        targets.append(
            QStringLiteral("%1/%2/%3").arg(target->economy_target).arg(target->chance).arg(target->speed));
    }
    return targets.join(QLatin1Char(' '));
}

QString Printed(const TCampaignTx& store) {
    tinyxml2::XMLPrinter printer;
    store.Document(TCampaignFile::Scenario)->Print(&printer);
    return QString::fromUtf8(printer.CStr());
}

// The element at a "/" path below the root; null when one is missing.
XMLElement* At(XMLElement* root, const char* path) {
    XMLElement* element = root;
    for (const QString& name : QString::fromUtf8(path).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        element = element ? element->FirstChildElement(name.toUtf8().constData()) : nullptr;
    return element;
}

class ScenarioSettingsRead : public ::testing::Test {
protected:
    void Load(const QString& folder, const std::map<const char*, const char*>& options) {
        ASSERT_TRUE(store.LoadFolder(folder));
        // What the new-game set-up writes on the root before the game is created.
        for (const auto& [name, value] : options)
            store.SetScenarioAttribute(QString::fromUtf8(name), QString::fromUtf8(value));
    }
    void LoadTestCampaign() {
        Load(FixturePath(QStringLiteral("campaigns/rivira-mini")), {{"start_date", "03/01/2021"},
                                                                    {"spies_on", "1"},
                                                                    {"fogofwar_on", "0"},
                                                                    {"primaries_on", "0"},
                                                                    {"computer_difficulty", "2"},
                                                                    {"persons_count", "2500.9"}});
    }
    XMLElement* Root() const { return store.Root(TCampaignFile::Scenario); }
    // The store's scenario must be the same after reading, whether creation went through or not.
    std::unique_ptr<TGameEngine> Create() {
        const QString before = Printed(store);
        auto engine = std::make_unique<TGameEngine>();
        engine->CampaignStore = BorrowStore(store);
        try {
            engine->Setup.ReadScenarioSettings();
        } catch (...) {
            EXPECT_EQ(Printed(store), before);
            throw;
        }
        EXPECT_EQ(Printed(store), before);
        return engine;
    }

    TScriptedMessages messages;
    TCampaignTx store;
};

struct TSettingRow {
    const char* member;
    TGetter get;
    // In the test campaign and in the stock campaign.
    const char* test;
    const char* stock;
};

const TSettingRow SettingRows[] = {
    {"seat name", [](const TGameEngine& e) { return e.ScenarioTexts.SeatName; }, "riding", "riding"},
    {"seat abbreviation", [](const TGameEngine& e) { return e.ScenarioTexts.SeatAbbreviation; }, "", "rdg."},
    {"vice-president's party", [](const TGameEngine& e) { return e.VicePresidentPartyId; }, "", ""},
    {"minority without workable majority",
     [](const TGameEngine& e) { return Flag(e.Elections.AllowMinorityWithoutWorkableMajority); }, "yes",
     "yes"},
    {"units identical",
     [](const TGameEngine& e) { return Flag(e.Elections.FundamentalUnitsIdenticalToSecondary); }, "no", "no"},
    {"seat swing info", [](const TGameEngine& e) { return Flag(e.GameSettings.ShowSeatSwingInfo); }, "no",
     "yes"},
    {"cp per command strength",
     [](const TGameEngine& e) { return Number(e.CampaignPoints.CpPerCommandStrength); }, "3", "2"},
    {"simulation", [](const TGameEngine& e) { return Flag(e.GameSettings.Simulation); }, "no", "no"},
    {"spies", [](const TGameEngine& e) { return Flag(e.GameSettings.SpiesOn); }, "yes", "yes"},
    {"fog of war", [](const TGameEngine& e) { return Flag(e.GameSettings.FogOfWarOn); }, "no", "yes"},
    {"general election under way",
     [](const TGameEngine& e) { return Flag(e.Elections.GeneralElectionStarted); }, "yes", "yes"},
    {"days per turn", [](const TGameEngine& e) { return Number(e.Calendar.DaysPerTurn); }, "1", "1"},
    {"computer difficulty", [](const TGameEngine& e) { return Number(e.GameSettings.ComputerDifficulty); },
     "2", "1"},
    {"persons count", [](const TGameEngine& e) { return QString::number(e.GameSettings.PersonsCount); },
     "2500", "1000"},
    {"leader position", [](const TGameEngine& e) { return e.ScenarioTexts.LeaderPosition; }, "Prime Minister",
     "Prime Minister"},
    {"leader institution", [](const TGameEngine& e) { return e.ScenarioTexts.LeaderInstitution; },
     "Storting of Rivira", "the Assembly of Rivira"},
    {"appointed by", [](const TGameEngine& e) { return e.ScenarioTexts.LeaderAppointedBy; }, "Crown",
     "High Steward"},
    {"spare text", [](const TGameEngine& e) { return e.ScenarioTexts.Spare; }, "", ""},
    {"currency symbol", [](const TGameEngine& e) { return e.ScenarioTexts.CurrencySymbol; }, "kr", "$"},
    {"base cp", [](const TGameEngine& e) { return Number(e.CampaignPoints.BaseCp); }, "12.5", "10"},
    {"ads per player", [](const TGameEngine& e) { return Number(e.AdTypes.MaxPerPlayer); }, "3", "3"},
    // The test campaign writes "On": only the exact word turns PAC ads on.
    {"pac", [](const TGameEngine& e) { return Number(e.GameSettings.PacOn); }, "0", "1"},
    {"ad ban", [](const TGameEngine& e) { return Number(e.Calendar.AdBanDaysBeforeElection); }, "3", "1"},
    {"region bonus", [](const TGameEngine& e) { return Number(e.AdTypes.BonusLocalizedRegion); }, "1.2", "2"},
    {"constituency bonus", [](const TGameEngine& e) { return Number(e.AdTypes.BonusLocalizedConstituency); },
     "1.5", "3"},
    {"ads strength multiple",
     [](const TGameEngine& e) { return Number(e.AdTypes.AdsStrengthHighlySuccessfulMultiple); }, "2", "2"},
    {"insight bonus", [](const TGameEngine& e) { return Number(e.AdTypes.AdHighlySuccessfulInsightBonus); },
     "1", "1"},
    {"money coefficient", [](const TGameEngine& e) { return Number(e.ScenarioFactors.MoneyCoefficient); },
     "100", "100"},
    {"fundraising coefficient",
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.FundraisingCoefficient); }, "1.5", "1"},
    // Without primaries the intra-party coefficient is 1 whatever the file holds (1.3 in the test campaign).
    {"intra-party coefficient",
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.IntraPartyCoefficient); }, "1", "1"},
    {"inter-party coefficient",
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.InterPartyCoefficient); }, "0.8", "1"},
    {"tied colour", [](const TGameEngine& e) { return QString::number(e.ScenarioFactors.TiedColor, 16); },
     "ff808080", "ff808080"},
    {"economy level", [](const TGameEngine& e) { return Number(e.Economy.level); }, "4", "3"},
    // Children of any name, in file order; speed words in any letter case.
    {"economy targets", [](const TGameEngine& e) { return Targets(e.Economy); }, "2/30/1 5/70/3",
     "2/25/1 3/50/2 4/25/1"},
    {"economy chance total", [](const TGameEngine& e) { return Number(e.Economy.chance_total); }, "100",
     "100"},
    {"start date", [](const TGameEngine& e) { return Day(e.Calendar.StartDate); }, "03/01/2021",
     "09/01/2015"},
    {"current date", [](const TGameEngine& e) { return Day(e.Calendar.CurrentDate); }, "03/01/2021",
     "09/01/2015"},
    // The first start date of the general election, whichever is marked.
    {"general election start", [](const TGameEngine& e) { return Day(e.Calendar.GeneralElectionStartDate); },
     "04/05/2021", "09/01/2015"},
    {"end date", [](const TGameEngine& e) { return Day(e.Calendar.EndDate); }, "05/06/2021", "10/26/2015"},
    // "7" names no weekday of the seven words, so the test campaign polls on Sundays.
    {"poll weekday", [](const TGameEngine& e) { return Number(e.Calendar.PollWeekday); }, "0", "1"},
    {"seat margin", [](const TGameEngine& e) { return Number(e.PollStore.InitialSeatPlusMinus); }, "5", "4"},
    {"poll cost per seat", [](const TGameEngine& e) { return Number(e.PollStore.CostSeat); }, "2500", "2500"},
    {"national poll cost", [](const TGameEngine& e) { return Number(e.PollStore.CostNational); }, "30000.5",
     "40000"},
    {"lock", [](const TGameEngine& e) { return Number(e.PollStore.LockMargin); }, "12", "15"},
    {"edge", [](const TGameEngine& e) { return Number(e.PollStore.EdgeMargin); }, "6", "5"},
    {"tie", [](const TGameEngine& e) { return Number(e.PollStore.TieMargin); }, "2", "1"},
    // The campaign never sets the targeted build cost, nor organisational strength's duration and points.
    {"targeted", [](const TGameEngine& e) { return Rules(e.RegionalOps.Targeted); }, "4 1 0 500",
     "1 1 0 500"},
    {"organizational strength",
     [](const TGameEngine& e) { return Rules(e.RegionalOps.OrganizationalStrength); }, "-1 0.5 250 75",
     "-1 0.5 2000 300"},
    {"ground", [](const TGameEngine& e) { return Rules(e.RegionalOps.Ground); }, "3 2 100 100",
     "2 2 1500 1500"},
    {"gotv per point", [](const TGameEngine& e) { return Number(e.RegionalOps.GotvPercentagePerPoint); },
     "0.5", "1"},
    {"upgrade cost", [](const TGameEngine& e) { return Number(e.CreationProgress.UpgradeCostPerTime); },
     "12.5", "10000"},
    {"upgrade points", [](const TGameEngine& e) { return Number(e.CreationProgress.UpgradeCpsPerTime); }, "1",
     "3"},
    {"maintain cost", [](const TGameEngine& e) { return Number(e.LeaderRoster.MaintainCost); }, "50", "200"},
    {"leader barnstorms",
     [](const TGameEngine& e) { return Number(e.LeaderActivities.TimesLeaderWithoutPenalty); }, "2", "3"},
    {"vice leader barnstorms",
     [](const TGameEngine& e) { return Number(e.LeaderActivities.TimesViceLeaderWithoutPenalty); }, "3", "3"},
    {"surrogate barnstorms",
     [](const TGameEngine& e) { return Number(e.LeaderActivities.TimesCrusaderWithoutPenalty); }, "4", "4"},
    {"surrogate barnstorm cost", [](const TGameEngine& e) { return Number(e.LeaderActivities.CostCrusader); },
     "750.5", "1000"},
    {"surrogate build days", [](const TGameEngine& e) { return Number(e.Surrogates.TurnsToCreate); }, "5",
     "2"},
    {"surrogate build points", [](const TGameEngine& e) { return Number(e.Surrogates.CpsPerTurnToCreate); },
     "2", "2"},
    {"surrogate word", [](const TGameEngine& e) { return e.Surrogates.Name; }, "Canvasser", "surrogate"},
    {"surrogate short word", [](const TGameEngine& e) { return e.Surrogates.NameAbbrev; }, "", "surr."},
    {"momentum decay", [](const TGameEngine& e) { return Number(e.UnitStandings.ChanceDecayPerDay); }, "5",
     "15"},
    {"big mo", [](const TGameEngine& e) { return Number(e.UnitStandings.RequiredForBigMo); }, "3", "6"},
    {"medium mo", [](const TGameEngine& e) { return Number(e.UnitStandings.RequiredForMedMo); }, "1", "3"},
    {"initial headline", [](const TGameEngine& e) { return e.News.InitialHeadline; },
     "The campaign begins in Rivira.", "The Assembly is dissolved: Rivira goes to the polls on October 26"},
    {"scandal exhaustion",
     [](const TGameEngine& e) { return Number(e.News.ChanceScandalExhaustsItselfPerDay); }, "20", "12"},
    {"spy caught", [](const TGameEngine& e) { return Number(e.SpyOps.ChanceCaughtPerDay); }, "0.25", "4"},
    {"spy spinning", [](const TGameEngine& e) { return Number(e.SpyOps.IncreasesSpinningPercentage); }, "9",
     "10"},
    {"spy relations cost", [](const TGameEngine& e) { return Number(e.SpyOps.IfCaughtRelationsCost); }, "10",
     "2"},
    {"spy cost", [](const TGameEngine& e) { return Number(e.SpyOps.CostPerTurn); }, "2500.75", "2000"},
};

TEST_F(ScenarioSettingsRead, EverySettingOfTheTestCampaignLandsInItsMemberWhateverTheDecimalSeparator) {
    TScopedDecimalSeparator comma(',');
    LoadTestCampaign();
    const auto engine = Create();
    for (const TSettingRow& row : SettingRows) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(row.get(*engine), QString::fromUtf8(row.test));
    }
    EXPECT_EQ(engine->CampaignFolder, store.Folder);
    EXPECT_TRUE(engine->Setup.Report.IsEmpty()) << engine->Setup.Report.Texts().join(" | ").toStdString();
    EXPECT_EQ(engine->PreferenceVoting.Document, nullptr);
}

TEST_F(ScenarioSettingsRead, EverySettingOfTheStockCampaignLandsInItsMember) {
    Load(QStringLiteral(MERIDANE_PROGRAM_DIR) + QStringLiteral("/data/scenarios/canada-2015"),
         {{"start_date", "09/01/2015"},
          {"spies_on", "2"},
          {"fogofwar_on", "1"},
          {"primaries_on", "0"},
          {"computer_difficulty", "1"},
          {"persons_count", "1000"}});
    store.SimulationOn = false;
    const auto engine = Create();
    for (const TSettingRow& row : SettingRows) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(row.get(*engine), QString::fromUtf8(row.stock));
    }
    EXPECT_TRUE(engine->Setup.Report.IsEmpty()) << engine->Setup.Report.Texts().join(" | ").toStdString();
}

TEST_F(ScenarioSettingsRead, OneLoadedStoreMakesAnyNumberOfIdenticalGames) {
    LoadTestCampaign();
    store.SimulationOn = true;
    const auto first = Create();
    const auto second = Create();
    for (const TSettingRow& row : SettingRows) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(row.get(*first), row.get(*second));
    }
    EXPECT_TRUE(second->GameSettings.Simulation);
}

// One change to the test campaign's scenario each; either creation stops with the message, or the member
// holds the value.
struct TFaultRow {
    const char* label;
    std::function<void(XMLElement* root)> edit;
    // Null when creation goes through.
    const char* error;
    TGetter get = nullptr;
    const char* value = nullptr;
    // The creation report's one line, when there is one.
    const char* reported = nullptr;
};

std::function<void(XMLElement*)> Remove(const char* path) {
    return [path](XMLElement* root) {
        XMLElement* element = At(root, path);
        ASSERT_NE(element, nullptr) << path;
        element->Parent()->DeleteChild(element);
    };
}

std::function<void(XMLElement*)> SetText(const char* path, const char* text) {
    return [path, text](XMLElement* root) {
        XMLElement* element = At(root, path);
        ASSERT_NE(element, nullptr) << path;
        element->SetText(text);
    };
}

std::function<void(XMLElement*)> SetAttribute(const char* path, const char* name, const char* text) {
    return [path, name, text](XMLElement* root) {
        XMLElement* element = At(root, path);
        ASSERT_NE(element, nullptr) << path;
        if (text)
            element->SetAttribute(name, text);
        else
            element->DeleteAttribute(name);
    };
}

const TFaultRow FaultRows[] = {
    // Whole numbers.
    {"missing whole", Remove("cp_per_command_strength"),
     "scenario.xml, scenario/cp_per_command_strength: is missing"},
    {"empty whole", SetText("cp_per_command_strength", ""),
     "scenario.xml, scenario/cp_per_command_strength: '' is not a whole number"},
    {"whole not a number", SetText("advertising/max_per_player", "three"),
     "scenario.xml, scenario/advertising/max_per_player: 'three' is not a whole number"},
    {"whole with a decimal comma", SetText("advertising/ban_days_before_election", "2,5"),
     "scenario.xml, scenario/advertising/ban_days_before_election: '2,5' is not a whole number"},
    {"whole kept as a real, written 3.0", SetAttribute("targeted", "turns_to_create", "3.0"),
     "scenario.xml, scenario/targeted@turns_to_create: '3.0' is not a whole number"},
    {"missing attribute", SetAttribute("spy", "cost_per_turn", nullptr),
     "scenario.xml, scenario/spy@cost_per_turn: is missing"},
    {"missing option", SetAttribute("", "spies_on", nullptr), "scenario.xml, scenario@spies_on: is missing"},
    {"empty option", SetAttribute("", "primaries_on", ""),
     "scenario.xml, scenario@primaries_on: '' is not a whole number"},
    {"spies on as 2", SetAttribute("", "spies_on", "2"), nullptr,
     [](const TGameEngine& e) { return Flag(e.GameSettings.SpiesOn); }, "yes"},
    // Reals.
    {"missing real", Remove("base_cp"), "scenario.xml, scenario/base_cp: is missing"},
    {"empty real", SetText("base_cp", ""), "scenario.xml, scenario/base_cp: '' is not a number"},
    {"real not a number", SetText("gotv_percentage_per_point", "half"),
     "scenario.xml, scenario/gotv_percentage_per_point: 'half' is not a number"},
    {"real with a decimal comma", SetAttribute("poll", "cost_seat", "12,5"), nullptr,
     [](const TGameEngine& e) { return Number(e.PollStore.CostSeat); }, "12.5"},
    {"real with a decimal point", SetText("base_cp", "1.5"), nullptr,
     [](const TGameEngine& e) { return Number(e.CampaignPoints.BaseCp); }, "1.5"},
    // Dates.
    {"missing start date", SetAttribute("", "start_date", nullptr),
     "scenario.xml, scenario@start_date: is missing"},
    {"no such day", SetAttribute("", "start_date", "02/30/2021"),
     "scenario.xml, scenario@start_date: '02/30/2021' is not a date"},
    {"missing end date", Remove("general_election/end_date"),
     "scenario.xml, scenario/general_election/end_date: is missing"},
    {"empty election start", SetText("general_election/start_date", ""),
     "scenario.xml, scenario/general_election/start_date: '' is not a date"},
    // Required elements.
    {"missing office", Remove("leader"), "scenario.xml, scenario/leader: is missing"},
    {"missing office part", Remove("leader/institution"),
     "scenario.xml, scenario/leader/institution: is missing"},
    {"missing seat names", Remove("seat_or_equivalent"),
     "scenario.xml, scenario/seat_or_equivalent: is missing"},
    {"missing advertising", Remove("advertising"), "scenario.xml, scenario/advertising: is missing"},
    {"missing pac", Remove("advertising/pac"), "scenario.xml, scenario/advertising/pac: is missing"},
    {"missing poll", Remove("poll"), "scenario.xml, scenario/poll: is missing"},
    {"missing economy", Remove("economy"), "scenario.xml, scenario/economy: is missing"},
    {"missing surrogate word element", Remove("crusader"), "scenario.xml, scenario/crusader: is missing"},
    {"missing headline", Remove("initial_headline"), "scenario.xml, scenario/initial_headline: is missing"},
    // The money coefficients: 0 switches money off, below 0 every cost would pay.
    {"money coefficient 0", SetText("money_coefficient", "0"), nullptr,
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.MoneyCoefficient); }, "0"},
    {"fundraising coefficient 0", SetText("fundraising_coefficient", "0"), nullptr,
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.FundraisingCoefficient); }, "0"},
    {"negative money coefficient", SetText("money_coefficient", "-3"),
     "scenario.xml, scenario/money_coefficient: '-3' is outside 0 to 1000000"},
    {"fractional money coefficient", SetText("money_coefficient", "100.5"),
     "scenario.xml, scenario/money_coefficient: '100.5' is not a whole number"},
    {"negative fundraising coefficient", SetText("fundraising_coefficient", "-1"),
     "scenario.xml, scenario/fundraising_coefficient: '-1' is outside 0 to 1000000"},
    // Figures play could not use.
    {"a whole number play would overflow", SetAttribute("momentum", "required_for_big_mo", "2147483647"),
     "scenario.xml, scenario/momentum@required_for_big_mo: '2147483647' is outside -1000000 to 1000000"},
    {"a real beyond every sum", SetAttribute("spy", "cost_per_turn", "1e308"),
     "scenario.xml, scenario/spy@cost_per_turn: '1e308' is no number the game can use"},
    {"not a number", SetText("base_cp", "NaN"),
     "scenario.xml, scenario/base_cp: 'NaN' is no number the game can use"},
    {"an infinity", SetText("base_cp", "-INF"),
     "scenario.xml, scenario/base_cp: '-INF' is no number the game can use"},
    {"a cost no game can pay", SetAttribute("poll", "cost_national", "5e9"),
     "scenario.xml, scenario/poll@cost_national: '5e9' is outside -1000000000 to 1000000000"},
    {"a difficulty the options do not offer", SetAttribute("", "computer_difficulty", "3"),
     "scenario.xml, scenario@computer_difficulty: '3' is outside 0 to 2"},
    {"missing fundraising coefficient", Remove("fundraising_coefficient"),
     "scenario.xml, scenario/fundraising_coefficient: is missing"},
    // Party coefficients.
    {"no primaries, no inter-party coefficient", Remove("inter_party_coefficient"), nullptr,
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.InterPartyCoefficient); }, "1"},
    {"no primaries, empty inter-party coefficient", SetText("inter_party_coefficient", ""),
     "scenario.xml, scenario/inter_party_coefficient: '' is not a number"},
    {"no primaries, intra-party coefficient not looked at", SetText("intra_party_coefficient", "x"), nullptr,
     [](const TGameEngine& e) { return Number(e.ScenarioFactors.IntraPartyCoefficient); }, "1"},
    {"primaries, both coefficients read", SetAttribute("", "primaries_on", "1"), nullptr,
     [](const TGameEngine& e) {
         return QStringLiteral("%1 %2 %3 %4")
             .arg(Number(e.ScenarioFactors.IntraPartyCoefficient),
                  Number(e.ScenarioFactors.InterPartyCoefficient), Number(e.Calendar.DaysPerTurn),
                  Flag(e.Elections.GeneralElectionStarted));
     },
     "1.3 0.8 7 no"},
    {"primaries, no intra-party coefficient",
     [](XMLElement* root) {
         root->SetAttribute("primaries_on", "2");
         Remove("intra_party_coefficient")(root);
     },
     "scenario.xml, scenario/intra_party_coefficient: is missing"},
    // Persons count: a real cut toward zero, kept to 500..20,000.
    {"persons count with a comma", SetAttribute("", "persons_count", "2500,9"), nullptr,
     [](const TGameEngine& e) { return QString::number(e.GameSettings.PersonsCount); }, "2500"},
    {"too many persons", SetAttribute("", "persons_count", "30000"), nullptr,
     [](const TGameEngine& e) { return QString::number(e.GameSettings.PersonsCount); }, "20000",
     "scenario.xml, scenario@persons_count: 30000 is outside 500 to 20000; 20000 is used"},
    {"too few persons", SetAttribute("", "persons_count", "-3.7"), nullptr,
     [](const TGameEngine& e) { return QString::number(e.GameSettings.PersonsCount); }, "500",
     "scenario.xml, scenario@persons_count: -3 is outside 500 to 20000; 500 is used"},
    {"empty persons count", SetAttribute("", "persons_count", ""),
     "scenario.xml, scenario@persons_count: '' is not a number"},
    {"persons count beyond every number", SetAttribute("", "persons_count", "1e308"),
     "scenario.xml, scenario@persons_count: '1e308' is no number the game can use"},
    // Values with a default.
    {"no economy targets", Remove("economy/targets"), nullptr,
     [](const TGameEngine& e) {
         return QStringLiteral("%1:%2").arg(Targets(e.Economy)).arg(e.Economy.chance_total);
     },
     ":0"},
    {"target without chance", SetAttribute("economy/targets/target", "chance", nullptr),
     "scenario.xml, scenario/economy/targets/target[1]@chance: is missing"},
    {"unknown speed", SetAttribute("economy/targets/swing", "speed", "slow "), nullptr,
     [](const TGameEngine& e) { return Targets(e.Economy); }, "2/30/1 5/70/2",
     "scenario.xml, scenario/economy/targets/swing[2]@speed: 'slow ' is none of slow, normal and fast; "
     "normal "
     "is used"},
    {"no pac status", SetAttribute("advertising/pac", "status", nullptr), nullptr,
     [](const TGameEngine& e) { return Number(e.GameSettings.PacOn); }, "0"},
    {"pac on", SetAttribute("advertising/pac", "status", "on"), nullptr,
     [](const TGameEngine& e) { return Number(e.GameSettings.PacOn); }, "1"},
    {"no poll day", SetAttribute("poll", "day", nullptr), nullptr,
     [](const TGameEngine& e) { return Number(e.Calendar.PollWeekday); }, "0"},
    {"surrogate without a word", SetAttribute("crusader", "name", nullptr), nullptr,
     [](const TGameEngine& e) { return e.Surrogates.Name; }, ""},
    {"empty headline", SetText("initial_headline", ""), nullptr,
     [](const TGameEngine& e) { return e.News.InitialHeadline; }, ""},
    {"texts are UTF-8", SetText("currency_symbol", "\u20ac\u00f8"), nullptr,
     [](const TGameEngine& e) { return e.ScenarioTexts.CurrencySymbol; }, "\u20ac\u00f8"},
    {"no currency symbol", Remove("currency_symbol"), nullptr,
     [](const TGameEngine& e) { return e.ScenarioTexts.CurrencySymbol; }, ""},
    {"seat swing info in capitals",
     [](XMLElement* root) { root->InsertNewChildElement("show_seat_swing_info")->SetText("Yes"); }, nullptr,
     [](const TGameEngine& e) { return Flag(e.GameSettings.ShowSeatSwingInfo); }, "no"},
    {"no minority rule", Remove("general_election/allow_minority_without_workable_majority"), nullptr,
     [](const TGameEngine& e) { return Flag(e.Elections.AllowMinorityWithoutWorkableMajority); }, "yes"},
    {"empty minority rule",
     SetAttribute("general_election/allow_minority_without_workable_majority", "value", ""), nullptr,
     [](const TGameEngine& e) { return Flag(e.Elections.AllowMinorityWithoutWorkableMajority); }, "yes"},
    {"minority refused",
     SetAttribute("general_election/allow_minority_without_workable_majority", "value", "false"), nullptr,
     [](const TGameEngine& e) { return Flag(e.Elections.AllowMinorityWithoutWorkableMajority); }, "no"},
    {"no tied colour", Remove("tied_color"), nullptr,
     [](const TGameEngine& e) { return QString::number(e.ScenarioFactors.TiedColor, 16); }, "ffffffff"},
    {"odd tied colour",
     [](XMLElement* root) {
         XMLElement* tied = At(root, "tied_color");
         tied->SetAttribute("red", "300");
         tied->SetAttribute("green", "abc");
         tied->DeleteAttribute("blue");
     },
     nullptr, [](const TGameEngine& e) { return QString::number(e.ScenarioFactors.TiedColor, 16); },
     "ff2c00ff"},
    {"organisational strength's own duration is not read",
     SetAttribute("organizational_strength", "turns_to_create", "x"), nullptr,
     [](const TGameEngine& e) { return Rules(e.RegionalOps.OrganizationalStrength); }, "-1 0.5 250 75"},
};

TEST_F(ScenarioSettingsRead, RequiredValuesStopCreationNamingFileAndFieldAndOthersTakeTheirDefault) {
    for (const TFaultRow& row : FaultRows) {
        SCOPED_TRACE(row.label);
        LoadTestCampaign();
        row.edit(Root());
        try {
            const auto engine = Create();
            if (row.error) {
                ADD_FAILURE() << "no error";
                continue;
            }
            EXPECT_EQ(row.get(*engine), QString::fromUtf8(row.value));
            const QStringList expected =
                row.reported ? QStringList{QString::fromUtf8(row.reported)} : QStringList{};
            EXPECT_EQ(engine->Setup.Report.Texts(), expected);
        } catch (const ECreationError& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(row.error ? row.error : "(creation goes through)"));
        }
    }
}

TEST_F(ScenarioSettingsRead, TheVicePresidentsPartyIsReadInTheCongressionalEditionOnly) {
    const TProduct congressional(1);
    for (const bool inCongress : {false, true}) {
        SCOPED_TRACE(inCongress);
        LoadTestCampaign();
        Root()->InsertNewChildElement("vice_president")->SetAttribute("party_id", "SOC");
        store.Edition = inCongress ? &congressional : &ProductInfo;
        EXPECT_EQ(Create()->VicePresidentPartyId, inCongress ? "SOC" : "");
        Root()->DeleteChild(At(Root(), "vice_president"));
        EXPECT_EQ(Create()->VicePresidentPartyId, "");
    }
}

TEST(PollWeekday, SevenWordsInAnyCaseAndEverythingElseIsSunday) {
    const std::pair<const char*, int> words[] = {
        {"SUN", 0}, {"MON", 1}, {"TUE", 2}, {"WED", 3},    {"THU", 4}, {"FRI", 5},  {"SAT", 6}, {"sun", 0},
        {"Mon", 1}, {"tUe", 2}, {"Sat", 6}, {"MONDAY", 0}, {"", 0},    {" TUE", 0}, {"7", 0},   {"MO", 0},
    };
    for (const auto& [word, weekday] : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(TGameEngine::TCalendar::ParseWeekday(QString::fromUtf8(word)), weekday);
    }
}

TEST(PollWeekday, ADateFallsOnItsWeekdayInTheSameNumbering) {
    const std::pair<const char*, int> dates[] = {
        {"02/28/2021", 0}, {"03/01/2021", 1}, {"03/02/2021", 2}, {"03/03/2021", 3},
        {"03/04/2021", 4}, {"03/05/2021", 5}, {"03/06/2021", 6}, {"10/26/2015", 1},
    };
    for (const auto& [text, weekday] : dates) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TGameEngine::TCalendar::WeekdayOf(DateFromText(QString::fromUtf8(text))), weekday);
    }
    // The first day of the date count was a Saturday; the days before it keep the week going.
    EXPECT_EQ(TGameEngine::TCalendar::WeekdayOf(0), 6);
    EXPECT_EQ(TGameEngine::TCalendar::WeekdayOf(1.75), 0);
    EXPECT_EQ(TGameEngine::TCalendar::WeekdayOf(-1), 5);
    EXPECT_EQ(TGameEngine::TCalendar::WeekdayOf(-8), 5);

    TGameEngine::TCalendar calendar;
    calendar.PollWeekday = TGameEngine::TCalendar::ParseWeekday(QStringLiteral("wed"));
    calendar.CurrentDate = DateFromText(QStringLiteral("03/03/2021"));
    EXPECT_TRUE(calendar.IsPollDay());
    calendar.CurrentDate += 1;
    EXPECT_FALSE(calendar.IsPollDay());
    calendar.CurrentDate += 6;
    EXPECT_TRUE(calendar.IsPollDay());
}

TEST_F(ScenarioSettingsRead, PreferenceVotingIsReadOnlyWithItsSwitchOnAndOnlyFromTheCampaignFolder) {
    LoadTestCampaign();
    EXPECT_EQ(Create()->PreferenceVoting.Document, nullptr);

    TGameEngine::TPreferenceVoting::SwitchOn = true;
    const auto engine = Create();
    TGameEngine::TPreferenceVoting::SwitchOn = false;
    EXPECT_NE(engine->PreferenceVoting.Document, nullptr);
    EXPECT_EQ(engine->Setup.Report.Texts(),
              QStringList{"preference_voting.xml, preference_voting: Error reading preference_voting.xml"});
}

} // namespace
