#include "Strategy.h"

#include "Number_limits.h"
#include "Number_text.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Save_steps.h"

#include <algorithm>
#include <limits>
#include <QString>

TStrategy::TUnitEntry* TStrategy::Add(TPU* unit, int score, bool in) {
    entries.push_back(std::make_unique<TUnitEntry>(TUnitEntry{unit, in}));
    units.Add(score, entries.back().get());
    return entries.back().get();
}

void TStrategy::Init(const TPU& unit, bool isPrimaries) {
    for (int i = 0; i < unit.GetFundamentalCount(); ++i)
        Add(unit.GetFundamental(i), 0, false);
    primaries = isPrimaries;
}

int TStrategy::IndexOfUnit(const TPU* unit) const {
    for (int i = 0; i < units.Count(); ++i)
        if (GetEntryAt(i)->unit == unit)
            return i;
    return -1;
}

bool TStrategy::IsUnitIn(const TPU* unit) const {
    const TUnitEntry* entry = GetEntryAt(IndexOfUnit(unit));
    return entry && entry->in;
}

void TStrategy::SetUnitIn(const TPU* unit, bool in) {
    if (TUnitEntry* entry = GetEntryAt(IndexOfUnit(unit)))
        entry->in = in;
}

void TStrategy::ClearAllIn() {
    for (const auto& entry : entries)
        entry->in = false;
}

TPU* TStrategy::GetUnit(int index) const {
    return GetEntryAt(index)->unit;
}

TStrategy::TUnitEntry* TStrategy::GetEntryAt(int index) const {
    return static_cast<TUnitEntry*>(units.DataAt(index));
}

int TStrategy::GetScoreAt(int index) const {
    if (index < 0 || index >= units.Count())
        return -1;
    return units.KeyAt(index);
}

int TStrategy::GetUnitScore(const TPU* unit) const {
    return GetScoreAt(IndexOfUnit(unit));
}

void TStrategy::SetUnitScore(const TPU* unit, int score) {
    const int index = IndexOfUnit(unit);
    if (index >= 0)
        units.SetKey(index, score);
}

double TStrategy::GetUnitScoreShare(const TPU* unit) const {
    const auto total = units.Sum();
    if (total == 0)
        return 0.0;
    return static_cast<double>(GetUnitScore(unit)) / static_cast<double>(total);
}

TPU* TStrategy::PickRandomUnit() const {
    if (units.Count() == 0)
        return nullptr;
    const auto total = units.Sum();
    const int r =
        RandomBelow(static_cast<int>(std::min<decltype(total)>(total, std::numeric_limits<int>::max())));
    if (total <= 0)
        return nullptr;
    long long running = 0;
    for (int i = 0; i < units.Count(); ++i) {
        running += units.KeyAt(i);
        if (running > r)
            return GetUnit(i);
    }
    // Nothing weighs: no unit is worth a visit, and the caller keeps its own choice.
    return nullptr;
}

TPU* TStrategy::ChooseChildUnit(const TPU& unit) const {
    std::vector<long long> totals(static_cast<std::size_t>(unit.GetChildCount()), 0);
    long long total = 0;
    for (int i = 0; i < units.Count(); ++i) {
        const TPU* parent = GetUnit(i) ? GetUnit(i)->Parent : nullptr;
        for (int c = 0; c < unit.GetChildCount(); ++c)
            if (unit.GetChild(c) == parent) {
                totals[static_cast<std::size_t>(c)] += units.KeyAt(i);
                total += units.KeyAt(i);
                break;
            }
    }
    const int r = RandomBelow(ClampToInt(total));
    long long running = 0;
    for (int c = 0; c < unit.GetChildCount(); ++c) {
        running += totals[static_cast<std::size_t>(c)];
        if (running > r)
            return unit.GetChild(c);
    }
    return nullptr;
}

void TStrategy::DescribeUnits(QStringList& lines) const {
    for (int i = 0; i < units.Count(); ++i) {
        const TUnitEntry& entry = *GetEntryAt(i);
        QString line = entry.unit->Description.Name + QLatin1Char(':');
        if (entry.in)
            line += QStringLiteral(" In,");
        line += QStringLiteral(" Score: ") + QString::number(GetUnitScore(entry.unit));
        line += QStringLiteral(", Score Perc.: ") +
                RealToDisplayText(RoundToDigits(100.0 * GetUnitScoreShare(entry.unit), 1));
        lines.append(line);
    }
}

void TStrategy::Save(TSaveWriter& writer) const {
    WriteLine(writer, primaries);
    WriteCount(writer, units.Count());
    for (int i = 0; i < units.Count(); ++i) {
        WriteLine(writer, units.KeyAt(i));
        WriteUnitReference(writer, GetUnit(i));
        WriteLine(writer, GetEntryAt(i)->in);
    }
}

void TStrategy::Load(TSaveReader& reader, TPU* root) {
    units.Clear();
    entries.clear();
    primaries = reader.ReadBool();
    const int count = ReadCount(reader, 3);
    for (int i = 0; i < count; ++i) {
        const int score = reader.ReadInt();
        TPU* unit = ReadUnitReference(reader, root);
        Add(unit, score, reader.ReadBool());
    }
}
