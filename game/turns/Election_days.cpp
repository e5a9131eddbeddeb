// Election days: the countdowns to the coming contests, the day's primaries, caucuses and general election
// held and their winners noted, and a party's held contest written into its polls.

#include "Election_days.h"

#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Poll.h"

#include <cmath>

namespace {

// Whole days from the current date to the date; 0 on the day itself.
int DaysAhead(TDateValue date, TDateValue today) {
    return SaturatedInt(date - today);
}

// A party's contest in the unit that is still to be held: the party has no nominee, the election has
// delegates at stake and is neither decided nor a general election.
TElection* OpenPartyElection(const TPU& unit, const TParty& party) {
    if (party.HasNominee())
        return nullptr;
    TElection* election = unit.FindElection(&party);
    if (!election || election->Seats.TotalSeats <= 0 || election->Decided || election->IsGeneral())
        return nullptr;
    return election;
}

QString CountdownText(const TParty& party, const TElection& election, int shown) {
    QString text =
        party.Name + QLatin1Char(' ') + election.Unit->Description.Name + QLatin1Char(' ') +
        (election.Type == ElectionType::Caucus ? QStringLiteral("Caucuses") : QStringLiteral("Primary"));
    if (shown == 0)
        return text + QStringLiteral(" today!");
    return text + QStringLiteral(" in ") + QString::number(shown) + QStringLiteral(" day") +
           (shown == 1 ? QStringLiteral("!") : QStringLiteral("s!"));
}

} // namespace

void TGameEngine::TElections::RunDailyElections() {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    const TDateValue today = Engine->Calendar.CurrentDate;
    const bool lastDay = Engine->Calendar.IsLastDayOfTurn();
    TParties& parties = Engine->Parties;

    if (lastDay) {
        for (int p = 0; p < parties.GetPartyCount(); ++p) {
            const TParty* party = parties.GetParty(p);
            if (party->HasNominee())
                continue;
            TIntKeyList countdown;
            for (int u = 0; u < root->GetFundamentalCount(); ++u) {
                TElection* election = OpenPartyElection(*root->GetFundamental(u), *party);
                const int days = election ? DaysAhead(election->Date, today) : 0;
                if (election && days >= 1 && days <= 11)
                    countdown.Add(days - 1, election);
            }
            countdown.Sort(0);
            for (int i = 0; i < countdown.Count(); ++i) {
                const auto* election = static_cast<const TElection*>(countdown.DataAt(i));
                const QString text = CountdownText(*party, *election, countdown.KeyAt(i));
                for (int c = 0; c < party->GetCandidateCount(); ++c) {
                    TPlayer* player = party->GetCandidate(c)->Player;
                    if (player && !player->Eliminated)
                        Engine->Notes.AddNote(player, text, true, TNotes::Elections);
                }
            }
        }
    }

    std::vector<TElection*> holding;
    for (int p = 0; p < parties.GetPartyCount(); ++p) {
        const TParty* party = parties.GetParty(p);
        for (int u = 0; u < root->GetFundamentalCount(); ++u) {
            TElection* election = OpenPartyElection(*root->GetFundamental(u), *party);
            if (election && DaysAhead(election->Date, today) == 0)
                holding.push_back(election);
        }
        if (!holding.empty()) {
            TElectionDays(*Engine).ElectionDay(holding);
            holding.clear();
        }
    }

    // A universal unit without a general election has nothing to hold or count down.
    TElection* general = root->FindElection(nullptr);
    if (!general)
        return;
    const int days = DaysAhead(general->Date, today);
    if (days == 0) {
        holding.push_back(general);
        TElectionDays(*Engine).ElectionDay(holding);
    } else if (days >= 1 && days <= 15 && lastDay) {
        const int shown = days - 1;
        Engine->Notes.AddNote(nullptr,
                              QStringLiteral("General election is in ") + QString::number(shown) +
                                  (shown == 1 ? QStringLiteral(" day!") : QStringLiteral(" days!")),
                              false, TNotes::Elections);
    }
}

void TElectionDays::ElectionDay(const std::vector<TElection*>& elections) const {
    TInt64KeyList winners;
    for (std::size_t i = 0; i < elections.size(); ++i) {
        TElection& election = *elections[i];
        election.Finish();
        RecordElectionResult(election);
        if (!election.IsGeneral())
            Do(election);
        RecordWinner(election, winners);
    }
    winners.Sort(1);
    AnnounceResults(winners);
}

