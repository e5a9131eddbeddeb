#include "Endorsers_setup.h"

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Date_text.h"
#include "Game_engine.h"
#include "Issue_type.h"
#include "Setup_read.h"
#include "Setup_unit_index.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <cmath>
#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

const QString EndorsersFile = QStringLiteral("endorsers.xml");
const QString NoDate = QStringLiteral("-1");

// Where one endorser's values sit, for the author, and the report they go to.
struct TEndorserPlace {
    TCreationReport& Report;
    QString Path;
    void Add(const QString& field, const QString& message) const {
        Report.Add(EndorsersFile, Path + QLatin1Char('/') + field, message);
    }
};

// A whole number of the endorser's; text that is none, or a number play could not add up, is reported and
// read as 0.
int WholeNumber(const QString& text, const TEndorserPlace& place, const QString& field,
                const ValueRanges::TRange& range = ValueRanges::Rule) {
    int value = 0;
    try {
        value = WholeTextToInt(text);
    } catch (const EConvertError&) {
        place.Add(field, QStringLiteral("'%1' is not a whole number; 0 is used").arg(text));
        return 0;
    }
    if (range.Holds(value))
        return value;
    place.Add(field, QStringLiteral("'%1' is outside %2 to %3; 0 is used")
                         .arg(text, QString::number(range.WholeLo()), QString::number(range.WholeHi())));
    return 0;
}

// "-1" stands for no date (0); text that is no date is reported and read as no date.
TDateValue DateOrNone(const QString& text, const TEndorserPlace& place, const QString& field) {
    if (text == NoDate)
        return 0;
    try {
        return DateFromText(text);
    } catch (const EConvertError&) {
        place.Add(field, QStringLiteral("'%1' is not a date; no date is used").arg(text));
        return 0;
    }
}

struct TUnitValues {
    QStringList names;
    TIntKeyList momentum;
    TIntKeyList footsoldiers;
    TIntKeyList chance;
    bool national = false;
};

TUnitValues ReadUnits(const XMLElement* endorser, const TEndorserPlace& place, const TPU& root,
                      const TUnitNameIndex& units) {
    TUnitValues values;
    const XMLElement* affected = StoreXml::Child(endorser, "political_units_affected");
    for (const XMLElement* child = affected ? affected->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        const QString name = QString::fromUtf8(child->Attribute("id") ? child->Attribute("id") : "");
        TPU* unit = units.Find(name);
        if (!unit) {
            place.Add(QStringLiteral("political_units_affected"),
                      name + QStringLiteral(" is not a valid political unit"));
            continue;
        }
        const XMLElement* momentumElement = StoreXml::Child(child, "momentum");
        const XMLElement* footElement = StoreXml::Child(child, "footsoldiers");
        const QString unitPath = QStringLiteral("political_units_affected/") +
                                 QString::fromUtf8(child->Name()) + QLatin1Char('[') + name +
                                 QLatin1Char(']');
        const int momentum = momentumElement ? WholeNumber(GetElementText(momentumElement), place,
                                                           unitPath + QStringLiteral("/momentum"))
                                             : 0;
        const int footsoldiers = footElement ? WholeNumber(GetElementText(footElement), place,
                                                           unitPath + QStringLiteral("/footsoldiers"))
                                             : 0;
        const char* chanceText = footElement ? footElement->Attribute("chance") : nullptr;
        const int chance = chanceText && *chanceText
                               ? WholeNumber(QString::fromUtf8(chanceText), place,
                                             unitPath + QStringLiteral("/footsoldiers@chance"))
                               : 0;
        values.national = unit->Kind.IsAbstract() && name == root.Name;
        values.names.append(name);
        const auto add = [&](TPU* item) {
            values.momentum.Add(momentum, item);
            values.footsoldiers.Add(footsoldiers, item);
            values.chance.Add(chance, item);
        };
        add(unit);
        if (unit->Kind.IsAbstract())
            for (int i = 0; i < unit->GetFundamentalCount(); ++i)
                add(unit->GetFundamental(i));
    }
    return values;
}

// The position limit as the file has it; an endorser without one accepts every position. Read from the
// element, as the store's accessors add the limit to a file that lacks it.
void ReadPositionLimit(const XMLElement* element, TEndorser& endorser) {
    const XMLElement* onlyPos = StoreXml::Child(StoreXml::Child(element, "issues"), "only_pos");
    const auto flag = [&](const QString& name) {
        return StoreXml::AttributeText(onlyPos, name.toUtf8().constData()) == QLatin1String("true");
    };
    endorser.OnlyPos = flag(QStringLiteral("value"));
    for (int position = 1; position <= 7; ++position)
        endorser.SetOnlyPosFlag(position, flag(IssuePositionWord(position)));
}

