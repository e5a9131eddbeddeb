#pragma once
// The accessors of percentages.xml that work on an element handed in (a party section, a shift set or a poll)
// and never touch the store. TCampaignTx derives from TPercentagesXml, so every one of them is also reached
// through the store, as TCampaignTx::...; the look-ups that walk the document from its root stay with the
// store (Campaign_tx.h). Below them, the small steps over percentages.xml that the support, shift, poll and
// estimate accessors share.

#include "Element_xml.h"
#include "Store_xml.h"

#include <cstring>
#include <optional>
#include <QString>
#include <QStringList>
#include <tinyxml2.h>

struct TPercentagesXml : TElementXml {
    // ---- Support figures and shift sets -------------------------------------------------------------------
    // Unit sections are the children of percentages > political_units; a walk over unit sections, party
    // sections and primaries entries starts at the first of its name and goes on over every later sibling
    // element. Ids are exact text and a missing id is the empty text. Figures are texts, stored and given
    // unchanged.

    // Appends a party section with a "general_election" of total, committed, leaning and undecided "0" and
    // alienated "-1". Does not look for a section of the party already there.
    static tinyxml2::XMLElement* AddPercentagesParty(tinyxml2::XMLElement* parties, const QString& partyId);

    // -- Shift sets: the default set (the root's first "shift", undated) and the dated sets (the "shift"
    // children of the root's "shifts", dated by year, month and day attributes). Reading never creates a
    // set: a campaign without a default set gets no shifts, and a read must not change that.

    // The first child named so whose date equals the date; a child whose date names no day is passed over.
    static tinyxml2::XMLElement* FindShiftSetByDate(tinyxml2::XMLElement* parent, const QString& childName,
                                                    TDateValue date, QStringList* problems = nullptr);
    // A party's shifts in a set: the first entry of the id; 0 without one (or without a set) and for text
    // that is no number. Reading writes nothing.
    static double GetShiftPercentagePoint(tinyxml2::XMLElement* set, const QString& partyId);
    static double GetShiftRelativePercentage(tinyxml2::XMLElement* set, const QString& partyId);
    // Writes the first entry of the id, appending one ("id" then the value) when there is none.
    static void SetShiftPercentagePoint(tinyxml2::XMLElement* set, const QString& partyId, double value);
    static void SetShiftRelativePercentage(tinyxml2::XMLElement* set, const QString& partyId, double value);
    static void DeleteShiftSet(tinyxml2::XMLElement* set);

    // ---- Polls and polling organisations ------------------------------------------------------------------
    // percentages > polls > poll, each naming its unit (political_unit_id), its election (general_election
    // "yes", else the primaries of party_id), its organisation (organization_id, the id of an organisation
    // of polls > organizations) and its date (a "date" child with year, month and day). Its figures are
    // the party, leader and undecided children of its "percentages". Ids are compared as exact text
    // everywhere, so every look-up finds what a rename renamed.

    // The date of the poll's "date" child; none without one.
    static std::optional<TDateValue> GetPollDate(tinyxml2::XMLElement* poll, QStringList* problems = nullptr);
    // Write the text as given into the poll's existing "date" child.
    static void SetPollDateYear(tinyxml2::XMLElement* poll, const QString& year);
    static void SetPollDateMonth(tinyxml2::XMLElement* poll, const QString& month);
    static void SetPollDateDay(tinyxml2::XMLElement* poll, const QString& day);
    static QString GetPollPoliticalUnitId(const tinyxml2::XMLElement* poll);
    static bool GetPollGeneralElection(const tinyxml2::XMLElement* poll);
    static QString GetPollPartyId(const tinyxml2::XMLElement* poll);

    // -- Poll entries. A total or margin that is missing or empty is written as its default when read (-1:
    // the poll does not include that leader or party; a margin and the undecided share 0); text that is no
    // number reads as that default and stays as written.

