// Carrying out an accepted deal, term by term in a fixed order; the running mates a deal or a nomination
// puts on a ticket; taking a candidate out of the race.

#include "Activities.h"
#include "Ad.h"
#include "Endorser.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Offer.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

const QString leadershipId = QStringLiteral("leadership");

// How a relation reads in a message: to one decimal, then cut to a whole number.
int RelationReading(const TLeader* leader, const TPlayer* toward) {
    const double value = leader->Relations ? leader->Relations->GetRelation(toward) : 1.0;
    return SaturatedInt(RoundToDigits(value, 1));
}

// A strength of 0..10 as a story's power, 0..5.
int StoryPower(double strength) {
    return SaturatedInt(ScaleAttributeToFive(strength));
}

QString RelationsText(int before, int after) {
    return QStringLiteral("Relations increase from %1 to %2.").arg(before).arg(after);
}

// The leader joins his party's running mates, unless one of his id is listed already.
void OfferAsViceLeader(const TLeader& leader) {
    if (!leader.Party)
        return;
    std::unique_ptr<ViceLeader> mate = leader.MakeViceLeader();
    leader.Party->AddViceLeader(mate);
}

bool IsComplete(const TOffer& offer) {
    return offer.From && offer.To && offer.From->Player && offer.To->Player && offer.From->Relations &&
           offer.To->Relations;
}

} // namespace

// ---- The whole deal ----

bool TGameEngine::TOffers::Execute(TOffer& offer) {
    if (offer.Status == 3) {
        MessageService().Log(
            QStringLiteral("An offer that was already carried out was passed again; refused."));
        return false;
    }
    if (!IsComplete(offer)) {
        MessageService().Log(QStringLiteral("An offer between leaders without players was passed; refused."));
        return false;
    }
    offer.Status = 3;
    ExecutePips(offer);
    ExecuteNonAggressionPact(offer);
    ExecuteCoalition(offer);
    ExecuteConfidenceAndSupply(offer);
    ExecuteDeputySlot(offer);
    ExecuteOfferVPSlot(offer);
    ExecuteReceiveVPSlot(offer);
    ExecuteOfferEndorsement(offer);
    ExecuteReceiveEndorsement(offer);
    ExecuteOfferWithdrawal(offer);
    ExecuteReceiveWithdrawal(offer);
    ExecuteCabinetSlot(offer);
    ExecuteIssueChange(offer);
    return true;
}

void TGameEngine::TOffers::RefuseOffer(const TOffer& offer) {
    if (offer.From && offer.To)
        Engine->ChangeMutualRelations(-1.0, offer.From->Player, offer.To->Player);
}

std::optional<std::pair<int, int>> TGameEngine::TOffers::RaiseRelations(const TOffer& offer, double amount) {
    const int before = RelationReading(offer.From, offer.To->Player);
    if (before >= 100)
        return std::nullopt;
    Engine->ChangeMutualRelations(amount, offer.From->Player, offer.To->Player);
    return std::make_pair(before, RelationReading(offer.From, offer.To->Player));
}

void TGameEngine::TOffers::ExecutePips(const TOffer& offer) {
    TRelations& from = *offer.From->Relations;
    TRelations& to = *offer.To->Relations;
    if (offer.ReceivedPips > 0) {
        from.AddPips(offer.ReceivedPips);
        to.AddPips(-offer.ReceivedPips);
    }
    if (offer.GivenPips <= 0)
        return;
    from.AddPips(-offer.GivenPips);
    to.AddPips(offer.GivenPips);
    const int net = offer.GivenPips - offer.ReceivedPips;
    if (net <= 0 || !offer.GivenTerms().empty() || !offer.ReceivedTerms().empty())
        return;
    if (const auto readings = RaiseRelations(offer, 5.0 * net))
        ShowMessageBox(RelationsText(readings->first, readings->second));
}

// ---- Agreements ----

void TGameEngine::TOffers::AnnounceAgreement(const TOffer& offer, TPlayer* storyPlayer,
                                             const TLeader* powerOf, const QString& storyText,
                                             const QString& text, bool showBox) {
    Engine->News.AddStory(storyPlayer, Engine->Issues.FindIssue(leadershipId),
                          StoryPower(powerOf->CommandStrength), 0, storyText, 0);
    if (showBox)
        ShowMessageBox(text);
    Engine->Notes.AddNote(offer.From->Player, text, true, TNotes::Alerts);
    if (offer.To->Player != offer.From->Player)
        Engine->Notes.AddNote(offer.To->Player, text, true, TNotes::Alerts);
}

