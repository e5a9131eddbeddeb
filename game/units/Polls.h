#pragma once
// A list of polls (the nation's, a party's or a player's). The polls themselves belong to the engine's poll
// store; until a list is linked to them it holds their ids, in list order, which is also all a saved game
// keeps of it.

#include "Save_lines.h"

#include <QStringList>

class TPolls {
public:
    // The ids of the polls, oldest first.
    QStringList PendingIds;

    int Count() const { return static_cast<int>(PendingIds.size()); }
    bool IsEmpty() const { return PendingIds.isEmpty(); }

    // The count, then one id per line.
    void Save(TSaveWriter& writer) const;
    // Replaces the ids with the saved ones.
    void Load(TSaveReader& reader);
};
