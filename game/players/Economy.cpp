#include "Economy.h"

#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Perc.h"
#include "Poll.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cstdint>
#include <limits>

int TEconomy::ParseSpeed(const QString& text) {
    const QString word = text.toLower();
    if (word == QLatin1String("slow"))
        return 1;
    if (word == QLatin1String("normal"))
        return 2;
    if (word == QLatin1String("fast"))
        return 3;
    return 0;
}

void TEconomy::AddTarget(std::unique_ptr<TEconomyTarget> entry) {
    if (!entry)
        return;
    chance_total = SaturatedAdd(chance_total, entry->chance);
    targets.push_back(std::move(entry));
}

TEconomyTarget* TEconomy::GetTarget(int index) const {
    if (index < 0 || index >= GetTargetCount())
        return nullptr;
    return targets[static_cast<std::size_t>(index)].get();
}

void TEconomy::PickTarget() {
    const int draw = RandomBelow(chance_total);
    // The running sum is kept wide: a campaign's weights must not overflow it.
    std::int64_t sum = 0;
    for (const auto& entry : targets) {
        sum += entry->chance;
        if (sum >= draw) {
            target = entry.get();
            return;
        }
    }
}

void TEconomy::RemoveReachedTarget() {
    if (!target || level != target->economy_target)
        return;
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        if (it->get() != target)
            continue;
        chance_total = SaturatedSubtract(chance_total, target->chance);
        targets.erase(it);
        break;
    }
    target = nullptr;
}

void TEconomy::Step() {
    if (!target)
        PickTarget();
    if (!target)
        return;
    if (level != target->economy_target)
        step = Chance(0.01) ? 1 : 0;
    if (level < target->economy_target)
        level += step;
    else
        level -= step;
    if (step > 0) {
        RemoveReachedTarget();
        step = 0;
    }
}

TLeader* TEconomy::NewsCandidate(const TParty& party) const {
    TLeader* candidate = party.GetFirstActiveCandidate();
    if (engine->Elections.GeneralElectionStarted)
        return candidate;
    const TPerc* national = TPoll::PercForUnit(party.Polls.Latest(), engine->RootUnit.get());
    if (!national)
        return candidate;
    std::vector<TLeader*> close;
    if (national->GetTiedLeaders(close, false, -1))
        return close[static_cast<std::size_t>(RandomBelow(static_cast<int>(close.size())))];
    // A result nobody is placed in says nothing of who leads.
    TLeader* first = national->Placed(1);
    return first ? first : candidate;
}

void TEconomy::DailyEffects() {
    const int before = level;
    Step();
    if (level == before)
        return;
    const bool fell = level < before;
    TParty* incumbent = nullptr;
    for (int i = 0; i < engine->Parties.GetPartyCount(); ++i)
        if (TParty* party = engine->Parties.GetParty(i); party->Incumbent)
            incumbent = party;
    if (incumbent) {
        const TLeader* candidate = NewsCandidate(*incumbent);
        TIssue* experience = engine->Issues.FindIssue(QStringLiteral("experience"));
        TPlayer* player = candidate ? candidate->Player : nullptr;
        QString headline = incumbent->Name;
        if (fell)
            headline += level <= 1 ? QStringLiteral(" Bad For Economy! Economy Looks Gloomy")
                                   : QStringLiteral(" Bad For Economy!");
        else
            headline += level >= 4 ? QStringLiteral(" Good For Economy! Economy Booming!")
                                   : QStringLiteral(" Good For Economy!");
        constexpr int OneDayStory = 3;
        if (player && !player->Eliminated) {
            engine->News.AddStory(player, experience, 3, 1, headline, OneDayStory);
            engine->ShiftIssueStanding(player, experience, fell ? -1.0 : 1.0, 100);
        } else {
            engine->News.AddStory(nullptr, experience, 3, -1, headline, OneDayStory);
        }
    }
    engine->Notes.AddNote(nullptr, QStringLiteral("Economic indicators change!"), false, TNotes::Alerts);
}

void TEconomy::Save(TSaveWriter& writer) const {
    WriteLine(writer, step);
    WriteLine(writer, chance_total);
    WriteCount(writer, targets.size());
    int position = -1;
    for (int i = 0; i < GetTargetCount(); ++i) {
        const TEconomyTarget& entry = *targets[static_cast<std::size_t>(i)];
        WriteLine(writer, entry.economy_target);
        WriteLine(writer, entry.chance);
        WriteLine(writer, entry.speed);
        if (&entry == target)
            position = i;
    }
    WriteLine(writer, position);
    WriteLine(writer, level);
}

void TEconomy::Load(TSaveReader& reader) {
    const int savedStep = ReadIntInRange(reader, 0, 1);
    // The total is kept as saved; the draws take a number below it.
    const int savedTotal = ReadIntInRange(reader, 0, std::numeric_limits<int>::max());
    const int count = ReadCount(reader, 3);
    std::vector<std::unique_ptr<TEconomyTarget>> read;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<TEconomyTarget>();
        entry->economy_target = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        entry->chance = ReadIntInRange(reader, 0, ValueRanges::Rule.WholeHi());
        entry->speed = reader.ReadInt();
        read.push_back(std::move(entry));
    }
    const int position = ReadIntInRange(reader, -1, count - 1);
    level = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    step = savedStep;
    chance_total = savedTotal;
    targets = std::move(read);
    target = position < 0 ? nullptr : targets[static_cast<std::size_t>(position)].get();
}
