// Game creation's starting support: for one fundamental unit at a time, the records its voter groups are
// handed out to, from the campaign's polls or its percentage figures, for the general election or for each
// party's primaries. The order of the records and their arithmetic decide which groups each party gets, so
// both follow the keyed lists' exchange sort and the figures exactly. The readers take every figure from the
// unit's elements found once (Setup_support.h) and write nothing into the campaign store.
#include "Setup_support.h"
#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll_index.h"
#include "Setup_read.h"

#include <cmath>

using tinyxml2::XMLElement;

namespace {

QString FiguresFile() {
    return CampaignFileName(TCampaignFile::Percentages);
}

// A figure attribute that may be left out: missing or empty reads as the fallback.
double Figure(const XMLElement* element, const char* name, double fallback = 0) {
    const char* text = element->Attribute(name);
    if (!text || !*text)
        return fallback;
    return SetupRead::FiniteRealAttribute(FiguresFile(), element, name);
}

// A figure attribute the file must give.
double RequiredFigure(const XMLElement* element, const char* name) {
    const char* text = element->Attribute(name);
    if (!text)
        CreationRead::Missing(FiguresFile(), SetupRead::AttributeWhere(element, name));
    return SetupRead::FiniteRealAttribute(FiguresFile(), element, name);
}

// A voter count cannot be below none: a negative figure counts as 0.
double NotNegative(double value) {
    return value < 0 ? 0 : value;
}

const XMLElement* FirstWithId(const XMLElement* parent, const char* name, const QString& id) {
    if (!parent)
        return nullptr;
    const QByteArray key = id.toUtf8();
    for (const XMLElement* child = parent->FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        const char* childId = child->Attribute("id");
        if (key == QByteArray(childId ? childId : ""))
            return child;
    }
    return nullptr;
}

// The candidate's primaries figures in the unit, each read as a whole number (0 for anything else, the
// empty text included, and for an entry the unit does not have).
struct TWholeSplit {
    double Committed = 0;
    double Leaning = 0;
    double Undecided = 0;
};

double WholeFigure(const XMLElement* entry, const char* name) {
    const char* text = entry ? entry->Attribute(name) : nullptr;
    int value = 0;
    if (!text || !ParseWholeNumber(QString::fromUtf8(text), value))
        return 0;
    return NotNegative(value);
}

TWholeSplit CandidateSplit(const TSupportUnit& unit, const TParty* party, const TLeader* leader) {
    const XMLElement* partyElement = unit.PartyElements.value(party->Id);
    const XMLElement* primaries = partyElement ? partyElement->FirstChildElement("primaries") : nullptr;
    const XMLElement* entry = FirstWithId(primaries, "leader", leader->Id);
    return {WholeFigure(entry, "committed"), WholeFigure(entry, "leaning"), WholeFigure(entry, "undecided")};
}

// The party's own ballot line in the unit's general election; a party with none is off the ballot.
bool OnGeneralBallot(const TPU& unit, const TParty* party) {
    const TElection* election = unit.FindElection(nullptr);
    const TCampaignRegional* line = election ? election->Campaigns.FindById(party->Id) : nullptr;
    return line && line->OnBallot;
}

const TElection* OffYearElection(const TPU& unit, const TSupportSetupIndex& index) {
    if (!index.Congressional)
        return nullptr;
    const TElection* election = unit.FindElection(nullptr);
    return election && election->OffYear ? election : nullptr;
}

} // namespace

// ---- The records and the walk
// ------------------------------------------------------------------------------

void TGameEngine::TSetup::AddStartingSupport(double total, double committed, double leaning, double undecided,
                                             double alienated, TLeader* leader, TParty* party,
                                             double generalCommitted, double generalLeaning,
                                             double generalUndecided) {
    StartingSupport.push_back(TStartingSupport{total, committed, leaning, undecided, alienated, leader, party,
                                               generalCommitted, generalLeaning, generalUndecided});
}

void TGameEngine::TSetup::ClearStartingSupport() {
    StartingSupport.clear();
}

void TGameEngine::TSetup::SetUpStartingSupport(const std::function<void(TPU&)>& handOut) {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    const TSupportSetupIndex index = BuildSupportIndex();
    const int count = root->GetFundamentalCount();
    for (int i = 0; i < count; ++i) {
        TPU* unit = root->GetFundamental(i);
        if (SetUpUnitStartingSupport(*unit, index) && handOut)
            handOut(*unit);
    }
}

