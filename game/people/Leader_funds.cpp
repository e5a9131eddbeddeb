#include "Leader.h"

#include "Convert_error.h"
#include "Game_engine.h"
#include "Issue.h"
#include "Number_text.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <algorithm>

namespace {

constexpr int BonusLines = 2;

} // namespace

void TLeader::TFunds::AddAmount(double amount, const QString& category) {
    Funds += amount;
    TurnChange += amount;
    if (amount < 0)
        BookExpense(RealToText(amount), category);
}

void TLeader::TFunds::BookExpense(const QString& amountText, const QString& category) {
    for (QString& line : Expenses) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        const QString name = separator < 0 ? line : line.left(separator);
        if (name.compare(category, Qt::CaseInsensitive) != 0)
            continue;
        // A total no number can be read from (a hand-edited save) starts again from this amount.
        double total = 0;
        try {
            total = TextToDouble(separator < 0 ? QString() : line.mid(separator + 1));
        } catch (const EConvertError&) {
        }
        line = category + QLatin1Char('=') + RealToText(total + TextToDouble(amountText));
        return;
    }
    Expenses.append(category + QLatin1Char('=') + amountText);
}

void TLeader::TFunds::AddRaised(double amount) {
    TotalRaised += amount;
    RaisedThisTurn += amount;
}

void TLeader::TIssueBonuses::AddBonus(const QString& issueId, int amount) {
    for (TEntry& entry : Items)
        if (entry.IssueId == issueId)
            entry.Value += amount;
}

void TLeader::TIssueBonuses::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(Items.size()));
    for (const TEntry& entry : Items) {
        WriteLine(writer, entry.Value);
        WriteLine(writer, entry.IssueId);
    }
}

void TLeader::TIssueBonuses::Load(TSaveReader& reader, const TGameEngine& engine) {
    Items.clear();
    const int count = ReadCount(reader, BonusLines);
    for (int i = 0; i < count; ++i) {
        const int bonus = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
        const TIssue* issue = ReadReference(reader, QStringLiteral("issue"),
                                            [&](const QString& id) { return engine.Issues.FindIssue(id); });
        Items.push_back({issue->Id, bonus});
    }
}

int TLeader::TBarnstormCounts::GetCount(const TPU* unit) const {
    const int index = Counts.IndexOfData(unit);
    return index < 0 ? -1 : Counts.KeyAt(index);
}

void TLeader::TBarnstormCounts::AddCount(const TPU* unit, int amount) {
    const int index = Counts.IndexOfData(unit);
    if (index >= 0)
        Counts.SetKey(index, Counts.KeyAt(index) + amount);
}

void TLeader::TBarnstormCounts::AddToAll(int amount) {
    for (int i = 0; i < Counts.Count(); ++i)
        Counts.SetKey(i, std::max(0, Counts.KeyAt(i) + amount));
}
