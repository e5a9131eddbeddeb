// The poll estimate: a leader's or a party's expected share in a unit on a date, combined from the polls of
// percentages.xml, and the appeal that moves a party's share by the leader who runs for it.

#include "Campaign_tx.h"
#include "Issue_type.h"
#include "Percentages_xml.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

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
std::optional<double> EstimateInUnit(const TCampaignTx& store, bool general, const QString& partyId,
                                     const QString& unit, TDateValue date, const QString& id, bool party,
                                     const QStringList* gameLeaderIds) {
    const auto keepIncluding = [&](TIntKeyList& polls) {
        if (party)
            TCampaignTx::RemovePollsWithoutParty(polls, id);
        else
            TCampaignTx::RemovePollsWithoutLeader(polls, id);
    };
    TIntKeyList polls;
    store.CollectUnitElectionPollsByDate(polls, general, partyId, unit);
    TCampaignTx::RemovePollsAfterDate(polls, date);
    TCampaignTx::KeepPollsOfNearestWindow(polls, date);
    keepIncluding(polls);
    if (gameLeaderIds)
        TCampaignTx::RemovePollsWithAbsentLeaders(polls, *gameLeaderIds);
    if (polls.Count() == 0) {
        TIntKeyList anyDate;
        store.CollectUnitElectionPollsByDate(anyDate, general, partyId, unit);
        keepIncluding(anyDate);
        polls = anyDate;
    }
    if (polls.Count() == 0)
        return std::nullopt;
    return TCampaignTx::CombinePollTotals(polls, id, party);
}

} // namespace

void TCampaignTx::RemovePollsAfterDate(TIntKeyList& polls, TDateValue date) {
    RemovePollsWhere(polls, [&](int i) { return polls.KeyAt(i) > date; });
}

void TCampaignTx::RemovePollsOutsideWindow(TIntKeyList& polls, TDateValue date, int windowDays) {
    RemovePollsWhere(polls, [&](int i) { return std::fabs(std::trunc(date - polls.KeyAt(i))) > windowDays; });
}

