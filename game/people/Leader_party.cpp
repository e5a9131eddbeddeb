// What a candidate answers about his standing in his party's race: primary results, issue distances,
// campaign bonuses, ballot drives, his spending summary, and the running mate made from him.
#include "Leader.h"

#include "Campaign_regional.h"
#include "Campaigns.h"
#include "Election.h"
#include "Game_engine.h"
#include "Number_text.h"
#include "Party.h"
#include "Political_unit.h"
#include "Vice_leader.h"

#include <algorithm>
#include <cmath>
#include <QCollator>

namespace {

TPU* RootOf(const TLeader& leader) {
    return leader.Party && leader.Party->Engine ? leader.Party->Engine->RootUnit.get() : nullptr;
}

void CollectSubtree(TPU* unit, std::vector<TPU*>& list) {
    list.push_back(unit);
    for (int i = 0; i < unit->GetChildCount(); ++i)
        CollectSubtree(unit->GetChild(i), list);
}

} // namespace

// ---- Primary results ----

bool TLeader::TPrimaryResults::IsUniversal(const TPU* unit) const {
    return unit && unit->Name == UniversalUnitId;
}

TLeader::TPrimaryResults::TUnitResult* TLeader::TPrimaryResults::FindResult(const TPU* unit) const {
    if (!unit)
        return nullptr;
    for (const auto& result : Results)
        if (result->UnitId == unit->Name)
            return result.get();
    return nullptr;
}

double TLeader::TPrimaryResults::GetDelegates(const TPU* unit) const {
    if (IsUniversal(unit)) {
        double sum = 0;
        for (const auto& result : Results)
            sum += result->Delegates;
        return sum;
    }
    const TUnitResult* result = FindResult(unit);
    return result ? result->Delegates : 0;
}

double TLeader::TPrimaryResults::GetDelegatesByDate(const TPU* unit, TDateValue date) const {
    if (IsUniversal(unit)) {
        double sum = 0;
        for (const auto& result : Results)
            if (result->Date <= date)
                sum += result->Delegates;
        return sum;
    }
    const TUnitResult* result = FindResult(unit);
    return result && result->Date <= date ? result->Delegates : 0;
}

double TLeader::TPrimaryResults::GetVotes(const TPU* unit) const {
    if (IsUniversal(unit)) {
        double sum = 0;
        for (const auto& result : Results)
            sum += result->Votes;
        return sum;
    }
    const TUnitResult* result = FindResult(unit);
    return result ? result->Votes : 0;
}

double TLeader::TPrimaryResults::GetVoteShare(const TPU* unit) const {
    if (!IsUniversal(unit)) {
        const TUnitResult* result = FindResult(unit);
        return result ? result->VoteShare : 0;
    }
    const double own = GetVotes(unit);
    double total = 0;
    const TParty* party = Leader->Party;
    for (int i = 0; party && i < party->GetCandidateCount(); ++i)
        total += party->GetCandidate(i)->PrimaryResults.GetVotes(unit);
    if (total == 0)
        return 0;
    return RoundToDigits(own / total * 100, 1);
}

// ---- Contest wins ----

TInt64KeyList TContestWins::GetSortedBySeats() const {
    TInt64KeyList sorted;
    for (TElection* election : wins)
        sorted.Add(election->Seats.TotalSeats, election);
    sorted.Sort(1);
    return sorted;
}

// ---- Qualities, distances, bonuses ----

double TLeader::TAttributes::GetStrengthTotal() const {
    return charisma + leadership + integrity + experience + issue_familiarity;
}

double TLeader::TIssueDistances::GetValueAt(int index) const {
    return index >= 0 && index < Distances.Count() ? Distances.KeyAt(index) : 0;
}

double TLeader::TIssueDistances::GetDistance(const TLeader* other) const {
    const int index = Distances.IndexOfData(other);
    return index < 0 ? 0 : GetValueAt(index);
}

int TLeader::TIssueDistances::SetDistance(double value, TLeader* other) {
    if (!Distances.IsSorted())
        Distances.Sort(0);
    const int index = Distances.IndexOfData(other);
    if (index >= 0) {
        Distances.SetKey(index, value);
        return index;
    }
    return Distances.Add(value, other);
}

int TLeader::AddPercentageBonus(int bonus, TPU* unit) {
    PercentageBonuses.push_back({unit, bonus});
    return GetPercentageBonusCount() - 1;
}

const TLeader::TPercentageBonus* TLeader::GetPercentageBonus(int index) const {
    if (index < 0 || index >= GetPercentageBonusCount())
        return nullptr;
    return &PercentageBonuses[static_cast<std::size_t>(index)];
}

int TLeader::CountBallotDrives(bool primaries) const {
    const TPU* root = RootOf(*this);
    if (!root || !Party)
        return 0;
    int count = 0;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TElection* election = root->GetFundamental(i)->FindElection(primaries ? Party : nullptr);
        if (!election)
            continue;
        const TCampaignRegional* line = election->Campaigns.FindById(primaries ? Id : Party->Id);
        if (line && line->BallotUnderWay)
            ++count;
    }
    return count;
}

// ---- Money ----

const QStringList& TLeader::TFunds::GetExpenseLines() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Expenses.begin(), Expenses.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    const TGameEngine* engine = Leader->Party ? Leader->Party->Engine : nullptr;
    const QString symbol = engine ? engine->ScenarioTexts.CurrencySymbol : QString();
    ExpenseLines.clear();
    for (const QString& entry : Expenses) {
        const qsizetype separator = entry.indexOf(QLatin1Char('='));
        const QString category = separator < 0 ? entry : entry.left(separator);
        const double amount = TextToDouble(separator < 0 ? QString() : entry.mid(separator + 1));
        ExpenseLines.append(category + QStringLiteral(": ") + symbol + QLatin1Char(' ') +
                            FormatThousands(std::fabs(amount), 0, false));
    }
    return ExpenseLines;
}

// ---- Running mate ----

std::unique_ptr<ViceLeader> TLeader::MakeViceLeader() const {
    TPU* root = RootOf(*this);
    std::vector<TPU*> units;
    if (root)
        CollectSubtree(root, units);
    auto mate = std::make_unique<ViceLeader>(units);
    mate->Party = Party;
    mate->Id = Id;
    mate->Name.FirstName = Name.FirstName;
    mate->Name.LastName = Name.LastName;
    mate->Name.Title = Name.Title;
    mate->Leadership = Attributes.leadership;
    mate->Integrity = Attributes.integrity;
    mate->Experience = Attributes.experience;
    mate->IssueFamiliarity = Attributes.issue_familiarity;
    mate->Charisma = Attributes.charisma;
    mate->Stamina = Attributes.stamina;
    mate->Debating = Attributes.debating;
    mate->HomeUnit = root ? root->FindByName(Locations.Home) : nullptr;
    mate->Location = Locations.Current;
    mate->BaseLocation = Locations.Base;
    mate->Portrait.ImageLarge = Portrait.ImageLarge;
    mate->Portrait.ImageSmall = Portrait.ImageSmall;
    mate->DebatingCounter = Attributes.debating_progress;
    mate->EnergyPoints = Energy;
    mate->PoliticalPointsCost = 1;
    // A running mate is the same person: the words the game uses for him must not change.
    mate->Sex = Sex;
    return mate;
}
