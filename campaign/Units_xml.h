#pragma once
// The accessors of political_units.xml that work on an element handed in (a unit, an election event or a map
// position) and never touch the store. TCampaignTx derives from TUnitsXml, so every one of them is also
// reached through the store, as TCampaignTx::...; the look-ups that walk the document from its root stay with
// the store (Campaign_tx.h).

#include "Element_xml.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TUnitsXml : TElementXml {
    // -- Names, abbreviations and kind. A unit is shown under its own "name" and "abbreviation", except that
    // in the presidential edition a unit that is not abstract is shown under those of the secondary unit
    // that holds it (its own when none does). Getters give the empty text for a missing element.

    static QString GetPoliticalUnitId(const tinyxml2::XMLElement* unit);
    // Only the exact "type" text "abstract" (case and blanks count).
    static bool IsPoliticalUnitAbstract(const tinyxml2::XMLElement* unit);

    // -- Ballots of the fundamental units' election events. An event whose "type", upper-cased, is
    // "GENERAL" is the general election; any other is the primary of the party its "party" child names.

    // Appends a new entry: id, candidate "Unknown", strength "1", fundraising "1", initial_funds "0". Does
    // not look for an entry of the party already there.
    static void AddBallotParty(tinyxml2::XMLElement* ballot, const QString& partyId);

    // -- Election events of the fundamental units and their seats. Getters read and never write; the text
    // setters create the element on their path when it is missing, so an author's edit is never dropped.

    // The sum of the general-election seat numbers of the units directly under one unit, read as the store's
    // GetTotalGeneralElectionSeats reads them over every fundamental unit; "0" for a unit holding none.
    static QString GetTotalGeneralElectionSeatsOfChildren(const tinyxml2::XMLElement* unit);
    static QString GetElectionEventSeatNumber(const tinyxml2::XMLElement* event);
    static void SetElectionEventSeatNumber(tinyxml2::XMLElement* event, const QString& number);
    // 0 when missing or empty; a real is cut toward zero; text that is no number throws EConvertError.
    static int GetElectionEventSeatCutOff(const tinyxml2::XMLElement* event);
    static void SetElectionEventSeatCutOff(tinyxml2::XMLElement* event, const QString& cutOff);
    // "FPP" or "PR".
    static QString GetElectionEventSeatType(const tinyxml2::XMLElement* event);
    static void SetElectionEventSeatType(tinyxml2::XMLElement* event, const QString& type);
    static QString GetElectionEventSeatIncumbentParty(const tinyxml2::XMLElement* event);
    static void SetElectionEventSeatIncumbentParty(tinyxml2::XMLElement* event, const QString& partyId);
    // 0 when missing; text that is no whole number throws EConvertError.
    static int GetElectionEventProfileBonus(const tinyxml2::XMLElement* event);
    static void SetElectionEventProfileBonus(tinyxml2::XMLElement* event, const QString& bonus);
    static QString GetElectionEventDate(const tinyxml2::XMLElement* event);
    static void SetElectionEventDate(tinyxml2::XMLElement* event, const QString& date);
    static QString GetElectionEventType(const tinyxml2::XMLElement* event);
    static void SetElectionEventType(tinyxml2::XMLElement* event, const QString& type);
    static QString GetElectionEventOpenClosed(const tinyxml2::XMLElement* event);
    static void SetElectionEventOpenClosed(tinyxml2::XMLElement* event, const QString& openClosed);
    // "-1", empty or missing: the general election's turnout.
    static QString GetElectionEventTurnout(const tinyxml2::XMLElement* event);
    static void SetElectionEventTurnout(tinyxml2::XMLElement* event, const QString& turnout);
    // "true" only for the exact text "true"; "false" otherwise.
    static QString GetElectionEventOffYear(const tinyxml2::XMLElement* event);
    static void SetElectionEventOffYear(tinyxml2::XMLElement* event, const QString& offYear);

    // -- A party's line on an event's ballot: the first "party" entry of the event's ballot with that id.
    // Getters write nothing; for a party without an entry they give "Unknown", "0", "" (position), "false"
    // and 0. Setters write only into an entry that exists.

    static QString GetBallotPartyCandidate(const tinyxml2::XMLElement* event, const QString& partyId);
    static QString GetBallotPartyStrength(const tinyxml2::XMLElement* event, const QString& partyId);
    static QString GetBallotPartyPosition(const tinyxml2::XMLElement* event, const QString& partyId);
    // Only the exact text "true" means incumbent to the callers.
    static QString GetBallotPartyIncumbent(const tinyxml2::XMLElement* event, const QString& partyId);
    // Text that is no whole number reads 0.
    static int GetBallotPartyHighscoreBonus(const tinyxml2::XMLElement* event, const QString& partyId);
    static void SetBallotPartyCandidate(tinyxml2::XMLElement* event, const QString& partyId,
                                        const QString& candidate);
    static void SetBallotPartyStrength(tinyxml2::XMLElement* event, const QString& partyId,
                                       const QString& strength);
    static void SetBallotPartyPosition(tinyxml2::XMLElement* event, const QString& partyId,
                                       const QString& position);
    static void SetBallotPartyIncumbent(tinyxml2::XMLElement* event, const QString& partyId,
                                        const QString& incumbent);
    static void SetBallotPartyHighscoreBonus(tinyxml2::XMLElement* event, const QString& partyId,
                                             const QString& bonus);

    // -- Election-night timetable of a unit. Times are hour * 100 + minute; "-1" means the unit has none of
    // its own. Getters give "-1" for a missing element or attribute and the empty text for an empty one,
    // and write nothing. The inherited getters climb to the enclosing units up to the universal unit and
    // end there (or where a unit has no enclosing unit) with the default.

    static QString GetPoliticalUnitPollCloseTime(const tinyxml2::XMLElement* unit);
    // Creates the element when missing.
    static void SetPoliticalUnitPollCloseTime(tinyxml2::XMLElement* unit, const QString& time);
    static QString GetPoliticalUnitTimeFinalResults(const tinyxml2::XMLElement* unit);
    // A missing "polls" element is added as the unit's last child.
    static void SetPoliticalUnitTimeFinalResults(tinyxml2::XMLElement* unit, const QString& time);
    static QString GetPoliticalUnitTimeFinalResultsFromPollClose(const tinyxml2::XMLElement* unit);
    static QString GetPoliticalUnitHowOftenResultsUpdated(const tinyxml2::XMLElement* unit);
    // A missing "polls" element is added as the unit's first child.
    static void SetPoliticalUnitHowOftenResultsUpdated(tinyxml2::XMLElement* unit, const QString& minutes);

    // -- Issue centres and initial profiles: unit > issue_centers > issue id=... > center,
    // initial_primaries_profile, initial_generalelection_profile. A missing value reads "Inherit"; reading
    // never creates anything. Setters make a missing entry with all three values "Inherit" first.

    static QString GetPoliticalUnitIssueCenter(const tinyxml2::XMLElement* unit, const QString& issueId);
    static QString GetPoliticalUnitIssuePrimariesProfile(const tinyxml2::XMLElement* unit,
                                                         const QString& issueId);
    static QString GetPoliticalUnitIssueGeneralProfile(const tinyxml2::XMLElement* unit,
                                                       const QString& issueId);
    static void EnsurePoliticalUnitIssueEntry(tinyxml2::XMLElement* unit, const QString& issueId);
    static void SetPoliticalUnitIssuePrimariesProfile(tinyxml2::XMLElement* unit, const QString& issueId,
                                                      const QString& profile);
    static void SetPoliticalUnitIssueGeneralProfile(tinyxml2::XMLElement* unit, const QString& issueId,
                                                    const QString& profile);

    // -- Figures, child units, look-ups by id, logos and fresh ids.

    // As stored; the empty text when missing. The setters create a missing element.
    static QString GetPoliticalUnitPopulationText(const tinyxml2::XMLElement* unit);
    static void SetPoliticalUnitPopulation(tinyxml2::XMLElement* unit, const QString& population);
    static QString GetPoliticalUnitEligibleVotersText(const tinyxml2::XMLElement* unit);
    static void SetPoliticalUnitEligibleVoters(tinyxml2::XMLElement* unit, const QString& voters);
    static QString GetChildPoliticalUnitsPopulationText(const tinyxml2::XMLElement* unit,
                                                        QStringList* problems = nullptr);
    static QString GetChildPoliticalUnitsEligibleVotersText(const tinyxml2::XMLElement* unit,
                                                            QStringList* problems = nullptr);
    // The units directly under a unit, whatever its kind; 0 for a unit holding none.
    static int GetChildPoliticalUnitCount(const tinyxml2::XMLElement* unit);
    // Null for a unit that is not abstract or an index out of range.
    static tinyxml2::XMLElement* GetChildPoliticalUnitByIndex(const tinyxml2::XMLElement* unit, int index);

    // -- Places on the map (map.bmp, 501 x 381): unit > map > abbreviation_position > x, y and unit > map >
    // fill_positions > position > x, y. A number outside the map reads, and is written, as the nearest
    // pixel on it; other text is passed as stored. Getters give the empty text for a missing element;
    // setters create what is missing on their path.

    static QString GetPoliticalUnitAbbreviationX(const tinyxml2::XMLElement* unit);
    static QString GetPoliticalUnitAbbreviationY(const tinyxml2::XMLElement* unit);
    static void SetPoliticalUnitAbbreviationX(tinyxml2::XMLElement* unit, const QString& x);
    static void SetPoliticalUnitAbbreviationY(tinyxml2::XMLElement* unit, const QString& y);
    static QString GetFillPositionX(const tinyxml2::XMLElement* position);
    static QString GetFillPositionY(const tinyxml2::XMLElement* position);
    static void SetFillPositionX(tinyxml2::XMLElement* position, const QString& x);
    static void SetFillPositionY(tinyxml2::XMLElement* position, const QString& y);
    // Adds every "position" keyed by its x, then sorts the whole list ascending (entries it held take
    // part). An x that is no whole number throws EConvertError, leaving the entries added before it.
    static void CollectFillPositions(const tinyxml2::XMLElement* unit, TIntKeyList& positions);
    // "x, y".
    static QString GetFillPositionLabel(const tinyxml2::XMLElement* position);
    // A copy of the position at the end of its list; null for a position in no list.
    static tinyxml2::XMLElement* NewFillPosition(const tinyxml2::XMLElement* source);
    // Does not keep the unit's last position: the editor does.
    static void DeleteFillPosition(tinyxml2::XMLElement* position);

    // The first entry of the party on the event's ballot; null without one.
    static tinyxml2::XMLElement* FindBallotParty(tinyxml2::XMLElement* event, const QString& partyId);
    // Appends the units directly under the unit, in document order, with key 0.
    static void CollectChildPoliticalUnits(tinyxml2::XMLElement* unit, TIntKeyList& list);
    // exempt_shifts: only "true" counts; a missing or empty flag is written "false".
    static bool GetPoliticalUnitExemptShifts(tinyxml2::XMLElement* unit);
    static void SetPoliticalUnitExemptShifts(tinyxml2::XMLElement* politicalUnit, bool exempt);
};
