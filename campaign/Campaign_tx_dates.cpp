// The date check that runs before a campaign folder is saved.

#include "Campaign_tx.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Date_value.h"
#include "Message_service.h"

namespace {

// Dates are written month/day/year. A part that is empty or not a whole number makes the date invalid, as
// does a number out of its range (no part is cut down to fit).
bool IsValidDateText(const QString& text) {
    try {
        const int month = GetMonthFromDateText(text);
        const int day = GetDayFromDateText(text);
        const int year = GetYearFromDateText(text);
        return IsValidCalendarDate(year, month, day);
    } catch (const EConvertError&) {
        return false;
    }
}

struct TCheckedDate {
    const char* parent;
    const char* element;
    const char* message;
};

constexpr TCheckedDate CheckedDates[] = {
    {"primaries", "start_date", "Start date for primaries is invalid."},
    {"general_election", "start_date", "Start date for general is invalid."},
    {"general_election", "end_date", "End date for general is invalid."},
};

} // namespace

bool TCampaignTx::ValidateDates() {
    tinyxml2::XMLDocument* document = Document(TCampaignFile::Scenario);
    tinyxml2::XMLElement* scenario = document ? document->FirstChildElement("scenario") : nullptr;
    for (const TCheckedDate& date : CheckedDates) {
        const QString text =
            GetElementText(ChildElement(ChildElement(scenario, date.parent, false), date.element, false));
        if (!IsValidDateText(text)) {
            ShowMessageBox(QString::fromLatin1(date.message));
            return false;
        }
    }
    return true;
}
