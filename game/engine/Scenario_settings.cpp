// Game creation's first reader: the scenario-wide settings of scenario.xml. Every setting is one row of one
// table (where it is, how it converts, what it takes when it is absent, where it goes); the few values that
// are no single setting follow the table.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Store_xml.h"
#include "Tx_functions.h"
#include "Value_ranges.h"

#include <algorithm>
#include <limits>
#include <variant>

using tinyxml2::XMLElement;

namespace {

const QString ScenarioFile = QStringLiteral("scenario.xml");

enum class TForm {
    // The text as written.
    Text,
    // Strict: blanks around an optional sign and digits, nothing else.
    Whole,
    // "." or "," as the decimal mark, whatever the player's locale.
    Real,
    // mm/dd/yyyy.
    Date,
    // SUN .. SAT; any other text is Sunday.
    Weekday,
    // Set when the text is exactly the row's word, letter case included.
    Word,
    // A whole number; set when it is 0.
    WholeIsZero,
};

// Which games read the row.
enum class TGames { Every, WithPrimaries, WithoutPrimaries, Congressional };

using TTextField = QString& (*)(TGameEngine&);
using TIntField = int& (*)(TGameEngine&);
// Reals and dates.
using TRealField = double& (*)(TGameEngine&);
using TFlagField = bool& (*)(TGameEngine&);
using TCountField = std::int64_t& (*)(TGameEngine&);
using TField = std::variant<TTextField, TIntField, TRealField, TFlagField, TCountField>;

struct TSetting {
    // Elements below the root, "/" between them; "" is the root itself. Null: no element, the value is the
    // default (a rule of the game, not a setting of the campaign).
    const char* Element;
    // Null: the element's text.
    const char* Attribute;
    TForm Form;
    // The text taken when the element, or the attribute read, is missing; null when the value is required.
    // An element that is there but empty is never missing; an empty switch (TForm::Word) attribute is.
    const char* Default;
    TField Field;
    TGames Games = TGames::Every;
    // For TForm::Word.
    const char* Word = nullptr;
    // A number outside it ends creation; null for a number any value of its type serves.
    const ValueRanges::TRange* Range = nullptr;
};

constexpr const ValueRanges::TRange* Rule = &ValueRanges::Rule;
constexpr const ValueRanges::TRange* Money = &ValueRanges::Money;
constexpr const ValueRanges::TRange* Coefficient = &ValueRanges::Coefficient;
// The three levels the new-game options offer; a saved game holds no other.
constexpr ValueRanges::TRange DifficultyLevels{0, 2};
constexpr const ValueRanges::TRange* Difficulty = &DifficultyLevels;

// clang-format off
const TSetting Settings[] = {
    // Names and election rules.
    {"seat_or_equivalent", "what_called", TForm::Text, nullptr,
     +[](TGameEngine& e) -> QString& { return e.ScenarioTexts.SeatName; }},
    {"seat_or_equivalent", "what_called_abbreviation", TForm::Text, nullptr,
     +[](TGameEngine& e) -> QString& { return e.ScenarioTexts.SeatAbbreviation; }},
    {"vice_president", "party_id", TForm::Text, "",
     +[](TGameEngine& e) -> QString& { return e.VicePresidentPartyId; }, TGames::Congressional},
    {"general_election/allow_minority_without_workable_majority", "value", TForm::Word, "true",
     +[](TGameEngine& e) -> bool& { return e.Elections.AllowMinorityWithoutWorkableMajority; }, TGames::Every, "true"},
    {"fundamental_political_units_geographically_identical_to_seconardy_political_units", "value", TForm::Word,
     "false", +[](TGameEngine& e) -> bool& { return e.Elections.FundamentalUnitsIdenticalToSecondary; }, TGames::Every,
     "true"},
    {"show_seat_swing_info", nullptr, TForm::Word, "",
     +[](TGameEngine& e) -> bool& { return e.GameSettings.ShowSeatSwingInfo; }, TGames::Every, "yes"},
    {"cp_per_command_strength", nullptr, TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.CampaignPoints.CpPerCommandStrength; }, TGames::Every, nullptr, Rule},

