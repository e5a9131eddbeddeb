// The day's television ads: each player's running ads broadcast and paid for, their runs ended at the ad
// type's limit, the ad ban before the election, and the ads of the candidates' political action committees.
#include "Ad_types.h"
#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Party.h"
#include "Perc.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Seats.h"

#include <cmath>

namespace {

constexpr int NoBan = -1;
constexpr int BannedThroughout = -2;
constexpr int UndecidedVotes = 2;

// How headlines and notes name a player's side: the candidate's last name, or the committee's abbreviation
// in the congressional edition.
QString SideName(const TPlayer* player) {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader)
        return QString();
    return ProductInfo.IsCongressional ? leader->Name.CommitteeAbbrev : leader->Name.LastName;
}

bool IsDatedBan(int banDays) {
    return banDays != NoBan && banDays != BannedThroughout;
}

} // namespace

// ---- The calendar's ad ban ----

bool TGameEngine::TCalendar::AreAdsAllowed() const {
    if (AdBanDaysBeforeElection == BannedThroughout)
        return false;
    if (AdBanDaysBeforeElection == NoBan)
        return true;
    return CurrentDate < EndDate - AdBanDaysBeforeElection;
}

int TGameEngine::TCalendar::GetDaysToAdBan() const {
    return GetDaysToAdBanFrom(CurrentDate);
}

int TGameEngine::TCalendar::GetDaysToAdBanFrom(TDateValue date) const {
    const int days = GetDaysToEndFrom(date);
    return IsDatedBan(AdBanDaysBeforeElection) ? days - AdBanDaysBeforeElection : days;
}

// ---- Players' ads ----

void TAdTypes::RunDailyAds() {
    TGameEngine::TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        TLeader* leader = player->Leader;
        if (!leader)
            continue;
        TAds& ads = player->Ads;
        int position = 0;
        while (position < ads.GetAdCount()) {
            TAd* ad = ads.GetAd(position);
            if (ad->TurnsLeft > 0 || ad->Halted) {
                ++position;
                continue;
            }
            if (ad->FocusPlayer && ad->FocusPlayer->Eliminated) {
                ads.DeleteAdAt(position);
                continue;
            }
            if (leader->Funds.Funds - ad->GetBroadcastCost() < 0) {
                Engine->Notes.AddNote(
                    player,
                    QStringLiteral("Could not run ad this turn because not enough funds for ad budget!"),
                    true, TNotes::Alerts);
                ++position;
                continue;
            }
            TPlayer* subject = ad->FocusPlayer ? ad->FocusPlayer : player;
            double reach = 0;
            RunAdInUnits(player, *ad, reach);
            // Charged after the broadcast: units it was switched off in today no longer cost anything.
            leader->Funds.AddAmount(-ad->GetBroadcastCost(), QStringLiteral("Ads - Run"));
            if (EndFinishedRuns(*ad) && player->PlayerType.IsComputer()) {
                ads.DeleteAdAt(position);
                continue;
            }
            const double nation = Engine->RootUnit ? Engine->RootUnit->Description.Population : 0.0;
            // A campaign without population figures reaches nobody in proportion: relations stay.
            if (reach != 0 && subject != player && nation > 0) {
                if (Chance(reach / nation * 100.0))
                    Engine->ChangeMutualRelations(-1, subject, player);
            }
            ++position;
        }
    }
    RunPacAds();
}

void TAdTypes::RunAdInUnits(TPlayer* player, TAd& ad, double& total) {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    if (ad.IsRunningInUnit(root)) {
        ad.IncrementRunsInUnit(root);
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            RunAdInUnit(player, root->GetFundamental(i), ad, total);
    }
    for (int c = 0; c < root->GetChildCount(); ++c) {
        TPU* region = root->GetChild(c);
        // A fundamental child has its own local run below; counting it here would count its day twice.
        if (region->Kind.IsFundamental() || !ad.IsRunningInUnit(region))
            continue;
        // The region's day counts too, so that its run ends at the ad type's limit like every other.
        ad.IncrementRunsInUnit(region);
        for (int i = 0; i < region->GetFundamentalCount(); ++i)
            RunAdInUnit(player, region->GetFundamental(i), ad, total);
    }
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        if (ad.IsRunningInUnit(unit))
            RunAdInUnit(player, unit, ad, total);
    }
}

bool TAdTypes::IsFirstRun(const TAd& ad) const {
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return true;
    for (int i = 0; i < root->GetFundamentalCount(); ++i)
        if (ad.GetRunsInUnit(root->GetFundamental(i)) > 0)
            return false;
    return true;
}

void TAdTypes::RunAdInUnit(TPlayer* sponsor, TPU* unit, TAd& ad, double& total) {
    TPlayer* target = ad.FocusPlayer ? ad.FocusPlayer : sponsor;
    if (target != sponsor && IsFirstRun(ad)) {
        if (Chance(ad.AttackBackfireChance)) {
            ad.Quality = 0;
            ad.AttackPowerBonus = 0;
            ad.StopEverywhere();
            const QString name = SideName(sponsor);
            Engine->News.AddStory(sponsor, ad.IssueFocus, 3, -1,
                                  name + QStringLiteral(" Attack Ad Backfires!"), 0);
            Engine->Notes.AddNote(sponsor, name + QStringLiteral("'s attack ad has backfired."), false,
                                  TNotes::Alerts);
        } else if (Chance(2 * ad.AttackBackfireChance)) {
            const QString attacker = SideName(sponsor);
            QString attacked = SideName(target);
            if (ProductInfo.IsCongressional)
                attacked = ad.LocalizedTo ? ad.LocalizedTo->GetCandidateLabel(target, false) : QString();
            Engine->News.AddStory(
                target, ad.IssueFocus, 3, 0,
                attacker + QStringLiteral(" Releases Controversial Attack Ad On ") + attacked, 0);
        }
    }
    if (!Engine->Calendar.AreAdsAllowed()) {
        ad.SetRunningInUnit(unit, false);
        return;
    }
    ad.IncrementRunsInUnit(unit);
    double power = ad.GetPower(sponsor, unit);
    if (target != sponsor)
        power = -power;
    Engine->LeaderActivities.ShiftUnitIssueStanding(unit, power, ad.IssueFocus, sponsor, target, 0);
    total += unit->Description.Population;
}

