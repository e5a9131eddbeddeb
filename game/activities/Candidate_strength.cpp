#include "Candidate_strength.h"

#include "Campaign_regional.h"
#include "Election.h"
#include "Endorser.h"
#include "Endorsers.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

double WholeDay(TDateValue date) {
    return std::trunc(date);
}

// A fundamental unit with the party's election there (null when it holds none) and whether the candidate
// leads that unit in the party's latest poll; gathered in one walk for the delegate steps.
struct TUnitRace {
    TPU* Unit = nullptr;
    const TElection* Election = nullptr;
    bool Leads = false;
};

// Who the poll places first in each unit it holds a record for. The poll's records are walked once: asking
// the poll unit by unit would search its records for every unit.
class TPollLeaders {
public:
    explicit TPollLeaders(const TPoll* poll) {
        if (!poll)
            return;
        records.reserve(static_cast<std::size_t>(poll->GetResultCount()));
        for (int i = 0; i < poll->GetResultCount(); ++i) {
            const TSeats* record = poll->GetResult(i);
            if (record && record->Election && record->Election->Unit)
                records.try_emplace(record->Election->Unit, record);
        }
    }
    bool Leads(const TPU* unit, const TLeader* leader) const {
        const auto found = records.find(unit);
        return found != records.end() && found->second->Perc.Placed(1) == leader;
    }

private:
    std::unordered_map<const TPU*, const TSeats*> records;
};

// The ballot line a unit's election holds under the key: the line at the hint first (ballot lines stand in
// the same order from one unit to the next), the election's own search otherwise. The hint follows the line
// found.
const TCampaignRegional* FindLine(const TElection& election, const QString& key, int& hint) {
    const TCampaignRegional* guess = election.Campaigns.GetCampaign(hint);
    if (guess && (guess->Id == key || (guess->Party && guess->Party->Id == key)))
        return guess;
    for (int i = 0; i < election.Campaigns.GetCampaignCount(); ++i) {
        const TCampaignRegional* line = election.Campaigns.GetCampaign(i);
        if (line->Id == key || (line->Party && line->Party->Id == key)) {
            hint = i;
            return line;
        }
    }
    return nullptr;
}

std::vector<TUnitRace> GatherRaces(const TPU& root, const TParty* party) {
    std::vector<TUnitRace> races;
    races.reserve(static_cast<std::size_t>(root.GetFundamentalCount()));
    for (int i = 0; i < root.GetFundamentalCount(); ++i) {
        TPU* unit = root.GetFundamental(i);
        races.push_back({unit, party ? unit->FindElection(party) : nullptr, false});
    }
    return races;
}

// Upcoming primaries the candidate leads (their share of the national delegates and their profile bonus,
// the ten soonest counting their bonus again, the five soonest a third time) and the delegates he has won.
double DelegateOutlook(const TGameEngine& engine, const TLeader& leader, std::vector<TUnitRace>& races) {
    const TParty* party = leader.Party;
    const TElection* national = party ? engine.RootUnit->FindElection(party) : nullptr;
    // Without national delegates to share out, the outlook has no scale.
    if (!national || national->Seats.TotalSeats <= 0)
        return 0;
    const double nationalSeats = static_cast<double>(national->Seats.TotalSeats);
    const double today = WholeDay(engine.Calendar.CurrentDate);
    const TPollLeaders pollLeaders(party->Polls.Latest());

    double outlook = 0;
    TIntKeyList upcoming;
    for (TUnitRace& race : races) {
        if (!race.Election || WholeDay(race.Election->Date) < today)
            continue;
        upcoming.Add(SaturatedInt(WholeDay(race.Election->Date) - today), &race);
        race.Leads = pollLeaders.Leads(race.Unit, &leader);
        if (race.Leads)
            outlook += 150 * (static_cast<double>(race.Election->Seats.TotalSeats) / nationalSeats) +
                       race.Election->ProfileBonus;
    }
    upcoming.Sort(0);
    for (int i = 0; i < std::min(10, upcoming.Count()); ++i) {
        const auto* race = static_cast<const TUnitRace*>(upcoming.DataAt(i));
        if (!race->Leads)
            continue;
        outlook += race->Election->ProfileBonus;
        if (i < 5)
            outlook += race->Election->ProfileBonus;
    }
    for (const TUnitRace& race : races)
        if (race.Election && WholeDay(race.Election->Date) <= today)
            outlook += static_cast<double>(race.Election->Seats.GetCandidateSeats(&leader));
    return outlook / 10;
}

double Funds(const TGameEngine& engine, const TLeader& leader) {
    const double coefficient = engine.ScenarioFactors.MoneyCoefficient;
    if (coefficient == 0)
        return 0;
    return std::min(leader.Funds.Funds / (coefficient / 100 * 1'000'000), 50.0);
}

