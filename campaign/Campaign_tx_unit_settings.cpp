// Settings a political unit of political_units.xml holds or takes from the units enclosing it: the
// election-night timetable (poll closing, final results, result updates) and the issue centres and initial
// issue profiles.

#include "Campaign_tx.h"
#include "Issue_type.h"
#include "Store_xml.h"
#include "Unit_tree.h"

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

const QString NoTime = QStringLiteral("-1");
const QString Inherit = QStringLiteral("Inherit");

// The tree is three levels deep: no climb from a unit in it takes more steps than this to the universal unit.
constexpr int MaxClimb = 3;

// The first value, from the unit up through the units that enclose it, that does not hand the question on.
// The climb ends with the fallback at the universal unit, where a unit has no enclosing unit (one outside
// the tree), or after more steps than the tree has levels.
template <typename Read, typename HandsOn>
QString Climb(const TCampaignTx& store, const XMLElement* unit, Read read, HandsOn handsOn,
              const QString& fallback) {
    const XMLElement* universal = store.GetUniversalPoliticalUnit();
    for (int step = 0; unit && step <= MaxClimb; ++step) {
        const QString value = read(unit);
        if (!handsOn(value))
            return value;
        if (unit == universal)
            break;
        unit = UnitTree::EnclosingUnit(unit);
    }
    return fallback;
}

QString PollsAttribute(const XMLElement* unit, const char* name) {
    const XMLElement* polls = Child(unit, "polls");
    const char* value = polls ? polls->Attribute(name) : nullptr;
    return value ? QString::fromUtf8(value) : NoTime;
}

void SetPollsAttribute(XMLElement* unit, const char* name, const QString& value, bool newPollsFirst) {
    if (!unit)
        return;
    XMLElement* polls = const_cast<XMLElement*>(Child(unit, "polls"));
    if (!polls)
        polls = ::NewChildElement(nullptr, QStringLiteral("polls"), unit, newPollsFirst);
    ::SetAttributeString(polls, QString::fromLatin1(name), value);
}

bool IsNoTime(const QString& value) {
    return value == NoTime;
}

// The unit's entry for the issue; null when it has none.
const XMLElement* IssueEntry(const XMLElement* unit, const QString& issueId) {
    return FindChildById(Child(unit, "issue_centers"), "issue", issueId);
}

QString IssueValue(const XMLElement* unit, const QString& issueId, const char* name) {
    const XMLElement* value = Child(IssueEntry(unit, issueId), name);
    return value ? ::GetElementText(value) : Inherit;
}

// Profiles inherit with "Inherit" in any letter case; a centre only with the exact word.
bool ProfileInherits(const QString& profile) {
    return profile.compare(Inherit, Qt::CaseInsensitive) == 0;
}

const char* ProfileName(bool primaries) {
    return primaries ? "initial_primaries_profile" : "initial_generalelection_profile";
}

void SetIssueValue(XMLElement* unit, const QString& issueId, const char* name, const QString& value) {
    TCampaignTx::EnsurePoliticalUnitIssueEntry(unit, issueId);
    // An entry that was there before without this value is left as it is.
    ::SetElementText(const_cast<XMLElement*>(Child(IssueEntry(unit, issueId), name)), value);
}

} // namespace

// ---- Election-night timetable

QString TUnitsXml::GetPoliticalUnitPollCloseTime(const XMLElement* unit) {
    const XMLElement* time = Child(unit, "poll_close_time");
    return time ? ::GetElementText(time) : NoTime;
}

void TUnitsXml::SetPoliticalUnitPollCloseTime(XMLElement* unit, const QString& time) {
    SetOrAddChildText(unit, "poll_close_time", time);
}

QString TUnitsXml::GetPoliticalUnitTimeFinalResults(const XMLElement* unit) {
    return PollsAttribute(unit, "time_final_results");
}

void TUnitsXml::SetPoliticalUnitTimeFinalResults(XMLElement* unit, const QString& time) {
    SetPollsAttribute(unit, "time_final_results", time, false);
}

QString TCampaignTx::GetPoliticalUnitTimeFinalResultsInherited(const XMLElement* unit) const {
    return Climb(*this, unit, GetPoliticalUnitTimeFinalResults, IsNoTime, QStringLiteral("2359"));
}

QString TUnitsXml::GetPoliticalUnitTimeFinalResultsFromPollClose(const XMLElement* unit) {
    return PollsAttribute(unit, "time_final_results_from_poll_close");
}

QString TUnitsXml::GetPoliticalUnitHowOftenResultsUpdated(const XMLElement* unit) {
    return PollsAttribute(unit, "how_often_results_updated");
}

void TUnitsXml::SetPoliticalUnitHowOftenResultsUpdated(XMLElement* unit, const QString& minutes) {
    SetPollsAttribute(unit, "how_often_results_updated", minutes, true);
}

