// How likely the receiving side of a deal is to take it, and how ready a candidate is to leave his party's
// race. Nothing here changes the game.

#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Offer.h"
#include "Player.h"
#include "Poll.h"
#include "Product.h"
#include "Relations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double RelationOf(const TLeader* leader, const TPlayer* toward) {
    return leader && leader->Relations ? leader->Relations->GetRelation(toward) : 1.0;
}

// The offering side's strength of feeling about a change of position, by edition.
double IssueChangeAdjustment(const TLeader* receiving) {
    if (ProductInfo.IsPresidential)
        return ScaleAttributeToFive(receiving->Attributes.ideologue) * 5;
    return 15;
}

} // namespace

int TGameEngine::TOffers::GetAcceptChance(const TOffer& offer) const {
    const int netPips = SaturatedSubtract(offer.GivenPips, offer.ReceivedPips);
    const double base = 5.0 * netPips;
    if (offer.GivenTerms().empty() && offer.ReceivedTerms().empty())
        return netPips > 0 ? 100 : SaturatedInt(base);

    // Only the first of these kinds the offer holds counts.
    constexpr std::array valuedKinds{TOffer::Coalition,
                                     TOffer::OfferConfidenceAndSupply,
                                     TOffer::ReceiveConfidenceAndSupply,
                                     TOffer::NonAggressionPact,
                                     TOffer::OfferWithdrawal,
                                     TOffer::ReceiveWithdrawal,
                                     TOffer::OfferEndorsement,
                                     TOffer::ReceiveEndorsement,
                                     TOffer::OfferSurrogate,
                                     TOffer::ReceiveSurrogate,
                                     TOffer::OfferVpSlot,
                                     TOffer::ReceiveVpSlot};
    std::optional<double> termValue = 0.0;
    for (const int kind : valuedKinds) {
        if (!offer.HasTerm(kind))
            continue;
        const auto plus = [](std::optional<double> value, double amount) {
            return value ? std::optional<double>(*value + amount) : std::nullopt;
        };
        switch (kind) {
        case TOffer::Coalition:
            termValue = CoalitionValue(offer);
            break;
        case TOffer::OfferConfidenceAndSupply:
            termValue = OfferConfidenceValue(offer);
            break;
        case TOffer::ReceiveConfidenceAndSupply:
            termValue = ReceiveConfidenceValue(offer);
            break;
        case TOffer::NonAggressionPact:
            termValue = PactValue(offer);
            break;
        case TOffer::OfferWithdrawal:
            termValue = OwnWithdrawalValue(offer);
            break;
        case TOffer::ReceiveWithdrawal:
            termValue = WithdrawalValue(offer);
            break;
        case TOffer::OfferEndorsement:
            termValue = 25.0 + 25.0;
            break;
        case TOffer::ReceiveEndorsement:
            termValue = plus(WithdrawalValue(offer), -25);
            break;
        case TOffer::OfferSurrogate:
            termValue = 25.0 + 35.0;
            break;
        case TOffer::ReceiveSurrogate:
            termValue = plus(WithdrawalValue(offer), -35);
            break;
        case TOffer::OfferVpSlot:
            termValue = plus(WithdrawalValue(offer), 50);
            break;
        default:
            termValue = 25.0;
            break;
        }
        break;
    }
    // A term that cannot be weighed is not taken.
    if (!termValue)
        return 0;

    double adjustments = 0;
    if (offer.HasTerm(TOffer::OfferChangeIssuePosition))
        adjustments += IssueChangeAdjustment(offer.To);
    if (offer.HasTerm(TOffer::ReceiveChangeIssuePosition))
        adjustments -= IssueChangeAdjustment(offer.To);
    if (offer.HasTerm(TOffer::OfferDeputySlot))
        adjustments += 25;
    if (offer.HasTerm(TOffer::ReceiveDeputySlot))
        adjustments -= 25;
    if (offer.HasTerm(TOffer::OfferCabinetSlot))
        adjustments += 15;
    if (offer.HasTerm(TOffer::ReceiveCabinetSlot))
        adjustments -= 15;

    double value = base + *termValue + adjustments;
    const TPlayer* offering = offer.From ? offer.From->Player : nullptr;
    const TPlayer* receiving = offer.To ? offer.To->Player : nullptr;
    if (offering && receiving && offering->PlayerType.IsHuman() && receiving->PlayerType.IsComputer()) {
        if (Engine->GameSettings.ComputerDifficulty == 2)
            value -= 10;
        else if (Engine->GameSettings.ComputerDifficulty == 0)
            value += 10;
    }
    if (offer.HasOnlyTerm(TOffer::OfferWithdrawal) || offer.HasOnlyTerm(TOffer::OfferCabinetSlot) ||
        offer.HasOnlyTerm(TOffer::OfferChangeIssuePosition))
        value = 100;
    value = std::clamp(value, -100.0, 100.0);
    return SaturatedInt(value);
}

