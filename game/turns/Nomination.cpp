// A party's nomination: the conventions that open and decide, and what the nomination sets going beyond the
// party: the block grant (offered to a human, weighed by a computer), the nominee's points and running mate,
// the convention's follow-ups and the nominee's primary campaign carried into the general election.

#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Date_text.h"
#include "Election.h"
#include "Election_days.h"
#include "Game_engine.h"
#include "Message_service.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Random_helpers.h"

#include <array>

namespace {

QString Amount(const TGameEngine& engine, double value) {
    return engine.ScenarioTexts.CurrencySymbol + FormatThousands(value, 0, false);
}

QString BlockGrantQuestion(const TGameEngine& engine, const TLeader& leader, double funds, double partyFunds,
                           double grant, int bonus) {
    QString text = leader.Name.LastName +
                   QStringLiteral(", do you want to accept the federal block grant (") +
                   Amount(engine, grant) + QStringLiteral(")?") +
                   QStringLiteral(" If you accept, you will not be able to fundraise additional amounts");
    text += funds > 0 ? QStringLiteral(" and will not be able to spend any of your remaining funds from the "
                                       "primaries.")
                      : QStringLiteral(".");
    if (bonus != 0)
        text += QStringLiteral(" You also receive a highscore ") +
                (bonus > 0 ? QStringLiteral("bonus") : QStringLiteral("penalty")) + QStringLiteral(" of ") +
                SignedNumberText(bonus, false, QString()) + QLatin1Char('.');
    if (funds > 0 || partyFunds > 0) {
        text += QStringLiteral(" If you don't accept, you ");
        if (funds > 0)
            text += QStringLiteral("can continue to use the funds you currently have (") +
                    Amount(engine, funds) + QLatin1Char(')');
        if (partyFunds > 0) {
            if (funds > 0)
                text += QStringLiteral(" and ");
            text += QStringLiteral("receive party funds ") + QLatin1Char('(') + Amount(engine, partyFunds) +
                    QLatin1Char(')');
        }
        text += QLatin1Char('.') + QStringLiteral(" You can also fundraise an unlimited amount.");
    }
    return text;
}

// A percentage bonus in a unit: 2 x bonus warmings of 5 of every voter group within it toward the leader;
// nothing for a bonus of 0 or less.
void ApplyPercentageBonus(TPU* unit, int bonus, const TLeader* leader) {
    if (!unit)
        return;
    for (double applied = 0; applied < bonus; applied += 0.5)
        unit->PeopleP.ChangeFavorability(leader, 5.0);
}

// Whatever a party's rivals are walked for, the candidate count is read again before each step.
template <typename Visit> void ForEachRival(const TParty& party, const TLeader* nominee, Visit&& visit) {
    for (int i = 0; i < party.GetCandidateCount(); ++i)
        if (TLeader* rival = party.GetCandidate(i); rival != nominee)
            visit(*rival);
}

// "ddd dd mmm yyyy" in English whatever the machine's language: the game's texts are English.
QString HeadlineDate(TDateValue date) {
    static const std::array<const char*, 7> weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int weekday = DayOfWeek(date);
    const int month = GetDateMonth(date);
    if (weekday < 1 || month < 1)
        return {};
    return QLatin1String(weekdays[static_cast<std::size_t>(weekday - 1)]) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(GetDateDay(date), 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
           QLatin1String(months[static_cast<std::size_t>(month - 1)]) + QLatin1Char(' ') +
           QString::number(GetDateYear(date));
}

// A computer nominee takes the party's block grant (and raises no more money) or adds the party's funds to
// his own; once per game, like a human's answer.
void SettleComputerBlockGrant(TGameEngine& engine, TLeader* nominee, const TParty* party) {
    if (!nominee || !party || nominee->Funds.BlockGrantSettled)
        return;
    nominee->Funds.BlockGrantSettled = true;
    const double funds = nominee->Funds.Funds;
    if (engine.ComputerPlayers.ShouldAcceptBlockGrant(nominee, funds)) {
        nominee->Funds.Funds = party->BlockGrant;
        nominee->Funds.CanFundraise = false;
    } else {
        nominee->Funds.Funds = funds + party->Funds;
    }
}

} // namespace

bool TGameEngine::TNomination::OfferBlockGrant(TPlayer* player) const {
    TLeader* leader = player ? player->Leader : nullptr;
    // Computer players decide for themselves, and an offer is answered once per game.
    if (!leader || !leader->Party || !player->PlayerType.IsHuman() || leader->Funds.BlockGrantSettled)
        return false;
    leader->Funds.BlockGrantSettled = true;
    const TParty& party = *leader->Party;
    const double funds = leader->Funds.Funds;
    const double partyFunds = party.Funds;
    const double grant = party.BlockGrant;
    const QString message = QStringLiteral("Message");
    if (grant == 0) {
        ShowPlayerMessageBox(partyFunds > 0
                                 ? QStringLiteral("The ") + party.Name + QStringLiteral(" Party has ") +
                                       Amount(*Engine, partyFunds) + QStringLiteral(" to begin with.") +
                                       QStringLiteral(" You can also fundraise an unlimited amount.")
                                 : QStringLiteral("You can fundraise an unlimited amount."),
                             nullptr, leader->Name.LastName, message);
        leader->Funds.Funds = funds + partyFunds;
        return false;
    }
    if (AskYesNo(
            BlockGrantQuestion(*Engine, *leader, funds, partyFunds, grant, party.BlockGrantHighscoreBonus),
            nullptr, QStringLiteral("Accept Block Grant?"))) {
        leader->Funds.Funds = grant;
        leader->Funds.CanFundraise = false;
        leader->Funds.BlockGrantAccepted = true;
        ShowMessageBox(QStringLiteral("Your funds have been set to ") + Amount(*Engine, grant) +
                           QLatin1Char('.'),
                       nullptr, message);
        return true;
    }
    leader->Funds.Funds = funds + partyFunds;
    QString declined =
        QStringLiteral("You have declined federal public funding. You can fundraise an unlimited "
                       "amount in the general ") +
        QStringLiteral("election");
    if (funds > 0)
        declined += QStringLiteral(", and can carry over any of your remaining funds from the primaries");
    declined += QLatin1Char('.');
    if (partyFunds > 0)
        declined += QStringLiteral(" You also receive party funds ") + QLatin1Char('(') +
                    Amount(*Engine, partyFunds) + QStringLiteral(").");
    ShowMessageBox(declined, nullptr, message);
    return false;
}

void TGameEngine::TNomination::RunConventionDays() {
    if (Engine->Elections.GeneralElectionStarted)
        return;
    const TDateValue today = Engine->Calendar.CurrentDate;
    for (int i = 0; i < Engine->Parties.GetPartyCount(); ++i) {
        TParty* party = Engine->Parties.GetParty(i);
        if (party->HasNominee())
            continue;
        const TConvention& convention = party->Convention();
        // A convention that opens and closes on one day is only closed.
        if (today == convention.EndDate) {
            TElectionDays(*Engine).HoldConventionVote(party);
            continue;
        }
        if (today != convention.StartDate)
            continue;
        Engine->News.AddStory(nullptr, Engine->Issues.FindIssue(QStringLiteral("leadership")), 3, 0,
                              party->Name + QStringLiteral(" Convention starts! ") + HeadlineDate(today), 0);
        party->Delegates.ConventionAnnounced = true;
    }
}

void TElectionDays::HoldConventionVote(TParty* party) const {
    TPU* root = Engine.RootUnit.get();
    if (!party || !root)
        return;
    root->TallyVotes(false);
    root->SeatsP.AllocateAll();
    party->MakeNominee(party->RunConvention(), false);
}

void TGameEngine::TNomination::AwardNominationPips(TLeader* nominee) const {
    if (nominee && nominee->Relations)
        nominee->Relations->AddPips(SaturatedInt(ScaleAttributeToFive(nominee->CommandStrength) * 5.0));
}

void TGameEngine::TNomination::ApplyLeaderPercentageBonuses(const TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader)
        return;
    for (const TLeader::TPercentageBonus& entry : leader->PercentageBonuses)
        ApplyPercentageBonus(entry.Unit, entry.Bonus, leader);
}