bool TGameEngine::TSetup::SetUpUnitStartingSupport(TPU& unit, const TSupportSetupIndex& index) {
    ClearStartingSupport();
    TSupportUnit figures;
    figures.Unit = &unit;
    figures.Figures = index.FigureSections.value(unit.Name);
    if (!figures.Figures) {
        Report.Add(FiguresFile(),
                   QStringLiteral("percentages > political_units > political_unit[id=%1]").arg(unit.Name),
                   QStringLiteral("is missing: the unit's voter groups get no starting support"));
        return false;
    }
    figures.Parties = figures.Figures->FirstChildElement("parties");
    if (figures.Parties)
        for (const XMLElement* party = figures.Parties->FirstChildElement("party"); party;
             party = party->NextSiblingElement("party")) {
            const char* id = party->Attribute("id");
            const QString key = QString::fromUtf8(id ? id : "");
            if (!figures.PartyElements.contains(key))
                figures.PartyElements.insert(key, party);
        }
    if (const XMLElement* element = index.UnitElements.value(unit.Name)) {
        if (const XMLElement* turnout = element->FirstChildElement("turnout_general")) {
            const char* text = turnout->Attribute("perc");
            if (text && *text)
                figures.Turnout = SetupRead::FiniteRealAttribute(
                    CampaignFileName(TCampaignFile::PoliticalUnits), turnout, "perc");
        }
        const char* exempt = element->Attribute("exempt_shifts");
        figures.ExemptFromShifts = exempt && QByteArray(exempt) == "true";
    }

    const bool general = Engine->Elections.GeneralElectionStarted;
    // From the polls the general election needs no party figures; every other way takes them all from there.
    if (!figures.Parties && !(general && index.UsePollsGeneral)) {
        Report.Add(FiguresFile(), SetupRead::Where(figures.Figures),
                   QStringLiteral("has no parties: the unit's voter groups get no starting support"));
        return true;
    }
    if (general) {
        SetUpGeneralStartingSupport(figures, index);
        return true;
    }
    if (index.UsePollsPrimaries)
        RankPartiesByPolls(figures, index);
    else if (!ComputePrimaryPartyShares(figures, index))
        return true;
    for (const XMLElement* element = figures.Parties->FirstChildElement("party"); element;
         element = element->NextSiblingElement("party")) {
        const char* id = element->Attribute("id");
        if (TParty* party = Engine->Parties.FindPartyById(QString::fromUtf8(id ? id : "")))
            SetUpPrimaryStartingSupport(figures, element, party, index);
    }
    return true;
}

// ---- General election
// ----------------------------------------------------------------------------------------

void TGameEngine::TSetup::SetUpGeneralStartingSupport(const TSupportUnit& unit,
                                                      const TSupportSetupIndex& index) {
    ClearStartingSupport();
    if (index.UsePollsGeneral)
        SetUpGeneralFromPolls(unit, index);
    else
        SetUpGeneralFromPercentages(unit, index);
}

void TGameEngine::TSetup::SetUpGeneralFromPolls(const TSupportUnit& unit, const TSupportSetupIndex& index) {
    ComputeGeneralPollEstimates(unit, index);
    const double sum = GeneralShares.Sum();
    for (int i = 0; i < GeneralShares.Count(); ++i)
        AddGeneralPollStartingSupport(GeneralShares.KeyAt(i), unit,
                                      static_cast<TLeader*>(GeneralShares.DataAt(i)), sum);
}

void TGameEngine::TSetup::ComputeGeneralPollEstimates(const TSupportUnit& unit,
                                                      const TSupportSetupIndex& index) {
    GeneralShares.Clear();
    for (const auto& player : Engine->Players.List) {
        TLeader* leader = player->Leader;
        if (!leader || !leader->Party)
            continue;
        double estimate = index.Polls->GetPollEstimate(leader->Id, unit.Unit->Name, index.StartDate, true,
                                                       index.GameLeaderIds);
        if (estimate == -1) {
            estimate = index.Polls->GetPartyPollEstimate(leader->Party->Id, unit.Unit->Name, index.StartDate,
                                                         leader->Id);
            if (estimate == -1)
                estimate = 0;
        }
        GeneralShares.Add(estimate, leader);
    }
    GeneralShares.Sort(1);
}

