// The debates of the day: who qualifies for the leaders', the running mates' and the primaries debates
// dated today, the cancellations, the running mates' results, and the countdown notes of the debates ahead.

#include "Game_engine.h"
#include "Issues.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Party.h"
#include "Perc.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

bool IsToday(const TGameEngine& engine, const TDebate& debate) {
    return std::trunc(debate.Date) == std::trunc(engine.Calendar.CurrentDate);
}

// The latest poll's record of the universal unit; null when there is no poll yet or it has no such record.
const TPerc* NationalResult(const TGameEngine& engine, const TPolls& polls) {
    return TPoll::PercForUnit(polls.Latest(), engine.RootUnit.get());
}

// A share of at least the debate's threshold and, under a place limit, a place the result really ranks
// within the limit.
bool PassesPoll(const TDebate& debate, double share, int place, bool ranked) {
    if (share < debate.PercentToQualify)
        return false;
    if (debate.MaxCandidatesCount == -1)
        return true;
    return ranked && place <= debate.MaxCandidatesCount;
}

bool CandidateQualifies(const TDebate& debate, const TPerc* result, const TLeader* candidate) {
    if (!result)
        return false;
    const int place = result->PlaceOf(candidate);
    return PassesPoll(debate, result->GetCandidatePercent(candidate, VoteCategory::Total, -1), place,
                      result->Placed(place) == candidate);
}

bool PartyQualifies(const TDebate& debate, const TPerc* result, const TParty* party) {
    if (!result)
        return false;
    const int place = result->PartyPlaceOf(party);
    return PassesPoll(debate, result->GetPartyPercent(party, VoteCategory::Total, -1), place,
                      result->PlacedParty(place) == party);
}

const TPlayer* PlayerAt(const TIntKeyList& list, int index) {
    return static_cast<const TPlayer*>(list.DataAt(index));
}

} // namespace

void TGameEngine::TDebates::RunDebateDay(const TProduct& product) {
    if (product.IsCongressional)
        return;
    DoLeaderDebates();
    DoViceLeaderDebates();
    DoPrimariesDebates();
}

// ---- Who qualifies ----

void TGameEngine::TDebates::CollectLeaderDebaters(const TDebate& debate, TIntKeyList& participants) const {
    const TPerc* result = NationalResult(*Engine, Engine->PollStore.National);
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const TParty* party = player->Leader ? player->Leader->Party : nullptr;
        if (!party || !party->InDebates || !PartyQualifies(debate, result, party))
            continue;
        if (!debate.InvitedPartyIds.isEmpty() &&
            !debate.InvitedPartyIds.contains(party->Id, Qt::CaseInsensitive))
            continue;
        participants.Add(0, player);
    }
}

void TGameEngine::TDebates::CollectViceLeaderDebaters(const TDebate& debate,
                                                      TIntKeyList& participants) const {
    const TPerc* result = NationalResult(*Engine, Engine->PollStore.National);
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const TLeader* leader = player->Leader;
        if (!leader || !player->RunningMate || !leader->Party || !leader->Party->InDebates)
            continue;
        if (CandidateQualifies(debate, result, leader))
            participants.Add(0, player);
    }
}

int TGameEngine::TDebates::CollectPrimariesDebaters(const TParty& party, const TDebate& debate,
                                                    TIntKeyList& participants) const {
    const TPerc* result = NationalResult(*Engine, party.Polls);
    const int before = participants.Count();
    for (int i = 0; i < party.GetCandidateCount(); ++i) {
        const TLeader* candidate = party.GetCandidate(i);
        TPlayer* player = candidate ? candidate->Player : nullptr;
        if (!player || player->Eliminated || !candidate->Status.IsOfficial())
            continue;
        if (CandidateQualifies(debate, result, candidate))
            participants.Add(0, player);
    }
    const int qualified = participants.Count() - before;
    if (qualified == 0)
        for (int i = 0; i < party.GetCandidateCount(); ++i)
            if (TPlayer* player = party.GetCandidate(i)->Player)
                participants.Add(0, player);
    return qualified;
}

