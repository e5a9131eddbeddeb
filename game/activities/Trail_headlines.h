#pragma once
// The campaign-trail headlines a barnstorm or rally can make: the composer collects one family of them and
// draws the story's text from the list.

#include "Product.h"

#include <QString>
#include <QStringList>

class TPlayer;
class TPU;

// The candidate in person promoting his own campaign: five texts naming him and the place, nothing else.
void AddNeutralTrailHeadlines(QStringList& list, const QString& leaderName, const QString& placeName);
// An attack on the target's candidate. The candidate in person (any kind but 1 and 2) gets five texts; a
// running mate (1) or a surrogate (2) gets one, its verb drawn (one draw).
void AddAttackTrailHeadlines(QStringList& list, int kind, const QString& actorName, const QString& targetName,
                             const QString& placeName);
// How the headlines name a player's candidate in the place: his last name, or in the congressional edition
// his candidate label there.
QString TrailHeadlineName(const TPlayer* player, const TPU* place, const TProduct& product = ProductInfo);
