#include "Stock_xml.h"

#include <QFile>

XMLElement* Root(XMLDocument& document, const char* name) {
    document.InsertEndChild(document.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    return static_cast<XMLElement*>(document.InsertEndChild(document.NewElement(name)));
}

XMLElement* Add(XMLElement* parent, const char* name) {
    return parent->InsertNewChildElement(name);
}

XMLElement* AddText(XMLElement* parent, const char* name, const QString& text) {
    XMLElement* element = Add(parent, name);
    element->SetText(text.toUtf8().constData());
    return element;
}

XMLElement* AddNumber(XMLElement* parent, const char* name, long long value) {
    return AddText(parent, name, QString::number(value));
}

void Set(XMLElement* element, const char* attribute, const QString& value) {
    element->SetAttribute(attribute, value.toUtf8().constData());
}

void SetNumber(XMLElement* element, const char* attribute, long long value) {
    Set(element, attribute, QString::number(value));
}

XMLElement* AddValue(XMLElement* parent, const char* name, const QString& value) {
    XMLElement* element = Add(parent, name);
    Set(element, "value", value);
    return element;
}

XMLElement* AddColour(XMLElement* parent, const char* name, int red, int green, int blue) {
    XMLElement* element = Add(parent, name);
    SetNumber(element, "red", red);
    SetNumber(element, "green", green);
    SetNumber(element, "blue", blue);
    return element;
}

bool SaveDocument(XMLDocument& document, const QString& path) {
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(printer.CStr(), printer.CStrSize() - 1) == printer.CStrSize() - 1;
}

namespace {
QString KindName(TIdKind kind) {
    switch (kind) {
    case TIdKind::Party:
        return QStringLiteral("party");
    case TIdKind::Leader:
        return QStringLiteral("leader");
    case TIdKind::ViceLeader:
        return QStringLiteral("vice leader");
    case TIdKind::Unit:
        return QStringLiteral("political unit");
    case TIdKind::Issue:
        return QStringLiteral("issue");
    case TIdKind::Position:
        return QStringLiteral("issue position");
    case TIdKind::Event:
        return QStringLiteral("event");
    case TIdKind::Surrogate:
        return QStringLiteral("surrogate");
    case TIdKind::Endorser:
        return QStringLiteral("endorser");
    case TIdKind::Picture:
        return QStringLiteral("picture");
    }
    return QString();
}
} // namespace

void TIdLedger::Define(TIdKind kind, const QString& id, const QString& where) {
    auto& ids = defined[kind];
    if (ids.count(id))
        duplicates.push_back(KindName(kind) + QStringLiteral(" '") + id +
                             QStringLiteral("' defined twice: ") + ids[id] + QStringLiteral(" and ") + where);
    else
        ids[id] = where;
}

void TIdLedger::Refer(TIdKind kind, const QString& id, const QString& where) {
    references.push_back({kind, {id, where}});
}

std::vector<QString> TIdLedger::Problems() const {
    std::vector<QString> problems = duplicates;
    for (const auto& [kind, reference] : references) {
        const auto ids = defined.find(kind);
        if (ids == defined.end() || !ids->second.count(reference.first))
            problems.push_back(reference.second + QStringLiteral(" names ") + KindName(kind) +
                               QStringLiteral(" '") + reference.first +
                               QStringLiteral("', which is not defined"));
    }
    return problems;
}