// ---- The debates of the day ----

void TGameEngine::TDebates::DoLeaderDebates() {
    for (int i = 0; i < GetLeaderDebateCount(); ++i) {
        TDebate* debate = GetLeaderDebate(i);
        if (!IsToday(*Engine, *debate))
            continue;
        TIntKeyList participants;
        CollectLeaderDebaters(*debate, participants);
        if (participants.Count() == 0)
            Engine->Notes.AddNote(nullptr, QStringLiteral("Debate canceled."), false, TNotes::Alerts);
        else if (participants.Count() == 1)
            Engine->Notes.AddNote(
                nullptr,
                PlayerAt(participants, 0)->Leader->Name.LastName +
                    QStringLiteral(" decides opponents not worth debating. Debate canceled!"),
                false, TNotes::Alerts);
        else
            ResolveDebate(*debate, participants);
    }
}

namespace {

// The one note and the one story of a held running mates' debate, from the participants ranked by score.
void ReportViceLeaderDebate(TGameEngine& engine, const TIntKeyList& ranked) {
    const auto nameAt = [&ranked](int index) { return PlayerAt(ranked, index)->RunningMate->Name.LastName; };
    const int margin = ranked.KeyAt(0) - ranked.KeyAt(1);
    QString standings;
    for (int i = 0; i < ranked.Count(); ++i)
        standings += nameAt(i) + QLatin1Char(' ') + QString::number(ranked.KeyAt(i)) + QLatin1Char(' ');
    const QString first = nameAt(0);
    QString result;
    QString headline;
    int power = 0;
    int slant = 1;
    auto* player = static_cast<TPlayer*>(ranked.DataAt(0));
    if (margin == 0) {
        result = QStringLiteral("- debate a draw.");
        headline = first + QStringLiteral(" And ") + nameAt(1) + QStringLiteral(" Debate To Draw");
        power = 3;
        slant = 0;
    } else if (margin > 4) {
        result = QStringLiteral("- ") + first + QStringLiteral(" wins by a large margin in debate.");
        headline = first + QStringLiteral(" Triumphs in Debate!");
        power = 5;
    } else {
        result = QStringLiteral("- ") + first + QStringLiteral(" wins debate.");
        headline = first + QStringLiteral(" Wins Debate");
        power = 4;
    }
    engine.Notes.AddNote(nullptr, QStringLiteral("Debate results: ") + standings + result, false,
                         TNotes::Debates);
    TIssue* issue = engine.Issues.FindIssue(QStringLiteral("issue_familiarity"));
    if (margin == 0 && RandomBelow(2) == 0)
        player = static_cast<TPlayer*>(ranked.DataAt(1));
    engine.News.AddStory(player, issue, power, slant, headline, 0);
}

} // namespace

void TGameEngine::TDebates::DoViceLeaderDebates() {
    if (!Engine->ViceLeadersEnabled)
        return;
    for (int i = 0; i < GetViceLeaderDebateCount(); ++i) {
        TDebate* debate = GetViceLeaderDebate(i);
        if (!IsToday(*Engine, *debate))
            continue;
        TIntKeyList participants;
        CollectViceLeaderDebaters(*debate, participants);
        // A cancellation ends the day's running mates' debates.
        if (participants.Count() == 0) {
            Engine->Notes.AddNote(nullptr, QStringLiteral("Debate cancelled."), false, TNotes::Alerts);
            return;
        }
        if (participants.Count() == 1) {
            Engine->Notes.AddNote(
                nullptr,
                PlayerAt(participants, 0)->RunningMate->Name.LastName +
                    QStringLiteral(" decides opponents not worth debating. Debate cancelled!"),
                false, TNotes::Alerts);
            return;
        }
        ChooseComputerFocus(participants, true);
        for (int k = 0; k < participants.Count(); ++k) {
            QString summary;
            const double score =
                GetDebateScore(*debate, *PlayerAt(participants, k), true, true, summary, participants);
            participants.SetKey(k, SaturatedInt(score));
        }
        participants.Sort(1);
        ReportViceLeaderDebate(*Engine, participants);
    }
}

