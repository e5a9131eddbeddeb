// Moving a campaign from one year to another. Every date the campaign holds is listed from one table of
// places, all of them are read before the first is written, and the change runs as one edit of the store:
// a date that names no calendar day stops it with nothing changed.

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Date_text.h"
#include "Id_references.h"
#include "Store_xml.h"

#include <vector>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

enum class TDateForm {
    // mm/dd/yyyy as the element's text.
    Text,
    // The same, or "-1" for no date.
    TextOrNone,
    // "year", "month" and "day" attributes; a missing or empty one reads 1900, 1 and 1, as the readers take
    // it.
    Parts,
};

struct TDatePlace {
    TCampaignFile file;
    // Element names from the document's root, joined by ">".
    const char* path;
    TDateForm form;
};

const TDatePlace FixedPlaces[] = {
    {TCampaignFile::Scenario, "primaries>start_date", TDateForm::Text},
    {TCampaignFile::Scenario, "general_election>start_date", TDateForm::Text},
    {TCampaignFile::Scenario, "general_election>end_date", TDateForm::Text},
    {TCampaignFile::Scenario, "debates>general_election>debate>date", TDateForm::Text},
    {TCampaignFile::Scenario, "debates>primaries>party>debate>date", TDateForm::Text},

    {TCampaignFile::Parties, "party>convention>start_date", TDateForm::Text},
    {TCampaignFile::Parties, "party>convention>end_date", TDateForm::Text},
    {TCampaignFile::Parties, "party>convention>nomination_date", TDateForm::Text},
    {TCampaignFile::Parties, "party>leaders>leader>start>action", TDateForm::Parts},
    {TCampaignFile::Parties, "party>leaders>leader>funds>amount", TDateForm::Parts},

    {TCampaignFile::Percentages, "shifts>shift", TDateForm::Parts},
    {TCampaignFile::Percentages, "polls>poll>date", TDateForm::Parts},

    {TCampaignFile::Events, "scripted_events>event>start_date", TDateForm::Text},
    {TCampaignFile::Events, "scripted_events>event>end_date", TDateForm::Text},

    {TCampaignFile::Endorsers, "endorser>start_date", TDateForm::TextOrNone},
    {TCampaignFile::Endorsers, "endorser>end_date", TDateForm::TextOrNone},
};

// Places every political unit may hold, whatever its level.
const TDatePlace UnitPlaces[] = {
    {TCampaignFile::PoliticalUnits, "election_events>event>date", TDateForm::Text},
    {TCampaignFile::PoliticalUnits, "elections>election>two_round_date", TDateForm::Parts},
};

struct TDate {
    TCampaignFile file;
    XMLElement* element;
    TDateForm form;
};

void CollectUnits(XMLElement* list, std::vector<XMLElement*>& units) {
    for (XMLElement* unit = Child(list, "political_unit"); unit;
         unit = unit->NextSiblingElement("political_unit")) {
        units.push_back(unit);
        CollectUnits(Child(unit, "political_units"), units);
    }
}

std::vector<TDate> CampaignDates(const TCampaignTx& store) {
    std::vector<TDate> dates;
    const auto add = [&](const TDatePlace& place, XMLElement* from) {
        for (XMLElement* element : IdReferences::ElementsAt(from, place.path))
            dates.push_back({place.file, element, place.form});
    };
    for (const TDatePlace& place : FixedPlaces)
        add(place, store.Root(place.file));
    std::vector<XMLElement*> units;
    CollectUnits(store.Root(TCampaignFile::PoliticalUnits), units);
    for (XMLElement* unit : units)
        for (const TDatePlace& place : UnitPlaces)
            add(place, unit);
    return dates;
}

QString PartText(const XMLElement* element, const char* name, const char* missing) {
    const QString text = AttributeText(element, name);
    return text.isEmpty() ? QString::fromLatin1(missing) : text;
}

bool IsNoDate(const TDate& date) {
    if (date.form != TDateForm::TextOrNone)
        return false;
    const QString text = GetElementText(date.element);
    // The editor's empty date entry stands for no date as well.
    return text == QLatin1String("-1") || RemoveSpaces(text) == QLatin1String("//");
}

// The date as written, for the author to find it.
QString Written(const TDate& date) {
    if (date.form != TDateForm::Parts)
        return GetElementText(date.element);
    return QStringLiteral("%1/%2/%3")
        .arg(AttributeText(date.element, "month"), AttributeText(date.element, "day"),
             AttributeText(date.element, "year"));
}

// Raises EConvertError when the date names no calendar day of years 1 to 9999.
TDateValue Read(const TDate& date) {
    if (date.form != TDateForm::Parts)
        return DateFromText(GetElementText(date.element));
    return DateFromParts(PartText(date.element, "year", "1900"), PartText(date.element, "month", "1"),
                         PartText(date.element, "day", "1"));
}

void Move(const TDate& date, TDateValue value, int newYear) {
    const QString month = QString::number(GetDateMonth(value));
    const QString day = QString::number(GetDateDay(value));
    const QString year = QString::number(newYear);
    if (date.form != TDateForm::Parts) {
        SetElementText(date.element, ComposeDateText(month, day, year));
        return;
    }
    TCampaignTx::SetElementYearMonthDay(date.element,
                                        DateFromParts(year, month, FitDayToMonth(year, month, day)));
}

QString Described(const TDate& date) {
    // Elements made since the file was read have no line.
    const int line = date.element->GetLineNum();
    const QString where = line > 0 ? QStringLiteral("%1, line %2").arg(CampaignFileName(date.file)).arg(line)
                                   : CampaignFileName(date.file);
    return QStringLiteral("%1, %2: \"%3\"")
        .arg(where, IdReferences::ElementPath(date.element), Written(date));
}

} // namespace

TEditResult TCampaignTx::ChangeYear(int oldYear, int newYear) {
    return RunEdit(
        {TCampaignFile::Scenario, TCampaignFile::Parties, TCampaignFile::PoliticalUnits,
         TCampaignFile::Percentages, TCampaignFile::Events, TCampaignFile::Endorsers},
        [&](TEditResult&) {
            for (const int year : {oldYear, newYear})
                if (year < MinDateYear || year > MaxDateYear)
                    throw EEditRefused(
                        QStringLiteral("The year %1 is outside the years 1 to 9999.").arg(year));
            std::vector<std::pair<TDate, TDateValue>> moving;
            QStringList bad;
            for (const TDate& date : CampaignDates(*this)) {
                if (IsNoDate(date))
                    continue;
                try {
                    const TDateValue value = Read(date);
                    if (GetDateYear(value) == oldYear)
                        moving.emplace_back(date, value);
                } catch (const EConvertError&) {
                    bad.append(Described(date));
                }
            }
            if (!bad.isEmpty())
                throw EEditRefused(
                    QStringLiteral("The year was not changed, as these dates name no calendar day:\n") +
                    bad.join(QLatin1Char('\n')));
            for (const auto& [date, value] : moving)
                Move(date, value, newYear);
        });
}
