#pragma once
// A candidate's or a party's positions on the game's issues, one plank per issue. Planks are found by the
// issue's id, so an issue of any list (the national one, a unit's) finds the same plank. On an attribute
// issue a candidate stands where its own quality puts it and a party at the top of the scale.

#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TIssue;
class TLeader;
class TParty;

class TPlatform {
public:
    struct TPlank {
        // 1..7; the position as last settled is kept apart until the day's plank check settles it.
        int Position = 0;
        int PreviousPosition = 0;
        // An issue of the national list; never null.
        TIssue* Issue = nullptr;
        bool Locked = false;

        void Save(TSaveWriter& writer) const;
        // The issue is named by its id, which must name a national issue of the engine.
        void Load(TSaveReader& reader, const TGameEngine& engine);
    };

    TPlatform() = default;
    TPlatform(const TPlatform&) = delete;
    TPlatform& operator=(const TPlatform&) = delete;

    std::vector<std::unique_ptr<TPlank>> Planks;
    // The identifier in the game's platform list; given at registration when empty.
    QString Id;
    // Once set up, exactly one of the two is set.
    TParty* Party = nullptr;
    TLeader* Leader = nullptr;

    // Appends a plank at that position, settled; neither the position nor an earlier plank of the issue is
    // checked.
    void AddIssue(int position, TIssue* issue, bool locked);
    int GetPlankCount() const { return static_cast<int>(Planks.size()); }
    // Null outside 0..count-1.
    TPlank* GetPlank(int index) const;
    // The first plank whose issue has the same id, or null.
    TPlank* FindPlank(const TIssue* issue) const;
    // The plank's position, 4 without one; on an attribute issue the candidate's quality as a whole level
    // (a fraction reads 5), or 10 for a party.
    int GetPosition(const TIssue* issue) const;
    int GetPreviousPosition(const TIssue* issue) const;
    // Moves the plank's position; does nothing on an attribute issue or an issue without a plank.
    void SetPosition(const TIssue* issue, int position);
    // True on an attribute issue; false without a plank.
    bool IsLocked(const TIssue* issue) const;

    // The owners are not written: the load takes them from its arguments.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader, TLeader* leader, TParty* party, const TGameEngine& engine);
};