    // The options chosen for the new game, which the new-game set-up writes on the root.
    {"", "spies_on", TForm::Whole, nullptr, +[](TGameEngine& e) -> bool& { return e.GameSettings.SpiesOn; }},
    {"", "fogofwar_on", TForm::Whole, nullptr, +[](TGameEngine& e) -> bool& { return e.GameSettings.FogOfWarOn; }},
    {"", "primaries_on", TForm::WholeIsZero, nullptr, +[](TGameEngine& e) -> bool& { return e.Elections.GeneralElectionStarted; }},
    {"", "computer_difficulty", TForm::Whole, nullptr, +[](TGameEngine& e) -> int& { return e.GameSettings.ComputerDifficulty; }, TGames::Every, nullptr, Difficulty},
    // Cut toward zero to a whole number of voter groups.
    {"", "persons_count", TForm::Real, nullptr, +[](TGameEngine& e) -> std::int64_t& { return e.GameSettings.PersonsCount; }},

    // The office, the currency and command points.
    {"leader/position", nullptr, TForm::Text, nullptr, +[](TGameEngine& e) -> QString& { return e.ScenarioTexts.LeaderPosition; }},
    {"leader/institution", nullptr, TForm::Text, nullptr,
     +[](TGameEngine& e) -> QString& { return e.ScenarioTexts.LeaderInstitution; }},
    {"leader/appointed_by", nullptr, TForm::Text, nullptr,
     +[](TGameEngine& e) -> QString& { return e.ScenarioTexts.LeaderAppointedBy; }},
    {"currency_symbol", nullptr, TForm::Text, "", +[](TGameEngine& e) -> QString& { return e.ScenarioTexts.CurrencySymbol; }},
    {"base_cp", nullptr, TForm::Real, nullptr, +[](TGameEngine& e) -> double& { return e.CampaignPoints.BaseCp; }, TGames::Every, nullptr, Rule},

