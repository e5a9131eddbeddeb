// The look-ups the starting-support readers share, made once per creation, and the two shift questions the
// percentages readers ask of them. Nothing here writes into the campaign store: a default the file leaves
// out is used, never written back.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll_index.h"
#include "Product.h"
#include "Setup_read.h"
#include "Setup_support.h"
#include "Value_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QSet>

using tinyxml2::XMLElement;

namespace {

QString FiguresFile() {
    return CampaignFileName(TCampaignFile::Percentages);
}

// A shift number, strictly: "." or "," as the separator; anything else, or a shift of more than the rules'
// figures hold, stops creation.
double ShiftNumber(const QString& element, const QString& text) {
    return CreationRead::RealIn(FiguresFile(), element, text, ValueRanges::Rule.Lo, ValueRanges::Rule.Hi);
}

// Shifts are whole percent: the value cut toward zero (and kept within the whole numbers).
int WholeShift(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, low, high)));
}

// A date part of a dated set: 1900, 1 and 1 stand in for one left out or empty.
int DatePart(const XMLElement* set, const char* name, int fallback) {
    const char* text = set->Attribute(name);
    if (!text || !*text)
        return fallback;
    return CreationRead::Whole(FiguresFile(), SetupRead::AttributeWhere(set, name), QString::fromUtf8(text));
}

TDateValue SetDate(const XMLElement* set) {
    const int year = DatePart(set, "year", 1900);
    const int month = DatePart(set, "month", 1);
    const int day = DatePart(set, "day", 1);
    TDateValue date = 0;
    if (!TryEncodeDateValue(year, month, day, date))
        throw ECreationError(FiguresFile(), SetupRead::Where(set),
                             QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year),
                             QStringLiteral("is not a date"));
    return date;
}

// The dated set of the latest date on or before the start date (of equal dates the last the keyed list's
// exchange sort leaves), else the undated set.
const XMLElement* SetInForce(const XMLElement* root, const XMLElement* undated, TDateValue start) {
    TDoubleKeyList sets;
    sets.Add(0.0, const_cast<XMLElement*>(undated));
    if (const XMLElement* dated = root->FirstChildElement("shifts"))
        for (const XMLElement* set = dated->FirstChildElement("shift"); set;
             set = set->NextSiblingElement("shift"))
            sets.Add(SetDate(set), const_cast<XMLElement*>(set));
    sets.Sort(0);
    const XMLElement* inForce = nullptr;
    for (int i = 0; i < sets.Count(); ++i) {
        const auto* set = static_cast<const XMLElement*>(sets.DataAt(i));
        // The undated set is the fallback, never a dated candidate, wherever a date before 1900 sorts it.
        if (set != undated && sets.KeyAt(i) <= start)
            inForce = set;
    }
    return inForce ? inForce : undated;
}

// The first entry of each wanted id among the set's children of that name; later entries of an id are
// never read, so a fault in them stops nothing.
void ReadShifts(const XMLElement* set, const char* name, const char* valueAttribute, const QSet<QString>& ids,
                QHash<QString, int>& shifts) {
    if (!set)
        return;
    for (const XMLElement* entry = set->FirstChildElement(name); entry;
         entry = entry->NextSiblingElement(name)) {
        const QString id = QString::fromUtf8(entry->Attribute("id") ? entry->Attribute("id") : "");
        if (!ids.contains(id) || shifts.contains(id))
            continue;
        if (valueAttribute) {
            const char* text = entry->Attribute(valueAttribute);
            if (!text)
                CreationRead::Missing(FiguresFile(), SetupRead::AttributeWhere(entry, valueAttribute));
            shifts.insert(id, WholeShift(ShiftNumber(SetupRead::AttributeWhere(entry, valueAttribute),
                                                     QString::fromUtf8(text))));
        } else {
            const char* text = entry->GetText();
            shifts.insert(
                id, WholeShift(ShiftNumber(SetupRead::Where(entry), QString::fromUtf8(text ? text : ""))));
        }
    }
}

