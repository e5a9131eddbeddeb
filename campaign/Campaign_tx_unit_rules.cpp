// The general election's rules kept on the universal unit, the backer-reward mark, and each unit's
// turnout, eligible voters and population in political_units.xml.

#include "Campaign_tx.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Number_text.h"

#include <cmath>
#include <cstring>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// Units stand in the "political_units" list of the unit above them; the universal unit has none above it.
XMLElement* EnclosingUnit(XMLElement* unit) {
    XMLElement* above = ParentElement(ParentElement(unit));
    return above && !std::strcmp(above->Name(), "political_unit") ? above : nullptr;
}

QList<XMLElement*> ChildUnits(const XMLElement* unit) {
    QList<XMLElement*> units;
    for (XMLElement* child = UnitTree::FirstSubunit(unit); child; child = UnitTree::NextUnit(child))
        units.append(child);
    return units;
}

QList<XMLElement*> FundamentalUnits(const TCampaignTx& store) {
    QList<XMLElement*> units;
    UnitTree::ForEachFundamental(store.GetUniversalPoliticalUnit(),
                                 [&units](XMLElement* unit, XMLElement*) { units.append(unit); });
    return units;
}

// ---- Figures

qint64 WholeFigure(const QString& text, const XMLElement* unit, const char* field) {
    qint64 value = 0;
    if (!ParseWholeNumber(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a whole number (%2 of political unit \"%3\")")
                                .arg(text, QString::fromUtf8(field), AttributeText(unit, "id")));
    return value;
}

// An abstract unit's figure is the sum of the units it counts, whatever they store themselves.
qint64 UnitFigure(const TCampaignTx& store, XMLElement* unit, const char* field) {
    if (!unit)
        return 0;
    if (!TCampaignTx::IsPoliticalUnitAbstract(unit))
        return WholeFigure(ChildText(unit, field), unit, field);
    const QList<XMLElement*> counted =
        unit == store.GetUniversalPoliticalUnit() ? FundamentalUnits(store) : ChildUnits(unit);
    double sum = 0;
    for (const XMLElement* part : counted)
        sum += TextToDouble(ChildText(part, field));
    return WholeFigure(RealToText(sum), unit, field);
}

const QString General = QStringLiteral("general");
const QString Use = QStringLiteral("use");
const QString Perc = QStringLiteral("perc");
const QString Voters = QStringLiteral("voters");
const QString Inherit = QStringLiteral("inherit");
constexpr double DefaultTurnout = 65.0;
constexpr qint64 VotersNotGiven = -1;

} // namespace

// ---- The general election's rules ----------------------------------------------------------------------

XMLElement* TCampaignTx::GetUniversalElection(const QString& type) {
    XMLElement* universal = GetUniversalPoliticalUnit();
    if (!universal)
        return nullptr;
    XMLElement* elections = ChildElement(universal, QStringLiteral("elections"), true);
    return FindChildElementByAttribute(elections, QStringLiteral("election"), QStringLiteral("type"), type,
                                       true);
}

bool TCampaignTx::GetUniversalElectionDirectPopVote() {
    return GetAttributeBool(GetUniversalElection(General), QStringLiteral("direct_pop_vote"), false);
}

void TCampaignTx::SetUniversalElectionDirectPopVote(bool on) {
    SetAttributeBool(GetUniversalElection(General), QStringLiteral("direct_pop_vote"), on);
}

bool TCampaignTx::GetUniversalElectionTwoRound() {
    return GetAttributeBool(GetUniversalElection(General), QStringLiteral("two_round"), false);
}

void TCampaignTx::SetUniversalElectionTwoRound(bool on) {
    SetAttributeBool(GetUniversalElection(General), QStringLiteral("two_round"), on);
}

TDateValue TCampaignTx::GetUniversalElectionTwoRoundDate() {
    return GetElementYearMonthDay(
        ChildElement(GetUniversalElection(General), QStringLiteral("two_round_date"), true));
}

void TCampaignTx::SetUniversalElectionTwoRoundDate(TDateValue date) {
    SetElementYearMonthDay(
        ChildElement(GetUniversalElection(General), QStringLiteral("two_round_date"), true), date);
}