void TGameEngine::TOffers::ExecuteNonAggressionPact(const TOffer& offer) {
    if (!offer.HasTerm(TOffer::NonAggressionPact))
        return;
    TRelations& from = *offer.From->Relations;
    TRelations& to = *offer.To->Relations;
    const bool inForce = from.HasPact(offer.To) && to.HasPact(offer.From);
    to.AddPact(offer.From);
    from.AddPact(offer.To);
    // A pact in force is only renewed: its days start again, and nothing is announced a second time.
    if (inForce)
        return;
    EndHostilities(offer);
    const QString announcement = offer.From->Name.LastName + QStringLiteral(" and ") +
                                 offer.To->Name.LastName + QStringLiteral(" agree to Non-Aggression Pact!");
    const TRelations::TPact* pact = from.FindPact(offer.To);
    const QString text = announcement + QStringLiteral(" Lasts for ") +
                         QString::number(pact ? pact->DaysLeft : TRelations::PactDays) +
                         QStringLiteral(" days.");
    AnnounceAgreement(offer, offer.From->Player, offer.From, announcement, text,
                      !Engine->GameSettings.Simulation);
}

void TGameEngine::TOffers::ExecuteCoalition(const TOffer& offer) {
    if (!offer.HasTerm(TOffer::Coalition))
        return;
    TRelations& from = *offer.From->Relations;
    TRelations& to = *offer.To->Relations;
    if (from.IsInCoalition(offer.To->Player) && to.IsInCoalition(offer.From->Player))
        return;
    from.SetCoalition(offer.To->Player, true);
    to.SetCoalition(offer.From->Player, true);
    EndHostilities(offer);
    const QString announcement = offer.From->Name.LastName + QStringLiteral(" and ") +
                                 offer.To->Name.LastName + QStringLiteral(" agree to Coalition!");
    AnnounceAgreement(offer, offer.From->Player, offer.From, announcement, announcement,
                      !Engine->GameSettings.Simulation);
    const auto readings = RaiseRelations(offer, 10.0);
    if (readings && !Engine->Elections.Negotiating)
        ShowMessageBox(RelationsText(readings->first, readings->second));
}

void TGameEngine::TOffers::ExecuteConfidenceAndSupply(const TOffer& offer) {
    const TLeader* supported = nullptr;
    const TLeader* supporter = nullptr;
    if (offer.HasTerm(TOffer::ReceiveConfidenceAndSupply)) {
        supported = offer.From;
        supporter = offer.To;
    } else if (offer.HasTerm(TOffer::OfferConfidenceAndSupply)) {
        supported = offer.To;
        supporter = offer.From;
    } else {
        return;
    }
    if (supported->Relations->HasConfidenceAndSupply(supporter->Player))
        return;
    supported->Relations->SetConfidenceAndSupply(supporter->Player, true);
    const QString announcement = supporter->Name.LastName +
                                 QStringLiteral(" agrees to Confidence and Supply for possible ") +
                                 supported->Name.LastName + QStringLiteral(" government!");
    AnnounceAgreement(offer, supported->Player, supported, announcement, announcement, true);
    const auto readings = RaiseRelations(offer, 5.0);
    if (readings && !Engine->Elections.Negotiating)
        ShowMessageBox(RelationsText(readings->first, readings->second));
}

// ---- Government posts ----

void TGameEngine::TOffers::ExecuteDeputySlot(const TOffer& offer) {
    const auto promise = [](const TLeader* head, const TLeader* deputy) {
        return QStringLiteral("If ") + head->Name.FullName() + QStringLiteral(" forms government, ") +
               deputy->Name.FullName() + QStringLiteral(" will be Deputy Minister!");
    };
    if (offer.HasTerm(TOffer::ReceiveDeputySlot)) {
        offer.From->Relations->SetDeputyDeal(offer.To->Player, true);
        ShowMessageBox(promise(offer.To, offer.From));
    } else if (offer.HasTerm(TOffer::OfferDeputySlot)) {
        offer.To->Relations->SetDeputyDeal(offer.From->Player, true);
        ShowMessageBox(promise(offer.From, offer.To));
    }
}