void TGameEngine::TSetup::AddGeneralPollStartingSupport(double estimate, const TSupportUnit& unit,
                                                        TLeader* leader, double estimateSum) {
    if (estimate < 0)
        return;
    const double share = estimateSum != 0 ? estimate * 100 / estimateSum : 0;
    TWholeSplit split = CandidateSplit(unit, leader->Party, leader);
    if (split.Committed + split.Leaning + split.Undecided == 0)
        split.Undecided = 1;
    const double alienated = 100 - unit.Turnout;
    const double factor = (100 - alienated) / (split.Committed + split.Leaning + split.Undecided);
    if (factor != 1) {
        split.Committed *= factor;
        split.Leaning *= factor;
        split.Undecided *= factor;
    }
    AddStartingSupport(share, split.Committed, split.Leaning, split.Undecided, alienated, nullptr,
                       leader->Party, -1, -1, -1);
}

void TGameEngine::TSetup::SetUpGeneralFromPercentages(const TSupportUnit& unit,
                                                      const TSupportSetupIndex& index) {
    if (!ComputeGeneralShares(unit, index))
        return;
    for (const auto& player : Engine->Players.List)
        if (player->Leader && player->Leader->Party)
            AddGeneralStartingSupport(player->Leader, unit, index);
}

bool TGameEngine::TSetup::ComputeGeneralShares(const TSupportUnit& unit, const TSupportSetupIndex& index) {
    GeneralShares.Clear();
    const TElection* offYear = OffYearElection(*unit.Unit, index);
    for (const auto& player : Engine->Players.List) {
        TLeader* leader = player->Leader;
        if (!leader || !leader->Party)
            continue;
        const TParty* party = leader->Party;
        const XMLElement* partyElement = unit.PartyElements.value(party->Id);
        const XMLElement* general =
            partyElement ? partyElement->FirstChildElement("general_election") : nullptr;
        if (!general) {
            if (partyElement)
                Report.Add(
                    FiguresFile(), SetupRead::Where(partyElement),
                    QStringLiteral("has no general_election: the party gets no starting support here"));
            GeneralShares.Add(0, leader);
            continue;
        }
        double total = Figure(general, "total");
        if (const int relative = GetRelativePercentageShift(party, nullptr, unit, index); relative != 0)
            total = total + total * relative / 100;
        int points = GetPercentagePointShift(party, unit, index);
        if (index.OffBallotIgnoresPointShift && !OnGeneralBallot(*unit.Unit, party))
            points = 0;
        if (points != 0)
            total = total + points;
        if (total < 0)
            total = 0;
        if (offYear)
            total = party->Id == offYear->IncumbentPartyId ? 100 : 0;
        GeneralShares.Add(total, leader);
    }
    if (GeneralShares.Sum() == 0) {
        Report.Add(
            FiguresFile(), SetupRead::Where(unit.Figures),
            QStringLiteral("gives no player's party any support: the unit's voter groups get no starting "
                           "support"));
        return false;
    }
    NormaliseKeyList(&GeneralShares, 100);
    return true;
}

void TGameEngine::TSetup::AddGeneralStartingSupport(TLeader* leader, const TSupportUnit& unit,
                                                    const TSupportSetupIndex& index) {
    TParty* party = leader->Party;
    const XMLElement* partyElement = unit.PartyElements.value(party->Id);
    const XMLElement* general = partyElement ? partyElement->FirstChildElement("general_election") : nullptr;
    if (!general)
        return;
    const double share = GeneralShares.KeyAt(GeneralShares.IndexOfData(leader));
    double committed = NotNegative(Figure(general, "committed"));
    double undecided = NotNegative(Figure(general, "undecided"));
    double leaning = NotNegative(Figure(general, "leaning"));
    if (committed == 0 && undecided == 0 && leaning == 0)
        undecided = 100;
    double alienated = 100 - unit.Turnout;
    if (OffYearElection(*unit.Unit, index))
        alienated = 0;
    const double factor = (100 - alienated) / (committed + leaning + undecided);
    if (factor != 1) {
        committed *= factor;
        leaning *= factor;
        undecided *= factor;
    }
    AddStartingSupport(share, committed, leaning, undecided, alienated, nullptr, party, -1, -1, -1);
}

// ---- Primaries
// -----------------------------------------------------------------------------------------------

void TGameEngine::TSetup::RankPartiesByPolls(const TSupportUnit& unit, const TSupportSetupIndex& index) {
    PrimaryPartyShares.Clear();
    const int count = Engine->Parties.GetPartyCount();
    for (int i = 0; i < count; ++i) {
        TParty* party = Engine->Parties.GetParty(i);
        double estimate =
            index.Polls->GetPartyPollEstimate(party->Id, unit.Unit->Name, index.StartDate, QString());
        // A party no poll sees keeps a sliver of the unit instead of none.
        if (estimate == -1 || estimate == 0)
            estimate = 0.01;
        PrimaryPartyShares.Add(estimate, party);
    }
    PrimaryPartyShares.Sort(1);
}

