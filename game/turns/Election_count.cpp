// A held primary or caucus counted to whole votes, and the day's winners announced in the news.

#include "Election_days.h"

#include "Convert_error.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Poll.h"

#include <cmath>

namespace {

// To the nearest ten-thousandth, a tie to the even last digit, as the count has always rounded. A count the
// money type cannot hold (only an absurd turnout gives one) is a conversion error, like any number that does
// not fit.
Currency ExactVotes(double votes) {
    const double scaled = std::nearbyint(votes * Currency::Scale);
    if (!(std::fabs(scaled) < 9.0e18))
        throw EConvertError(QStringLiteral("'%1' is not a valid vote count").arg(votes));
    return Currency::FromRaw(static_cast<std::int64_t>(scaled));
}

QString ContestName(const TElection* election) {
    return election && election->Unit ? election->Unit->Description.Name : QString();
}

QString WinnerHeadline(const TLeader& winner) {
    const TContestWins& wins = winner.ContestWins;
    const int count = wins.Count();
    QString headline = winner.Name.LastName + QStringLiteral(" takes ");
    if (count <= 5) {
        for (int k = 1; k <= count; ++k) {
            headline += ContestName(wins.Get(k - 1));
            if (k == count)
                headline += QLatin1Char('!');
            else if (k == count - 1)
                headline += count == 2 ? QStringLiteral(" and ") : QStringLiteral(", and ");
            else
                headline += QStringLiteral(", ");
        }
        return headline;
    }
    const TInt64KeyList largest = wins.GetSortedBySeats();
    const auto nameAt = [&largest](int i) {
        return ContestName(static_cast<const TElection*>(largest.DataAt(i)));
    };
    return headline + QString::number(count) + QStringLiteral(" contests, including ") + nameAt(0) +
           QStringLiteral(", ") + nameAt(1) + QStringLiteral(", ") + QStringLiteral("and ") + nameAt(2) +
           QLatin1Char('!');
}

} // namespace

TCurrencyKeyList CountWholeVotes(const TElection& election) {
    const TParty& party = *election.Party;
    const TPerc& perc = election.Seats.Perc;
    TDoubleKeyList shares;
    for (int c = 0; c < party.GetCandidateCount(); ++c) {
        TLeader* candidate = party.GetCandidate(c);
        shares.Add(perc.GetCandidatePercent(candidate, VoteCategory::Total, -1), candidate);
    }
    const double sum = shares.Sum();
    TDoubleKeyList normalised;
    for (int i = 0; i < shares.Count(); ++i)
        normalised.Add(sum > 0 ? shares.KeyAt(i) * 100 / sum : shares.KeyAt(i), shares.DataAt(i));

    const bool noTurnout = election.Turnout == -1;
    TCurrencyKeyList exact;
    for (int c = 0; c < party.GetCandidateCount(); ++c) {
        TLeader* candidate = party.GetCandidate(c);
        if (!election.Campaigns.IsLeaderOnBallot(candidate))
            continue;
        exact.Add(noTurnout ? perc.GetCandidateVotes(candidate, VoteCategory::Total)
                            : ExactVotes(election.Turnout * normalised.KeyAt(c) / 100),
                  candidate);
    }

    TDoubleKeyList remainders;
    TCurrencyKeyList whole;
    for (int i = 0; i < exact.Count(); ++i) {
        const Currency votes = exact.KeyAt(i);
        const Currency wholeVotes = Currency::FromRaw(votes.Trunc() * Currency::Scale);
        remainders.Add((votes - wholeVotes).ToDouble(), exact.DataAt(i));
        whole.Add(wholeVotes, exact.DataAt(i));
    }
    remainders.Sort(1);

    std::int64_t target = SaturatedInt64(election.Turnout);
    if (target == -1)
        target = exact.Sum().Trunc();
    const std::int64_t shortfall = target - whole.Sum().Trunc();
    // One vote to each of the largest remainders; passes beyond the end of the order have no one to give to.
    for (std::int64_t k = 0; k < shortfall && k < remainders.Count(); ++k) {
        const int index = whole.IndexOfData(remainders.DataAt(static_cast<int>(k)));
        whole.SetKey(index, whole.KeyAt(index) + Currency(1));
    }
    if (shortfall > remainders.Count())
        MessageService().Log(QStringLiteral("Error in TGameEngine::TElections::Do (), remainder > 0"));
    return whole;
}

