#include "Theme.h"

#include "Game_engine.h"
#include "Issues.h"
#include "Leader.h"
#include "Message_service.h"
#include "Random_helpers.h"
#include "Save_steps.h"

namespace {

TIssue* IssueAt(const TIntKeyList& list, int index) {
    return static_cast<TIssue*>(list.DataAt(index));
}

int KeyOf(const TIntKeyList& list, const TIssue* issue) {
    return list.KeyAt(list.IndexOfData(issue));
}

void WriteIssue(TSaveWriter& writer, const TIssue* issue) {
    if (issue)
        WriteLine(writer, issue->Id);
    else
        WriteLine(writer, nullptr);
}

void WritePerIssue(TSaveWriter& writer, const TIntKeyList& list) {
    WriteCount(writer, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        WriteLine(writer, list.KeyAt(i));
        WriteIssue(writer, IssueAt(list, i));
    }
}

TIssue* ReadIssue(TSaveReader& reader, const TIssues& issues) {
    return ReadReference(reader, QStringLiteral("issue"),
                         [&](const QString& id) { return issues.FindIssue(id); });
}

void ReadPerIssue(TSaveReader& reader, const TIssues& issues, TIntKeyList& list) {
    const int count = ReadCount(reader, 2);
    list.Clear();
    for (int i = 0; i < count; ++i) {
        const int key = reader.ReadInt();
        list.Add(key, ReadIssue(reader, issues));
    }
}

} // namespace

Theme::Theme(const TIssues& issues) : SlotIssues(SlotCount, nullptr), SlotTargets(SlotCount, nullptr) {
    for (int level = 0; level <= TopBonus; ++level)
        LevelTable.AddKey(level);
    for (const auto& issue : issues.Items) {
        InThemeFlags.Add(0, issue.get());
        IssueLevels.Add(LevelTable.KeyAt(0), issue.get());
        BonusProgress.Add(0, issue.get());
        ThemeBonuses.Add(CalcThemeBonus(issue.get()), issue.get());
    }
}

int Theme::EntryOf(const QString& issueId) const {
    for (int i = 0; i < InThemeFlags.Count(); ++i) {
        const TIssue* issue = IssueAt(InThemeFlags, i);
        if (issue && issue->Id == issueId)
            return i;
    }
    return -1;
}

TIssue* Theme::GetSlotIssue(int slot) const {
    return SlotIssues.at(static_cast<std::size_t>(slot));
}

bool Theme::SetSlotIssue(TIssue* issue, int slot) {
    TIssue*& held = SlotIssues.at(static_cast<std::size_t>(slot));
    if (held)
        InThemeFlags.SetKey(InThemeFlags.IndexOfData(held), 0);
    held = issue;
    if (issue)
        InThemeFlags.SetKey(InThemeFlags.IndexOfData(issue), 1);
    return true;
}

TPlayer* Theme::GetSlotWho(int slot) const {
    return SlotTargets.at(static_cast<std::size_t>(slot));
}

void Theme::SetSlotWho(TPlayer* player, int slot) {
    SlotTargets.at(static_cast<std::size_t>(slot)) = player;
}

bool Theme::IsIssueInTheme(const QString& issueId) const {
    const int entry = EntryOf(issueId);
    return entry >= 0 && InThemeFlags.KeyAt(entry) != 0;
}

int Theme::GetIssueLevel(const QString& issueId) const {
    for (int i = 0; i < IssueLevels.Count(); ++i) {
        const TIssue* issue = IssueAt(IssueLevels, i);
        if (issue && issue->Id == issueId)
            return IssueLevels.KeyAt(i);
    }
    return 0;
}

int Theme::GetSlotIssueLevel(int slot) const {
    const TIssue* issue = GetSlotIssue(slot);
    return issue ? KeyOf(IssueLevels, issue) : -1;
}

int Theme::GetThemeBonus(const TIssue* issue) const {
    return KeyOf(ThemeBonuses, issue);
}

int Theme::GetSlotThemeBonus(int slot) const {
    const TIssue* issue = GetSlotIssue(slot);
    return issue ? GetThemeBonus(issue) : -1;
}

int Theme::GetSlotBonusProgress(int slot) const {
    const TIssue* issue = GetSlotIssue(slot);
    if (!issue)
        return -1;
    return KeyOf(BonusProgress, issue) - PointsPerBonus * GetThemeBonus(issue);
}

