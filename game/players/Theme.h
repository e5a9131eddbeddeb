#pragma once
// A player's campaign theme: three slots, each an issue aimed at a player (the theme's own player to promote
// the issue, another to attack that player on it), and for every issue of the game the theme progress it
// has built up, with the bonus and level that follow from it. Progress belongs to the issue, not the slot:
// an issue that leaves the theme keeps it and goes on from there when it comes back.

#include "Key_list.h"
#include "Save_lines.h"

#include <QString>
#include <vector>

class TGameEngine;
class TIssue;
class TIssues;
class TPlayer;

class Theme {
public:
    static constexpr int SlotCount = 3;
    // Four progress points make one bonus; progress stops at 8, so bonus and level stay within 0 to 2.
    static constexpr int PointsPerBonus = 4;
    static constexpr int TopBonus = 2;

    // Empty lists and no slots: for a saved game to fill.
    Theme() = default;
    // Three empty, unaimed slots and one entry at 0 per issue of the list, in its order.
    explicit Theme(const TIssues& issues);

    // Entry b is the level of an issue whose bonus is b: keys only, 0, 1 and 2.
    TIntKeyList LevelTable;
    // One issue and one target player per slot; null for an empty slot, or before the slot is aimed.
    std::vector<TIssue*> SlotIssues;
    std::vector<TPlayer*> SlotTargets;
    // One entry per issue (the item, a TIssue), all four lists in the same order: whether the issue is in a
    // slot (1 or 0), its level, its progress points (0 to 8) and its bonus.
    TIntKeyList InThemeFlags;
    TIntKeyList IssueLevels;
    TIntKeyList BonusProgress;
    TIntKeyList ThemeBonuses;

    // ---- slots (0 to 2) ----
    bool IsSlotFilled(int slot) const { return GetSlotIssue(slot) != nullptr; }
    TIssue* GetSlotIssue(int slot) const;
    // Marks the old issue out of the theme and the new one in; the target stays. Null empties the slot.
    // Always true.
    bool SetSlotIssue(TIssue* issue, int slot);
    TPlayer* GetSlotWho(int slot) const;
    void SetSlotWho(TPlayer* player, int slot);

    // ---- per issue ----
    // By id, the first entry with the id: false and 0 for an id the theme does not list.
    bool IsIssueInTheme(const QString& issueId) const;
    int GetIssueLevel(const QString& issueId) const;
    // -1 for an empty slot.
    int GetSlotIssueLevel(int slot) const;
    // The stored bonus; -1 for an issue not listed.
    int GetThemeBonus(const TIssue* issue) const;
    // -1 for an empty slot.
    int GetSlotThemeBonus(int slot) const;
    // The slot issue's progress beyond its stored bonus.
    int GetSlotBonusProgress(int slot) const;
    // The issue's progress in whole bonuses, never above the top bonus: a higher progress (which only a
    // damaged or edited save can hold) is clamped and logged once.
    int CalcThemeBonus(const TIssue* issue) const;
    // One progress point for the slot's issue while it is in the theme and below the cap. The bonus follows
    // at the next update.
    void AddSlotBonusProgress(int slot);
    // Every issue's bonus from its progress and its level from the level table.
    void UpdateThemeBonuses();

    // ---- choices and targets ----
    // A slot drawn at random (one draw).
    TIssue* GetRandomSlotIssue() const;
    // Appends, in slot order, the issue of every slot not aimed at the player (an empty slot's null too).
    void ListIssuesNotTargeting(std::vector<TIssue*>& list, const TPlayer* player) const;
    // One of those issues, all equally likely (one draw); null, without a draw, when every slot is aimed at
    // the player.
    TIssue* GetRandomIssueNotTargeting(const TPlayer* player) const;
    // The target of the first slot holding this very issue. An issue no slot holds is a caller's fault: it
    // is reported and gives null.
    TPlayer* GetWhoForIssue(const TIssue* issue) const;
    bool TargetsPlayer(const TPlayer* player) const;

    // Seven groups, each a count and its entries: the level table, the slot issues by id, the slot targets
    // by their leader's id (an empty slot or target as the absent-object line), then the four per-issue
    // lists, a key and an issue id per entry.
    void Save(TSaveWriter& writer) const;
    // Replaces every list with the block's; issues are found in the engine's national list and targets in
    // its players.
    void Load(TSaveReader& reader, const TGameEngine& engine);

private:
    int EntryOf(const QString& issueId) const;
};
