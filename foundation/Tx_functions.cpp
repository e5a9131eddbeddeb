#include "Tx_functions.h"

#include "Number_text.h"

#include <cstring>
#include <QByteArray>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using tinyxml2::XMLText;

namespace {

// TinyXML-2 treats a null name as "any element"; an empty QString must stay the empty C string, which
// matches nothing. QByteArray::constData() never gives null.
QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

QString FromUtf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

int HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool ParseHexDigits(QStringView digits, bool negative, int& value) {
    if (digits.isEmpty())
        return false;
    quint32 result = 0;
    int significant = 0;
    for (const QChar c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        if (significant > 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return false;
        result = result * 16 + quint32(digit);
    }
    const auto wrapped = static_cast<qint32>(result);
    value = negative ? static_cast<int>(0u - static_cast<quint32>(wrapped)) : wrapped;
    return true;
}

} // namespace

int CountChildElements(const XMLElement* parent, const QString& name) {
    if (!parent)
        return 0;
    const QByteArray key = Utf8(name);
    int count = 0;
    for (const XMLElement* child = parent->FirstChildElement(key.constData()); child;
         child = child->NextSiblingElement(key.constData()))
        ++count;
    return count;
}

XMLElement* GetChildElementAt(XMLElement* parent, const QString& name, int index) {
    if (!parent || index < 0)
        return nullptr;
    const QByteArray key = Utf8(name);
    XMLElement* child = parent->FirstChildElement(key.constData());
    for (int position = 0; child && position != index; ++position)
        child = child->NextSiblingElement(key.constData());
    return child;
}

XMLElement* NewChildElement(XMLDocument* /*document*/, const QString& name, XMLElement* parent,
                            bool atFront) {
    if (!parent || name.isEmpty())
        return nullptr;
    XMLElement* element = parent->GetDocument()->NewElement(Utf8(name).constData());
    if (atFront)
        parent->InsertFirstChild(element);
    else
        parent->InsertEndChild(element);
    return element;
}

XMLElement* ChildElement(XMLElement* parent, const QString& name, bool create) {
    if (!parent)
        return nullptr;
    XMLElement* child = parent->FirstChildElement(Utf8(name).constData());
    if (!child && create)
        child = NewChildElement(parent->GetDocument(), name, parent, false);
    return child;
}

QString GetElementText(const XMLElement* element) {
    if (!element)
        return QString();
    const XMLNode* first = element->FirstChild();
    if (!first || !first->ToText())
        return QString();
    return FromUtf8(first->Value());
}

void SetElementText(XMLElement* element, const QString& text) {
    if (!element)
        return;
    const QByteArray bytes = Utf8(text);
    XMLNode* first = element->FirstChild();
    if (first && first->ToText()) {
        first->SetValue(bytes.constData());
        return;
    }
    element->InsertFirstChild(element->GetDocument()->NewText(bytes.constData()));
}

XMLElement* FindChildElementByAttribute(XMLElement* parent, const QString& childName,
                                        const QString& attributeName, const QString& value, bool create) {
    if (!parent)
        return nullptr;
    const QByteArray child = Utf8(childName);
    const QByteArray attribute = Utf8(attributeName);
    const QByteArray wanted = Utf8(value);
    for (XMLElement* element = parent->FirstChildElement(child.constData()); element;
         element = element->NextSiblingElement(child.constData())) {
        const char* found = element->Attribute(attribute.constData());
        if (std::strcmp(found ? found : "", wanted.constData()) == 0)
            return element;
    }
    if (!create)
        return nullptr;
    XMLElement* element = NewChildElement(parent->GetDocument(), childName, parent, false);
    SetAttributeString(element, attributeName, value);
    return element;
}

void DeleteElement(XMLElement* element) {
    if (!element)
        return;
    // The document frees a node whether it is linked under an element, under the document, or nowhere.
    element->GetDocument()->DeleteNode(element);
}

QString GetAttributeString(XMLElement* element, const QString& name, const QString& defaultValue) {
    if (!element || name.isEmpty())
        return defaultValue;
    const QString text = FromUtf8(element->Attribute(Utf8(name).constData()));
    if (!text.isEmpty())
        return text;
    SetAttributeString(element, name, defaultValue);
    return defaultValue;
}

void SetAttributeString(XMLElement* element, const QString& name, const QString& value) {
    if (!element || name.isEmpty())
        return;
    element->SetAttribute(Utf8(name).constData(), Utf8(value).constData());
}

bool GetAttributeBool(XMLElement* element, const QString& name, bool defaultValue) {
    if (!element)
        return defaultValue;
    return GetAttributeString(element, name,
                              defaultValue ? QStringLiteral("true") : QStringLiteral("false")) ==
           QLatin1String("true");
}

void SetAttributeBool(XMLElement* element, const QString& name, bool value) {
    SetAttributeString(element, name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

int GetAttributeInt(XMLElement* element, const QString& name, int defaultValue) {
    if (!element)
        return defaultValue;
    int value = 0;
    if (!ParseIntegerText(GetAttributeString(element, name, QString::number(defaultValue)), value))
        return 0;
    return value;
}

void SetAttributeInt(XMLElement* element, const QString& name, int value) {
    SetAttributeString(element, name, QString::number(value));
}

double GetAttributeDouble(XMLElement* element, const QString& name, double defaultValue) {
    if (!element)
        return defaultValue;
    return TextToDouble(GetAttributeString(element, name, RealToText(defaultValue)));
}

void SetAttributeDouble(XMLElement* element, const QString& name, double value) {
    SetAttributeString(element, name, RealToText(value));
}

bool ParseIntegerText(const QString& text, int& value) {
    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() == u' ')
        rest = rest.mid(1);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    if (rest.startsWith(u"0x", Qt::CaseInsensitive))
        return ParseHexDigits(rest.mid(2), negative, value);
    if (!rest.isEmpty() && (rest.front() == u'$' || rest.front() == u'x' || rest.front() == u'X'))
        return ParseHexDigits(rest.mid(1), negative, value);
    return ParseWholeNumber(text, value);
}
