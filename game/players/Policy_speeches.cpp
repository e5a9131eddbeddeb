#include "Policy_speeches.h"

#include "Game_engine.h"
#include "Issues.h"
#include "Save_steps.h"

namespace {

const TIssue* IssueAt(const TIntKeyList& list, int index) {
    return static_cast<const TIssue*>(list.DataAt(index));
}

constexpr int LinesPerEntry = 2;

} // namespace

TPolicySpeeches::TPolicySpeeches(const TIssues& issues) {
    for (const auto& issue : issues.Items)
        Available.Add(1, issue.get());
}

bool TPolicySpeeches::IsAvailable(const QString& issueId) const {
    for (int i = 0; i < Available.Count(); ++i)
        if (Available.KeyAt(i) != 0 && IssueAt(Available, i)->Id == issueId)
            return true;
    return false;
}

bool TPolicySpeeches::AnyAvailable() const {
    for (int i = 0; i < Available.Count(); ++i)
        if (Available.KeyAt(i) == 1)
            return true;
    return false;
}

void TPolicySpeeches::SetAvailable(const QString& issueId, bool available) {
    for (int i = 0; i < Available.Count(); ++i)
        if (IssueAt(Available, i)->Id == issueId) {
            Available.SetKey(i, available ? 1 : 0);
            return;
        }
}

void TPolicySpeeches::SetAllAvailable() {
    for (int i = 0; i < Available.Count(); ++i)
        Available.SetKey(i, 1);
}

void TPolicySpeeches::Save(TSaveWriter& writer) const {
    WriteCount(writer, Available.Count());
    for (int i = 0; i < Available.Count(); ++i) {
        WriteLine(writer, Available.KeyAt(i));
        WriteLine(writer, IssueAt(Available, i)->Id);
    }
    WriteLine(writer, UseBreakthrough);
}

void TPolicySpeeches::Load(TSaveReader& reader, const TGameEngine& engine) {
    const int count = ReadCount(reader, LinesPerEntry);
    Available.Clear();
    for (int i = 0; i < count; ++i) {
        const int key = reader.ReadInt();
        // Every query reads the entry's issue, so an entry without one is a damaged save.
        TIssue* issue = ReadReference(reader, QStringLiteral("issue"),
                                      [&](const QString& id) { return engine.Issues.FindIssue(id); });
        Available.Add(key, issue);
    }
    UseBreakthrough = reader.ReadInt() != 0;
}
