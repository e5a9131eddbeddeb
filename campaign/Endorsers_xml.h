#pragma once
// The accessors of endorsers.xml that work on an element handed in and never touch the store.
// TCampaignTx derives from TEndorsersXml, so every one of them is also reached through the store, as
// TCampaignTx::...; the look-ups that walk the document from its root stay with the store (Campaign_tx.h).

#include "Element_xml.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TEndorsersXml : TElementXml {
    // A backer-reward endorser or surrogate: "kickstarter" exactly "true". Reads only.
    static bool IsBackerReward(const tinyxml2::XMLElement* element);
    // Removes the surrogate only when it is one of that endorser's; a null or foreign surrogate changes
    // nothing.
    static void DeleteEndorserCrusader(tinyxml2::XMLElement* endorser, tinyxml2::XMLElement* crusader);
};