void IndexUnitElements(const XMLElement* unit, QHash<QString, const XMLElement*>& elements) {
    const QString id = QString::fromUtf8(unit->Attribute("id") ? unit->Attribute("id") : "");
    if (!elements.contains(id))
        elements.insert(id, unit);
    for (const XMLElement* units = unit->FirstChildElement("political_units"); units;
         units = units->NextSiblingElement("political_units"))
        for (const XMLElement* child = units->FirstChildElement("political_unit"); child;
             child = child->NextSiblingElement("political_unit"))
            IndexUnitElements(child, elements);
}

} // namespace

TSupportSetupIndex TGameEngine::TSetup::BuildSupportIndex() const {
    TSupportSetupIndex index;
    index.StartDate = Engine->Calendar.StartDate;
    index.Congressional = ProductInfo.IsCongressional;
    index.OffBallotIgnoresPointShift = ProductInfo.IsCongressional || ProductInfo.IsPrimeMinister;
    for (const auto& player : Engine->Players.List)
        if (player->Leader)
            index.GameLeaderIds.append(player->Leader->Id);
    const TCampaignTx* store = Engine->CampaignStore.get();
    if (!store)
        return index;
    index.UsePollsGeneral = store->GetUsePollsGeneral();
    index.UsePollsPrimaries = store->GetUsePollsPrimaries();
    index.Polls = std::make_shared<const TPollIndex>(*store);

    if (const XMLElement* root = store->Root(TCampaignFile::PoliticalUnits))
        for (const XMLElement* unit = root->FirstChildElement("political_unit"); unit;
             unit = unit->NextSiblingElement("political_unit"))
            IndexUnitElements(unit, index.UnitElements);

    const XMLElement* root = store->Root(TCampaignFile::Percentages);
    if (!root)
        return index;
    if (const XMLElement* units = root->FirstChildElement("political_units"))
        for (const XMLElement* section = units->FirstChildElement(); section;
             section = section->NextSiblingElement()) {
            const char* id = section->Attribute("id");
            const QString key = QString::fromUtf8(id ? id : "");
            if (!index.FigureSections.contains(key))
                index.FigureSections.insert(key, section);
        }

    // Without the undated set a campaign has no shifts at all, whatever its dated sets say.
    const XMLElement* undated = root->FirstChildElement("shift");
    if (!undated)
        return index;
    QSet<QString> partyIds;
    QSet<QString> leaderIds;
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i) {
        const TParty* party = Engine->Parties.GetParty(i);
        partyIds.insert(party->Id);
        for (int j = 0; j < party->GetCandidateCount(); ++j)
            leaderIds.insert(party->GetCandidate(j)->Id);
    }
    const XMLElement* inForce = SetInForce(root, undated, index.StartDate);
    ReadShifts(inForce, "relative_percentage", nullptr, partyIds, index.PartyRelativeShifts);
    ReadShifts(inForce, "percentage_point", "value", partyIds, index.PartyPointShifts);
    // A candidate's shift is the undated set's alone, whichever set is in force for the parties.
    ReadShifts(undated->FirstChildElement("primaries"), "relative_percentage", nullptr, leaderIds,
               index.LeaderRelativeShifts);
    return index;
}

int TGameEngine::TSetup::GetRelativePercentageShift(const TParty* party, const TLeader* leader,
                                                    const TSupportUnit& unit,
                                                    const TSupportSetupIndex& index) const {
    if (unit.ExemptFromShifts)
        return 0;
    if (party)
        return index.PartyRelativeShifts.value(party->Id, 0);
    if (leader)
        return index.LeaderRelativeShifts.value(leader->Id, 0);
    return 0;
}

int TGameEngine::TSetup::GetPercentagePointShift(const TParty* party, const TSupportUnit& unit,
                                                 const TSupportSetupIndex& index) const {
    if (unit.ExemptFromShifts || !party)
        return 0;
    return index.PartyPointShifts.value(party->Id, 0);
}
