// The interviews offered to the players each day, and the national momentum they and other rules read.
#include "Daily_news.h"
#include "Game_engine.h"
#include "Interviewer.h"
#include "Issues.h"
#include "Number_limits.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

constexpr int MaxPendingOffers = 5;
// An offer worth more than this is taken without asking.
constexpr double AcceptAbove = -0.25;

} // namespace

double TGameEngine::TUnitStandings::GetNationalMomentum(const TPlayer* player) const {
    const TPU* root = Engine->RootUnit.get();
    if (!root || !player)
        return 0.0;
    const double population = root->Description.Population;
    if (population == 0.0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TPU* unit = root->GetFundamental(i);
        sum += unit->Issues.GetMomentumAt(player->Index) * unit->Description.Population;
    }
    return sum / population;
}

double TGameEngine::TInterviews::GetIntervieweeStrength(const TPlayer* player, bool forViceLeader) const {
    if (forViceLeader) {
        const ViceLeader* mate = player->RunningMate.get();
        if (!mate)
            return 0.0;
        return 5.0 * (ScaleAttributeToFive(mate->Charisma) + ScaleAttributeToFive(mate->IssueFamiliarity) +
                      ScaleAttributeToFive(mate->Debating) + ScaleAttributeToFive(mate->Experience) +
                      0.005 * mate->IssueFamiliarityCounter + 0.005 * mate->DebatingCounter);
    }
    const TLeader* leader = player->Leader;
    if (!leader)
        return 0.0;
    const TLeader::TAttributes& a = leader->Attributes;
    return 5.0 * (ScaleAttributeToFive(a.charisma) + ScaleAttributeToFive(a.issue_familiarity) +
                  ScaleAttributeToFive(a.debating) + ScaleAttributeToFive(a.experience) +
                  0.005 * a.issue_familiarity_progress + 0.005 * a.debating_progress);
}

double TGameEngine::TInterviews::GetInterviewerChallenge(const TPlayer* player,
                                                         const TPlayer::TInterviewOffer& offer) const {
    const TInterviewer* interviewer = offer.Interviewer;
    const TPU* root = Engine->RootUnit.get();
    if (!interviewer || !root)
        return 0.0;
    const double average = root->Issues.GetAveragePosition(player, true, false);
    return 10.0 * interviewer->Contentiousness + 10.0 * std::fabs(average - interviewer->Stance);
}

int TGameEngine::TInterviews::GetDailyOfferChance(const TPlayer* player, bool forViceLeader) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader)
        return 0;
    const TDailyNews* today = Engine->News.Current();
    const int newsPower = today ? today->GetPlayerCoverage(player) : 0;
    double sum = 5.0 * ScaleAttributeToFive(leader->CommandStrength) +
                 5.0 * ScaleAttributeToFive(leader->SpinStrength) +
                 10.0 * Engine->UnitStandings.GetNationalMomentum(player) + 5.0 * newsPower;
    if (forViceLeader)
        sum /= 2.0;
    return SaturatedInt(sum);
}

double TGameEngine::TInterviews::GetOfferValue(const TPlayer* player, bool forViceLeader,
                                               const TPlayer::TInterviewOffer& offer) const {
    return (GetIntervieweeStrength(player, forViceLeader) / 2.0 -
            GetInterviewerChallenge(player, offer) / 2.0) /
           35.0;
}

void TGameEngine::TInterviews::MakeOffers(TPlayer* player, bool forViceLeader) const {
    if (Interviewers.empty() || !player || !player->InterviewOffers)
        return;
    if (forViceLeader && !player->RunningMate)
        return;
    TPlayer::TInterviewOffers& offers = *player->InterviewOffers;
    if (offers.GetOfferCount() >= MaxPendingOffers)
        return;
    const bool acceptsUnasked = !player->PlayerType.IsHuman() || (player->Spins && player->Spins->AutoSpin);
    for (int chance = GetDailyOfferChance(player, forViceLeader); chance > 0; chance -= 100) {
        if (Chance(chance)) {
            TInterviewer* interviewer =
                Interviewers[static_cast<std::size_t>(RandomBelow(static_cast<int>(Interviewers.size())))]
                    .get();
            TPlayer::TInterviewOffer* offer = offers.AddOffer(interviewer);
            offer->ExpectedEffect = GetOfferValue(player, forViceLeader, *offer);
            if (acceptsUnasked && offer->ExpectedEffect - AcceptAbove > 0.0)
                offer->Accepted = true;
        }
        if (offers.GetOfferCount() >= MaxPendingOffers)
            break;
    }
}
