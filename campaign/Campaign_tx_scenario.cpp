// Accessors of scenario.xml: the campaign's name, credits, office texts, introductions, start and end dates,
// currency symbol and the root attributes that carry the new-game options; and the typed attribute helpers
// that the store's accessors share.

#include "Campaign_tx.h"

#include "Convert_error.h"

#include <limits>

using tinyxml2::XMLElement;

namespace {

// Leading blanks, one optional sign and decimal digits within the 64-bit range; nothing may follow.
bool ParseInt64Text(const QString& text, qint64& value) {
    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() == u' ')
        rest = rest.mid(1);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    if (rest.isEmpty())
        return false;
    // Digits gather as a negative number, whose range is the larger one.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 result = 0;
    for (const QChar c : rest) {
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c.unicode() - u'0';
        if (result < (lowest + digit) / 10)
            return false;
        result = result * 10 - digit;
    }
    if (!negative && result == lowest)
        return false;
    value = negative ? result : -result;
    return true;
}

} // namespace

// ---- Typed attributes
// ---------------------------------------------------------------------------------------

bool TCampaignTx::GetAttributeBool(XMLElement* element, const QString& name, bool defaultValue) {
    return ::GetAttributeBool(element, name, defaultValue);
}

void TCampaignTx::SetAttributeBool(XMLElement* element, const QString& name, bool value) {
    ::SetAttributeBool(element, name, value);
}

int TCampaignTx::GetAttributeInt(XMLElement* element, const QString& name, int defaultValue) {
    return ::GetAttributeInt(element, name, defaultValue);
}

double TCampaignTx::GetAttributeDouble(XMLElement* element, const QString& name, double defaultValue) {
    try {
        return ::GetAttributeDouble(element, name, defaultValue);
    } catch (const EConvertError&) {
        return defaultValue;
    }
}

void TCampaignTx::SetAttributeDouble(XMLElement* element, const QString& name, double value) {
    ::SetAttributeDouble(element, name, value);
}

qint64 TCampaignTx::GetAttributeInt64(XMLElement* element, const QString& name, qint64 defaultValue) {
    qint64 value = 0;
    if (!ParseInt64Text(GetAttributeString(element, name, QString::number(defaultValue)), value))
        return defaultValue;
    return value;
}

void TCampaignTx::SetAttributeInt64(XMLElement* element, const QString& name, qint64 value) {
    SetAttributeString(element, name, QString::number(value));
}

QString TCampaignTx::GetElementText(const XMLElement* element) {
    return ::GetElementText(element);
}

void TCampaignTx::SetElementText(XMLElement* element, const QString& text) {
    ::SetElementText(element, text);
}