QString TCampaignTx::GetPoliticalUnitHowOftenResultsUpdatedInherited(const XMLElement* unit) const {
    return Climb(*this, unit, GetPoliticalUnitHowOftenResultsUpdated, IsNoTime, QStringLiteral("10"));
}

// ---- Issue centres and initial profiles

QString TUnitsXml::GetPoliticalUnitIssueCenter(const XMLElement* unit, const QString& issueId) {
    return IssueValue(unit, issueId, "center");
}

QString TUnitsXml::GetPoliticalUnitIssuePrimariesProfile(const XMLElement* unit, const QString& issueId) {
    return IssueValue(unit, issueId, ProfileName(true));
}

QString TUnitsXml::GetPoliticalUnitIssueGeneralProfile(const XMLElement* unit, const QString& issueId) {
    return IssueValue(unit, issueId, ProfileName(false));
}

QString TCampaignTx::GetPoliticalUnitIssueCenterInherited(const XMLElement* unit,
                                                          const QString& issueId) const {
    return Climb(
        *this, unit, [&issueId](const XMLElement* u) { return GetPoliticalUnitIssueCenter(u, issueId); },
        [](const QString& centre) { return centre == Inherit; }, Inherit);
}

QString TCampaignTx::GetPoliticalUnitIssueProfileInherited(const XMLElement* unit, const QString& issueId,
                                                           bool primaries) const {
    const auto profile = [&](const XMLElement* u) { return IssueValue(u, issueId, ProfileName(primaries)); };
    const QString own = profile(unit);
    if (!ProfileInherits(own))
        return own;
    // The chain is fixed: the unit, the secondary unit holding it, the universal unit.
    if (!IsPoliticalUnitAbstract(unit))
        if (const XMLElement* region = FindSecondaryPoliticalUnitOf(GetPoliticalUnitId(unit))) {
            const QString regional = profile(region);
            if (!ProfileInherits(regional))
                return regional;
        }
    const XMLElement* universal = GetUniversalPoliticalUnit();
    return universal ? profile(universal) : Inherit;
}

void TUnitsXml::EnsurePoliticalUnitIssueEntry(XMLElement* unit, const QString& issueId) {
    XMLElement* centres = ::ChildElement(unit, QStringLiteral("issue_centers"), true);
    if (!centres || FindChildById(centres, "issue", issueId))
        return;
    XMLElement* entry = ::NewChildElement(nullptr, QStringLiteral("issue"), centres, false);
    ::SetAttributeString(entry, QStringLiteral("id"), issueId);
    for (const char* name : {ProfileName(true), ProfileName(false), "center"})
        ::SetElementText(::NewChildElement(nullptr, QString::fromLatin1(name), entry, false), Inherit);
}

void TCampaignTx::SetPoliticalUnitIssueCenter(XMLElement* unit, const QString& issueId,
                                              const QString& centre) {
    // Attribute issues weigh a leader's qualities: they have no left or right to centre on.
    if (GetIssueTypeById(issueId) == IssueKindAttribute)
        return;
    SetIssueValue(unit, issueId, "center", centre);
}

void TUnitsXml::SetPoliticalUnitIssuePrimariesProfile(XMLElement* unit, const QString& issueId,
                                                      const QString& profile) {
    SetIssueValue(unit, issueId, ProfileName(true), profile);
}

void TUnitsXml::SetPoliticalUnitIssueGeneralProfile(XMLElement* unit, const QString& issueId,
                                                    const QString& profile) {
    SetIssueValue(unit, issueId, ProfileName(false), profile);
}

void TCampaignTx::SetIssueProfilesForAllPoliticalUnits(const QString& issueId,
                                                       const QString& primariesProfile,
                                                       const QString& generalProfile) {
    XMLElement* universal = GetUniversalPoliticalUnit();
    if (!universal)
        return;
    const bool presidential = Edition->IsPresidential;
    if (presidential && primariesProfile != Inherit)
        SetPoliticalUnitIssuePrimariesProfile(universal, issueId, primariesProfile);
    if (generalProfile != Inherit)
        SetPoliticalUnitIssueGeneralProfile(universal, issueId, generalProfile);
    for (XMLElement* region = UnitTree::FirstSubunit(universal); region;
         region = UnitTree::NextUnit(region)) {
        if (presidential)
            SetPoliticalUnitIssuePrimariesProfile(region, issueId, Inherit);
        SetPoliticalUnitIssueGeneralProfile(region, issueId, Inherit);
        if (!presidential)
            for (XMLElement* unit = UnitTree::FirstSubunit(region); unit; unit = UnitTree::NextUnit(unit))
                SetPoliticalUnitIssueGeneralProfile(unit, issueId, Inherit);
    }
}
