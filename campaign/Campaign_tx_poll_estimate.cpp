// The poll estimate: a leader's or a party's expected share in a unit on a date, combined from the polls of
// percentages.xml, and the appeal that moves a party's share by the leader who runs for it.

#include "Campaign_tx.h"
#include "Issue_type.h"
#include "Percentages_xml.h"
#include "Poll_index.h"
#include "Rating_scales.h"
#include "Unit_tree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using tinyxml2::XMLElement;
using namespace StoreXml;

// What an estimate needs to find in the documents: the store walks them on every call; the poll index has
// everything sorted out beforehand.
class TPollLookups {
public:
    virtual ~TPollLookups() = default;
    // The unit's polls of the general election or of the party's primaries, in the store's date order.
    virtual void UnitPolls(TIntKeyList& list, bool general, const QString& partyId,
                           const QString& unitId) const = 0;
    virtual XMLElement* Unit(const QString& unitId) const = 0;
    // The secondary unit holding the fundamental unit of that id.
    virtual XMLElement* HolderOf(const QString& unitId) const = 0;
    virtual XMLElement* Leader(const QString& leaderId) const = 0;
    virtual XMLElement* PartyOfLeader(const QString& leaderId) const = 0;
};

namespace {

class TStoreLookups final : public TPollLookups {
public:
    explicit TStoreLookups(const TCampaignTx& store) : store(store) {}
    void UnitPolls(TIntKeyList& list, bool general, const QString& partyId,
                   const QString& unitId) const override {
        store.CollectUnitElectionPollsByDate(list, general, partyId, unitId);
    }
    XMLElement* Unit(const QString& unitId) const override { return store.FindPoliticalUnit(unitId); }
    XMLElement* HolderOf(const QString& unitId) const override {
        return store.FindSecondaryPoliticalUnitOf(unitId);
    }
    XMLElement* Leader(const QString& leaderId) const override {
        return store.FindLeaderInAnyParty(leaderId);
    }
    XMLElement* PartyOfLeader(const QString& leaderId) const override {
        return store.FindPartyOfLeader(leaderId);
    }

private:
    const TCampaignTx& store;
};

constexpr int WindowStepDays = 7;
constexpr int WidestWindowDays = 700;
// A leader polled at this share or more must be in the game for the poll to describe the game's race.
constexpr double AbsentLeaderShare = 15.0;
constexpr double NoFigure = -1.0;
constexpr int FewestPollsForOutlier = 3;
constexpr double MiddleOfScale = 5.0;
constexpr double CharismaWeight = 4.0;
constexpr double IssueFactor = 5.0;

double TotalFor(XMLElement* poll, const QString& id, bool party) {
    return party ? TCampaignTx::GetPollPartyTotal(poll, id) : TCampaignTx::GetPollLeaderTotal(poll, id);
}

XMLElement* PollAt(const TIntKeyList& polls, int index) {
    return static_cast<XMLElement*>(polls.DataAt(index));
}

template <typename F> void RemovePollsWhere(TIntKeyList& polls, F&& drop) {
    for (int i = 0; i < polls.Count();) {
        if (drop(i))
            polls.Delete(i);
        else
            ++i;
    }
}

// An importance weight, or none for a word the issue table does not know.
std::optional<double> Weight(const QString& profile) {
    const int level = ParseIssueImportance(profile);
    return level > 0 ? std::optional<double>(level) : std::nullopt;
}

std::optional<double> Position(const QString& word) {
    const int position = ParseIssueValue(word);
    return position >= 1 && position <= 7 ? std::optional<double>(position) : std::nullopt;
}

// A leader's rating as the store's getters find it (the ten-point form, else the older five-point one), read
// without writing the defaults they add: an estimate only looks. A rating that is missing or no number is the
// middle of the scale.
double RatingOf(const XMLElement* attributes, const char* tenPointName, const char* legacyName) {
    const TRatingSource source = FindLeaderRating(attributes, tenPointName, legacyName);
    if (!source.Element)
        return MiddleOfScale;
    const char* text =
        source.Attribute ? source.Element->Attribute(source.Attribute) : source.Element->GetText();
    try {
        const double level = TextToDouble(QString::fromUtf8(text ? text : ""));
        return source.FivePoint ? FivePointToTenPoint(level) : level;
    } catch (const EConvertError&) {
        return MiddleOfScale;
    }
}

// The id of the attribute issue that names a quality, in any letter case as the game reads them; the
// quality's own lower-case word when the campaign has none.
QString QualityIssueId(const TCampaignTx& store, const TElementItems& issues, const char* word,
                       const char* otherSpelling = nullptr) {
    for (const TElementItem& issue : issues) {
        const QString upper = issue.text.toUpper();
        if (store.GetIssueTypeById(issue.text) == IssueKindAttribute &&
            (upper == QLatin1String(word) || (otherSpelling && upper == QLatin1String(otherSpelling))))
            return issue.text;
    }
    return QString::fromLatin1(word).toLower();
}

// The share from the polls of one election in one unit: those of the nearest window of days up to the date
// that include the leader or party (in the general election, given the game's leaders, without a leader
// outside the game at 15 or more); failing that, any poll that includes it, whatever its date.
std::optional<double> EstimateInUnit(const TPollLookups& lookups, bool general, const QString& partyId,
                                     const QString& unit, TDateValue date, const QString& id, bool party,
                                     const QStringList* gameLeaderIds) {
    const auto keepIncluding = [&](TIntKeyList& polls) {
        if (party)
            TCampaignTx::RemovePollsWithoutParty(polls, id);
        else
            TCampaignTx::RemovePollsWithoutLeader(polls, id);
    };
    TIntKeyList polls;
    lookups.UnitPolls(polls, general, partyId, unit);
    TCampaignTx::RemovePollsAfterDate(polls, date);
    TCampaignTx::KeepPollsOfNearestWindow(polls, date);
    keepIncluding(polls);
    if (gameLeaderIds)
        TCampaignTx::RemovePollsWithAbsentLeaders(polls, *gameLeaderIds);
    if (polls.Count() == 0) {
        TIntKeyList anyDate;
        lookups.UnitPolls(anyDate, general, partyId, unit);
        keepIncluding(anyDate);
        polls = anyDate;
    }
    if (polls.Count() == 0)
        return std::nullopt;
    return TCampaignTx::CombinePollTotals(polls, id, party);
}

} // namespace