bool TCampaignTx::GetUniversalElectionRankedChoice() {
    return GetAttributeBool(GetUniversalElection(General), QStringLiteral("ranked_choice"), false);
}

void TCampaignTx::SetUniversalElectionRankedChoice(bool on) {
    XMLElement* election = GetUniversalElection(General);
    if (!election)
        return;
    SetAttributeBool(election, QStringLiteral("ranked_choice"), on);
    if (on)
        CreateRankedChoiceFile();
}

bool TEndorsersXml::IsBackerReward(const XMLElement* element) {
    return AttributeText(element, "kickstarter") == QLatin1String("true");
}

TDateValue TElementXml::GetElementYearMonthDay(XMLElement* element) {
    const QString year = GetAttributeString(element, QStringLiteral("year"), QStringLiteral("1900"));
    const QString month = GetAttributeString(element, QStringLiteral("month"), QStringLiteral("1"));
    const QString day = GetAttributeString(element, QStringLiteral("day"), QStringLiteral("1"));
    return DateFromParts(year, month, day);
}

void TElementXml::SetElementYearMonthDay(XMLElement* element, TDateValue date) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (!element || !DecodeDateValue(date, year, month, day))
        return;
    SetAttributeString(element, QStringLiteral("year"), QString::number(year));
    SetAttributeString(element, QStringLiteral("month"), QString::number(month));
    SetAttributeString(element, QStringLiteral("day"), QString::number(day));
}

double TCampaignTx::GetUniversalAlienated() const {
    try {
        const double share = TextToDouble(ChildText(Root(TCampaignFile::Percentages), "universal_alienated"));
        return std::isfinite(share) ? share : 0;
    } catch (const EConvertError&) {
        return 0;
    }
}

// ---- Turnout -------------------------------------------------------------------------------------------

XMLElement* TCampaignTx::GetPoliticalUnitTurnoutGeneralElement(XMLElement* unit) {
    if (XMLElement* turnout = Child(unit, "turnout_general"))
        return turnout;
    return CreatePoliticalUnitTurnoutGeneralElement(unit);
}

XMLElement* TCampaignTx::CreatePoliticalUnitTurnoutGeneralElement(XMLElement* unit) {
    XMLElement* turnout =
        NewChildElement(unit ? unit->GetDocument() : nullptr, QStringLiteral("turnout_general"), unit, true);
    if (!turnout)
        return nullptr;
    SetAttributeString(turnout, Use, Perc);
    XMLElement* universal = GetUniversalPoliticalUnit();
    const bool isUniversal = unit == universal;
    const double percentage = isUniversal
                                  ? 100.0 - GetUniversalAlienated()
                                  : (universal ? GetPoliticalUnitTurnoutGeneral(universal) : DefaultTurnout);
    SetAttributeDouble(turnout, Perc, percentage);
    SetAttributeInt64(turnout, Voters, ComputePoliticalUnitTurnoutGeneralVoters(unit, percentage));
    SetAttributeBool(turnout, Inherit, !isUniversal);
    return turnout;
}

double TCampaignTx::GetPoliticalUnitTurnoutGeneral(XMLElement* unit) {
    return GetAttributeDouble(GetPoliticalUnitTurnoutGeneralElement(unit), Perc, DefaultTurnout);
}

qint64 TCampaignTx::GetPoliticalUnitTurnoutGeneralVoters(XMLElement* unit) {
    return GetAttributeInt64(GetPoliticalUnitTurnoutGeneralElement(unit), Voters, VotersNotGiven);
}

int TCampaignTx::IsPoliticalUnitTurnoutGeneralPercent(XMLElement* unit) {
    return GetAttributeString(GetPoliticalUnitTurnoutGeneralElement(unit), Use, Perc) == Voters ? 0 : 1;
}

bool TCampaignTx::IsPoliticalUnitTurnoutGeneralInherited(XMLElement* unit) {
    return GetAttributeBool(GetPoliticalUnitTurnoutGeneralElement(unit), Inherit, false);
}