    // Advertising.
    {"advertising/max_per_player", nullptr, TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.AdTypes.MaxPerPlayer; }, TGames::Every, nullptr, Rule},
    {"advertising/pac", "status", TForm::Word, nullptr, +[](TGameEngine& e) -> int& { return e.GameSettings.PacOn; },
     TGames::Every, "on"},
    {"advertising/ban_days_before_election", nullptr, TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.Calendar.AdBanDaysBeforeElection; }, TGames::Every, nullptr, Rule},
    {"advertising/bonus_localized_region", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.AdTypes.BonusLocalizedRegion; }, TGames::Every, nullptr, Rule},
    {"advertising/bonus_localized_constituency", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.AdTypes.BonusLocalizedConstituency; }, TGames::Every, nullptr, Rule},
    {"advertising/ads_strength_highly_successful_multiple", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.AdTypes.AdsStrengthHighlySuccessfulMultiple; }, TGames::Every, nullptr, Rule},
    {"advertising/ad_highly_successful_insight_bonus", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.AdTypes.AdHighlySuccessfulInsightBonus; }, TGames::Every, nullptr, Rule},

    // Money and the party coefficients. The money coefficient is a whole number kept as a real.
    {"money_coefficient", nullptr, TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.ScenarioFactors.MoneyCoefficient; }, TGames::Every, nullptr, Coefficient},
    {"fundraising_coefficient", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.ScenarioFactors.FundraisingCoefficient; }, TGames::Every, nullptr, Coefficient},
    {nullptr, nullptr, TForm::Real, "1",
     +[](TGameEngine& e) -> double& { return e.ScenarioFactors.IntraPartyCoefficient; }, TGames::WithoutPrimaries},
    {"inter_party_coefficient", nullptr, TForm::Real, "1",
     +[](TGameEngine& e) -> double& { return e.ScenarioFactors.InterPartyCoefficient; }, TGames::WithoutPrimaries, nullptr, Rule},
    {"intra_party_coefficient", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.ScenarioFactors.IntraPartyCoefficient; }, TGames::WithPrimaries, nullptr, Rule},
    {"inter_party_coefficient", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.ScenarioFactors.InterPartyCoefficient; }, TGames::WithPrimaries, nullptr, Rule},

    // The economy's starting level; its targets follow the table.
    {"economy/initial", nullptr, TForm::Whole, nullptr, +[](TGameEngine& e) -> int& { return e.Economy.level; }, TGames::Every, nullptr, Rule},

    // The calendar. The start date is the one the new-game set-up chose.
    {"", "start_date", TForm::Date, nullptr, +[](TGameEngine& e) -> double& { return e.Calendar.StartDate; }},
    {"general_election/start_date", nullptr, TForm::Date, nullptr,
     +[](TGameEngine& e) -> double& { return e.Calendar.GeneralElectionStartDate; }},
    {"general_election/end_date", nullptr, TForm::Date, nullptr,
     +[](TGameEngine& e) -> double& { return e.Calendar.EndDate; }},

    // Polls.
    {"poll", "day", TForm::Weekday, nullptr, +[](TGameEngine& e) -> int& { return e.Calendar.PollWeekday; }},
    {"poll", "initial_seat_plus_minus", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.PollStore.InitialSeatPlusMinus; }, TGames::Every, nullptr, Rule},
    {"poll", "cost_seat", TForm::Real, nullptr, +[](TGameEngine& e) -> double& { return e.PollStore.CostSeat; }, TGames::Every, nullptr, Money},
    {"poll", "cost_national", TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.PollStore.CostNational; }, TGames::Every, nullptr, Money},
    {"poll_percent_difference", "lock", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.PollStore.LockMargin; }, TGames::Every, nullptr, Rule},
    {"poll_percent_difference", "edge", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.PollStore.EdgeMargin; }, TGames::Every, nullptr, Rule},
    {"poll_percent_difference", "tie", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.PollStore.TieMargin; }, TGames::Every, nullptr, Rule},

    // Regional organisation: whole numbers in the file, reals in the game. Four of the values are rules of
    // the game that no campaign changes; ground operations cost as much while being built as once built.
    {"targeted", "turns_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Targeted.TurnsToCreate; }, TGames::Every, nullptr, Rule},
    {"targeted", "cps_per_turn_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Targeted.CpsPerTurnToCreate; }, TGames::Every, nullptr, Rule},
    {nullptr, nullptr, TForm::Real, "0",
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Targeted.CostPerTurnToCreate; }},
    {"targeted", "cost_per_turn", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Targeted.CostPerTurn; }, TGames::Every, nullptr, Money},
    {nullptr, nullptr, TForm::Real, "-1",
     +[](TGameEngine& e) -> double& { return e.RegionalOps.OrganizationalStrength.TurnsToCreate; }},
    {nullptr, nullptr, TForm::Real, "0.5",
     +[](TGameEngine& e) -> double& { return e.RegionalOps.OrganizationalStrength.CpsPerTurnToCreate; }},
    {"organizational_strength", "cost_per_turn_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.OrganizationalStrength.CostPerTurnToCreate; }, TGames::Every, nullptr, Money},
    {"organizational_strength", "cost_per_turn", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.OrganizationalStrength.CostPerTurn; }, TGames::Every, nullptr, Money},
    {"ground", "turns_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Ground.TurnsToCreate; }, TGames::Every, nullptr, Rule},
    {"ground", "cps_per_turn_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Ground.CpsPerTurnToCreate; }, TGames::Every, nullptr, Rule},
    {"ground", "cost_per_turn", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Ground.CostPerTurn; }, TGames::Every, nullptr, Money},
    {"ground", "cost_per_turn", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.Ground.CostPerTurnToCreate; }, TGames::Every, nullptr, Money},
    {"gotv_percentage_per_point", nullptr, TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.RegionalOps.GotvPercentagePerPoint; }, TGames::Every, nullptr, Rule},

    // Campaign attributes, barnstorming, surrogates.
    {"campaign_attributes", "upgrade_cost_per_time", TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.CreationProgress.UpgradeCostPerTime; }, TGames::Every, nullptr, Money},
    {"campaign_attributes", "upgrade_cps_per_time", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.CreationProgress.UpgradeCpsPerTime; }, TGames::Every, nullptr, Rule},
    {"campaign_attributes", "maintain_cost", TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.LeaderRoster.MaintainCost; }, TGames::Every, nullptr, Money},
    {"barnstorm", "times_leader_without_penalty", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.LeaderActivities.TimesLeaderWithoutPenalty; }, TGames::Every, nullptr, Rule},
    {"barnstorm", "times_vice_leader_without_penalty", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.LeaderActivities.TimesViceLeaderWithoutPenalty; }, TGames::Every, nullptr, Rule},
    {"barnstorm", "times_crusader_without_penalty", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.LeaderActivities.TimesCrusaderWithoutPenalty; }, TGames::Every, nullptr, Rule},
    {"barnstorm", "cost_crusader", TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.LeaderActivities.CostCrusader; }, TGames::Every, nullptr, Money},
    {"crusader", "turns_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.Surrogates.TurnsToCreate; }, TGames::Every, nullptr, Rule},
    {"crusader", "cps_per_turn_to_create", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.Surrogates.CpsPerTurnToCreate; }, TGames::Every, nullptr, Rule},
    {"crusader", "name", TForm::Text, nullptr, +[](TGameEngine& e) -> QString& { return e.Surrogates.Name; }},
    {"crusader", "name_abbrev", TForm::Text, nullptr,
     +[](TGameEngine& e) -> QString& { return e.Surrogates.NameAbbrev; }},

    // Momentum, scandals, spies.
    {"momentum", "chance_decay_per_day", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.UnitStandings.ChanceDecayPerDay; }, TGames::Every, nullptr, Rule},
    {"momentum", "required_for_big_mo", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.UnitStandings.RequiredForBigMo; }, TGames::Every, nullptr, Rule},
    {"momentum", "required_for_med_mo", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.UnitStandings.RequiredForMedMo; }, TGames::Every, nullptr, Rule},
    {"initial_headline", nullptr, TForm::Text, nullptr,
     +[](TGameEngine& e) -> QString& { return e.News.InitialHeadline; }},
    {"chance_scandal_exhausts_itself_per_day", nullptr, TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.News.ChanceScandalExhaustsItselfPerDay; }, TGames::Every, nullptr, Rule},
    {"spy", "chance_caught_per_day", TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.SpyOps.ChanceCaughtPerDay; }, TGames::Every, nullptr, Rule},
    {"spy", "increases_spinning_percentage", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.SpyOps.IncreasesSpinningPercentage; }, TGames::Every, nullptr, Rule},
    {"spy", "if_caught_relations_cost", TForm::Whole, nullptr,
     +[](TGameEngine& e) -> int& { return e.SpyOps.IfCaughtRelationsCost; }, TGames::Every, nullptr, Rule},
    {"spy", "cost_per_turn", TForm::Real, nullptr,
     +[](TGameEngine& e) -> double& { return e.SpyOps.CostPerTurn; }, TGames::Every, nullptr, Money},
};
// clang-format on