void TPercentagesXml::RemovePollsAfterDate(TIntKeyList& polls, TDateValue date) {
    RemovePollsWhere(polls, [&](int i) { return polls.KeyAt(i) > date; });
}

void TPercentagesXml::RemovePollsOutsideWindow(TIntKeyList& polls, TDateValue date, int windowDays) {
    RemovePollsWhere(polls, [&](int i) { return std::fabs(std::trunc(date - polls.KeyAt(i))) > windowDays; });
}

void TPercentagesXml::KeepPollsOfNearestWindow(TIntKeyList& polls, TDateValue date) {
    if (polls.Count() == 0)
        return;
    const TIntKeyList all(polls);
    for (int window = WindowStepDays; window <= WidestWindowDays; window += WindowStepDays) {
        polls = all;
        RemovePollsOutsideWindow(polls, date, window);
        if (polls.Count() > 0)
            return;
    }
}

void TPercentagesXml::RemovePollsWithoutLeader(TIntKeyList& polls, const QString& leaderId) {
    RemovePollsWhere(polls,
                     [&](int i) { return GetPollLeaderTotal(PollAt(polls, i), leaderId) == NoFigure; });
}

void TPercentagesXml::RemovePollsWithoutParty(TIntKeyList& polls, const QString& partyId) {
    RemovePollsWhere(polls, [&](int i) { return GetPollPartyTotal(PollAt(polls, i), partyId) == NoFigure; });
}

void TPercentagesXml::RemovePollsWithAbsentLeaders(TIntKeyList& polls, const QStringList& gameLeaderIds) {
    RemovePollsWhere(polls, [&](int i) {
        XMLElement* percentages = Child(PollAt(polls, i), "percentages");
        for (XMLElement* entry = Child(percentages, "leader"); entry;
             entry = entry->NextSiblingElement("leader")) {
            const double total = GetPollEntryTotal(entry);
            if (total == NoFigure || total < AbsentLeaderShare)
                continue;
            if (!gameLeaderIds.contains(GetPollEntryLeaderId(entry)))
                return true;
        }
        return false;
    });
}

