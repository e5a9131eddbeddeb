#pragma once
// Small steps for building the campaign documents with TinyXML-2, and a record of every id the documents
// define and refer to, so the generator can refuse to write a campaign with a dangling reference.

#include <map>
#include <QString>
#include <set>
#include <string>
#include <tinyxml2.h>
#include <vector>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

XMLElement* Root(XMLDocument& document, const char* name);
XMLElement* Add(XMLElement* parent, const char* name);
XMLElement* AddText(XMLElement* parent, const char* name, const QString& text);
XMLElement* AddNumber(XMLElement* parent, const char* name, long long value);
void Set(XMLElement* element, const char* attribute, const QString& value);
void SetNumber(XMLElement* element, const char* attribute, long long value);
// An element with only a "value" attribute (<vice_leaders enabled=.../> style elements use Set instead).
XMLElement* AddValue(XMLElement* parent, const char* name, const QString& value);
XMLElement* AddColour(XMLElement* parent, const char* name, int red, int green, int blue);
// Writes the document with the declaration the campaign files carry.
bool SaveDocument(XMLDocument& document, const QString& path);

// Kinds of ids that the campaign's files share.
enum class TIdKind { Party, Leader, ViceLeader, Unit, Issue, Position, Event, Surrogate, Endorser, Picture };

class TIdLedger {
public:
    void Define(TIdKind kind, const QString& id, const QString& where);
    void Refer(TIdKind kind, const QString& id, const QString& where);
    // Every reference whose id no file defines, and every id defined twice, one line each.
    std::vector<QString> Problems() const;

private:
    std::map<TIdKind, std::map<QString, QString>> defined;
    std::vector<std::pair<TIdKind, std::pair<QString, QString>>> references;
    std::vector<QString> duplicates;
};