void TGameEngine::TDebates::DoPrimariesDebates() {
    for (int p = 0; p < Engine->Parties.GetPartyCount(); ++p) {
        TParty* party = Engine->Parties.GetParty(p);
        if (party->GetCandidateCount() == 1)
            continue;
        for (int d = 0; d < party->GetDebateCount(); ++d) {
            TDebate* debate = party->GetDebate(d);
            const double days = std::trunc(debate->Date - Engine->Calendar.CurrentDate);
            if (days >= 3 && days <= 14) {
                Engine->Notes.AddNote(nullptr,
                                      party->Abbreviation + QStringLiteral(" primaries debate in ") +
                                          QString::number(static_cast<int>(days) - 1) +
                                          QStringLiteral(" days."),
                                      false, TNotes::Upcoming);
            } else if (days == 2) {
                Engine->Notes.AddNote(nullptr,
                                      party->Abbreviation + QStringLiteral(" primaries debate tomorrow."),
                                      false, TNotes::Upcoming);
            } else if (days == 1) {
                Engine->Notes.AddNote(nullptr,
                                      party->Abbreviation + QStringLiteral(" primaries debate tonight!"),
                                      false, TNotes::Upcoming);
            } else if (days == 0) {
                TIntKeyList participants;
                if (CollectPrimariesDebaters(*party, *debate, participants) == 1)
                    Engine->Notes.AddNote(
                        nullptr,
                        PlayerAt(participants, 0)->Leader->Name.LastName +
                            QStringLiteral(" decides opponents not worth debating. Debate cancelled!"),
                        false, TNotes::Alerts);
                if (participants.Count() > 0)
                    ResolveDebate(*debate, participants);
            }
        }
    }
}

// ---- The countdown ----

void TGameEngine::TDebates::AnnounceUpcomingDebates(const TProduct& product) {
    if (product.IsCongressional || !Engine->Calendar.IsLastDayOfTurn())
        return;
    // Counted from the first day the next turn processes.
    const auto daysAhead = [this](const TDebate& debate) {
        return SaturatedInt(debate.Date - Engine->Calendar.CurrentDate - 1);
    };
    const auto warn = [this](const TDebate& debate, int days, const QString& kind) {
        QString text;
        if (days == 7)
            text = kind + QStringLiteral(" in one week!");
        else if (days >= 2)
            text = kind + QStringLiteral(" in ") + QString::number(days) + QStringLiteral(" days.");
        else if (days == 1)
            text = kind + QStringLiteral(" is tomorrow!");
        else
            text = kind + QStringLiteral(" is tonight!");
        if (Engine->GameSettings.FrenchDebates && debate.Language != 0)
            text += QStringLiteral(" (French debate.)");
        return text;
    };
    for (int i = 0; i < GetLeaderDebateCount(); ++i) {
        const TDebate& debate = *GetLeaderDebate(i);
        const int days = daysAhead(debate);
        for (int j = 0; j < Engine->Players.GetActivePlayerCount(); ++j) {
            TPlayer* player = Engine->Players.GetActivePlayer(j);
            const TParty* party = player->Leader ? player->Leader->Party : nullptr;
            if (party && party->InDebates && days >= 0 && days <= 7)
                Engine->Notes.AddNote(player, warn(debate, days, QStringLiteral("Debate")), true,
                                      TNotes::Alerts);
        }
    }
    if (!Engine->ViceLeadersEnabled)
        return;
    for (int i = 0; i < GetViceLeaderDebateCount(); ++i) {
        const TDebate& debate = *GetViceLeaderDebate(i);
        const int days = daysAhead(debate);
        for (int j = 0; j < Engine->Players.GetActivePlayerCount(); ++j)
            if (days >= 0 && days <= 7)
                Engine->Notes.AddNote(Engine->Players.GetActivePlayer(j),
                                      warn(debate, days, QStringLiteral("Vice-Leader Debate")), true,
                                      TNotes::Alerts);
    }
}
