#pragma once
// The accessors of scenario.xml that work on an element handed in (a start date, a debate or an interviewer)
// and never touch the store. TCampaignTx derives from TScenarioXml, so every one of them is also reached
// through the store, as TCampaignTx::...; the look-ups that walk the document from its root stay with the
// store (Campaign_tx.h).

#include "Element_xml.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TScenarioXml : TElementXml {
    // ---- Start dates: the "start_date" lists of "primaries" and of "general_election" ---------------------

    // A "start_date" of either list carrying default="true".
    static bool GetStartDateDefault(const tinyxml2::XMLElement* startDate);
    // Marking one start date unmarks all its siblings, so a list never has two; unmarking touches only it.
    static void SetStartDateDefault(tinyxml2::XMLElement* startDate, bool isDefault);
    // An unmarked copy of the start date's text at the end of its list; null without a list.
    static tinyxml2::XMLElement* AddStartDate(tinyxml2::XMLElement* startDate);
    // Does not keep the last start date of a list: the editor does.
    static void DeleteStartDate(tinyxml2::XMLElement* startDate);
    static void SetStartDateText(tinyxml2::XMLElement* startDate, const QString& date);

    // ---- Debates and interviewers -------------------------------------------------------------------------

    // -- Debates: scenario > debates > general_election > debate, and scenario > debates > primaries >
    // party id="..." > debate for each party's primaries. Reading never creates anything.

    // "mm/dd/yyyy"; empty when the debate has no date.
    static QString GetDebateDate(const tinyxml2::XMLElement* debate);
    // Creates the date element when missing.
    static void SetDebateDate(tinyxml2::XMLElement* debate, const QString& date);
    static QString GetDebatePercentToQualify(const tinyxml2::XMLElement* debate);
    // Creates the element when missing.
    static void SetDebatePercentToQualify(tinyxml2::XMLElement* debate, const QString& percent);
    // "Leader" or "Viceleader"; empty for a primaries debate, which has no type.
    static QString GetDebateType(const tinyxml2::XMLElement* debate);
    // Changes an existing type only: a debate without one is a primaries debate and stays so.
    static void SetDebateType(tinyxml2::XMLElement* debate, const QString& type);
    // "-1" (no maximum) without the element; empty when the element has no value.
    static QString GetDebateMaxCandidatesCount(const tinyxml2::XMLElement* debate);
    static void SetDebateMaxCandidatesCount(tinyxml2::XMLElement* debate, const QString& count);
    // By invitation only when invites value is exactly "yes".
    static bool GetDebateInvites(const tinyxml2::XMLElement* debate);
    static void SetDebateInvites(tinyxml2::XMLElement* debate, bool byInvitation);
    // Appends the party_id of every invite that has one, whatever the invites flag; keeps what the list held.
    static void ListDebateInvitedPartyIds(const tinyxml2::XMLElement* debate, QStringList& partyIds);
    static bool IsDebatePartyInvited(const tinyxml2::XMLElement* debate, const QString& partyId);
    // Needs the invites element that SetDebateInvites makes. Inviting twice keeps one invite; withdrawing
    // removes the first matching invite only.
    static void SetDebatePartyInvited(tinyxml2::XMLElement* debate, const QString& partyId, bool invited);

    // -- Interviewers: the "interviewer" children of the first scenario > interviewers, in document order.
    // No accessor here creates the interviewers element. The level words are passed through as written.

    // Empty when the attribute is missing; nothing is written.
    static QString GetInterviewerName(const tinyxml2::XMLElement* interviewer);
    static QString GetInterviewerStance(const tinyxml2::XMLElement* interviewer);
    static QString GetInterviewerVisibility(const tinyxml2::XMLElement* interviewer);
    static QString GetInterviewerContentiousness(const tinyxml2::XMLElement* interviewer);
    static void SetInterviewerName(tinyxml2::XMLElement* interviewer, const QString& name);
    static void SetInterviewerStance(tinyxml2::XMLElement* interviewer, const QString& stance);
    static void SetInterviewerVisibility(tinyxml2::XMLElement* interviewer, const QString& visibility);
    static void SetInterviewerContentiousness(tinyxml2::XMLElement* interviewer, const QString& level);
    // Frees the element: every pointer to it, list entries included, goes stale.
    static void DeleteInterviewer(tinyxml2::XMLElement* interviewer);
    // A full copy, name included, appended after the last child of the same parent; null without a parent.
    static tinyxml2::XMLElement* DuplicateInterviewer(tinyxml2::XMLElement* interviewer);
};