void TElectionDays::Do(TElection& election) const {
    TParty& party = *election.Party;
    party.Delegates.HeldPrimaries.append(election.Unit->Name);
    election.Decided = false;
    TPerc& perc = election.Seats.Perc;
    perc.ReplaceVotes(CountWholeVotes(election));
    election.Seats.Allocate(true, -1);
    election.Decided = true;

    const TDateValue today = Engine.Calendar.CurrentDate;
    for (int c = 0; c < party.GetCandidateCount(); ++c) {
        TLeader* candidate = party.GetCandidate(c);
        candidate->PrimaryResults.AddResult(
            election.Unit->Name, today, static_cast<double>(election.Seats.GetCandidateSeats(candidate)),
            perc.GetCandidatePercent(candidate, VoteCategory::Total, 1),
            perc.GetCandidateVotes(candidate, VoteCategory::Total).ToDouble());
    }
}

void TElectionDays::AnnounceResults(const TInt64KeyList& winners) const {
    TIssue* leadership = Engine.Issues.FindIssue(QStringLiteral("leadership"));
    for (int i = 0; i < winners.Count(); ++i) {
        TLeader& winner = *static_cast<TLeader*>(winners.DataAt(i));
        const QString headline = WinnerHeadline(winner);
        double power = 0;
        for (int k = 0; k < winner.ContestWins.Count(); ++k)
            power += winner.ContestWins.Get(k)->ProfileBonus;

        // The lock-up is judged on the latest poll of the race being run; a race without a poll, or a poll
        // without records, has no lock-up to see.
        const TPolls& polls = Engine.Elections.GeneralElectionStarted || !winner.Party
                                  ? Engine.PollStore.National
                                  : winner.Party->Polls;
        const TPoll* poll = polls.Latest();
        const TSeats* national =
            poll && poll->GetResultCount() > 0 ? TPoll::ResultForUnit(poll, nullptr) : nullptr;
        TLeader* first = national ? national->PlacedBySeats(1) : nullptr;
        const bool locked =
            national && static_cast<std::int64_t>(poll->SeatsWon(first)) >= national->MajorityThreshold();

        if ((winner.Party && winner.Party->GetCandidateCount() == 1) || locked) {
            power = 1;
        } else if (national) {
            const TLeader* second = national->PlacedBySeats(2);
            if (first == &winner && second) {
                const double lead = national->Perc.GetCandidatePercent(first, VoteCategory::Total, -1) -
                                    national->Perc.GetCandidatePercent(second, VoteCategory::Total, -1);
                power = std::max(1.0, (100 - lead) / 100 * power);
            }
        }
        if (i > 0)
            power -= 2;
        power = std::max(1.0, power);
        Engine.News.AddStory(winner.Player, leadership, SaturatedInt(power), 2, headline, 0);

        if (first && !first->NominationSecured && locked) {
            int lockPower = SaturatedInt(ScaleAttributeToFive(first->SpinStrength));
            if (first->Party && first->Party->GetCandidateCount() == 1)
                lockPower = SaturatedSubtract(lockPower, 2);
            lockPower = std::max(1, lockPower);
            Engine.News.AddStory(first->Player, leadership, lockPower, 2,
                                 first->Name.LastName + QStringLiteral(" Locks Up Nomination!"), 0);
            first->NominationSecured = true;
            if (first->Party)
                first->Party->BeginCampaignMerge(first);
            if (first->Player && first->Player->PlayerType.IsHuman())
                first->NominationNoticePending = true;
        }
        winner.ContestWins.Clear();
    }
}