std::optional<double> TGameEngine::TOffers::CoalitionValue(const TOffer& offer) const {
    const TLeader* from = offer.From;
    const TLeader* to = offer.To;
    if (!from || !to)
        return std::nullopt;
    const double distance = std::trunc(Engine->IssuesG.GetLeaderDistance(&from->Platform, &to->Platform));
    double value = -2 * distance;

    std::int64_t receiving = 0;
    std::int64_t offering = 0;
    std::int64_t majority = 0;
    std::int64_t total = 0;
    if (!Engine->Elections.Negotiating) {
        const TPoll* poll = to->Player ? to->Player->CurrentPolls.GeneralPoll : nullptr;
        const TSeats* record = TPoll::ResultForUnit(poll, Engine->RootUnit.get());
        if (!record)
            return std::nullopt;
        receiving = record->GetCandidateSeats(to);
        offering = record->GetCandidateSeats(from);
        majority = record->MajorityThreshold();
        total = record->TotalSeats;
    } else {
        const TElectionNight& night = Engine->ElectionNight;
        // Talks without a counted chamber have nothing to weigh.
        if (night.UniversalTally.TotalSeats <= 0)
            return std::nullopt;
        receiving = night.NationalSeats(to);
        offering = night.NationalSeats(from);
        majority = night.UniversalTally.MajorityThreshold();
        total = night.UniversalTally.TotalSeats;
    }

    if (offer.HasTerm(TOffer::ReceiveConfidenceAndSupply)) {
        if (receiving > offering)
            return -250.0;
        if (receiving == offering)
            value -= 25;
    }
    const double margin = static_cast<double>(total) / 20;
    const bool alone = receiving >= majority;
    const bool slim = alone && static_cast<double>(receiving) - margin < static_cast<double>(majority);
    const bool together = receiving + offering >= majority;
    const bool near = static_cast<double>(receiving + offering) >= static_cast<double>(majority) - margin;
    if (alone && !slim)
        value -= 10;
    else if (alone)
        value += 20;
    else if (together)
        value += 40;
    else if (near)
        value += 25;
    if (Engine->Elections.Negotiating)
        value += 10;
    value += 2 * (RelationOf(to, from->Player) - 100);
    return value;
}

std::optional<double> TGameEngine::TOffers::OfferConfidenceValue(const TOffer& offer) const {
    const auto value = CoalitionValue(offer);
    return value ? std::optional<double>(*value + 125.0) : std::nullopt;
}

std::optional<double> TGameEngine::TOffers::ReceiveConfidenceValue(const TOffer& offer) const {
    const auto value = CoalitionValue(offer);
    return value ? std::optional<double>(*value + 50.0) : std::nullopt;
}

double TGameEngine::TOffers::PactValue(const TOffer& offer) const {
    return RelationOf(offer.To, offer.From ? offer.From->Player : nullptr) - 75;
}

double TGameEngine::TOffers::OwnWithdrawalValue(const TOffer&) const {
    return 25.0;
}

std::optional<double> TGameEngine::TOffers::WithdrawalValue(const TOffer& offer) const {
    const auto willingness =
        Engine->ComputerPlayers.GetWithdrawalWillingness(offer.To ? offer.To->Player : nullptr);
    return willingness ? std::optional<double>(std::trunc(*willingness)) : std::nullopt;
}

std::optional<double> TGameEngine::TComputerPlayers::GetWithdrawalWillingness(const TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    const TPoll* poll = player ? player->CurrentPolls.PrimaryPoll : nullptr;
    const TSeats* national = TPoll::ResultForUnit(poll, nullptr);
    if (!leader || !national)
        return std::nullopt;
    const TLeader* first = national->PlacedBySeats(1);
    const TLeader* second = national->PlacedBySeats(2);
    if (!first || !second)
        return -1000.0;

    double willingness = -1000;
    const TPU* root = Engine->RootUnit.get();
    if (first != leader) {
        const TSeats* universal = TPoll::ResultForUnit(poll, root);
        if (!universal)
            return std::nullopt;
        const double decided = poll->SeatsWon(first);
        const double own = static_cast<double>(universal->GetCandidateSeats(leader));
        willingness = 100 - 100 * own / (decided + 1);
        const double momentum = root ? root->Issues.GetMomentum(leader) : 0.0;
        willingness = (willingness - 10 * momentum) / 2 - 5;
        willingness -= 10 * ScaleAttributeToModifier(leader->Attributes.ideologue);
        if (decided <= 0 && willingness > -50)
            willingness = -50;
    }
    // A front-runner without a player counts as a computer's.
    const bool firstHuman = first->Player && first->Player->PlayerType.IsHuman();
    const double locked = 100.0 * poll->SeatsWon(first) / static_cast<double>(national->MajorityThreshold());
    if (firstHuman)
        willingness -= 10;
    if (locked >= 100) {
        willingness += 20;
        if (!firstHuman)
            willingness += 10;
    }
    if (!Engine->Elections.GeneralElectionStarted && leader->Attributes.stay_in_primaries_until_convention)
        willingness = 0;
    return willingness;
}