double TPercentagesXml::GetAveragePollTotal(TIntKeyList& polls, const QString& id, bool party) {
    double sum = 0.0;
    int counted = 0;
    for (int i = 0; i < polls.Count(); ++i) {
        const double total = TotalFor(PollAt(polls, i), id, party);
        if (total == NoFigure)
            continue;
        sum += total;
        ++counted;
    }
    return sum > 0.0 ? sum / counted : 0.0;
}

double TPercentagesXml::CombinePollTotals(TIntKeyList& polls, const QString& id, bool party) {
    // Each round either answers or drops one poll, so the loop ends.
    for (;;) {
        double high = 100.0;
        double low = 0.0;
        for (int i = 0; i < polls.Count(); ++i) {
            XMLElement* poll = PollAt(polls, i);
            const double margin = GetPollMargin(poll);
            const double total = TotalFor(poll, id, party);
            if (total == NoFigure)
                continue;
            high = std::min(high, std::min(total + margin, 100.0));
            low = std::max(low, std::max(total - margin, 0.0));
        }
        const double mean = GetAveragePollTotal(polls, id, party);
        if (low <= high)
            return std::clamp(mean, low, high);
        if (polls.Count() < FewestPollsForOutlier)
            return std::clamp(mean, 0.0, 100.0);
        int farthest = -1;
        double largest = 0.0;
        for (int i = 0; i < polls.Count(); ++i) {
            const double total = TotalFor(PollAt(polls, i), id, party);
            if (total != NoFigure && std::fabs(total - mean) > largest) {
                largest = std::fabs(total - mean);
                farthest = i;
            }
        }
        if (farthest < 0)
            return std::clamp(mean, 0.0, 100.0);
        polls.Delete(farthest);
    }
}

