// The offers computer players make of their own accord: pacts in the general campaign, giving up in the
// primaries, and their proposals in the government talks after a general election without a winner.

#include "Game_engine.h"
#include "Leader.h"
#include "Offer.h"
#include "Party.h"
#include "Player.h"
#include "Poll.h"
#include "Random_helpers.h"
#include "Relations.h"

#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<TOffer> OfferOfOneTerm(TLeader* from, TLeader* to, int kind) {
    auto offer = std::make_unique<TOffer>(from, to);
    auto term = std::make_unique<TOfferTerm>();
    term->Kind = kind;
    offer->AddTerm(std::move(term), true);
    return offer;
}

bool CanDeal(const TPlayer* player) {
    return player && player->Leader && player->Leader->Relations;
}

} // namespace

void TGameEngine::TComputerPlayers::RunNegotiations() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        if (!player->PlayerType.IsHuman())
            MakeDailyOffers(player);
    }
}

void TGameEngine::TComputerPlayers::MakeDailyOffers(TPlayer* player) {
    if (Engine->Elections.Negotiating)
        NegotiateGovernment(player);
    if (Engine->Elections.GeneralElectionStarted)
        OfferPacts(player);
    else
        ConsiderWithdrawal(player);
}

void TGameEngine::TComputerPlayers::NegotiateGovernment(TPlayer* player) {
    if (!ProposeGovernment(player, TOffer::Coalition))
        ProposeGovernment(player, TOffer::ReceiveConfidenceAndSupply);
}

bool TGameEngine::TComputerPlayers::ProposeGovernment(TPlayer* player, int kind) {
    if (!CanDeal(player))
        return false;
    const TElectionNight& night = Engine->ElectionNight;
    const std::int64_t own = night.NationalSeats(player->Leader);
    if (own == 0)
        return false;
    std::vector<std::unique_ptr<TOffer>> offers;
    TIntKeyList list;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* other = Engine->Players.GetActivePlayer(i);
        if (other == player || other->PlayerType.IsHuman() || !CanDeal(other))
            continue;
        const std::int64_t theirs = night.NationalSeats(other->Leader);
        if (theirs == 0 || own + theirs < night.UniversalTally.MajorityThreshold())
            continue;
        if (kind == TOffer::ReceiveConfidenceAndSupply && theirs > own)
            continue;
        std::unique_ptr<TOffer> offer = OfferOfOneTerm(player->Leader, other->Leader, kind);
        // Points are never offered below nothing, whatever the balance.
        offer->GivenPips = std::max(0, player->Leader->Relations->PipBalance());
        const int chance = Engine->Offers.GetAcceptChance(*offer);
        if (chance <= 0)
            continue;
        list.Add(chance, offer.get());
        offers.push_back(std::move(offer));
    }
    if (list.Count() == 0)
        return false;
    list.Sort(1);
    MakeOffer(*static_cast<TOffer*>(list.DataAt(0)));
    return true;
}

void TGameEngine::TComputerPlayers::MakeOffer(TOffer& offer) {
    if (Chance(Engine->Offers.GetAcceptChance(offer)))
        Engine->Offers.Execute(offer);
    else
        Engine->Offers.RefuseOffer(offer);
}

void TGameEngine::TComputerPlayers::OfferPacts(TPlayer* player) {
    std::vector<std::unique_ptr<TOffer>> offers;
    TIntKeyList list;
    CollectOffers(player, TOffer::NonAggressionPact, list, offers);
    if (list.Count() == 0)
        return;
    list.Sort(1);
    MakeOffer(*static_cast<TOffer*>(list.DataAt(0)));
}

void TGameEngine::TComputerPlayers::CollectOffers(TPlayer* player, int kind, TIntKeyList& list,
                                                  std::vector<std::unique_ptr<TOffer>>& owned) {
    if (!CanDeal(player))
        return;
    const TRelations& relations = *player->Leader->Relations;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* other = Engine->Players.GetActivePlayer(i);
        if (other == player || other->PlayerType.IsHuman() || !CanDeal(other))
            continue;
        if (kind == TOffer::NonAggressionPact &&
            (relations.IsInCoalition(other) || relations.FindPact(other->Leader)))
            continue;
        std::unique_ptr<TOffer> offer = OfferOfOneTerm(player->Leader, other->Leader, kind);
        const int chance = Engine->Offers.GetAcceptChance(*offer);
        if (chance <= 0)
            continue;
        list.Add(chance, offer.get());
        owned.push_back(std::move(offer));
    }
}

void TGameEngine::TComputerPlayers::ConsiderWithdrawal(TPlayer* player) {
    TLeader* leader = CanDeal(player) ? player->Leader : nullptr;
    const TParty* party = leader ? leader->Party : nullptr;
    if (!party || party->GetCandidateCount() <= 1)
        return;
    if (Engine->Calendar.GetDaysToConvention(*party) <= 7)
        return;
    const TPU* root = Engine->RootUnit.get();
    const TPoll* poll = player->CurrentPolls.PrimaryPoll;
    const TSeats* national = TPoll::ResultForUnit(poll, nullptr);
    if (!root || !national)
        return;
    TLeader* first = national->PlacedBySeats(1);
    TLeader* second = national->PlacedBySeats(2);
    if (!first || !second || first == leader)
        return;
    const std::optional<double> willingness = GetWithdrawalWillingness(player);
    if (!willingness || !Chance(*willingness))
        return;

    const TSeats* universal = TPoll::ResultForUnit(poll, root);
    const bool firstHuman = first->Player && first->Player->PlayerType.IsHuman();
    const double lockedPercent =
        poll->SeatsWon(first) / static_cast<double>(national->MajorityThreshold()) * 100;
    const double firstSeats = universal ? static_cast<double>(universal->GetCandidateSeats(first)) : 0.0;
    const double secondSeats = universal ? static_cast<double>(universal->GetCandidateSeats(second)) : 0.0;
    const auto mean = [root](const TPlayer* who) {
        return root->Issues.GetAveragePosition(who, true, false);
    };
    const double ownMean = mean(player);
    const TRelations& relations = *leader->Relations;
    // A candidate without a player is neither like-minded, friendly nor open to an endorsement.
    const auto likeMinded = [&](const TLeader* other) {
        return other->Player && std::abs(mean(other->Player) - ownMean) <= 1.0;
    };
    const auto friendly = [&](const TLeader* other) {
        return other->Player && relations.GetRelation(other->Player) > 50;
    };
    const auto open = [](const TLeader* other) { return other->Player && !other->Player->Eliminated; };
    const bool endorseFirst = likeMinded(first) && friendly(first) && open(first);

    TLeader* target = first;
    int kind = -1;
    if (second != leader) {
        if (endorseFirst && !firstHuman) {
            kind = TOffer::OfferEndorsement;
        } else if (secondSeats / firstSeats > 0.5 && likeMinded(second) && friendly(second) && open(second)) {
            kind = TOffer::OfferEndorsement;
            target = second;
        } else {
            kind = TOffer::OfferWithdrawal;
        }
    } else if (firstHuman) {
        if (Chance(2))
            kind = TOffer::OfferWithdrawal;
    } else if (lockedPercent >= 95 || Chance(2)) {
        kind = endorseFirst ? TOffer::OfferEndorsement : TOffer::OfferWithdrawal;
    }
    if (kind < 0 || !target->Player)
        return;
    std::unique_ptr<TOffer> offer = OfferOfOneTerm(leader, target, kind);
    MakeOffer(*offer);
}