void TCampaignTx::SetPoliticalUnitTurnoutGeneral(XMLElement* unit, double percentage) {
    XMLElement* turnout = GetPoliticalUnitTurnoutGeneralElement(unit);
    if (!turnout)
        return;
    SetAttributeDouble(turnout, Perc, percentage);
    if (IsPoliticalUnitTurnoutGeneralPercent(unit) == 1)
        SetAttributeInt64(turnout, Voters, ComputePoliticalUnitTurnoutGeneralVoters(unit, percentage));
    if (!IsPoliticalUnitAbstract(unit))
        return;

    // The units below are visited as elements, never looked up again by id, so a unit elsewhere in the
    // tree that shares an id cannot take the percentage.
    XMLElement* universal = GetUniversalPoliticalUnit();
    const bool fromUniversal = unit == universal;
    // The tree has three levels: what a hand-made file nests below a fundamental unit is no unit, and the
    // walk never goes deeper than the tree.
    if (!fromUniversal && EnclosingUnit(unit) != universal)
        return;
    const QList<XMLElement*> below =
        fromUniversal && Edition->IsPresidential ? FundamentalUnits(*this) : ChildUnits(unit);
    for (XMLElement* subUnit : below)
        if (IsPoliticalUnitTurnoutGeneralInherited(subUnit))
            SetPoliticalUnitTurnoutGeneral(subUnit, percentage);
}

void TCampaignTx::SetPoliticalUnitTurnoutGeneralVoters(XMLElement* unit, qint64 voters) {
    XMLElement* turnout = GetPoliticalUnitTurnoutGeneralElement(unit);
    if (!turnout)
        return;
    SetAttributeInt64(turnout, Voters, voters);
    if (IsPoliticalUnitTurnoutGeneralPercent(unit) == 0)
        SetPoliticalUnitTurnoutGeneral(unit, ComputePoliticalUnitTurnoutGeneralPercent(unit));
}

void TCampaignTx::SetPoliticalUnitTurnoutGeneralPercent(XMLElement* unit, int mode) {
    const QString use = mode == 1 ? Perc : mode == 0 ? Voters : QString();
    SetAttributeString(GetPoliticalUnitTurnoutGeneralElement(unit), Use, use);
}

void TCampaignTx::SetPoliticalUnitTurnoutGeneralInherited(XMLElement* unit, bool inherited) {
    XMLElement* turnout = GetPoliticalUnitTurnoutGeneralElement(unit);
    if (!turnout)
        return;
    SetAttributeBool(turnout, Inherit, inherited);
    XMLElement* universal = GetUniversalPoliticalUnit();
    if (!inherited || unit == universal)
        return;
    XMLElement* source = Edition->IsPresidential ? universal : EnclosingUnit(unit);
    if (source)
        SetPoliticalUnitTurnoutGeneral(unit, GetPoliticalUnitTurnoutGeneral(source));
}

qint64 TCampaignTx::ComputePoliticalUnitTurnoutGeneralVoters(XMLElement* unit, double percentage) {
    return TruncToInt64(percentage / 100.0 * static_cast<double>(GetPoliticalUnitEligibleVoters(unit)));
}

double TCampaignTx::ComputePoliticalUnitTurnoutGeneralPercent(XMLElement* unit) {
    const qint64 voters = GetPoliticalUnitTurnoutGeneralVoters(unit);
    const qint64 eligible = GetPoliticalUnitEligibleVoters(unit);
    // A unit nobody may vote in has no share to give; the percentage it has stays.
    if (eligible <= 0)
        return GetPoliticalUnitTurnoutGeneral(unit);
    return static_cast<double>(voters) / static_cast<double>(eligible) * 100.0;
}

// ---- Eligible voters, population and the unit shown ----------------------------------------------------

qint64 TCampaignTx::GetPoliticalUnitEligibleVoters(XMLElement* unit) const {
    return UnitFigure(*this, unit, "eligible_voters");
}

qint64 TCampaignTx::GetPoliticalUnitPopulation(XMLElement* unit) const {
    return UnitFigure(*this, unit, "population");
}

XMLElement* TCampaignTx::GetDisplayPoliticalUnit(XMLElement* unit) const {
    if (!Edition->IsPresidential || !unit || IsPoliticalUnitAbstract(unit))
        return unit;
    XMLElement* region = EnclosingUnit(unit);
    return region ? region : unit;
}