void TGameEngine::TNomination::AddRivalsAsViceLeaders(const TLeader* nominee, TParty* party) const {
    if (!Engine->ViceLeadersEnabled || !party)
        return;
    ForEachRival(*party, nominee, [party](const TLeader& rival) {
        std::unique_ptr<ViceLeader> made = rival.MakeViceLeader();
        party->AddViceLeader(made);
    });
}

void TGameEngine::TNomination::WithdrawRivals(const TLeader* nominee, const TParty* party) const {
    if (!party)
        return;
    ForEachRival(*party, nominee,
                 [this](const TLeader& rival) { Engine->Offers.WithdrawFromRace(rival.Player); });
}

void TGameEngine::TNomination::AnnounceConventionWinner(const TLeader* nominee) const {
    if (!nominee)
        return;
    const QString headline = nominee->Name.LastName + QStringLiteral(" Wins ") +
                             (nominee->Party ? nominee->Party->Name : QString()) +
                             QStringLiteral(" Convention!");
    Engine->News.AddStory(nominee->Player, Engine->Issues.FindIssue(QStringLiteral("leadership")),
                          SaturatedInt(ScaleAttributeToFive(nominee->SpinStrength)), 2, headline, 0);
    Engine->Notes.AddNote(nullptr, headline, false, TNotes::Alerts);
}