// The speed code of "normal".
constexpr int NormalSpeed = 2;
constexpr std::int64_t FewestPersons = 500;
constexpr std::int64_t MostPersons = 20000;

// Where a value sits, for the author: "scenario/poll@cost_seat".
QString PathOf(const QString& element, const char* attribute) {
    return attribute ? element + QLatin1Char('@') + QString::fromUtf8(attribute) : element;
}

bool IsStrict(TForm form) {
    return form == TForm::Whole || form == TForm::WholeIsZero || form == TForm::Real || form == TForm::Date;
}

class TSettingsReader {
public:
    TSettingsReader(TGameEngine& engine, const XMLElement* root) : engine(engine), root(root) {}

    void Read(const TSetting& setting) {
        if (!Applies(setting.Games))
            return;
        if (!setting.Element) {
            Store(setting, QString(), QString::fromUtf8(setting.Default));
            return;
        }
        QString path;
        const XMLElement* element = Find(setting.Element, path);
        if (!element) {
            if (!setting.Default)
                CreationRead::Missing(ScenarioFile, path);
            Store(setting, PathOf(path, setting.Attribute), QString::fromUtf8(setting.Default));
            return;
        }
        path = PathOf(path, setting.Attribute);
        if (!setting.Attribute) {
            Store(setting, path, GetElementText(element));
            return;
        }
        // A rule's switch that is there but empty takes its default, as the editor reads it.
        const char* text = element->Attribute(setting.Attribute);
        if (text && (*text || setting.Form != TForm::Word || !setting.Default)) {
            Store(setting, path, QString::fromUtf8(text));
            return;
        }
        if (setting.Default)
            Store(setting, path, QString::fromUtf8(setting.Default));
        else if (IsStrict(setting.Form))
            CreationRead::Missing(ScenarioFile, path);
        else
            Store(setting, path, QString());
    }