// The worth of the endorsers who, before the party's convention, lean most to the candidate.
double Endorsers(const TGameEngine& engine, const TLeader& leader) {
    if (!leader.Party)
        return 0;
    const double conventionDay = WholeDay(leader.Party->Convention().StartDate);
    double worth = 0;
    for (const auto& endorser : engine.Endorsers.List) {
        if (WholeDay(endorser->StartDate) >= conventionDay)
            continue;
        int score = 0;
        if (engine.Endorsers.FindLeadingLeader(1, endorser.get(), score) == &leader)
            worth += endorser->GetRankingValue();
    }
    return worth / 5;
}

double PersonalAttributes(const TLeader& leader) {
    const TLeader::TAttributes& a = leader.Attributes;
    double sum = 0;
    for (const double level :
         {a.charisma, a.stamina, a.leadership, a.integrity, a.experience, a.issue_familiarity, a.debating})
        sum += std::pow(2.0, ScaleAttributeToFive(level) - 1);
    return sum / 112 * 25;
}

double CampaignAttributes(const TLeader& leader) {
    double sum = 0;
    for (const double level :
         {leader.CommandStrength, leader.StrategicStrength, leader.AdsStrength, leader.SpinStrength,
          leader.FundraisingStrength, leader.ResearchStrength, leader.PollingStrength, leader.GroundStrength})
        sum += ScaleAttributeToFive(level);
    sum -= ScaleAttributeToFive(leader.Corruption);
    sum += leader.Pac.Amount;
    return sum / 44 * 25;
}

double Platform(const TGameEngine& engine, const TLeader& leader, bool partyPositions) {
    double gap = 0;
    if (!CandidateStrength::PlatformGap(engine, &leader, engine.RootUnit.get(), partyPositions, gap))
        return 0;
    return (20 - 10 * gap) / 40 * 25;
}

// Org. Strength (one more where targeted) and Footsoldiers of the player's candidate's ballot lines, a
// tenth of a point per level. A nominee's line is his party's in the general election.
double Ground(const TLeader& leader, const std::vector<TUnitRace>& races) {
    const TLeader* candidate = leader.Player ? leader.Player->Leader : nullptr;
    if (!candidate || !candidate->Party)
        return 0;
    const QString& key = candidate->Nominee ? candidate->Party->Id : candidate->Id;
    const TParty* electionParty = candidate->Nominee ? nullptr : candidate->Party;
    double org = 0;
    double footsoldiers = 0;
    int hint = 0;
    for (const TUnitRace& race : races) {
        const TElection* election = electionParty == leader.Party && race.Election
                                        ? race.Election
                                        : race.Unit->FindElection(electionParty);
        const TCampaignRegional* line = election ? FindLine(*election, key, hint) : nullptr;
        if (!line)
            continue;
        org += line->GetOrgStrength();
        footsoldiers += line->FootsoldiersLevel;
    }
    return (org + footsoldiers) / 10;
}

int ToScore(double total) {
    const double rounded = RoundToDigits(total, 0);
    return SaturatedInt(rounded);
}

} // namespace

namespace CandidateStrength {

void AddItem(QStringList* breakdown, const QString& label, double value) {
    if (breakdown)
        breakdown->append(label + QLatin1Char('=') + RealToDisplayText(RoundToDigits(value, 1)));
}

bool PlatformGap(const TGameEngine& engine, const TLeader* leader, const TPU* unit, bool partyPositions,
                 double& gap) {
    if (!leader || !unit)
        return false;
    double sum = 0;
    int count = 0;
    for (const auto& issue : unit->Issues.Items) {
        if (issue->IsAttribute())
            continue;
        ++count;
        const double reference =
            partyPositions && leader->Party
                ? engine.IssuesG.GetRegionalPartyPosition(unit, leader->Party, issue.get(), true)
                : issue->Centre;
        sum += issue->Importance * std::abs(leader->Platform.GetPosition(issue.get()) - reference);
    }
    if (count == 0)
        return false;
    gap = sum / count;
    return true;
}

int Score(const TGameEngine& engine, const TLeader* leader, bool partyPositions, QStringList* breakdown) {
    if (!leader || !engine.RootUnit)
        return 0;
    std::vector<TUnitRace> races = GatherRaces(*engine.RootUnit, leader->Party);
    double total = 0;
    const auto add = [&](const char* label, double value) {
        total += value;
        AddItem(breakdown, QString::fromLatin1(label), value);
    };
    add("Perc. ", DelegateOutlook(engine, *leader, races));
    add("Funds ", Funds(engine, *leader));
    add("Endorsers ", Endorsers(engine, *leader));
    add("Pers. Attr. ", PersonalAttributes(*leader));
    add("Camp. Attr. ", CampaignAttributes(*leader));
    add("Plat. ", Platform(engine, *leader, partyPositions));
    add("Ground ", Ground(*leader, races));
    if (leader->Player && leader->Player->Eliminated)
        total = 0;
    return ToScore(total);
}

} // namespace CandidateStrength