namespace {

double AppealAdjustment(const TCampaignTx& store, const TPollLookups& lookups, const QString& leaderId,
                        const QString& unitId);

double LeaderEstimate(const TCampaignTx& store, const TPollLookups& lookups, const QString& leaderId,
                      const QString& unitId, TDateValue date, bool general,
                      const QStringList& gameLeaderIds) {
    const XMLElement* party = lookups.PartyOfLeader(leaderId);
    if (!party && !general)
        return NoFigure;
    const QString partyId = TCampaignTx::GetLeaderId(party);

    const auto estimateIn = [&](const QString& unit) {
        return EstimateInUnit(lookups, general, partyId, unit, date, leaderId, false,
                              general ? &gameLeaderIds : nullptr);
    };

    if (const std::optional<double> estimate = estimateIn(unitId))
        return *estimate;
    const QString universalId = store.GetUniversalPoliticalUnitId();
    if (unitId != universalId)
        return estimateIn(universalId).value_or(NoFigure);
    return NoFigure;
}

double PartyEstimate(const TCampaignTx& store, const TPollLookups& lookups, const QString& partyId,
                     const QString& unitId, TDateValue date, const QString& leaderId) {
    const auto estimateIn = [&](const QString& unit) {
        return EstimateInUnit(lookups, true, partyId, unit, date, partyId, true, nullptr);
    };

    // The unit, then the units enclosing it, up to the universal unit: three levels at most.
    const QString universalId = store.GetUniversalPoliticalUnitId();
    QStringList path{unitId};
    std::optional<double> estimate;
    for (;;) {
        estimate = estimateIn(path.last());
        if (estimate || path.last() == universalId || path.size() >= 3)
            break;
        const XMLElement* enclosing = TCampaignTx::GetGrandparentElement(lookups.Unit(path.last()));
        if (!enclosing || std::strcmp(enclosing->Name(), "political_unit") != 0)
            break;
        path.append(TCampaignTx::GetPoliticalUnitId(enclosing));
    }
    if (!estimate)
        return NoFigure;
    // Each level moves the share by the leader's appeal there and keeps it on the scale.
    double share = *estimate;
    for (qsizetype level = path.size() - 1; level >= 0; --level)
        share = std::clamp(share + AppealAdjustment(store, lookups, leaderId, path.at(level)), 0.0, 100.0);
    return share;
}

double AppealAdjustment(const TCampaignTx& store, const TPollLookups& lookups, const QString& leaderId,
                        const QString& unitId) {
    if (leaderId.isEmpty())
        return 0.0;
    XMLElement* unit = lookups.Unit(unitId);
    const XMLElement* reference =
        unit && TCampaignTx::IsPoliticalUnitAbstract(unit) ? unit : lookups.HolderOf(unitId);
    XMLElement* leader = lookups.Leader(leaderId);
    if (!reference || !leader)
        return 0.0;

    const auto importance = [&](const QString& issueId) {
        return Weight(store.GetPoliticalUnitIssueProfileInherited(reference, issueId, false));
    };
    // A quality whose importance the unit does not tell adds nothing.
    const auto quality = [&](double level, const QString& issueId) {
        const std::optional<double> weight = importance(issueId);
        return weight ? (level - MiddleOfScale) * *weight : 0.0;
    };
    TElementItems allIssues;
    store.ListIssueIds(allIssues, true, false);
    const XMLElement* attributes = TCampaignTx::GetLeaderAttributes(leader);
    const double attributePart =
        0.5 * (quality(RatingOf(attributes, "leadership_10", "leadership"),
                       QualityIssueId(store, allIssues, "LEADERSHIP")) +
               quality(RatingOf(attributes, "integrity_10", "integrity"),
                       QualityIssueId(store, allIssues, "INTEGRITY")) +
               quality(RatingOf(attributes, "experience_10", "experience"),
                       QualityIssueId(store, allIssues, "EXPERIENCE")) +
               quality(RatingOf(attributes, "issue_familiarity_general_10", "issue_familiarity_general"),
                       QualityIssueId(store, allIssues, "ISSUE_FAMILIARITY", "ISSUE FAMILIARITY")) +
               CharismaWeight * (RatingOf(attributes, "charisma_10", "charisma") - MiddleOfScale));

    TElementItems issues;
    store.ListIssueIds(issues, false, false);
    if (issues.isEmpty())
        return attributePart;
    XMLElement* party = lookups.PartyOfLeader(leaderId);
    double terms = 0.0;
    for (const TElementItem& issue : issues) {
        const std::optional<double> partyPosition =
            Position(TCampaignTx::GetPartyPlatformPosition(party, issue.text));
        const std::optional<double> leaderPosition =
            Position(TCampaignTx::GetLeaderPlatformPosition(leader, issue.text));
        const std::optional<double> centre =
            Position(store.GetPoliticalUnitIssueCenter(reference, issue.text));
        const std::optional<double> weight = importance(issue.text);
        if (!partyPosition || !leaderPosition || !centre || !weight)
            continue;
        terms += *weight * (std::fabs(*centre - *partyPosition) - std::fabs(*centre - *leaderPosition));
    }
    return attributePart + IssueFactor * terms / issues.size();
}

bool HasPollsElement(const TCampaignTx& store) {
    return Child(PercentagesXml::Root(store.Document(TCampaignFile::Percentages)), "polls") != nullptr;
}

} // namespace

double TCampaignTx::GetPollEstimate(const QString& leaderId, const QString& unitId, TDateValue date,
                                    bool general, const QStringList& gameLeaderIds) const {
    if (!HasPollsElement(*this))
        return NoFigure;
    return LeaderEstimate(*this, TStoreLookups(*this), leaderId, unitId, date, general, gameLeaderIds);
}

double TCampaignTx::GetPartyPollEstimate(const QString& partyId, const QString& unitId, TDateValue date,
                                         const QString& leaderId) const {
    if (!HasPollsElement(*this))
        return NoFigure;
    return PartyEstimate(*this, TStoreLookups(*this), partyId, unitId, date, leaderId);
}

double TCampaignTx::GetLeaderAppealAdjustment(const QString& leaderId, const QString& unitId) const {
    return AppealAdjustment(*this, TStoreLookups(*this), leaderId, unitId);
}

// ---- The poll index