    // New entries at the end of the poll's "percentages" (made when missing): party_id, leader_id "",
    // total ""; and leader_id, total "".
    static tinyxml2::XMLElement* AddPollPartyEntry(tinyxml2::XMLElement* poll, const QString& partyId);
    static tinyxml2::XMLElement* AddPollLeaderEntry(tinyxml2::XMLElement* poll, const QString& leaderId);
    // Append the entries with key 0 in document order; keep what the list held.
    static void CollectPollLeaders(tinyxml2::XMLElement* poll, TIntKeyList& list);
    static void CollectPollPartyEntries(tinyxml2::XMLElement* poll, TIntKeyList& list);
    static QString GetPollEntryPartyId(const tinyxml2::XMLElement* entry);
    static QString GetPollEntryLeaderId(const tinyxml2::XMLElement* entry);
    // The total of a party or leader entry.
    static double GetPollEntryTotal(tinyxml2::XMLElement* entry);
    static void SetPollEntryTotal(tinyxml2::XMLElement* entry, double total);
    // The first entry's total for the id; -1, with nothing written, without one.
    static double GetPollPartyTotal(tinyxml2::XMLElement* poll, const QString& partyId);
    static double GetPollLeaderTotal(tinyxml2::XMLElement* poll, const QString& leaderId);
    static double GetPollUndecidedTotal(tinyxml2::XMLElement* poll);
    static void SetPollUndecidedTotal(tinyxml2::XMLElement* poll, double total);
    static double GetPollMargin(tinyxml2::XMLElement* poll);
    static void SetPollMargin(tinyxml2::XMLElement* poll, double margin);

    // -- Polling organisations: polls > organizations > organization with "id" and "name".

    static QString GetPollOrganizationId(const tinyxml2::XMLElement* poll);
    static void SetPollOrganizationId(tinyxml2::XMLElement* poll, const QString& organizationId);
    static void SetPollPoliticalUnitId(tinyxml2::XMLElement* poll, const QString& unitId);
    static QString GetOrganizationId(const tinyxml2::XMLElement* organization);
    static QString GetOrganizationName(const tinyxml2::XMLElement* organization);
    static void SetOrganizationName(tinyxml2::XMLElement* organization, const QString& name);

    // -- The poll estimate: a leader's or a party's share (0 to 100) in a unit on a date, from the polls of
    // one election; -1 when no poll can be used.

    static void RemovePollsAfterDate(TIntKeyList& polls, TDateValue date);
    // Drops the polls more than the window's whole days away from the date, on either side.
    static void RemovePollsOutsideWindow(TIntKeyList& polls, TDateValue date, int windowDays);
    static void KeepPollsOfNearestWindow(TIntKeyList& polls, TDateValue date);
    static void RemovePollsWithoutLeader(TIntKeyList& polls, const QString& leaderId);
    static void RemovePollsWithoutParty(TIntKeyList& polls, const QString& partyId);
    static void RemovePollsWithAbsentLeaders(TIntKeyList& polls, const QStringList& gameLeaderIds);
    // The mean of the polls' totals (those of -1 left out); 0 when they add up to 0 or less.
    static double GetAveragePollTotal(TIntKeyList& polls, const QString& id, bool party);
    // The mean brought into the range every poll's total plus or minus its margin allows; when no such range
    // exists, the poll farthest from the mean is dropped from the list and the rest combined again (with two
    // polls or fewer, or none farther than the others, the mean). Always within 0 to 100.
    static double CombinePollTotals(TIntKeyList& polls, const QString& id, bool party);
};

namespace PercentagesXml {

// The root, only when the document really is a percentages file.
inline tinyxml2::XMLElement* Root(tinyxml2::XMLDocument* document) {
    tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    return root && std::strcmp(root->Name(), "percentages") == 0 ? root : nullptr;
}

// The first element from first on, among its later siblings of the same name, whose attribute holds the
// text exactly (a missing attribute is the empty text).
inline tinyxml2::XMLElement* FirstWithAttribute(tinyxml2::XMLElement* first, const char* name,
                                                const char* attribute, const QString& text) {
    const QByteArray wanted = text.toUtf8();
    for (tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement(name)) {
        const char* value = element->Attribute(attribute);
        if (std::strcmp(value ? value : "", wanted.constData()) == 0)
            return element;
    }
    return nullptr;
}

inline tinyxml2::XMLElement* FindChildWithAttribute(tinyxml2::XMLElement* parent, const char* name,
                                                    const char* attribute, const QString& text) {
    return FirstWithAttribute(StoreXml::Child(parent, name), name, attribute, text);
}

// "percentages.xml, line 12: " and the text.
inline void AddProblem(QStringList* problems, const tinyxml2::XMLElement* at, const QString& what) {
    if (!problems)
        return;
    QString place = QStringLiteral("percentages.xml");
    if (at && at->GetLineNum() > 0)
        place += QStringLiteral(", line %1").arg(at->GetLineNum());
    problems->append(place + QStringLiteral(": ") + what + QLatin1Char('.'));
}

} // namespace PercentagesXml
