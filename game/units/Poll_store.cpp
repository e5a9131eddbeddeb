#include "Date_value.h"
#include "Game_engine.h"
#include "Save_steps.h"

#include <QDate>

namespace {

// The least a saved poll takes: its id, its records line, the taken flag and the day.
constexpr int LeastPollLines = 4;

} // namespace

TPoll* TGameEngine::TPollStore::CreatePoll(TPlayer* owner, const TParty* party, bool general, TDateValue date,
                                           const QString& id) {
    auto poll = std::make_unique<TPoll>(owner, Engine, date);
    poll->Id = id;
    if (id.isEmpty()) {
        QString built =
            QStringLiteral("poll") + (general ? QStringLiteral("_general") : QStringLiteral("_primaries"));
        if (owner && owner->Leader)
            built += QLatin1Char('_') + owner->Leader->Id;
        if (party)
            built += QLatin1Char('_') + party->Id;
        built += QStringLiteral("_date_") + DateValueToQDate(date).toString(QStringLiteral("M/d/yyyy"));
        poll->Id = built;
        for (int n = 2; FindPoll(poll->Id); ++n)
            poll->Id = built + QLatin1Char('_') + QString::number(n);
    }
    Polls.push_back(std::move(poll));
    return Polls.back().get();
}

TPoll* TGameEngine::TPollStore::FindPoll(const QString& id) const {
    for (const auto& poll : Polls)
        if (poll->Id == id)
            return poll.get();
    return nullptr;
}

void TGameEngine::TPollStore::TakeElectionResults(const TParty* party, TPoll& poll) const {
    poll.Taken = 1;
    std::vector<TSeats*> sources;
    const TPU* universal = Engine->RootUnit.get();
    if (universal) {
        const auto take = [&](const TPU* unit) {
            if (TSeats* seats = unit->SeatsP.FindSeats(party))
                sources.push_back(seats);
        };
        for (int i = 0; i < universal->GetFundamentalCount(); ++i)
            take(universal->GetFundamental(i));
        for (int i = 0; i < universal->GetChildCount(); ++i)
            take(universal->GetChild(i));
        take(universal);
    }
    poll.SetResults(sources);
}

void TGameEngine::TPollStore::SavePolls(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(Polls.size()));
    for (const auto& poll : Polls) {
        WriteLine(writer, poll->Id);
        poll->Save(writer);
    }
    National.Save(writer);
}

void TGameEngine::TPollStore::LoadPolls(TSaveReader& reader) {
    const int count = ReadCount(reader, LeastPollLines);
    for (int i = 0; i < count; ++i) {
        const QString id = reader.ReadText();
        if (id.isEmpty() || FindPoll(id))
            reader.Fail(QStringLiteral("the poll id \"%1\" is empty or taken").arg(id));
        CreatePoll(nullptr, nullptr, true, 0, id)->Load(reader, Engine->Parties);
    }
    National.Load(reader);
}

void TGameEngine::TPollStore::ResolveLoaded() {
    for (const auto& poll : Polls)
        poll->ResolveLoaded(Engine->RootUnit.get(), Engine->Parties);
    National.ResolveLoaded(*Engine);
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i)
        Engine->Parties.GetParty(i)->Polls.ResolveLoaded(*Engine);
    for (const auto& player : Engine->Players.List)
        player->LinkPollsAfterLoad(*Engine);
}