void TGameEngine::TNomination::ApplyComputerNomineeChoices(TLeader* nominee, TParty* party) const {
    SettleComputerBlockGrant(*Engine, nominee, party);
    TPlayer* player = nominee ? nominee->Player : nullptr;
    if (!player)
        return;
    AwardNominationPips(nominee);
    player->PolicySpeeches.SetAllAvailable();
    if (player->RunningMate || !party || !Engine->CampaignStore)
        return;
    QStringList ids;
    Engine->CampaignStore->ListViceLeaderIdsOfLeader(nominee->Id, ids);
    // A nominee the campaign gives no running mate, or one whose drawn mate has left the party's list, goes
    // on without, and the log says so: no draw is made for an empty list.
    if (ids.isEmpty()) {
        MessageService().Log(nominee->Name.LastName +
                             QStringLiteral(" takes no running mate: the campaign lists none for him."));
        return;
    }
    const QString drawn = ids.at(RandomBelow(static_cast<int>(ids.size())));
    std::unique_ptr<ViceLeader> mate = party->TakeViceLeader(party->FindViceLeaderById(drawn));
    if (!mate) {
        MessageService().Log(nominee->Name.LastName + QStringLiteral(" takes no running mate: ") + drawn +
                             QStringLiteral(" is no longer available."));
        return;
    }
    mate->Player = player;
    mate->RunningMateOf = player;
    mate->Activities = std::make_unique<TActivities>(Engine, mate->Id);
    const int price = mate->PoliticalPointsCost;
    const QString mateName = mate->Name.LastName;
    player->RunningMate = std::move(mate);
    player->RunningMateChosen = true;
    if (nominee->Relations)
        nominee->Relations->AddPips(-std::min(price, nominee->Relations->PipBalance()));
    player->CanPickRunningMate = false;
    const ViceLeader& chosen = *player->RunningMate;
    for (int i = 0; i < chosen.GetRegionalBonusCount(); ++i) {
        const ViceLeader::TRegionalBonus bonus = chosen.GetRegionalBonusAt(i);
        ApplyPercentageBonus(bonus.Unit, bonus.Bonus, nominee);
    }
    const QString headline = nominee->Name.LastName + QStringLiteral(" Chooses ") + mateName +
                             QStringLiteral(" As Vice-Presidential Candidate!");
    // On the pending day: the story reaches the news with the next processed day.
    Engine->News.Pending->AddStory(player, Engine->Issues.FindIssue(QStringLiteral("leadership")),
                                   SaturatedInt(ScaleAttributeToFive(nominee->SpinStrength) - 1), 1, headline,
                                   0);
    Engine->Notes.AddMessageToAll(headline);
}

void TGameEngine::TNomination::CarryBallotLinesToGeneral(const TLeader* nominee) const {
    const TPU* root = Engine->RootUnit.get();
    if (!nominee || !nominee->Party || !root)
        return;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TPU* unit = root->GetFundamental(i);
        const TElection* primary = unit->FindElection(nominee->Party);
        const TElection* general = unit->FindElection(nullptr);
        // A unit without either election or line has nothing to carry.
        const TCampaignRegional* source = primary ? primary->Campaigns.FindById(nominee->Id) : nullptr;
        TCampaignRegional* target = general ? general->Campaigns.FindById(nominee->Party->Id) : nullptr;
        if (!source || !target || source == target)
            continue;
        target->Id = nominee->Id;
        if (source->OrgStrengthLevel > target->OrgStrengthLevel) {
            target->OrgStrengthLevel = source->OrgStrengthLevel;
            target->OrgStrengthUnderWay = source->OrgStrengthUnderWay;
            target->OrgStrengthProgress = source->OrgStrengthProgress;
        }
        target->Fundraising = std::max(target->Fundraising, source->Fundraising);
        target->FundraisingYield = std::max(target->FundraisingYield, source->FundraisingYield);
        target->TargetingUnderWay = source->TargetingUnderWay;
        target->Targeted = source->Targeted;
        target->TargetingProgress = source->TargetingProgress;
        if (source->FootsoldiersLevel > target->FootsoldiersLevel) {
            target->FootsoldiersLevel = source->FootsoldiersLevel;
            target->FootsoldiersUnderWay = source->FootsoldiersUnderWay;
            target->FootsoldiersProgress = source->FootsoldiersProgress;
        }
        target->PollingOn = source->PollingOn;
        target->PollingUnderWay = source->PollingUnderWay;
        target->PollingProgress = source->PollingProgress;
        target->ComputerFocus = source->ComputerFocus;
        target->ComputerPriority = source->ComputerPriority;
        target->SpinScandal = source->SpinScandal;
    }
}

void TGameEngine::TNomination::ApplyViceLeaderBonuses(const TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    const ViceLeader* runningMate = player ? player->RunningMate.get() : nullptr;
    if (!leader || !runningMate)
        return;
    for (int i = 0; i < runningMate->GetRegionalBonusCount(); ++i) {
        const ViceLeader::TRegionalBonus entry = runningMate->GetRegionalBonusAt(i);
        ApplyPercentageBonus(entry.Unit, entry.Bonus, leader);
    }
}