void TGameEngine::TSetup::SetUpPrimaryStartingSupport(const TSupportUnit& unit,
                                                      const XMLElement* partyElement, TParty* party,
                                                      const TSupportSetupIndex& index) {
    if (index.UsePollsPrimaries)
        SetUpPrimaryFromPolls(unit, partyElement, party, index);
    else
        SetUpPrimaryFromPercentages(unit, partyElement, party, index);
}

bool TGameEngine::TSetup::ReadPartyGeneralFigures(const TSupportUnit& unit, const TParty* party,
                                                  double (&figures)[3]) {
    const XMLElement* partyElement = unit.PartyElements.value(party->Id);
    if (!partyElement) {
        figures[0] = figures[1] = figures[2] = 0;
        return true;
    }
    const XMLElement* general = partyElement->FirstChildElement("general_election");
    if (!general)
        return false;
    figures[0] = RequiredFigure(general, "committed");
    figures[1] = RequiredFigure(general, "leaning");
    figures[2] = RequiredFigure(general, "undecided");
    return true;
}

void TGameEngine::TSetup::SetUpPrimaryFromPolls(const TSupportUnit& unit, const XMLElement* partyElement,
                                                TParty* party, const TSupportSetupIndex& index) {
    double general[3];
    if (!ReadPartyGeneralFigures(unit, party, general)) {
        Report.Add(
            FiguresFile(), SetupRead::Where(partyElement),
            QStringLiteral("has no general_election: the party's candidates get no starting support here"));
        return;
    }
    ComputePrimaryPollEstimates(party, unit, index);
    const int count = PrimaryCandidateEstimates.Count();
    const double sum = PrimaryCandidateEstimates.Sum();
    for (int i = 0; i < count; ++i)
        AddPrimaryPollStartingSupport(PrimaryCandidateEstimates.KeyAt(i), unit,
                                      static_cast<TLeader*>(PrimaryCandidateEstimates.DataAt(i)), party, sum,
                                      general);
}

void TGameEngine::TSetup::ComputePrimaryPollEstimates(const TParty* party, const TSupportUnit& unit,
                                                      const TSupportSetupIndex& index) {
    PrimaryCandidateEstimates.Clear();
    // The party's candidates stand in the order of its leaders in the parties file.
    for (int i = 0; i < party->GetCandidateCount(); ++i) {
        TLeader* candidate = party->GetCandidate(i);
        double estimate =
            index.Polls->GetPollEstimate(candidate->Id, unit.Unit->Name, index.StartDate, false, {});
        if (estimate == -1 || estimate == 0)
            estimate = 0.01;
        PrimaryCandidateEstimates.Add(estimate, candidate);
    }
    PrimaryCandidateEstimates.Sort(1);
}

void TGameEngine::TSetup::AddPrimaryPollStartingSupport(double estimate, const TSupportUnit& unit,
                                                        TLeader* leader, TParty* party, double estimateSum,
                                                        const double (&general)[3]) {
    const double share = estimate * 100 / estimateSum;
    TWholeSplit split = CandidateSplit(unit, party, leader);
    if (split.Committed + split.Leaning + split.Undecided == 0)
        split.Undecided = 1;
    const double alienated = 100 - unit.Turnout;
    const double factor = (100 - alienated) / (split.Committed + split.Leaning + split.Undecided);
    split.Committed *= factor;
    split.Leaning *= factor;
    split.Undecided *= factor;
    const int at = PrimaryPartyShares.IndexOfData(party);
    const double partyEstimate = at < 0 ? 0.01 : PrimaryPartyShares.KeyAt(at);
    const double partyShare = partyEstimate * 100 / PrimaryPartyShares.Sum();
    const double unitShare = share * partyShare / 100;
    AddStartingSupport(unitShare, split.Committed, split.Leaning, split.Undecided, alienated, leader, party,
                       general[0], general[1], general[2]);
}