int Theme::CalcThemeBonus(const TIssue* issue) const {
    const int progress = KeyOf(BonusProgress, issue);
    const int bonus = progress / PointsPerBonus;
    if (bonus <= TopBonus)
        return bonus;
    MessageService().LogOnce(
        QStringLiteral("Issue level too high: theme progress %1 on issue \"%2\" counts as "
                       "the top level.")
            .arg(progress)
            .arg(issue ? issue->Id : QString()));
    return TopBonus;
}

void Theme::AddSlotBonusProgress(int slot) {
    const TIssue* issue = GetSlotIssue(slot);
    if (!issue || !IsIssueInTheme(issue->Id))
        return;
    const int index = BonusProgress.IndexOfData(issue);
    const int progress = BonusProgress.KeyAt(index);
    if (progress < PointsPerBonus * TopBonus)
        BonusProgress.SetKey(index, progress + 1);
}

void Theme::UpdateThemeBonuses() {
    for (int i = 0; i < ThemeBonuses.Count(); ++i) {
        const int bonus = CalcThemeBonus(IssueAt(ThemeBonuses, i));
        ThemeBonuses.SetKey(i, bonus);
        IssueLevels.SetKey(i, LevelTable.KeyAt(bonus));
    }
}

TIssue* Theme::GetRandomSlotIssue() const {
    return GetSlotIssue(RandomBelow(SlotCount));
}

void Theme::ListIssuesNotTargeting(std::vector<TIssue*>& list, const TPlayer* player) const {
    for (int slot = 0; slot < SlotCount; ++slot)
        if (GetSlotWho(slot) != player)
            list.push_back(GetSlotIssue(slot));
}

TIssue* Theme::GetRandomIssueNotTargeting(const TPlayer* player) const {
    std::vector<TIssue*> issues;
    ListIssuesNotTargeting(issues, player);
    if (issues.empty())
        return nullptr;
    return issues[static_cast<std::size_t>(RandomBelow(static_cast<int>(issues.size())))];
}

TPlayer* Theme::GetWhoForIssue(const TIssue* issue) const {
    for (int slot = 0; slot < SlotCount; ++slot)
        if (GetSlotIssue(slot) == issue)
            return GetSlotWho(slot);
    ShowMessageBox(QStringLiteral("Error in Theme::GetWhoForIssue"));
    return nullptr;
}

bool Theme::TargetsPlayer(const TPlayer* player) const {
    for (std::size_t slot = 0; slot < SlotIssues.size() && slot < SlotTargets.size(); ++slot)
        if (SlotTargets[slot] == player)
            return true;
    return false;
}

void Theme::Save(TSaveWriter& writer) const {
    WriteCount(writer, LevelTable.Count());
    for (int i = 0; i < LevelTable.Count(); ++i)
        WriteLine(writer, LevelTable.KeyAt(i));
    WriteCount(writer, static_cast<qsizetype>(SlotIssues.size()));
    for (const TIssue* issue : SlotIssues)
        WriteIssue(writer, issue);
    WriteCount(writer, static_cast<qsizetype>(SlotTargets.size()));
    for (const TPlayer* player : SlotTargets)
        if (player && player->Leader)
            WriteLine(writer, player->Leader->Id);
        else
            WriteLine(writer, nullptr);
    for (const TIntKeyList* list : {&InThemeFlags, &IssueLevels, &BonusProgress, &ThemeBonuses})
        WritePerIssue(writer, *list);
}

void Theme::Load(TSaveReader& reader, const TGameEngine& engine) {
    const int levels = ReadCount(reader);
    LevelTable.Clear();
    for (int i = 0; i < levels; ++i)
        LevelTable.AddKey(reader.ReadInt());
    // Every slot query takes three slots for granted.
    ReadIntInRange(reader, SlotCount, SlotCount);
    SlotIssues.assign(SlotCount, nullptr);
    for (TIssue*& issue : SlotIssues)
        issue = ReadOptionalReference(reader, QStringLiteral("issue"),
                                      [&](const QString& id) { return engine.Issues.FindIssue(id); });
    ReadIntInRange(reader, SlotCount, SlotCount);
    SlotTargets.assign(SlotCount, nullptr);
    for (TPlayer*& player : SlotTargets)
        player = ReadOptionalReference(reader, QStringLiteral("player"), [&](const QString& id) {
            return engine.Players.FindPlayerByLeaderId(id);
        });
    for (TIntKeyList* list : {&InThemeFlags, &IssueLevels, &BonusProgress, &ThemeBonuses})
        ReadPerIssue(reader, engine.Issues, *list);
}
