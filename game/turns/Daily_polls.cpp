// The day's polls: the national and party polls the whole game reads, and each player's own view of them.
#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <algorithm>
#include <cmath>

namespace {

const QString PollingExpense = QStringLiteral("Polling");

bool IsTracked(const TPU& unit, const TLeader* leader) {
    const TCampaignRegional* line = leader ? unit.GetLeaderCampaign(leader) : nullptr;
    return line && line->PollingOn;
}

// Brings a public history (the nation's for no party, else the party's) up to the day: a fresh poll on the
// poll day or when the history is empty, else the latest poll once more. True when the poll is fresh.
bool ExtendPublicHistory(TGameEngine::TPollStore& store, TPolls& history, const TParty* party) {
    TGameEngine& engine = *store.Engine;
    const TDateValue today = engine.Calendar.CurrentDate;
    TPoll* latest = history.Latest();
    if (latest && !engine.Calendar.IsPollDay()) {
        history.Add(latest);
        return false;
    }
    TPoll* poll = store.CreatePoll(nullptr, party, party == nullptr, today, QString());
    if (latest) {
        latest->CopyTo(*poll);
        // The copy carries its source's date; this poll is today's.
        poll->Date = today;
    } else {
        store.TakeElectionResults(party, *poll);
    }
    if (const TPU* universal = engine.RootUnit.get()) {
        const double margin = store.GetSeatPlusMinus(nullptr);
        for (int i = 0; i < universal->GetFundamentalCount(); ++i) {
            const TPU* unit = universal->GetFundamental(i);
            TElection* election = unit->FindElection(party);
            TSeats* record = TPoll::ResultForUnit(poll, unit);
            if (election && record)
                store.TakeUnitPoll(*election, *record, margin);
        }
    }
    poll->SumUpResults();
    history.Add(poll);
    return true;
}

// A private poll starts as a copy of the public one; its tracked units are polled afresh, and on the poll
// day the others take the public figures. Returns whether any record changed.
template <typename TrackedStep>
bool RefreshPrivatePoll(const TGameEngine& engine, TPoll& poll, const TPoll* source, const TLeader* leader,
                        TrackedStep&& pollTracked) {
    const TPU* universal = engine.RootUnit.get();
    if (!universal)
        return false;
    const bool pollDay = engine.Calendar.IsPollDay();
    bool changed = false;
    for (int i = 0; i < universal->GetFundamentalCount(); ++i) {
        const TPU* unit = universal->GetFundamental(i);
        TSeats* record = TPoll::ResultForUnit(&poll, unit);
        if (IsTracked(*unit, leader)) {
            changed = true;
            pollTracked(*unit, record);
        } else if (pollDay) {
            changed = true;
            const TSeats* publicRecord = TPoll::ResultForUnit(source, unit);
            if (record && publicRecord)
                publicRecord->CopyTo(*record);
        }
    }
    return changed;
}

TPoll* NewPrivatePoll(TGameEngine::TPollStore& store, TPlayer* player, const TParty* party, bool general,
                      const TPoll* source) {
    const TDateValue today = store.Engine->Calendar.CurrentDate;
    TPoll* poll = store.CreatePoll(player, party, general, today, QString());
    if (source) {
        source->CopyTo(*poll);
        poll->Date = today;
    }
    return poll;
}

} // namespace

void TGameEngine::TPollStore::RunPolls() {
    UpdateNationalPoll();
    UpdatePartyPolls();
    UpdatePlayerPolls();
    RecordPlayerPolls();
}

void TGameEngine::TPollStore::UpdateNationalPoll() {
    ExtendPublicHistory(*this, National, nullptr);
    if (Engine->Calendar.IsPollDay())
        PostNationalPollHeadline();
}

void TGameEngine::TPollStore::UpdatePartyPolls() {
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i) {
        TParty* party = Engine->Parties.GetParty(i);
        if (party->HasNominee())
            continue;
        ExtendPublicHistory(*this, party->Polls, party);
        if (Engine->Calendar.IsPollDay())
            PostPartyPollHeadline(party);
    }
}

void TGameEngine::TPollStore::UpdatePlayerPolls() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        UpdatePlayerGeneralPoll(player);
        UpdatePlayerPrimariesPoll(player);
    }
}

void TGameEngine::TPollStore::UpdatePlayerGeneralPoll(TPlayer* player) {
    TPoll* national = National.Latest();
    if (player->PlayerType.IsComputer()) {
        player->CurrentPolls.GeneralPoll = national;
        return;
    }
    TPoll* poll = NewPrivatePoll(*this, player, nullptr, true, national);
    player->CurrentPolls.GeneralPoll = poll;
    TLeader* leader = player->Leader;
    const double margin = GetSeatPlusMinus(player);
    const bool changed =
        RefreshPrivatePoll(*Engine, *poll, national, leader, [&](const TPU& unit, TSeats* record) {
            leader->Funds.AddAmount(-CostSeat, PollingExpense);
            TElection* election = unit.FindElection(nullptr);
            if (election && record)
                TakeUnitPoll(*election, *record, margin);
        });
    if (changed)
        poll->SumUpResults();
}

void TGameEngine::TPollStore::UpdatePlayerPrimariesPoll(TPlayer* player) {
    TParty* party = player->Leader ? player->Leader->Party : nullptr;
    if (!party || party->HasNominee())
        return;
    TPoll* partyPoll = party->Polls.Latest();
    if (player->PlayerType.IsComputer() || player->Eliminated) {
        player->CurrentPolls.PrimaryPoll = partyPoll;
        return;
    }
    TPoll* poll = NewPrivatePoll(*this, player, party, false, partyPoll);
    player->CurrentPolls.PrimaryPoll = poll;
    // The primaries poll is polled to a whole-number margin; the general poll keeps the fraction.
    const double margin = std::trunc(GetSeatPlusMinus(player));
    const bool changed =
        RefreshPrivatePoll(*Engine, *poll, partyPoll, player->Leader, [&](const TPU& unit, TSeats* record) {
            TElection* election = unit.FindElection(party);
            if (election && record)
                TakeUnitPoll(*election, *record, margin);
        });
    if (changed)
        poll->SumUpResults();
}

void TGameEngine::TPollStore::RecordPlayerPolls() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        player->GeneralPolls.Add(player->CurrentPolls.GeneralPoll);
        const TParty* party = player->Leader ? player->Leader->Party : nullptr;
        if (party && !party->HasNominee() && !player->Eliminated)
            player->PrimaryPolls.Add(player->CurrentPolls.PrimaryPoll);
    }
}

double TGameEngine::TPollStore::GetSeatPlusMinus(const TPlayer* player) const {
    if (!Engine->GameSettings.FogOfWarOn)
        return 0;
    if (!player || !player->Leader)
        return InitialSeatPlusMinus;
    return std::max(0.0, InitialSeatPlusMinus - ScaleAttributeToFive(player->Leader->PollingStrength));
}

void TGameEngine::TPollStore::TakeUnitPoll(TElection& election, TSeats& record, double margin) const {
    TSeats estimate(&election);
    election.Seats.CopyTo(estimate);
    // Counted again the way the election counts.
    estimate.Perc.CountingMode = election.Seats.Perc.CountingMode;
    if (!election.Decided && !election.OffYear)
        estimate.Perc.PollNoise(margin);
    estimate.Allocate(false, -1);
    estimate.CopyTo(record);
}
