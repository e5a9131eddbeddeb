// A party's delegate arithmetic over its candidates' primary results and its primaries' elections.
#include "Party.h"

#include "Election.h"
#include "Game_engine.h"
#include "Number_limits.h"
#include "Political_unit.h"

#include <cmath>

namespace {

const TPU* RootOf(const TParty& party) {
    return party.Engine ? party.Engine->RootUnit.get() : nullptr;
}

} // namespace

void TParty::TDelegates::GetOrderedDelegates(std::vector<TLeader*>& list, const TPU* unit) const {
    list.clear();
    TDoubleKeyList ordered;
    for (int i = 0; i < Party->GetCandidateCount(); ++i) {
        TLeader* candidate = Party->GetCandidate(i);
        const TLeader::TPrimaryResults& results = candidate->PrimaryResults;
        // A share is at most 100: it only breaks ties between equal delegate counts.
        ordered.Add(results.GetDelegates(unit) + results.GetVoteShare(unit) / 1000.0, candidate);
    }
    ordered.Sort(1);
    for (int i = 0; i < ordered.Count(); ++i)
        list.push_back(static_cast<TLeader*>(ordered.DataAt(i)));
}

void TParty::TDelegates::ListHeldContestUnits(std::vector<TPU*>& list) const {
    TPU* root = Party->Engine ? Party->Engine->RootUnit.get() : nullptr;
    if (!root)
        return;
    for (const QString& id : HeldPrimaries)
        if (TPU* unit = root->FindByName(id))
            list.push_back(unit);
}

int TParty::TDelegates::GetWonDelegates(const TPU* unit) const {
    int total = 0;
    for (int i = 0; i < Party->GetCandidateCount(); ++i)
        total = SaturatedInt(total + Party->GetCandidate(i)->PrimaryResults.GetDelegates(unit));
    return total;
}

double TParty::TDelegates::GetTotalVotes(const TPU* unit) const {
    double total = 0;
    for (int i = 0; i < Party->GetCandidateCount(); ++i)
        total += Party->GetCandidate(i)->PrimaryResults.GetVotes(unit);
    return total;
}

int TParty::TDelegates::GetConventionMajority() const {
    return GetWonDelegates(RootOf(*Party)) / 2 + 1;
}

std::int64_t TParty::TDelegates::GetUnallocatedDelegates(const TPU* unit) const {
    if (!unit)
        return 0;
    if (unit == RootOf(*Party)) {
        std::int64_t sum = 0;
        for (int i = 0; i < unit->GetFundamentalCount(); ++i)
            sum += GetUnallocatedDelegates(unit->GetFundamental(i));
        return sum;
    }
    const TElection* election = unit->FindElection(Party);
    return election && !election->Decided ? election->Seats.TotalSeats : 0;
}

int TParty::TDelegates::GetTotalDelegates(const TPU* unit) const {
    return ClampToInt(GetWonDelegates(unit) + GetUnallocatedDelegates(unit));
}

int TParty::TDelegates::GetMajority() const {
    return GetTotalDelegates(RootOf(*Party)) / 2 + 1;
}

bool TParty::TDelegates::HasAnyElectionValueSet() const {
    const TPU* root = RootOf(*Party);
    for (int i = 0; root && i < root->GetFundamentalCount(); ++i) {
        const TElection* election = root->GetFundamental(i)->FindElection(Party);
        if (election && election->Turnout != -1)
            return true;
    }
    return false;
}
