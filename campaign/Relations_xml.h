#pragma once
// The relation levels of relations.xml, which need neither an element nor the store.
// TCampaignTx derives from TRelationsXml, so every one of them is also reached through the store, as
// TCampaignTx::...; the look-ups that walk the document from its root stay with the store (Campaign_tx.h).

#include "Element_xml.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TRelationsXml : TElementXml {
    // Relation levels: 0 "Very Bad", 1 "Bad", 2 "Normal", 3 "Good", 4 "Very Good", 5 "None". A leaders'
    // pair at 5 has no level of its own and takes its parties' relation.
    // One "relation" element (from, to, level as its text) serves a pair in both orders; the first in the
    // file wins. A pair of equal ids is always "Normal" and never stored.
    // Any text but the six exact words reads as 2; a level outside 0..5 has the empty word.
    static int ParseRelationLevel(const QString& word);
    static QString GetRelationLevelText(int level);
};
