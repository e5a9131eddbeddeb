// A computer player courts one endorser a day (once a turn with week-long turns): the one it is closest to
// winning over, or well ahead on, gets a PIP and a command point.

#include "Campaign_regional.h"
#include "Endorser.h"
#include "Endorser_offers.h"
#include "Endorsers.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Relations.h"

#include <cmath>

namespace {

// A lead this large is pressed home rather than left alone.
constexpr int NearlyWon = 95;

int ScoreToward(const TPlayer& player, const TEndorser* endorser) {
    if (!player.EndorserOffers)
        return 0;
    const TIntKeyList& scores = player.EndorserOffers->Scores;
    return scores.KeyAt(scores.IndexOfData(endorser));
}

// A national endorser counts everywhere; any other only where the candidate has targeted one of its units.
bool MattersTo(const TGameEngine& engine, const TEndorser& endorser, const TLeader* leader) {
    if (endorser.National)
        return true;
    const TPU* root = engine.RootUnit.get();
    for (int i = 0; root && i < root->GetFundamentalCount(); ++i) {
        const TPU* unit = root->GetFundamental(i);
        const TCampaignRegional* line = unit->GetLeaderCampaign(leader);
        if (line && line->Targeted && endorser.HasUnit(unit->Name))
            return true;
    }
    return false;
}

} // namespace

void TGameEngine::TComputerPlayers::CourtEndorsers(TPlayer* player) {
    TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !leader->Relations || !player->Hq || !player->EndorserOffers)
        return;
    const TCalendar& calendar = Engine->Calendar;
    const auto today = SaturatedInt64(calendar.CurrentDate);
    if (calendar.DaysPerTurn > 0 && today % calendar.DaysPerTurn != 0)
        return;
    if (!Chance(30 * ScaleAttributeToFive(leader->CommandStrength)))
        return;
    if (leader->Relations->PipBalance() <= 0 && std::trunc(player->Hq->GetCommandPointsLeft()) <= 0)
        return;
    TIntKeyList candidates;
    for (int i = 0; i < Engine->Endorsers.GetEndorserCount(); ++i) {
        TEndorser* endorser = Engine->Endorsers.GetEndorser(i);
        if (!endorser || endorser->HasEndorsed() || endorser->Status == TEndorser::Endorsed)
            continue;
        if (SaturatedInt64(endorser->StartDate) >= today)
            continue;
        if (!MattersTo(*Engine, *endorser, leader))
            continue;
        TIntKeyList scores;
        for (int n = 0; n < Engine->PlayerCount(); ++n) {
            TPlayer* other = Engine->Players.GetPlayerAt(n);
            if (!other->Eliminated)
                scores.Add(ScoreToward(*other, endorser), other);
        }
        scores.Sort(1);
        const int rival = scores.DataAt(0) != player ? scores.KeyAt(0) : scores.KeyAt(1);
        const int mine = ScoreToward(*player, endorser);
        const int gap = rival - mine;
        if (gap >= 0 || mine >= NearlyWon)
            candidates.Add(gap, endorser);
    }
    if (candidates.Count() == 0)
        return;
    candidates.Sort(0);
    const TEndorser* chosen = static_cast<const TEndorser*>(candidates.DataAt(0));
    if (leader->Relations->PipBalance() > 0) {
        leader->Relations->AddPips(-1);
        player->EndorserOffers->ChangePipOffer(chosen, true, chosen->PPEffect);
    }
    if (player->Hq->GetCommandPointsLeft() > 0) {
        player->Hq->SpendCommandPoints(1.0);
        player->EndorserOffers->ChangeCpOffer(chosen, true);
    }
}