void TGameEngine::TOffers::ExecuteCabinetSlot(const TOffer& offer) {
    if (offer.HasTerm(TOffer::OfferCabinetSlot))
        offer.To->Relations->SetCabinetDeal(offer.From, true);
    if (offer.HasTerm(TOffer::ReceiveCabinetSlot))
        offer.From->Relations->SetCabinetDeal(offer.To, true);
}

void TGameEngine::TOffers::ExecuteIssueChange(const TOffer& offer) {
    if (offer.HasTerm(TOffer::OfferChangeIssuePosition))
        offer.To->Relations->SetIssueChangeDeal(offer.From, true);
    if (offer.HasTerm(TOffer::ReceiveChangeIssuePosition))
        offer.From->Relations->SetIssueChangeDeal(offer.To, true);
}

void TGameEngine::TOffers::EndHostilities(const TOffer& offer) {
    if (!IsComplete(offer))
        return;
    TPlayer* a = offer.From->Player;
    TPlayer* b = offer.To->Player;
    if (offer.From->DebateFocus == b)
        offer.From->DebateFocus = a;
    if (offer.To->DebateFocus == a)
        offer.To->DebateFocus = b;
    if (a->RunningMate && b->RunningMate) {
        if (a->RunningMate->RunningMateOf == b)
            a->RunningMate->RunningMateOf = a;
        if (b->RunningMate->RunningMateOf == a)
            b->RunningMate->RunningMateOf = b;
    }
    // A theme read back without its slots has nothing to turn away.
    const auto turnAway = [](TPlayer* owner, const TPlayer* target, int slot) {
        if (slot < static_cast<int>(owner->PlayerTheme.SlotTargets.size()) &&
            owner->PlayerTheme.GetSlotWho(slot) == target)
            owner->PlayerTheme.SetSlotWho(owner, slot);
    };
    for (int slot = 0; slot < Theme::SlotCount; ++slot) {
        turnAway(a, b, slot);
        turnAway(b, a, slot);
    }
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    const auto stopAttacks = [root](const TPlayer* owner, const TPlayer* target) {
        for (int i = 0; i < owner->Ads.GetAdCount(); ++i) {
            TAd* ad = owner->Ads.GetAd(i);
            if (ad->FocusPlayer != target)
                continue;
            for (int u = 0; u < root->GetFundamentalCount(); ++u)
                ad->SetRunningInUnit(root->GetFundamental(u), false);
        }
    };
    stopAttacks(a, b);
    stopAttacks(b, a);
}

// ---- Running mates ----

void TGameEngine::TOffers::ExecuteOfferVPSlot(const TOffer& offer) {
    if (offer.HasTerm(TOffer::OfferVpSlot))
        MakeRunningMate(offer.From, offer.To, true, false);
}

void TGameEngine::TOffers::ExecuteReceiveVPSlot(const TOffer& offer) {
    if (offer.HasTerm(TOffer::ReceiveVpSlot))
        MakeRunningMate(offer.To, offer.From, false, true);
}

void TGameEngine::TOffers::MakeRunningMate(TLeader* ticketHead, TLeader* runningMate, bool announce,
                                           bool switchToHuman) {
    TPlayer* headPlayer = ticketHead->Player;
    TPlayer* matePlayer = runningMate->Player;
    Engine->RunningMates.SetRunningMate(headPlayer, runningMate->MakeViceLeader());
    if (Engine->RootUnit)
        Engine->RootUnit->PeopleP.AddVoterLeaderValue(ticketHead, 1.0, runningMate, true);
    Engine->RunningMates.ConfirmRunningMate(headPlayer);
    WithdrawFromRace(matePlayer);
    runningMate->EndorsedLeaderId = ticketHead->Id;
    if (switchToHuman && matePlayer->PlayerType.IsHuman() && headPlayer->PlayerType.IsComputer())
        headPlayer->SwitchToHuman = true;
    if (TEndorser* endorser = Engine->Endorsers.FindById(runningMate->Id))
        endorser->SetStatus(TEndorser::Endorsed, headPlayer);
    if (announce)
        ShowMessageBox(ticketHead->Name.FullName() + QStringLiteral(" chooses ") +
                       runningMate->Name.FullName() + QStringLiteral(" as Vice-Presidential nominee!"));
}

