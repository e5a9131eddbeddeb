// A day of fundraising by the candidate or his running mate, and the one formula for what a fundraiser
// raises, which the planner's and the computer players' estimates share.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Perc.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Who holds a fundraiser: the money always goes to the player's candidate.
struct TFundraiserHost {
    TPlayer* player = nullptr;
    QString lastName;
    ViceLeader* mate = nullptr; // null for the candidate himself
};

} // namespace

double TGameEngine::GetFundraiserAmount(const TPoll* poll, const TPlayer* player, const TPU* unit, bool vice,
                                        const TSurrogate* surrogate, bool spread) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    const TPU* root = RootUnit.get();
    const TCampaignRegional* line = leader && unit ? unit->GetLeaderCampaign(leader) : nullptr;
    const TPerc* national = root ? TPoll::PercForUnit(poll, root) : nullptr;
    const ViceLeader* mate = vice && !surrogate ? player->RunningMate.get() : nullptr;
    if (!line || !national || (vice && !surrogate && !mate))
        return 0;
    const double share = national->GetCandidatePercent(leader, 4, -1);
    double amount = share + share;
    amount += UnitStandings.GetNationalMomentum(player);
    amount += 3 * ScaleAttributeToFive(leader->FundraisingStrength);
    if (!surrogate)
        amount += ScaleAttributeToFive(mate ? mate->Charisma : leader->Attributes.charisma);
    amount += 5.0 * line->GetOrgStrength();
    // A unit of average size gives the amount as it stands; a root without people leaves it so.
    const int units = root->GetFundamentalCount();
    const double average = units > 0 ? root->Description.Population / units : 0;
    if (average > 0)
        amount *= unit->Description.Population / average;
    amount *= line->FundraisingYield / 100.0;
    amount /= 50;
    amount *= ScenarioFactors.MoneyCoefficient;
    amount *= ScenarioFactors.FundraisingCoefficient;
    if (spread) {
        const int coin = RandomBelow(2);
        const std::int64_t width =
            std::min<std::int64_t>(TruncToInt64(amount * 0.1), std::numeric_limits<int>::max());
        const int r = width >= 1 ? RandomBelow(static_cast<int>(width)) : 0;
        amount = coin != 0 ? amount - r : amount + r;
    }
    if (vice)
        amount /= 2;
    else if (surrogate)
        amount = amount / 10 * (surrogate->FundraisingPower + 1);
    if (!leader->Status.IsOfficial())
        amount /= 2;
    return amount < 0 ? 0 : amount;
}

namespace {

void HoldFundraiser(TGameEngine& engine, const TFundraiserHost& host, const TActivity& activity) {
    TPlayer* player = host.player;
    TLeader* leader = player ? player->Leader : nullptr;
    TPU* unit = engine.RootUnit && leader ? engine.RootUnit->FindByName(activity.UnitName) : nullptr;
    const TPoll* poll = engine.PollStore.National.Latest();
    TCampaignRegional* line = unit ? unit->GetLeaderCampaign(leader) : nullptr;
    // Without a unit, a national result or a ballot line of the candidate there, nothing can be raised.
    if (!line || !TPoll::PercForUnit(poll, engine.RootUnit.get())) {
        MessageService().Log(QStringLiteral("Fundraiser of %1 in \"%2\" skipped: %3")
                                 .arg(host.lastName, activity.UnitName,
                                      !unit  ? QStringLiteral("no such unit")
                                      : line ? QStringLiteral("no national poll yet")
                                             : QStringLiteral("no ballot line of the candidate there")));
        return;
    }
    if (host.mate)
        host.mate->AddEnergyPoints(-10);
    else
        leader->Energy -= 10;
    const double amount = engine.GetFundraiserAmount(poll, player, unit, host.mate != nullptr, nullptr, true);
    leader->Funds.AddAmount(amount, QStringLiteral("miscellaneous"));
    engine.Notes.AddNote(player,
                         QStringLiteral("Fundraising > ") + host.lastName + QStringLiteral(" > ") +
                             engine.ScenarioTexts.CurrencySymbol + QLatin1Char(' ') +
                             FormatThousands(amount, 0, false) + QLatin1Char('.'),
                         true, TNotes::Activities);
    const double chance = ScaleAttributeToFive(leader->FundraisingStrength);
    if (amount != 0 && Chance(chance))
        engine.News.AddStory(player, engine.Issues.FindIssue(QStringLiteral("leadership")),
                             SaturatedInt(chance), 1, host.lastName + QStringLiteral(" Fundraiser!"), 0);
    leader->Funds.AddRaised(amount);
    // The unit gives less for a while; the running mate's day takes half as much of it.
    const int drawn = RandomBelow(100);
    const double left = host.mate ? std::trunc(line->FundraisingYield - drawn / 2.0)
                                  : static_cast<double>(line->FundraisingYield) - drawn;
    line->FundraisingYield = left < 1 ? 1 : SaturatedInt(left);
}

} // namespace

void TGameEngine::TLeaderActivities::DoLeaderFundraiser(TLeader* leader, const TActivity& activity) {
    if (!leader)
        return;
    HoldFundraiser(*Engine, {leader->Player, leader->Name.LastName, nullptr}, activity);
}

void TGameEngine::TLeaderActivities::DoViceLeaderFundraiser(ViceLeader* mate, const TActivity& activity) {
    if (!mate)
        return;
    HoldFundraiser(*Engine, {mate->Player, mate->Name.LastName, mate}, activity);
}