    // The element at a path below the root; null when one of its elements is missing, with path naming the
    // first that is.
    const XMLElement* Find(const char* elements, QString& path) const {
        path = QStringLiteral("scenario");
        const XMLElement* element = root;
        for (const QString& name : QString::fromUtf8(elements).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + name;
            element = StoreXml::Child(element, name.toUtf8().constData());
            if (!element)
                return nullptr;
        }
        return element;
    }

private:
    bool Applies(TGames games) const {
        switch (games) {
        case TGames::Every:
            return true;
        case TGames::WithPrimaries:
            return !engine.Elections.GeneralElectionStarted;
        case TGames::WithoutPrimaries:
            return engine.Elections.GeneralElectionStarted;
        case TGames::Congressional:
            return engine.CampaignStore && engine.CampaignStore->Edition &&
                   engine.CampaignStore->Edition->IsCongressional;
        }
        return false;
    }

    void Store(const TSetting& setting, const QString& path, const QString& text) {
        const auto inRange = [&](double value) {
            if (setting.Range && !setting.Range->Holds(value))
                throw ECreationError(ScenarioFile, path, text,
                                     QStringLiteral("is outside %1 to %2")
                                         .arg(RealToText(setting.Range->Lo), RealToText(setting.Range->Hi)));
            return value;
        };
        const auto whole = [&] {
            const int value = CreationRead::Whole(ScenarioFile, path, text);
            inRange(value);
            return value;
        };
        const auto real = [&] {
            return setting.Form == TForm::Whole ? inRange(whole())
                                                : inRange(CreationRead::Real(ScenarioFile, path, text));
        };
        const auto isWord = [&] { return text == QString::fromUtf8(setting.Word); };
        std::visit(
            [&](auto field) {
                using TFieldType = decltype(field);
                auto& target = field(engine);
                if constexpr (std::is_same_v<TFieldType, TTextField>)
                    target = text;
                else if constexpr (std::is_same_v<TFieldType, TIntField>)
                    target = setting.Form == TForm::Weekday ? TGameEngine::TCalendar::ParseWeekday(text)
                             : setting.Form == TForm::Word  ? int(isWord())
                                                            : whole();
                else if constexpr (std::is_same_v<TFieldType, TFlagField>)
                    target = setting.Form == TForm::Word          ? isWord()
                             : setting.Form == TForm::WholeIsZero ? whole() == 0
                                                                  : whole() != 0;
                else if constexpr (std::is_same_v<TFieldType, TCountField>)
                    target = TruncToInt64(real());
                else
                    target =
                        setting.Form == TForm::Date ? CreationRead::Date(ScenarioFile, path, text) : real();
            },
            setting.Field);
    }

    TGameEngine& engine;
    const XMLElement* root;
};

// Missing or empty channels are full; text that is no whole number reads 0; only the low byte counts.
TAlphaColor ReadTiedColor(const XMLElement* root) {
    const XMLElement* tied = StoreXml::Child(root, "tied_color");
    const auto channel = [tied](const char* name) -> TAlphaColor {
        const QString text = StoreXml::AttributeText(tied, name);
        if (text.isEmpty())
            return 0xFF;
        int value = 0;
        return ParseIntegerText(text, value) ? static_cast<TAlphaColor>(value) & 0xFFu : 0;
    };
    return 0xFF000000u | channel("red") << 16 | channel("green") << 8 | channel("blue");
}

