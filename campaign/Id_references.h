#pragma once
// Every place where one campaign file names the id of something another file (or another part of the same
// file) defines. The integrity check walks these places to find references that lead nowhere; the edits
// that rename or remove a leader or vice leader walk the same places, so what the one changes the other sees.

#include "Campaign_tx.h"

#include <string>
#include <vector>

namespace IdReferences {

// What a reference must name. A running mate is a leader or vice leader of the party holding the entry.
enum class TTarget { Party, Leader, ViceLeader, RunningMate, Issue, Unit, Event };

struct TReference {
    TCampaignFile file;
    // Element names from the document's root, joined by ">".
    std::string path;
    const char* attribute;
    TTarget target;
    // An optional reference may be left empty, or "-1" where the files use that for "none"; an edit clears
    // it rather than deleting the element that holds it.
    bool optional = false;
};

// Every place, in file order; the places every political unit may hold come once per level of the tree.
const std::vector<TReference>& All();

// The elements the path reaches under the root, following every child of each name, in document order.
std::vector<tinyxml2::XMLElement*> ElementsAt(tinyxml2::XMLElement* root, const std::string& path);

// The party of parties.xml that holds the element; null for any other element.
const tinyxml2::XMLElement* HoldingParty(const tinyxml2::XMLElement* element);

// The id of the event that holds the element (a condition or an effect of events.xml); empty for none.
QString HoldingEventId(const tinyxml2::XMLElement* element);

// From the root, parent first: "events > scripted_events > event[id=TAX_LEAK] > conditions > condition[1] >
// leader". An element with an id shows it; one of several siblings of its name shows its place among them,
// counted from 1.
QString ElementPath(const tinyxml2::XMLElement* element);

// Whether an optional reference's value means none.
bool IsNone(const QString& id);

} // namespace IdReferences