void TCampaignTx::KeepPollsOfNearestWindow(TIntKeyList& polls, TDateValue date) {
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

void TCampaignTx::RemovePollsWithoutLeader(TIntKeyList& polls, const QString& leaderId) {
    RemovePollsWhere(polls,
                     [&](int i) { return GetPollLeaderTotal(PollAt(polls, i), leaderId) == NoFigure; });
}

void TCampaignTx::RemovePollsWithoutParty(TIntKeyList& polls, const QString& partyId) {
    RemovePollsWhere(polls, [&](int i) { return GetPollPartyTotal(PollAt(polls, i), partyId) == NoFigure; });
}

void TCampaignTx::RemovePollsWithAbsentLeaders(TIntKeyList& polls, const QStringList& gameLeaderIds) {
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

double TCampaignTx::GetAveragePollTotal(TIntKeyList& polls, const QString& id, bool party) {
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

double TCampaignTx::CombinePollTotals(TIntKeyList& polls, const QString& id, bool party) {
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

double TCampaignTx::GetPollEstimate(const QString& leaderId, const QString& unitId, TDateValue date,
                                    bool general, const QStringList& gameLeaderIds) const {
    if (!Child(PercentagesXml::Root(Document(TCampaignFile::Percentages)), "polls"))
        return NoFigure;
    const XMLElement* party = FindPartyOfLeader(leaderId);
    if (!party && !general)
        return NoFigure;
    const QString partyId = GetLeaderId(party);

    const auto estimateIn = [&](const QString& unit) {
        return EstimateInUnit(*this, general, partyId, unit, date, leaderId, false,
                              general ? &gameLeaderIds : nullptr);
    };

    if (const std::optional<double> estimate = estimateIn(unitId))
        return *estimate;
    const QString universalId = GetUniversalPoliticalUnitId();
    if (unitId != universalId)
        return estimateIn(universalId).value_or(NoFigure);
    return NoFigure;
}

double TCampaignTx::GetPartyPollEstimate(const QString& partyId, const QString& unitId, TDateValue date,
                                         const QString& leaderId) const {
    if (!Child(PercentagesXml::Root(Document(TCampaignFile::Percentages)), "polls"))
        return NoFigure;

    const auto estimateIn = [&](const QString& unit) {
        return EstimateInUnit(*this, true, partyId, unit, date, partyId, true, nullptr);
    };

    // The unit, then the units enclosing it, up to the universal unit: three levels at most.
    const QString universalId = GetUniversalPoliticalUnitId();
    QStringList path{unitId};
    std::optional<double> estimate;
    for (;;) {
        estimate = estimateIn(path.last());
        if (estimate || path.last() == universalId || path.size() >= 3)
            break;
        const XMLElement* enclosing = GetGrandparentElement(FindPoliticalUnit(path.last()));
        if (!enclosing || std::strcmp(enclosing->Name(), "political_unit") != 0)
            break;
        path.append(GetPoliticalUnitId(enclosing));
    }
    if (!estimate)
        return NoFigure;
    // Each level moves the share by the leader's appeal there and keeps it on the scale.
    double share = *estimate;
    for (qsizetype level = path.size() - 1; level >= 0; --level)
        share = std::clamp(share + GetLeaderAppealAdjustment(leaderId, path.at(level)), 0.0, 100.0);
    return share;
}

double TCampaignTx::GetLeaderAppealAdjustment(const QString& leaderId, const QString& unitId) const {
    if (leaderId.isEmpty())
        return 0.0;
    XMLElement* unit = FindPoliticalUnit(unitId);
    const XMLElement* reference =
        unit && IsPoliticalUnitAbstract(unit) ? unit : FindSecondaryPoliticalUnitOf(unitId);
    XMLElement* leader = FindLeaderInAnyParty(leaderId);
    if (!reference || !leader)
        return 0.0;

    const auto importance = [&](const QString& issueId) {
        return Weight(GetPoliticalUnitIssueProfileInherited(reference, issueId, false));
    };
    // A quality whose importance the unit does not tell adds nothing.
    const auto quality = [&](double level, const QString& issueId) {
        const std::optional<double> weight = importance(issueId);
        return weight ? (level - MiddleOfScale) * *weight : 0.0;
    };
    TElementItems allIssues;
    ListIssueIds(allIssues, true, false);
    XMLElement* attributes = GetLeaderAttributes(leader);
    const double attributePart =
        0.5 * (quality(GetLeaderLeadership(attributes), QualityIssueId(*this, allIssues, "LEADERSHIP")) +
               quality(GetLeaderIntegrity(attributes), QualityIssueId(*this, allIssues, "INTEGRITY")) +
               quality(GetLeaderExperience(attributes), QualityIssueId(*this, allIssues, "EXPERIENCE")) +
               quality(GetLeaderIssueFamiliarityGeneral(attributes),
                       QualityIssueId(*this, allIssues, "ISSUE_FAMILIARITY", "ISSUE FAMILIARITY")) +
               CharismaWeight * (GetLeaderCharisma(attributes) - MiddleOfScale));

    TElementItems issues;
    ListIssueIds(issues, false, false);
    if (issues.isEmpty())
        return attributePart;
    XMLElement* party = FindPartyOfLeader(leaderId);
    double terms = 0.0;
    for (const TElementItem& issue : issues) {
        const std::optional<double> partyPosition = Position(GetPartyPlatformPosition(party, issue.text));
        const std::optional<double> leaderPosition = Position(GetLeaderPlatformPosition(leader, issue.text));
        const std::optional<double> centre = Position(GetPoliticalUnitIssueCenter(reference, issue.text));
        const std::optional<double> weight = importance(issue.text);
        if (!partyPosition || !leaderPosition || !centre || !weight)
            continue;
        terms += *weight * (std::fabs(*centre - *partyPosition) - std::fabs(*centre - *leaderPosition));
    }
    return attributePart + IssueFactor * terms / issues.size();
}
