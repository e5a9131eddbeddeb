// Game creation's voter groups: every unit's electorate built, the groups of each fundamental unit handed out
// to its starting-support records with their stances and favorabilities, and the first point of every
// series. A created game depends on the order of the groups, the rivals and the draws, so each is kept as
// the rules give it.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <cmath>

namespace {

// Every fundamental unit below the root in the root's order, then the root's children, then the root.
template <typename Visit> void ForEachElectorateUnit(TPU& root, Visit&& visit) {
    for (int i = 0; i < root.GetFundamentalCount(); ++i)
        visit(*root.GetFundamental(i));
    for (int c = 0; c < root.GetChildCount(); ++c)
        visit(*root.GetChild(c));
    visit(root);
}

// Where a group's position k in its record's run places it: committed, leaning, undecided or alienated.
struct TRunShape {
    double Committed = 0;
    double Leaning = 0;
    double Undecided = 0;

    TRunShape(const TGameEngine::TSetup::TStartingSupport& record, double groups)
        : Committed(std::trunc(record.Committed * groups / 100.0)),
          Leaning(std::trunc(record.Leaning * groups / 100.0) + Committed),
          Undecided(std::trunc(record.Undecided * groups / 100.0) + Leaning) {}

    int PlaceState(int k) const {
        const double position = k;
        if (position < Committed)
            return VoteType::Committed;
        if (position < Leaning)
            return VoteType::Leaning;
        if (position < Undecided)
            return VoteType::Undecided;
        return VoteType::NotVoting;
    }
};

// The group's party and support state: by its place, or drawn from the party's own general-election figures
// for a primaries record.
void SetStance(TPerson& group, int place, const TGameEngine::TSetup::TStartingSupport& record) {
    if (place == VoteType::NotVoting) {
        group.Party = nullptr;
        group.Attachment = VoteType::NotVoting;
        return;
    }
    if (record.GeneralCommitted == -1) {
        group.Party = place == VoteType::Undecided ? nullptr : record.Party;
        group.Attachment = place;
        return;
    }
    const int draw = RandomIntRange(1, 100);
    if (draw <= record.GeneralCommitted) {
        group.Party = record.Party;
        group.Attachment = VoteType::Committed;
    } else if (draw <= record.GeneralCommitted + record.GeneralLeaning) {
        group.Party = record.Party;
        group.Attachment = VoteType::Leaning;
    } else {
        group.Party = nullptr;
        group.Attachment = VoteType::Undecided;
    }
}

double BaseFavorability(int place) {
    if (place == VoteType::Committed)
        return 50 + RandomIntRange(0, 50);
    if (place == VoteType::NotVoting)
        return RandomIntRange(0, 24);
    return 25 + RandomIntRange(0, 75);
}

// How far below the favoured candidate's favorability the group rates the j-th nearest rival.
double RivalGap(double gap, int place, int j, double favoured) {
    double p = gap + RandomDouble(0, 10);
    switch (place) {
    case VoteType::Committed:
        if (p <= 25)
            p = 25.1 + RandomDouble(0, 25.1);
        break;
    case VoteType::Leaning:
        p = p / 2;
        if (j == 0)
            p = ClampToRange(10.1, 24.9, p);
        else if (p < 10.1)
            p = 10.1 + RandomDouble(0, 10.1);
        break;
    case VoteType::Undecided:
        p = p / 4;
        if (j == 0)
            p = ClampToRange(0.1, 9.9, p);
        break;
    default:
        p = 2 * p;
        if (favoured - p >= 25)
            p = favoured - RandomDouble(0, 24.9);
        break;
    }
    return p;
}

} // namespace

void TGameEngine::TSetup::BuildVoterGroups() {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    const std::int64_t personsCount = Engine->GameSettings.PersonsCount;
    ForEachElectorateUnit(*root, [&](TPU& unit) {
        unit.People.Build(&unit, Engine->Players.List, personsCount);
        // A group that no starting-support record reaches stays undecided, of no party.
        for (TPerson& group : unit.People.Persons)
            group.Attachment = VoteType::Undecided;
    });
}

void TGameEngine::TSetup::StartVoterHistories() {
    if (TPU* root = Engine->RootUnit.get())
        ForEachElectorateUnit(*root, [](TPU& unit) { unit.People.AddFavorabilityPoints(); });
}

TPlatform* TGameEngine::TSetup::FindPartyPlatform(const TParty* party) const {
    for (TPlatform* platform : Engine->IssuesG.Platforms)
        if (platform && platform->Party == party)
            return platform;
    return nullptr;
}

void TGameEngine::TSetup::CollectRivals(const TLeader* favoured, const TPerson& group,
                                        TDoubleKeyList& rivals) const {
    rivals.RemoveAll();
    const double favouredTotal = favoured->Attributes.GetStrengthTotal();
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TLeader* rival = Engine->Players.GetPlayerAt(i)->Leader;
        if (!rival || rival == favoured)
            continue;
        const double distance = Engine->IssuesG.Distances.GetDistance(&favoured->Platform, &rival->Platform);
        const double gap = distance * TPerson::DistanceWeight + 25 - group.GetPartyBonus(rival) +
                           (favouredTotal - rival->Attributes.GetStrengthTotal());
        rivals.Add(gap, rival);
    }
    rivals.Sort(0);
}

void TGameEngine::TSetup::AssignVoterGroups(TPU& unit) {
    TPeople& people = unit.People;
    const int groups = people.GetPersonCount();
    int p = 0;
    bool overrun = false;
    for (const TStartingSupport& record : StartingSupport) {
        const double run = std::trunc(static_cast<double>(groups) * record.Total / 100.0);
        if (!(run > 0))
            continue;
        const TRunShape shape(record, run);
        // Records that ask for more groups than the unit has are served until the groups run out.
        int length = groups - p;
        if (run <= length)
            length = static_cast<int>(run);
        else
            overrun = true;
        for (int k = 0; k < length; ++k, ++p) {
            TPerson& group = people.Persons[static_cast<std::size_t>(p)];
            TLeader* favoured = record.Leader;
            if (!favoured && record.Party)
                favoured = record.Party->GetFirstActiveCandidate();
            if (!favoured)
                continue;
            group.Platform = FindPartyPlatform(favoured->Party);
            const int place = shape.PlaceState(k);
            SetStance(group, place, record);
            const double base = BaseFavorability(place);
            const double favouredValue = group.SetFavorability(favoured, base);
            CollectRivals(favoured, group, Rivals);
            for (int j = 0; j < Rivals.Count(); ++j) {
                const double gap = RivalGap(Rivals.KeyAt(j), place, j, favouredValue);
                const double value = favouredValue - gap;
                group.SetFavorability(static_cast<const TLeader*>(Rivals.DataAt(j)), value < 0 ? 0 : value);
            }
        }
    }
    if (overrun)
        Report.Add(CampaignFileName(TCampaignFile::Percentages),
                   QStringLiteral("percentages > political_units > political_unit[id=%1]").arg(unit.Name),
                   QStringLiteral("asks for more voter groups than the unit has: the last supporters get "
                                  "fewer"));
}
