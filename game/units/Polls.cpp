#include "Polls.h"

#include "Game_engine.h"
#include "Poll.h"
#include "Save_steps.h"

TPoll* TPolls::GetPoll(int index) const {
    return index >= 0 && index < GetPollCount() ? polls[static_cast<std::size_t>(index)] : nullptr;
}

TPoll* TPolls::Latest() const {
    return polls.empty() ? nullptr : polls.back();
}

TPoll* TPolls::GetFromEnd(int n) const {
    if (n < 0)
        return nullptr;
    const int count = GetPollCount();
    return count >= n + 1 ? GetPoll(count - (n + 1)) : GetPoll(0);
}

int TPolls::Add(TPoll* poll) {
    if (!poll)
        return -1;
    polls.push_back(poll);
    return GetPollCount() - 1;
}

void TPolls::Delete(int index) {
    if (index >= 0 && index < GetPollCount())
        polls.erase(polls.begin() + index);
}

void TPolls::Save(TSaveWriter& writer) const {
    WriteCount(writer, Count());
    for (const TPoll* poll : polls)
        WriteLine(writer, poll->Id);
    for (const QString& id : PendingIds)
        WriteLine(writer, id);
}

void TPolls::Load(TSaveReader& reader) {
    PendingIds.clear();
    loadedLines.clear();
    loadedSource = reader.Source();
    const int count = ReadCount(reader);
    for (int i = 0; i < count; ++i) {
        loadedLines.push_back(reader.LineNumber());
        PendingIds.append(reader.ReadText());
    }
}

void TPolls::ResolveLoaded(const TGameEngine& engine) {
    for (qsizetype i = 0; i < PendingIds.size(); ++i) {
        TPoll* poll = engine.PollStore.FindPoll(PendingIds[i]);
        if (!poll) {
            const std::size_t at = static_cast<std::size_t>(i);
            throw EDamagedSave(loadedSource, at < loadedLines.size() ? loadedLines[at] : 0,
                               QStringLiteral("no poll has the id \"%1\"").arg(PendingIds[i]));
        }
        Add(poll);
    }
    PendingIds.clear();
    loadedLines.clear();
}