void TElectionDays::RecordWinner(TElection& election, TInt64KeyList& winners) const {
    TLeader* winner = election.Seats.Perc.Placed(1);
    if (!winner)
        return;
    const std::int64_t seats = election.Seats.GetCandidateSeats(winner);
    Engine.Notes.AddNote(nullptr,
                         winner->Name.LastName + QStringLiteral(" wins in ") +
                             election.Unit->Description.Name + QLatin1Char('!'),
                         false, TNotes::Alerts);
    const int index = winners.IndexOfData(winner);
    if (index < 0)
        winners.Add(seats, winner);
    else
        winners.SetKey(index, winners.KeyAt(index) + seats);
    winner->ContestWins.Add(&election);
}

void TElectionDays::RecordElectionResult(const TElection& election) const {
    TParty* party = election.Party;
    if (!election.Decided || !party)
        return;
    // A party without a poll has none to correct; the day's other steps go on.
    TPoll* poll = party->Polls.Latest();
    if (!poll)
        return;
    if (Engine.Calendar.CurrentDate > poll->Date) {
        TPoll* copy =
            Engine.PollStore.CreatePoll(nullptr, party, false, Engine.Calendar.CurrentDate, QString());
        poll->CopyTo(*copy);
        party->Polls.Delete(party->Polls.GetPollCount() - 1);
        party->Polls.Add(copy);
        poll = copy;
    }
    TSeats* record = TPoll::ResultForUnit(poll, election.Unit);
    if (record) {
        record->ResetAllocation();
        record->Perc.Clear();
        const TPerc& votes = election.Seats.Perc;
        for (int c = 0; c < party->GetCandidateCount(); ++c) {
            TLeader* candidate = party->GetCandidate(c);
            for (const int category :
                 {VoteCategory::Committed, VoteCategory::Leaning, VoteCategory::Undecided})
                record->Perc.AddVotes(votes.GetCandidateVotes(candidate, category), candidate, category, true,
                                      false);
            const std::int64_t seats = election.Seats.GetCandidateSeats(candidate);
            record->SetCandidateSeats(seats, candidate);
            record->RemainingSeats -= seats;
            record->WonSeats += seats;
        }
        record->Perc.Tabulate(record->Perc.CountingMode);
        poll->SumUpResults();
    }
    // Every candidate's player now sees the party's latest poll in place of his own latest one; a candidate
    // without a player, or a player without a primaries poll yet, has no entry to replace.
    TPoll* latest = party->Polls.Latest();
    for (int c = 0; c < party->GetCandidateCount(); ++c) {
        TPlayer* player = party->GetCandidate(c)->Player;
        if (!player || player->PrimaryPolls.GetPollCount() == 0)
            continue;
        player->CurrentPolls.PrimaryPoll = latest;
        player->PrimaryPolls.Delete(player->PrimaryPolls.GetPollCount() - 1);
        player->PrimaryPolls.Add(latest);
    }
}

namespace {

// Every party election of the parties without a nominee (or of the one party given), party by party and
// unit by unit, that the test accepts.
template <typename Take>
void CollectPartyElections(const TGameEngine& engine, std::vector<TElection*>& list, const TParty* only,
                           Take&& take) {
    const TPU* root = engine.RootUnit.get();
    if (!root)
        return;
    for (int p = 0; p < engine.Parties.GetPartyCount(); ++p) {
        const TParty* party = engine.Parties.GetParty(p);
        if (party->HasNominee() || (only && party != only))
            continue;
        for (int u = 0; u < root->GetFundamentalCount(); ++u)
            if (TElection* election = root->GetFundamental(u)->FindElection(party);
                election && take(*election))
                list.push_back(election);
    }
}

} // namespace

void TElectionDays::GetPartyElectionsOn(std::vector<TElection*>& list, TDateValue date,
                                        const TParty* party) const {
    CollectPartyElections(Engine, list, party,
                          [date](const TElection& election) { return election.Date == date; });
}

void TElectionDays::GetRecentPartyElections(std::vector<TElection*>& list, const TParty* party) const {
    CollectPartyElections(Engine, list, party, [this](const TElection& election) {
        return election.Seats.TotalSeats > 0 && IsInLastTurn(election.Date);
    });
}

bool TElectionDays::IsInLastTurn(TDateValue date) const {
    const TGameEngine::TCalendar& calendar = Engine.Calendar;
    return date < calendar.CurrentDate && date >= calendar.CurrentDate - calendar.DaysPerTurn;
}