// Every child of economy > targets, whatever its name, in file order. No list when there is no "targets".
void ReadEconomyTargets(TGameEngine& engine, const TSettingsReader& reader) {
    QString path;
    const XMLElement* targets = reader.Find("economy/targets", path);
    if (!targets)
        return;
    int place = 0;
    qint64 chances = 0;
    for (const XMLElement* child = targets->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const QString at =
            QStringLiteral("%1/%2[%3]").arg(path, QString::fromUtf8(child->Name())).arg(++place);
        const auto whole = [&](const char* name) {
            const char* text = child->Attribute(name);
            if (!text)
                CreationRead::Missing(ScenarioFile, PathOf(at, name));
            return CreationRead::Whole(ScenarioFile, PathOf(at, name), QString::fromUtf8(text));
        };
        auto target = std::make_unique<TEconomyTarget>();
        target->economy_target = whole("economy_target");
        target->chance = whole("chance");
        if (!ValueRanges::Rule.Holds(target->economy_target))
            throw ECreationError(ScenarioFile, PathOf(at, "economy_target"),
                                 QString::number(target->economy_target),
                                 QStringLiteral("is outside -1000000 to 1000000"));
        // A target is drawn by its share of one whole-number total of the chances.
        chances += target->chance;
        if (target->chance < 0 || chances > std::numeric_limits<int>::max())
            throw ECreationError(ScenarioFile, PathOf(at, "chance"), QString::number(target->chance),
                                 QStringLiteral("is negative, or the chances add up beyond 2147483647"));
        const QString speed = StoreXml::AttributeText(child, "speed");
        target->speed = TEconomy::ParseSpeed(speed);
        if (!target->speed) {
            target->speed = NormalSpeed;
            engine.Setup.Report.Add(
                ScenarioFile, PathOf(at, "speed"),
                QStringLiteral("'%1' is none of slow, normal and fast; normal is used").arg(speed));
        }
        engine.Economy.AddTarget(std::move(target));
    }
}

void KeepPersonsCountInRange(TGameEngine& engine) {
    const std::int64_t read = engine.GameSettings.PersonsCount;
    engine.GameSettings.PersonsCount = std::clamp(read, FewestPersons, MostPersons);
    if (engine.GameSettings.PersonsCount != read)
        engine.Setup.Report.Add(ScenarioFile, QStringLiteral("scenario@persons_count"),
                                QStringLiteral("%1 is outside 500 to 20000; %2 is used")
                                    .arg(read)
                                    .arg(engine.GameSettings.PersonsCount));
}

} // namespace

void TGameEngine::TSetup::ReadScenarioSettings() {
    TGameEngine& engine = *Engine;
    const TCampaignTx* store = engine.CampaignStore.get();
    const XMLElement* root = store ? store->Root(TCampaignFile::Scenario) : nullptr;
    if (!root)
        CreationRead::Missing(ScenarioFile, QStringLiteral("scenario"));
    engine.CampaignFolder = store->Folder;
    engine.GameSettings.Simulation = store->SimulationOn;

    TSettingsReader reader(engine, root);
    for (const TSetting& setting : Settings)
        reader.Read(setting);

    KeepPersonsCountInRange(engine);
    // Without primaries the general-election campaign is on from the first day, and a turn is a day.
    engine.Calendar.DaysPerTurn = engine.Elections.GeneralElectionStarted ? 1 : 7;
    engine.ScenarioTexts.Spare.clear();
    engine.ScenarioFactors.TiedColor = ReadTiedColor(root);
    ReadEconomyTargets(engine, reader);
    engine.Calendar.CurrentDate = engine.Calendar.StartDate;
    if (!engine.PreferenceVoting.Read())
        Report.Add(QStringLiteral("preference_voting.xml"), QStringLiteral("preference_voting"),
                   QStringLiteral("Error reading preference_voting.xml"));
}
