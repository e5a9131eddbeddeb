#include "Player.h"

#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Party.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A candidate's national momentum, to one decimal.
double Momentum(const TPU& root, const TLeader* candidate) {
    return RoundToDigits(root.Issues.GetMomentum(candidate), 1);
}

} // namespace

void TPlayer::UpdateCandidacyInclination() {
    if (!Leader || Leader->Status.IsOfficial() || !PlayerType.IsComputer() || Eliminated)
        return;
    if (!Engine || !Engine->RootUnit || !Leader->Party)
        return;
    const TParty& party = *Leader->Party;
    TPU& root = *Engine->RootUnit;
    const TGameEngine::TComputerPlayers& judge = Engine->ComputerPlayers;

    double score = ScaleAttributeToModifier(Leader->Attributes.ambition);
    score += ScaleAttributeToModifier(Leader->Attributes.ideologue);
    // Nobody, or only one, has declared yet: the field is open.
    if (party.CountCandidatesWithStatus(TLeader::TStatus::Official) - 1 < 1)
        score += 1;

    TIntKeyList ranking;
    judge.RankPartyCandidates(ranking, true, &party);
    ranking.Sort(1);
    if (ranking.Count() > 0) {
        if (ranking.DataAt(0) == Leader)
            score += 1;
        else
            score += (ranking.KeyAt(0) - judge.GetCandidateStrength(Leader, true)) / -10.0;
    }

    score += 2 * Momentum(root, Leader);

    // A party without a national primary, or one where nobody has a vote yet, tells him nothing here.
    TElection* primary = root.FindElection(&party);
    const TLeader* first = primary ? primary->Seats.Perc.Placed(1) : nullptr;
    if (first == Leader) {
        score += 1;
    } else if (first) {
        score -= Momentum(root, first);
        TSeats& seats = primary->Seats;
        const std::int64_t won = seats.CandidateSeatCount(first, 1, true, true);
        const std::int64_t open = seats.UndecidedSeatCount();
        // The front-runner has won more than is left to win.
        if (open < won)
            score += -10.0;
        // No contest decided yet.
        if (open == seats.TotalSeats)
            score += 1;
    }

    const double inclination = std::trunc(DecisionScore + score);
    DecisionScore = SaturatedInt(inclination);
}