void ReadEndorser(TGameEngine& engine, const TCampaignTx& store, const XMLElement* element,
                  const TUnitNameIndex& units) {
    const QString id = QString::fromUtf8(element->Attribute("id") ? element->Attribute("id") : "");
    const TEndorserPlace place{
        engine.Setup.Report, QStringLiteral("endorsers/%1[%2]").arg(QString::fromUtf8(element->Name()), id)};
    const QString endText = StoreXml::ChildText(element, "end_date");
    const bool hasEndDate = endText != NoDate;
    const TDateValue endDate = hasEndDate ? DateOrNone(endText, place, QStringLiteral("end_date")) : 0;
    const QString issueId = store.GetEndorserIssueId(element);
    TIssue* issue = engine.RootUnit->Issues.FindIssue(issueId);
    const int position = TIssue::Parse(store.GetEndorserIssueFavoredPosition(element, issueId));
    const TUnitValues unitValues = ReadUnits(element, place, *engine.RootUnit, units);

    auto endorser = std::make_unique<TEndorser>(
        id, issue, position,
        WholeNumber(StoreXml::ChildText(element, "monetary_bonus"), place, QStringLiteral("monetary_bonus"),
                    ValueRanges::Money),
        StoreXml::ChildText(element, "name"), hasEndDate, endDate,
        WholeNumber(StoreXml::ChildText(element, "pp_effect"), place, QStringLiteral("pp_effect")),
        StoreXml::ChildText(element, "description"), unitValues.national, &unitValues.names,
        unitValues.momentum, unitValues.footsoldiers, unitValues.chance, &engine);

    if (const XMLElement* crusader = StoreXml::Child(element, "crusader")) {
        endorser->IsPotentialSurrogate = true;
        endorser->SurrogateId = QString::fromUtf8(crusader->Attribute("id") ? crusader->Attribute("id") : "");
        // The crusader joins the pool as a surrogate working for nobody, even when the endorser is dropped.
        engine.Surrogates.CreateSurrogate(crusader, nullptr);
    }
    endorser->StartDate =
        DateOrNone(StoreXml::ChildText(element, "start_date"), place, QStringLiteral("start_date"));
    ReadPositionLimit(element, *endorser);

    const bool endsBeforeStart =
        endorser->EndDate < endorser->StartDate && std::trunc(endorser->EndDate) != 0;
    const bool endedBeforeGame = endorser->HasEndDate && endorser->EndDate < engine.Calendar.StartDate;
    if (endsBeforeStart || endedBeforeGame)
        return;
    engine.Endorsers.Add(std::move(endorser));
}

// "NONE" (no stance) leaves the score as it is; any other stance must be a whole number, else creation stops
// naming the entry.
bool StanceScore(const QString& stance, int& score, const XMLElement* endorser, const char* list,
                 const char* entryName, const QString& id) {
    if (stance == QLatin1String("NONE"))
        return false;
    try {
        score = WholeTextToInt(stance);
        return true;
    } catch (const EConvertError&) {
        const XMLElement* entry = StoreXml::FindChildById(StoreXml::Child(endorser, list), entryName, id);
        const XMLElement* text = StoreXml::Child(entry, "initial_stance");
        throw ECreationError(EndorsersFile, SetupRead::Where(text ? text : endorser), stance,
                             QStringLiteral("is neither NONE nor a whole number"));
    }
}

} // namespace

void ReadEndorsers(TGameEngine& engine, const TCampaignTx& store) {
    const XMLElement* root = store.Root(TCampaignFile::Endorsers);
    if (!root || !engine.RootUnit)
        return;
    const TUnitNameIndex units(engine.RootUnit.get());
    for (const XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        if (TCampaignTx::IsBackerReward(element) && !store.BackerRewardsOn)
            continue;
        ReadEndorser(engine, store, element, units);
    }
}

void MakeEndorserStandings(TGameEngine& engine, const TCampaignTx& store) {
    for (const auto& player : engine.Players.List) {
        player->EndorserOffers = std::make_unique<TEndorserOffers>(engine.Endorsers.List);
        player->EndorserOffers->Reset(engine.Endorsers.List);
    }
    for (const auto& endorser : engine.Endorsers.List) {
        const XMLElement* element = store.FindEndorser(endorser->Id);
        if (!element)
            continue;
        const auto setScore = [&](TPlayer* player, int score) {
            if (!player || !player->EndorserOffers)
                return;
            TIntKeyList& scores = player->EndorserOffers->Scores;
            scores.SetKey(scores.IndexOfData(endorser.get()), score);
        };
        for (int p = 0; p < engine.Parties.GetPartyCount(); ++p) {
            const TParty* party = engine.Parties.GetParty(p);
            int score = 0;
            if (!StanceScore(store.GetEndorserPartyInitialStance(element, party->Id), score, element,
                             "party_stance", "party", party->Id))
                continue;
            for (int c = 0; c < party->GetCandidateCount(); ++c)
                setScore(party->GetCandidate(c)->Player, score);
        }
        for (const auto& player : engine.Players.List) {
            int score = 0;
            if (player->Leader &&
                StanceScore(store.GetEndorserLeaderInitialStance(element, player->Leader->Id), score, element,
                            "leader_stance", "leader", player->Leader->Id))
                setScore(player.get(), score);
        }
    }
    engine.Endorsers.RecheckRequirements();
}

void EndorseAtCreation(TGameEngine& engine) {
    engine.Endorsers.EndorseSurrogatesLeaders();
    engine.Endorsers.EndorseOwnLeaders();
    engine.Endorsers.EndorseOwnViceLeaders();
}
