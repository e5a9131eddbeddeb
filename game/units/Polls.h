#pragma once
// An ordered history of polls, oldest first: the nation's, a party's or a player's. The list does not own
// its polls (the engine's poll store does), and one poll may stand in several lists, or twice in one. A list
// read from a save holds its polls' ids until it is linked to the store's polls.

#include "Save_lines.h"

#include <QString>
#include <QStringList>
#include <vector>

class TGameEngine;
class TPoll;

class TPolls {
public:
    TPolls() = default;
    TPolls(const TPolls&) = delete;
    TPolls& operator=(const TPolls&) = delete;

    // The ids read by Load and not linked yet, oldest first; they follow the linked polls.
    QStringList PendingIds;

    int GetPollCount() const { return static_cast<int>(polls.size()); }
    // Null outside 0..count-1.
    TPoll* GetPoll(int index) const;
    // Null for an empty list.
    TPoll* Latest() const;
    // The poll n places before the latest; the oldest when the list is shorter; null for a negative n.
    TPoll* GetFromEnd(int n) const;
    // Returns the new entry's index. A null poll is refused (-1): every entry must be a poll.
    int Add(TPoll* poll);
    // Removes the entry, not the poll; an index outside the list changes nothing.
    void Delete(int index);

    // Entries and pending ids together.
    int Count() const { return GetPollCount() + static_cast<int>(PendingIds.size()); }
    bool IsEmpty() const { return Count() == 0; }

    // The number of entries, then each poll's id, oldest first (the pending ids last).
    void Save(TSaveWriter& writer) const;
    // Replaces the pending ids with the saved ones.
    void Load(TSaveReader& reader);
    // Turns the pending ids into the poll store's polls, in order, and forgets them. An id the store does not
    // hold is a damaged save, reported at the id's line.
    void ResolveLoaded(const TGameEngine& engine);

private:
    std::vector<TPoll*> polls;
    std::vector<int> loadedLines;
    QString loadedSource;
};
