#pragma once
// The issues on which a player may still make a policy speech: one per issue of the game, used up once a
// speech on it is scheduled or made, until something makes it available again.

#include "Key_list.h"
#include "Save_lines.h"

#include <QString>

class TGameEngine;
class TIssues;

class TPolicySpeeches {
public:
    // No entries: for a saved game to fill.
    TPolicySpeeches() = default;
    // One available entry per issue of the list, in its order.
    explicit TPolicySpeeches(const TIssues& issues);

    // Key: 1 available, 0 used (a saved game may hold other values); item: the TIssue.
    TIntKeyList Available;
    // Set only by a saved game; the candidate's next speech then gives up one breakthrough on its issue.
    bool UseBreakthrough = false;

    // An issue is named by its id, matched exactly. Any key but 0 counts as available.
    bool IsAvailable(const QString& issueId) const;
    // Only keys of exactly 1 count.
    bool AnyAvailable() const;
    // The first entry with the id, whatever its key; nothing for an id no entry has.
    void SetAvailable(const QString& issueId, bool available);
    void SetAllAvailable();

    // The count, a key and an issue id per entry, then the flag.
    void Save(TSaveWriter& writer) const;
    // Replaces the entries and the flag with the block's, each issue found in the engine's national list.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};