bool TGameEngine::TSetup::ComputePrimaryPartyShares(const TSupportUnit& unit,
                                                    const TSupportSetupIndex& index) {
    PrimaryPartyShares.Clear();
    const int count = Engine->Parties.GetPartyCount();
    for (int i = 0; i < count; ++i) {
        TParty* party = Engine->Parties.GetParty(i);
        double value = 0;
        if (const XMLElement* partyElement = unit.PartyElements.value(party->Id)) {
            if (const XMLElement* general = partyElement->FirstChildElement("general_election"))
                value = RequiredFigure(general, "total");
            else
                Report.Add(
                    FiguresFile(), SetupRead::Where(partyElement),
                    QStringLiteral("has no general_election: the party gets no starting support here"));
        }
        if (const int relative = GetRelativePercentageShift(party, nullptr, unit, index); relative != 0)
            value = value + value * relative / 100;
        if (const int points = GetPercentagePointShift(party, unit, index); points != 0)
            value = value + points;
        if (value < 0)
            value = 0;
        PrimaryPartyShares.Add(value, party);
    }
    const double sum = PrimaryPartyShares.Sum();
    if (sum == 0) {
        Report.Add(
            FiguresFile(), SetupRead::Where(unit.Figures),
            QStringLiteral("gives no party any support: the unit's voter groups get no starting support"));
        return false;
    }
    for (int i = 0; i < PrimaryPartyShares.Count(); ++i)
        PrimaryPartyShares.SetKey(i, PrimaryPartyShares.KeyAt(i) * 100 / sum);
    return true;
}

void TGameEngine::TSetup::SetUpPrimaryFromPercentages(const TSupportUnit& unit,
                                                      const XMLElement* partyElement, TParty* party,
                                                      const TSupportSetupIndex& index) {
    const XMLElement* primaries = partyElement->FirstChildElement("primaries");
    if (!primaries) {
        Report.Add(FiguresFile(), SetupRead::Where(partyElement),
                   QStringLiteral("has no primaries: the party's candidates get no starting support here"));
        return;
    }
    // Each listed candidate's shifted total, read once; a listed leader who is no candidate of the party
    // neither counts nor gets a record.
    struct TListed {
        const XMLElement* Element;
        TLeader* Leader;
        double Total;
    };
    std::vector<TListed> listed;
    double totalSum = 0;
    for (const XMLElement* element = primaries->FirstChildElement("leader"); element;
         element = element->NextSiblingElement("leader")) {
        const char* id = element->Attribute("id");
        TLeader* leader = party->FindCandidateById(QString::fromUtf8(id ? id : ""));
        if (!leader)
            continue;
        double total = Figure(element, "total");
        if (const int relative = GetRelativePercentageShift(nullptr, leader, unit, index); relative != 0)
            total = total + total * relative / 100;
        totalSum += total;
        listed.push_back({element, leader, total});
    }
    for (const TListed& entry : listed)
        AddPrimaryStartingSupport(entry.Element, unit, party, entry.Leader, entry.Total, totalSum);
}

void TGameEngine::TSetup::AddPrimaryStartingSupport(const XMLElement* leaderElement, const TSupportUnit& unit,
                                                    TParty* party, TLeader* leader, double leaderTotal,
                                                    double leaderTotalSum) {
    if (leaderTotalSum == 0)
        return;
    const double share = PrimaryPartyShares.KeyAt(PrimaryPartyShares.IndexOfData(party));
    if (share == 0)
        return;
    double committed = NotNegative(Figure(leaderElement, "committed"));
    double undecided = NotNegative(Figure(leaderElement, "undecided"));
    double leaning = NotNegative(Figure(leaderElement, "leaning"));
    const double split = committed + undecided + leaning;
    // An all-zero split is no support, not full indecision, in this path.
    if (split == 0)
        return;
    if (split != 100) {
        committed = committed * 100 / split;
        undecided = undecided * 100 / split;
        leaning = leaning * 100 / split;
    }
    const double total = leaderTotal * 100 / leaderTotalSum;
    if (total == 0)
        return;
    const double alienated = 100 - unit.Turnout;
    committed = committed * (100 - alienated) / 100;
    undecided = undecided * (100 - alienated) / 100;
    leaning = leaning * (100 - alienated) / 100;
    const double unitShare = share * total / 100;
    double general[3];
    if (!ReadPartyGeneralFigures(unit, party, general)) {
        Report.Add(
            FiguresFile(), SetupRead::Where(unit.PartyElements.value(party->Id)),
            QStringLiteral("has no general_election: the party's candidates get no starting support here"));
        return;
    }
    AddStartingSupport(unitShare, committed, leaning, undecided, alienated, leader, party, general[0],
                       general[1], general[2]);
}