bool TAdTypes::EndFinishedRuns(TAd& ad) const {
    TPU* root = Engine->RootUnit.get();
    if (!root || ad.MaxRunsPerUnit == -1)
        return false;
    std::vector<TPU*> units{root};
    for (int c = 0; c < root->GetChildCount(); ++c)
        units.push_back(root->GetChild(c));
    for (int i = 0; i < root->GetFundamentalCount(); ++i)
        units.push_back(root->GetFundamental(i));
    bool ended = false;
    for (TPU* unit : units) {
        if (!ad.IsRunningInUnit(unit) || ad.GetRunsInUnit(unit) < ad.MaxRunsPerUnit)
            continue;
        ad.SetRunningInUnit(unit, false);
        ended = true;
    }
    return ended;
}

// ---- The political action committees ----

namespace {

// While the candidate still contests his party's nomination his PAC works in the party's races; afterwards
// in the general election.
const TParty* PacElectionParty(const TGameEngine& engine, const TLeader& leader) {
    if (engine.Elections.GeneralElectionStarted || leader.NominationSecured)
        return nullptr;
    return leader.Party;
}

// The race's line of the candidate's party (a general election), or his own (his party's primary).
bool StandsIn(const TElection* election, const TLeader& leader) {
    if (!election || !leader.Party)
        return false;
    return election->Campaigns.FindById(leader.Party->Id) || election->Campaigns.FindById(leader.Id);
}

QString PacNote(const TLeader& leader, const TPU& unit, bool highlySuccessful, int power, const QString& side,
                const TIssue* issue) {
    const QString who = ProductInfo.IsPresidential ? leader.Name.LastName
                                                   : (leader.Party ? leader.Party->Abbreviation : QString());
    return QLatin1Char('"') + leader.Pac.Name + QLatin1Char('"') + QLatin1Char(' ') + leader.Pac.Type +
           QStringLiteral(" (") + who + QStringLiteral(") > ") + unit.Description.Name +
           QStringLiteral(" > ") + QStringLiteral("ran ") +
           (highlySuccessful ? QStringLiteral("highly successful ") : QString()) + QStringLiteral("ad > ") +
           QStringLiteral("Power ") + QString::number(power) + QStringLiteral(" > ") + side +
           QLatin1Char('/') + (issue ? issue->Name : QString()) + QLatin1Char('.');
}

} // namespace

void TAdTypes::RunPacAds() {
    if (Engine->GameSettings.PacOn == 0)
        return;
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    TGameEngine::TPlayers& players = Engine->Players;
    for (int n = 0; n < players.GetActivePlayerCount(); ++n) {
        TPlayer* player = players.GetActivePlayer(n);
        const TLeader* leader = player->Leader;
        if (!leader || leader->Pac.Amount <= 0)
            continue;
        const TParty* key = PacElectionParty(*Engine, *leader);
        const int held = root->CountOffYear(false, key);
        const int onBallot = root->CountContestedOnBallot(key, player);
        if (!Chance(held == 0 ? 0.0 : static_cast<double>(onBallot) / held * 100.0))
            continue;
        if (Chance(75))
            continue;
        TPU* unit = Engine->ComputerPlayers.PickStrategyUnit(player);
        if (!unit)
            continue;
        const TElection* election = unit->FindElection(key);
        if (!StandsIn(election, *leader)) {
            // Only a unit holding the race with the candidate's line on its ballot can carry the ad.
            MessageService().Log(
                QStringLiteral("PAC ad of \"%1\" skipped: no race with the party on the ballot in \"%2\"")
                    .arg(leader->Name.FullName(), unit->Name));
            continue;
        }
        TIssue* issue = Engine->Issues.GetRandomIssue();
        QString side = QStringLiteral("for ") + unit->GetCandidateLabel(player, false);
        const bool highlySuccessful = Chance(20);
        const double least = highlySuccessful ? 2 : 1;
        const double undecidedShare = election->Seats.Perc.GetCandidatePercent(leader, UndecidedVotes, -1);
        const bool attack = RandomBelow(2) != 0 || least > undecidedShare;
        TPlayer* subject = player;
        if (attack) {
            if (TPlayer* rival = Engine->ComputerPlayers.GetRandomWeightedTarget(player, 1)) {
                subject = rival;
                side = QStringLiteral("against ") + unit->GetCandidateLabel(rival, false);
            } else {
                side.clear();
            }
        }
        int power = SaturatedInt(leader->Pac.Amount);
        if (highlySuccessful)
            power = SaturatedAdd(power, 2);
        if (subject != player)
            power = SaturatedSubtract(0, power);
        Engine->LeaderActivities.ShiftUnitIssueStanding(unit, power, issue, player, subject, 0);
        Engine->Notes.AddNote(player, PacNote(*leader, *unit, highlySuccessful, power, side, issue),
                              ProductInfo.IsPresidential, TNotes::Pacs);
    }
}