void TGameEngine::TRunningMates::SetRunningMate(TPlayer* player, std::unique_ptr<ViceLeader> mate) const {
    if (!player || !mate)
        return;
    std::unique_ptr<ViceLeader> displaced = std::move(player->RunningMate);
    mate->Player = player;
    player->RunningMate = std::move(mate);
    if (!displaced)
        return;
    // Back in the party's list it is nobody's running mate; a record the list refuses is freed here.
    displaced->Player = nullptr;
    displaced->RunningMateOf = nullptr;
    displaced->Activities.reset();
    if (displaced->Party)
        displaced->Party->AddViceLeader(displaced);
}

void TGameEngine::TRunningMates::ConfirmRunningMate(TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    ViceLeader* mate = player ? player->RunningMate.get() : nullptr;
    if (!leader || !mate)
        return;
    player->RunningMateChosen = true;
    player->CanPickRunningMate = false;
    Engine->Nomination.ApplyViceLeaderBonuses(player);
    mate->Player = player;
    mate->Activities = std::make_unique<TActivities>(Engine, mate->Id);
    mate->RunningMateOf = player;
    const int power = SaturatedInt(ScaleAttributeToFive(leader->SpinStrength) - 1);
    const QString headline = leader->Name.LastName + QStringLiteral(" Chooses ") + mate->Name.LastName +
                             QStringLiteral(" As Vice-Presidential Candidate!");
    // The story waits for the next processed day, whenever the choice is made.
    Engine->News.Pending->AddStory(player, Engine->Issues.FindIssue(leadershipId), power, 1, headline, 0);
    Engine->Notes.AddMessageToAll(headline);
}

// ---- Endorsements and withdrawals ----

void TGameEngine::TOffers::ExecuteOfferEndorsement(const TOffer& offer) {
    if (offer.HasTerm(TOffer::OfferEndorsement) || offer.HasTerm(TOffer::OfferSurrogate))
        Endorse(offer.From, offer.To);
}

void TGameEngine::TOffers::ExecuteReceiveEndorsement(const TOffer& offer) {
    if (offer.HasTerm(TOffer::ReceiveEndorsement) || offer.HasTerm(TOffer::ReceiveSurrogate))
        Endorse(offer.To, offer.From);
}

void TGameEngine::TOffers::ExecuteOfferWithdrawal(const TOffer& offer) {
    if (offer.HasTerm(TOffer::OfferWithdrawal))
        Withdraw(offer.From);
}

void TGameEngine::TOffers::ExecuteReceiveWithdrawal(const TOffer& offer) {
    if (offer.HasTerm(TOffer::ReceiveWithdrawal))
        Withdraw(offer.To);
}

void TGameEngine::TOffers::Endorse(TLeader* withdrawing, TLeader* endorsed) {
    OfferAsViceLeader(*withdrawing);
    if (Engine->RootUnit)
        Engine->RootUnit->PeopleP.AddVoterLeaderValue(endorsed, 1.0, withdrawing, false);
    const QString headline = withdrawing->Name.LastName + QStringLiteral(" Endorses ") +
                             endorsed->Name.LastName + QStringLiteral(", Withdraws from Race");
    Engine->News.AddStory(endorsed->Player, Engine->Issues.FindIssue(leadershipId),
                          StoryPower(withdrawing->CommandStrength), 1, headline, 0);
    Engine->Notes.AddMessageToAll(headline);
    WithdrawFromRace(withdrawing->Player);
    withdrawing->EndorsedLeaderId = endorsed->Id;
    if (TEndorser* endorser = Engine->Endorsers.FindById(withdrawing->Id))
        endorser->SetStatus(TEndorser::Endorsed, endorsed->Player);
}

void TGameEngine::TOffers::Withdraw(TLeader* withdrawing) {
    OfferAsViceLeader(*withdrawing);
    const QString headline = withdrawing->Name.LastName + QStringLiteral(" Withdraws from Race");
    Engine->News.AddStory(withdrawing->Player, Engine->Issues.FindIssue(leadershipId),
                          StoryPower(withdrawing->CommandStrength), -1, headline, 0);
    Engine->Notes.AddMessageToAll(headline);
    WithdrawFromRace(withdrawing->Player);
    if (TEndorser* endorser = Engine->Endorsers.FindById(withdrawing->Id))
        endorser->SetStatus(TEndorser::Open, nullptr);
}

void TGameEngine::TOffers::WithdrawFromRace(TPlayer* player) const {
    if (!player)
        return;
    // While the player is still in the race: the electorate passes over the candidates of players who are
    // out.
    if (player->Leader && Engine->RootUnit)
        Engine->RootUnit->People.TransferSupportOnExit(player->Leader);
    player->Eliminated = true;
}
