// Bringing older campaign files up to the current form, right after a folder is loaded.

#include "Campaign_tx.h"

#include "Message_service.h"

#include <cstring>

using tinyxml2::XMLElement;

namespace {

bool IsEmptyAttribute(const XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return !value || !*value;
}

// One election event. True when some ballot party was marked "true", so the user is told.
bool MoveIncumbentMarkToSeat(XMLElement* event) {
    if (GetElementText(ChildElement(event, "type", false)).toUpper() != QLatin1String("GENERAL"))
        return false;
    int marked = 0;
    QByteArray incumbentId;
    XMLElement* ballot = ChildElement(event, "ballot", false);
    for (XMLElement* party = ballot ? ballot->FirstChildElement("party") : nullptr; party;
         party = party->NextSiblingElement("party")) {
        if (IsEmptyAttribute(party, "incumbent_party"))
            continue;
        if (std::strcmp(party->Attribute("incumbent_party"), "true") == 0) {
            ++marked;
            const char* id = party->Attribute("id");
            incumbentId = id ? id : "";
        }
        party->DeleteAttribute("incumbent_party");
    }
    XMLElement* seat = ChildElement(event, "seat", false);
    if (seat && IsEmptyAttribute(seat, "incumbent") && !incumbentId.isEmpty()) {
        // With two marked parties nobody can tell which one held the seat: it ends with none.
        if (marked > 1)
            seat->DeleteAttribute("incumbent_party");
        else
            seat->SetAttribute("incumbent_party", incumbentId.constData());
    }
    return marked > 0;
}

} // namespace

void TCampaignTx::UpgradePoliticalUnits() {
    tinyxml2::XMLDocument* document = Document(TCampaignFile::PoliticalUnits);
    if (!document)
        return;
    XMLElement* root = document->FirstChildElement("political_units");
    XMLElement* secondaries =
        ChildElement(ChildElement(root, "political_unit", false), "political_units", false);
    bool changed = false;
    // Siblings of any name are visited at the secondary and event levels, as the game's own walks do.
    for (XMLElement* secondary = ChildElement(secondaries, "political_unit", false); secondary;
         secondary = secondary->NextSiblingElement()) {
        XMLElement* fundamentals = ChildElement(secondary, "political_units", false);
        for (XMLElement* unit = ChildElement(fundamentals, "political_unit", false); unit;
             unit = unit->NextSiblingElement("political_unit")) {
            XMLElement* events = ChildElement(unit, "election_events", false);
            for (XMLElement* event = ChildElement(events, "event", false); event;
                 event = event->NextSiblingElement())
                changed = MoveIncumbentMarkToSeat(event) || changed;
        }
    }
    if (changed)
        ShowMessageBox(QStringLiteral("Updated scenario format: politicals_units.xml > political_units > "
                                      "election_events > general > incumbent_party"));
}