class TIndexedPollLookups final : public TPollLookups {
public:
    explicit TIndexedPollLookups(const TPollIndex& index) : index(index) {}
    void UnitPolls(TIntKeyList& list, bool general, const QString& partyId,
                   const QString& unitId) const override {
        // As the store does, no unit id asks for the polls of every unit.
        if (unitId.isEmpty()) {
            list = general ? index.GeneralPolls : index.PrimaryPolls.value(partyId);
            return;
        }
        const QHash<QString, TIntKeyList>* byUnit = &index.GeneralPollsByUnit;
        if (!general) {
            const auto party = index.PrimaryPollsByUnit.constFind(partyId);
            if (party == index.PrimaryPollsByUnit.cend())
                return;
            byUnit = &*party;
        }
        const auto polls = byUnit->constFind(unitId);
        if (polls != byUnit->cend())
            list = *polls;
    }
    XMLElement* Unit(const QString& unitId) const override { return index.Units.value(unitId); }
    XMLElement* HolderOf(const QString& unitId) const override {
        return index.FundamentalHolders.value(unitId);
    }
    XMLElement* Leader(const QString& leaderId) const override { return index.Leaders.value(leaderId); }
    XMLElement* PartyOfLeader(const QString& leaderId) const override {
        return index.LeaderParties.value(leaderId);
    }

private:
    const TPollIndex& index;
};

namespace {

// The list's polls shared out by unit, each unit's keeping the list's order.
void SplitByUnit(const TIntKeyList& polls, QHash<QString, TIntKeyList>& byUnit) {
    for (int i = 0; i < polls.Count(); ++i) {
        auto* poll = static_cast<XMLElement*>(polls.DataAt(i));
        byUnit[TCampaignTx::GetPollPoliticalUnitId(poll)].Add(polls.KeyAt(i), poll);
    }
}

} // namespace

TPollIndex::TPollIndex(const TCampaignTx& store) : Store(store), HasPolls(HasPollsElement(store)) {
    UnitTree::Find(store.GetUniversalPoliticalUnit(),
                   [this](XMLElement* unit, XMLElement* region, UnitTree::TLevel level) {
                       const QString id = TCampaignTx::GetPoliticalUnitId(unit);
                       if (!Units.contains(id))
                           Units.insert(id, unit);
                       if (level == UnitTree::TLevel::Fundamental && !FundamentalHolders.contains(id))
                           FundamentalHolders.insert(id, region);
                       return false;
                   });
    QStringList partyIds;
    for (XMLElement* party = Child(store.Root(TCampaignFile::Parties), "party"); party;
         party = party->NextSiblingElement("party")) {
        partyIds.append(TCampaignTx::GetLeaderId(party));
        for (XMLElement* leader = Child(Child(party, "leaders"), "leader"); leader;
             leader = leader->NextSiblingElement("leader")) {
            const QString id = TCampaignTx::GetLeaderId(leader);
            if (!Leaders.contains(id)) {
                Leaders.insert(id, leader);
                LeaderParties.insert(id, party);
            }
        }
    }
    if (!HasPolls)
        return;
    // Sorted election by election as the store sorts them, so ties of date keep the store's order.
    store.CollectElectionPollsByDate(GeneralPolls, true, QString());
    SplitByUnit(GeneralPolls, GeneralPollsByUnit);
    partyIds.removeDuplicates();
    for (const QString& partyId : std::as_const(partyIds)) {
        TIntKeyList& polls = PrimaryPolls[partyId];
        store.CollectElectionPollsByDate(polls, false, partyId);
        SplitByUnit(polls, PrimaryPollsByUnit[partyId]);
    }
}

double TPollIndex::GetPollEstimate(const QString& leaderId, const QString& unitId, TDateValue date,
                                   bool general, const QStringList& gameLeaderIds) const {
    if (!HasPolls)
        return NoFigure;
    return LeaderEstimate(Store, TIndexedPollLookups(*this), leaderId, unitId, date, general, gameLeaderIds);
}

double TPollIndex::GetPartyPollEstimate(const QString& partyId, const QString& unitId, TDateValue date,
                                        const QString& leaderId) const {
    if (!HasPolls)
        return NoFigure;
    return PartyEstimate(Store, TIndexedPollLookups(*this), partyId, unitId, date, leaderId);
}
