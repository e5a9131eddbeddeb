#pragma once
// The campaign store: one campaign folder held in memory as ten TinyXML-2 documents, read and changed in
// place by the accessors below and written back only by SaveFolder. No accessor keeps an index or a copy:
// every call walks the document, so a change made through one accessor is seen at once by all others.
//
// Accessors are grouped by the file they serve, each group in its own source file
// (Campaign_tx_scenario.cpp, Campaign_tx_parties.cpp, ...) and its own section of this header. Those that
// work on an element handed in and never touch the store are declared by file in Scenario_xml.h,
// Parties_xml.h, Units_xml.h, ... (steps over any element in Element_xml.h); the store derives from them,
// so they are reached as TCampaignTx::GetPartyFunds(party) all the same, and a source that needs only
// those includes the file's header instead of this one.
// An accessor reaches a document through Document() or Root(); both give null for an empty slot, and the
// element helpers of Tx_functions.h read null as absent, so an accessor on a file that failed to load
// answers with its default instead of failing.

#include "Date_value.h"
#include "Element_items.h"
#include "Element_xml.h"
#include "Endorsers_xml.h"
#include "Events_xml.h"
#include "Issues_xml.h"
#include "Key_list.h"
#include "Parties_xml.h"
#include "Percentages_xml.h"
#include "Product.h"
#include "Relations_xml.h"
#include "Scenario_xml.h"
#include "Tx_functions.h"
#include "Units_xml.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The files of a campaign folder, in the order they are loaded and saved.
enum class TCampaignFile {
    Scenario,
    Parties,
    Issues,
    PoliticalUnits,
    Percentages,
    Relations,
    Events,
    Endorsers,
    Ads,
    RankedChoice, // optional: a folder without it has no voter flows
};
inline constexpr int CampaignFileCount = 10;
inline constexpr std::array<TCampaignFile, CampaignFileCount> CampaignFiles = {
    TCampaignFile::Scenario,       TCampaignFile::Parties,     TCampaignFile::Issues,
    TCampaignFile::PoliticalUnits, TCampaignFile::Percentages, TCampaignFile::Relations,
    TCampaignFile::Events,         TCampaignFile::Endorsers,   TCampaignFile::Ads,
    TCampaignFile::RankedChoice,
};
// "scenario.xml", "parties.xml", ... "ranked_choice.xml".
QString CampaignFileName(TCampaignFile file);

// The outcome of an edit that may change several files. A refused or failed edit has changed nothing.
struct TEditResult {
    bool ok = true;
    // Why the edit was refused or failed, for the editor to show.
    QString reason;
    // What a completed edit left for the author to see to, one line each.
    QStringList notes;
    // The element a completed edit made, when it made one.
    tinyxml2::XMLElement* made = nullptr;
    explicit operator bool() const { return ok; }
};

// Raised by a step of an edit to refuse it: the edit stops and every document it changed is put back.
class EEditRefused : public std::runtime_error {
public:
    explicit EEditRefused(const QString& reason) : std::runtime_error(reason.toStdString()), text(reason) {}
    const QString& Reason() const { return text; }

private:
    QString text;
};

// One reference that leads nowhere, or one id defined twice, found by CheckCampaignIntegrity.
struct TIntegrityProblem {
    enum class TKind { Dangling, Duplicate };
    TKind kind = TKind::Dangling;
    TCampaignFile file = TCampaignFile::Scenario;
    // From the root, parent first: "events > scripted_events > event[id=TAX_LEAK] > conditions >
    // condition[1] > leader". An element with an id shows it; one of several siblings of its name shows its
    // place among them, counted from 1.
    QString path;
    // The line in the file as loaded; 0 for an element made since.
    int line = 0;
    // What the id names: "party", "leader", "vice leader", "running mate", "issue", "political unit",
    // "event", "surrogate", "endorser".
    QString what;
    QString id;
    // For a duplicate, where the id was first defined ("parties.xml, line 12").
    QString firstDefinedAt;
    // One line for the author: file, line, path and the fault.
    QString Text() const;
    bool operator==(const TIntegrityProblem&) const = default;
};

class TCampaignTx : public TScenarioXml,
                    public TPartiesXml,
                    public TIssuesXml,
                    public TUnitsXml,
                    public TPercentagesXml,
                    public TRelationsXml,
                    public TEventsXml,
                    public TEndorsersXml {
public:
    TCampaignTx();
    ~TCampaignTx();
    TCampaignTx(const TCampaignTx&) = delete;
    TCampaignTx& operator=(const TCampaignTx&) = delete;

    // Whether endorsers and surrogates marked as backer rewards (kickstarter="true") take part in a game.
    bool BackerRewardsOn = false;
    // Whether a game started from this store is a simulation run.
    bool SimulationOn = false;
    // The campaign folder the documents were loaded from and are saved to. The editor's save-as points it at
    // the copied folder before saving.
    QString Folder;

    // ---- Documents ----------------------------------------------------------------------------------------

    // The document of a file; null when the slot is empty (no ranked_choice.xml, or nothing loaded yet).
    tinyxml2::XMLDocument* Document(TCampaignFile file) const;
    // The document's first element (its root), or null.
    tinyxml2::XMLElement* Root(TCampaignFile file) const;
    // Puts a new empty document in the slot, destroying the one it held, and returns it. The new document is
    // the store's own and is saved like a loaded one (as a ranked-choice file built in the editor).
    tinyxml2::XMLDocument& NewDocument(TCampaignFile file);
    // The folder, "/" and the file's name.
    QString FilePath(TCampaignFile file) const;
    // Files whose last load failed (missing, unreadable or malformed), in loading order. Their documents hold
    // nothing or part of the file, and SaveFolder refuses to write over them.
    bool FileFailedToLoad(TCampaignFile file) const;
    QStringList FailedFiles() const;

    // ---- Loading, checking and saving the folder --------------------------------------------------------

    // Replaces every document with the folder's files, after settling a save of the folder that a crash cut
    // off (finished when it was made, dropped otherwise). Each file that cannot be read is reported
    // ("Error reading " and its name) and passed over: a file that is not empty must parse whole and hold
    // a root element named after the file (ads.xml: a root of any name). A missing ranked_choice.xml is no
    // error and leaves that slot empty. Values that UTF-8 cannot hold are mended (U+FFFD). Ends with
    // UpgradePoliticalUnits. True when every file present was read.
    bool LoadFolder(const QString& folder);
    // Moves a general election's incumbent party from the older ballot mark (a ballot party with
    // incumbent_party="true") to the seat's incumbent_party attribute, in every fundamental unit; tells the
    // user once when it found a mark. Changes the document in memory only.
    void UpgradePoliticalUnits();
    // Checks that the primaries start date and the general election's start and end dates are calendar dates
    // (month/day/year). At the first that is not, shows its message and returns false.
    bool ValidateDates();
    // Writes every document back into the folder after ValidateDates, all or nothing (see Safe_save.h): a
    // document whose printed text would not load again is refused; every file is written and flushed beside
    // its target before any target is replaced; a failed write leaves the old files, names the file and
    // gives false; a save cut off by a crash is settled by the next load. "Saved." follows only a save that
    // wrote every file.
    bool SaveFolder();

    // ---- Scenario and settings (scenario.xml) -------------------------------------------------------------

    // -- Settings: single values under the root. Getters that find nothing give the setting's default; only
    // the number and rule getters write that default back, so the next save holds what the game used.

    // "primaries" option="...": no "primaries" element is off; a missing or empty option, or exactly "yes",
    // is on; any other text is off.
    bool GetPrimariesOption() const;
    // Writes the text unchanged; does nothing without a "primaries" element.
    void SetPrimariesOption(const QString& value);
    // "general_election" default="true".
    bool GetGeneralElectionDefault() const;
    // Writes the text unchanged; does nothing without a "general_election" element.
    void SetGeneralElectionDefault(const QString& value);
    // The inflation index of money amounts (100 is the reference) as written; empty when there is none.
    QString GetMoneyCoefficient() const;
    // An empty text stores "100".
    void SetMoneyCoefficient(const QString& value);
    // The factor on money raised. A missing or empty value stores and gives 1; a value that is not a
    // finite number gives 1 and is left for the author to see.
    double GetFundraisingCoefficient();
    // Written with ".", whatever the separator shown to the player.
    void SetFundraisingCoefficient(double value);
    // "poll" cost_seat as written; empty when there is none.
    QString GetScenarioPollCostSeat() const;
    // An empty text stores "0".
    void SetScenarioPollCostSeat(const QString& value);
    // general_election > allow_minority_without_workable_majority value; true when missing.
    bool GetAllowMinorityWithoutWorkableMajority();
    void SetAllowMinorityWithoutWorkableMajority(bool allow);
    // fundamental_political_units_geographically_identical_to_seconardy_political_units value (the campaign
    // files spell it so); false when missing.
    bool GetFundamentalPoliticalUnitsIdenticalToSecondary();
    void SetFundamentalPoliticalUnitsIdenticalToSecondary(bool identical);
    // "tied_color" red, green and blue, each 255 when missing; always opaque. Only the low eight bits of a
    // stored channel count.
    TAlphaColor GetTiedColor();
    // The alpha byte is not stored.
    void SetTiedColor(TAlphaColor colour);
    // The name of a folder under graphics/campaign-specific/; empty when there is none.
    QString GetBackgroundImages() const;

    // The campaign's name and the introductions of its two phases. An empty text is stored as "_", so these
    // elements always hold a text.
    QString GetScenarioName() const;
    void SetScenarioName(const QString& name);
    QString GetPrimariesIntroduction() const;
    void SetPrimariesIntroduction(const QString& text);
    QString GetGeneralElectionIntroduction() const;
    void SetGeneralElectionIntroduction(const QString& text);

    // The credits ("credits" attribute "value") and the texts of the elected leader's office ("leader" >
    // "position", "institution", "appointed_by"). Reading creates what is missing, empty, so the next save
    // writes it.
    QString GetScenarioCredits();
    void SetScenarioCredits(const QString& credits);
    QString GetScenarioLeaderPosition();
    void SetScenarioLeaderPosition(const QString& text);
    QString GetScenarioLeaderInstitution();
    void SetScenarioLeaderInstitution(const QString& text);
    QString GetScenarioLeaderAppointedBy();
    void SetScenarioLeaderAppointedBy(const QString& text);

    // Date texts, mm/dd/yyyy, stored as given (the folder save checks them). The start dates are the first
    // "start_date" of "primaries" and of "general_election" in document order, whatever the lists below
    // put first. The name, introduction and date setters create a missing element.
    QString GetPrimariesStartDate() const;
    void SetPrimariesStartDate(const QString& date);
    QString GetGeneralElectionStartDate() const;
    void SetGeneralElectionStartDate(const QString& date);
    QString GetGeneralElectionEndDate() const;
    void SetGeneralElectionEndDate(const QString& date);

    // Add every "start_date" of the phase, keyed by its day with its element as data, then sort the list
    // ascending (entries it held before take part). Start dates that are no calendar date are left out and
    // given back, in document order.
    QList<tinyxml2::XMLElement*> CollectPrimariesStartDates(TIntKeyList& list) const;
    QList<tinyxml2::XMLElement*> CollectGeneralElectionStartDates(TIntKeyList& list) const;
    // Append every "start_date" text of the phase with its element: the dates in calendar order, then those
    // that are no calendar date in document order, so that the editor can show and mend them. False when
    // there was such a date.
    bool ListPrimariesStartDates(TElementItems& list) const;
    bool ListGeneralElectionStartDates(TElementItems& list) const;

    // The currency symbol shown with money amounts. There is no built-in one: either call creates an empty
    // "currency_symbol" element when it is missing.
    QString GetCurrencySymbol();
    void SetCurrencySymbol(const QString& symbol);
    // Attributes of the root element, through which the new-game set-up hands its choices to game creation.
    // A missing attribute reads "" and is not created.
    QString GetScenarioAttribute(const QString& name) const;
    void SetScenarioAttribute(const QString& name, const QString& value);

    // ---- Issues (issues.xml) ------------------------------------------------------------------------------

    // Issue records ("issues" > "issue"). A walk starts at the first "issue" and goes on over every later
    // sibling element, whatever its name. Ids are compared exactly (case, blanks and leading zeros count) and
    // the first match answers. Missing records and fields read as "" (kind: a position issue).
    tinyxml2::XMLElement* FindIssue(const QString& id) const;
    QString GetIssueNameById(const QString& id) const;
    // IssueKindAttribute or IssueKindPosition (Issue_type.h).
    int GetIssueTypeById(const QString& id) const;
    // Each issue's id with its element; attribute issues only when asked for. In document order after what
    // the list held, or, ordered by name (letter case ignored, in the user's collation; equal names keep
    // document order), in place of what the list held.
    void ListIssueIds(TElementItems& list, bool includeAttributeIssues, bool orderByName) const;
    // Appends the values an issue offers: "far_left" ... "far_right" for a position issue (also for an id no
    // issue has); for an attribute issue "very weak", "weak", "normal", "strong" when all strengths are
    // wanted, and "very strong" always.
    void ListIssueValueTexts(QStringList& list, const QString& id, bool allStrengths) const;

    // The description of an issue's position, the position found by its "name" with letter case ignored
    // ("Far-Left" ... "Far-Right"; the first of equal names answers). "" when there is none.
    QString GetIssuePositionDescriptionById(const QString& issueId, const QString& positionName) const;
    // An empty description is stored as "_". Nothing changes when the issue has no position of that name;
    // a position without "description" gets one.
    void SetIssuePositionDescriptionById(const QString& issueId, const QString& positionName,
                                         const QString& description);

    // ---- Parties and leaders (parties.xml) ---------------------------------------------------------------
    // Ids are exact text (case and blanks count); look-ups take the first match in document order and
    // create nothing. Getters give the empty text for a missing element or attribute, setters that find
    // nothing to write into do nothing, and none of them shows a message. Readings of dates, amounts,
    // colours and picture names that cannot be used are passed over and, when the caller hands in a
    // problems list, described there (file, line, person and fallback) for the caller to show.

    // The edition whose rules the accessors follow (vice-leaders, funds before and after the convention,
    // unit display names).
    const TProduct* Edition = &ProductInfo;

    tinyxml2::XMLElement* FindParty(const QString& partyId) const;
    // The empty text when no party has the id.
    QString GetPartyNameById(const QString& partyId) const;
    // Leaders only: vice-leaders and surrogates are not searched.
    tinyxml2::XMLElement* FindLeaderInAnyParty(const QString& leaderId) const;
    tinyxml2::XMLElement* FindPartyOfLeader(const QString& leaderId) const;
    // The id lists append in document order; what the list held stays in front, duplicates stay.
    void ListPartyIds(QStringList& ids) const;
    void ListAllLeaderIds(QStringList& ids) const;
    // The value of the latest dated amount on or before the wanted day (ties as for start actions); an
    // amount whose date names no day or whose value is no number is passed over. Without one: in the
    // presidential edition the "primaries" funds up to the party's convention end date and the "general"
    // funds after it (the "primaries" funds when the end date cannot be read); in the other editions the
    // party's funds. The party is the first that holds a leader of this id. The wanted date must be a real
    // day (EConvertError otherwise).
    QString GetLeaderFundsOnDate(tinyxml2::XMLElement* leader, const QString& year, const QString& month,
                                 const QString& day, QStringList* problems = nullptr) const;
    // "Jan. 1st, 2016 > " then the campaign's currency symbol and the value grouped by thousands. A date
    // that names no day shows its stored parts as month/day/year, a value that is no number as stored. Reads
    // the symbol through GetCurrencySymbol, which adds an empty one to a scenario without it.
    QString GetFundsAmountText(tinyxml2::XMLElement* amount);
    // Appends an amount to the leader's "funds": a copy of source's value and date, or without a source the
    // leader's funds on the campaign's start date, dated that day. Null when the leader has no "funds".
    tinyxml2::XMLElement* AddLeaderFundsAmount(tinyxml2::XMLElement* leader, tinyxml2::XMLElement* source);

    // ---- Surrogates and vice-leaders (parties.xml, endorsers.xml) ---------------------------------------
    // A surrogate ("crusader") sits under a leader's "crusaders" in parties.xml or as the first "crusader"
    // of an endorser in endorsers.xml; the field accessors work on either. Its names are spelled
    // "first_name" and "last_name", unlike a leader's.

    // Appends "<unit name> <bonus>" for every entry whose bonus is not "0", in document order.
    void ListCrusaderBarnstormingBonuses(tinyxml2::XMLElement* crusader, QStringList& lines) const;
    // The vice-leader ids of every party, as ListViceLeaderIds lists those of one.
    void ListAllViceLeaderIds(QStringList& ids) const;
    // Presidential edition only; elsewhere false, and the setter does nothing. The first read of a campaign
    // without the switch writes it as on.
    bool GetViceLeadersEnabled();
    void SetViceLeadersEnabled(bool enabled);
    // Copies each position of the party's platform onto the leader's entry for the same issue. The party is
    // the first that holds a leader of this id.
    void SetLeaderPlatformToParty(tinyxml2::XMLElement* leader) const;

    // ---- Party and leader lists, names, conventions and set-up choices (parties.xml) --------------------
    // Parties and leaders by position, as the game's set-up and the editors walk them; nothing is cached,
    // so every answer reflects the document at the moment of the call. Text setters make a missing element
    // on their path and give an element without text its text node, so a value handed in is never dropped.

    // 0 without parties.xml; null, or the empty text, for a position out of range. The leader count and
    // look-up use the party element alone. ListAllLeaderIds lists the leader ids of all parties.
    int GetPartyCount() const;
    tinyxml2::XMLElement* GetPartyByIndex(int index) const;
    QString GetPartyIdByIndex(int index) const;
    // Appends "<unit name> <bonus>" for every entry whose bonus is not "0", in document order.
    void ListLeaderPercentageBonuses(const tinyxml2::XMLElement* person, QStringList& lines) const;
    // GetPartyNomineeSelection of the first party with the id; 2 for an id no party has, changing nothing.
    int GetPartyNomineeSelectionById(const QString& partyId) const;

    // Set-up choices of a new game: who plays a party or leader ("human", "computer", "off") and a leader's
    // campaign type ("official", "undecided", "not_seeking"), in the first "status" of the party or leader.
    // Getters give "none" without a status (or without such a party or leader) and "" for a status without
    // the attribute; they change nothing. Setters store the text as given, making the status element last
    // when missing, and do nothing for a party or leader that is not there.
    QString GetPartyStatusOnByIndex(int index) const;
    void SetPartyStatusOnByIndex(int index, const QString& value);

    // Appends the running-mate ids of the first leader of any party with that id (an entry without id adds
    // the empty text); nothing for an id no leader has.
    void ListViceLeaderIdsOfLeader(const QString& leaderId, QStringList& ids) const;

    // ---- Endorsers (endorsers.xml) -----------------------------------------------------------------------
    // Endorsers are the children of the "endorsers" root, found by their exact "id" (case counts). Accessors
    // on an endorser element take the element FindEndorser gave; a null element reads as absent. Setters
    // create a missing field, list or entry on their way, so a value handed in is never dropped.

    // Appends every endorser's id in file order, duplicates and empty ids included; the list is not cleared.
    void ListEndorserIds(QStringList& ids) const;
    // The first endorser with exactly this id, or null.
    tinyxml2::XMLElement* FindEndorser(const QString& id) const;
    // "" when no endorser has the id.
    QString GetEndorserNameById(const QString& id) const;
    // An empty name or description is stored as "_", and reads back as "_".
    void SetEndorserName(tinyxml2::XMLElement* endorser, const QString& name);
    QString GetEndorserDescription(const tinyxml2::XMLElement* endorser) const;
    void SetEndorserDescription(tinyxml2::XMLElement* endorser, const QString& description);
    // Dates are mm/dd/yyyy texts. No date is stored as "-1" and given as the empty date entry "  /  /    ".
    QString GetEndorserStartDate(const tinyxml2::XMLElement* endorser) const;
    void SetEndorserStartDate(tinyxml2::XMLElement* endorser, const QString& date);
    QString GetEndorserEndDate(const tinyxml2::XMLElement* endorser) const;
    void SetEndorserEndDate(tinyxml2::XMLElement* endorser, const QString& date);
    // Whole numbers as text, stored as given (the editor sends "0" for an empty field).
    QString GetEndorserMonetaryBonus(const tinyxml2::XMLElement* endorser) const;
    void SetEndorserMonetaryBonus(tinyxml2::XMLElement* endorser, const QString& bonus);
    QString GetEndorserPpEffect(const tinyxml2::XMLElement* endorser) const;
    void SetEndorserPpEffect(tinyxml2::XMLElement* endorser, const QString& effect);
    // The proposal when no endorser's id equals it with case ignored, else the first free of proposal + "_2",
    // "_3", ...
    QString MakeUniqueEndorserId(const QString& proposed) const;
    // Inserts a copy of the endorser right after it, with newId as its only attribute. Its surrogates are
    // given new unique ids (MakeUniqueCrusaderId), since the game knows a surrogate by its id alone. Does
    // nothing unless source is an endorser of this store.
    void DuplicateEndorser(tinyxml2::XMLElement* source, const QString& newId);
    // Removes the endorser with everything in it; an element that is no endorser of this store is left alone.
    void DeleteEndorser(tinyxml2::XMLElement* endorser);

    // The units an endorsement acts on: "political_units_affected" > "political_unit" entries, found by exact
    // "id", each with a "momentum" text and a "footsoldiers" chance. A unit without an entry reads "0"; an
    // entry whose momentum and chance are both exactly "0" does not survive a unit setter.
    QString GetEndorserPoliticalUnitMomentum(const tinyxml2::XMLElement* endorser,
                                             const QString& unitId) const;
    void SetEndorserPoliticalUnitMomentum(tinyxml2::XMLElement* endorser, const QString& value,
                                          const QString& unitId);
    QString GetEndorserPoliticalUnitFootsoldierChance(const tinyxml2::XMLElement* endorser,
                                                      const QString& unitId) const;
    // The footsoldiers text becomes "1" for a chance above zero, else "0". A chance that is no whole number
    // is stored as "0".
    void SetEndorserPoliticalUnitFootsoldierChance(tinyxml2::XMLElement* endorser, const QString& value,
                                                   const QString& unitId);
    // Appends an entry with momentum "0" and chance "0", whether or not the unit has one already.
    tinyxml2::XMLElement* AddEndorserPoliticalUnit(tinyxml2::XMLElement* endorser, const QString& unitId);
    void RemoveZeroEndorserPoliticalUnits(tinyxml2::XMLElement* endorser);
    // Appends "<unit name> Momentum <m>, Footsoldier Chance <c>" per entry, values as stored. A unit that
    // political_units.xml does not hold is named by its id.
    void ListEndorserPoliticalUnitBonuses(const tinyxml2::XMLElement* endorser, QStringList& lines) const;
    // The favoured issue: "issues" > first "issue"; its id "-1" is a position tied to no issue.
    QString GetEndorserIssueId(const tinyxml2::XMLElement* endorser) const;
    void SetEndorserIssueId(tinyxml2::XMLElement* endorser, const QString& issueId);
    // "" when no issue entry has the id.
    QString GetEndorserIssueFavoredPosition(const tinyxml2::XMLElement* endorser,
                                            const QString& issueId) const;
    // Points the one issue entry at issueId and sets its position.
    void SetEndorserIssueFavoredPosition(tinyxml2::XMLElement* endorser, const QString& issueId,
                                         const QString& position);

    // Initial stances towards parties ("party_stance" > "party") and leaders ("leader_stance" > "leader"),
    // found by exact "id". Getters give "NONE" without an entry, turn the words LEANING, DECIDED and ZERO
    // (any case) into "25", "50" and "0", and give every other text upper-cased. Setting exactly "NONE"
    // removes the entry; any other text is stored as given.
    QString GetEndorserPartyInitialStance(const tinyxml2::XMLElement* endorser, const QString& partyId) const;
    QString GetEndorserLeaderInitialStance(const tinyxml2::XMLElement* endorser,
                                           const QString& leaderId) const;
    void SetEndorserPartyInitialStance(tinyxml2::XMLElement* endorser, const QString& partyId,
                                       const QString& value);
    void SetEndorserLeaderInitialStance(tinyxml2::XMLElement* endorser, const QString& leaderId,
                                        const QString& value);

    // The positions an endorser is limited to: "issues" > "only_pos" with the flag "value" and one flag per
    // position 1 (Far-Left) to 7 (Far-Right). Every call creates "issues" and "only_pos" when missing, and
    // a flag read while missing is written as "false". Positions outside 1..7 read false and are not written.
    tinyxml2::XMLElement* GetEndorserIssuesElement(tinyxml2::XMLElement* endorser);
    tinyxml2::XMLElement* GetEndorserOnlyPosElement(tinyxml2::XMLElement* endorser);
    bool GetEndorserOnlyPos(tinyxml2::XMLElement* endorser);
    // Turning the limit off also clears the seven position flags.
    void SetEndorserOnlyPos(tinyxml2::XMLElement* endorser, bool on);
    bool GetEndorserOnlyPosPosition(tinyxml2::XMLElement* endorser, int position);
    void SetEndorserOnlyPosPosition(tinyxml2::XMLElement* endorser, int position, bool allowed);

    // An id for a new surrogate: the proposal when no surrogate of a leader (parties.xml) or of an endorser
    // carries it with case ignored, else the first free of proposal + "_2", "_3", ...
    QString MakeUniqueCrusaderId(const QString& proposed) const;

    // ---- Events (events.xml) -----------------------------------------------------------------------------

    // events > scripted_events > event, each with its outcomes > outcome > effects and its conditions >
    // condition. Fields are the texts of child elements (an event's id is an attribute) and are stored as
    // given, unchecked. Getters create nothing and read a missing field as the empty text; setters create a
    // missing field element, so the text given is always the field's text afterwards. Element names
    // (kinds, change kinds, condition types) are only ever renamed to valid XML names: a word that is not
    // one changes nothing, so no save can write a broken file.

    // Appends (start day, event) for every event and sorts the list by start day, earliest first; the list
    // is not emptied first. An event whose start date is no date keys as day 0, so it is listed first.
    void CollectScriptedEvents(TIntKeyList& list) const;
    // Appends a copy of the source with everything it holds after the last event. Its id is
    // MakeUniqueEventId(newId) and its name the source's with " 2" added ("_ 2" for an empty name).
    // Null when the document has no "events" root.
    tinyxml2::XMLElement* DuplicateEvent(const tinyxml2::XMLElement* source, const QString& newId);
    // The proposal when no event has it (letter case ignored); else the first free proposal_2, proposal_3 ...
    QString MakeUniqueEventId(const QString& proposedId) const;
    // Frees the event with everything it holds. The event_occurred and event_not_occurred conditions of
    // other events that name its id go with it, since they could never refer to anything again; they stay
    // while another event still carries that id. Gives the number of conditions removed.
    int RemoveEvent(tinyxml2::XMLElement* event);

    // Also re-targets the outcome's issue_position effects whose word the new issue does not offer (letter
    // case ignored) to its middle word: "normal" for an attribute issue, else "center".
    void SetOutcomeIssueAffected(tinyxml2::XMLElement* outcome, const QString& issueId) const;

    // Appends a momentum 0 effect on the first leader of parties.xml (an empty id when there is none),
    // making the outcome's effects element when it has none.
    tinyxml2::XMLElement* AddOutcomeEffect(tinyxml2::XMLElement* outcome) const;

    // Appends the ids of all events but the given one, earliest start first.
    void ListOtherEventIds(QStringList& ids, const tinyxml2::XMLElement* event) const;
    // Appends a condition on the first leader of parties.xml (an empty id when there is none), making the
    // event's conditions element when it has none.
    tinyxml2::XMLElement* AddEventCondition(tinyxml2::XMLElement* event) const;

    // ---- Relations and ranked choice (relations.xml, ranked_choice.xml) ---------------------------------

    // Relation levels, and how one "relation" serves a pair in both orders, as Relations_xml.h reads them.
    // 2 when the parties have no relation stored.
    int GetPartyRelation(const QString& firstPartyId, const QString& secondPartyId) const;
    // Replaces the level of the stored pair, keeping its coalition flag, or appends a new relation.
    void SetPartyRelation(const QString& firstPartyId, const QString& secondPartyId, int level);
    // 5 when the leaders have no relation stored.
    int GetLeaderRelation(const QString& firstLeaderId, const QString& secondLeaderId) const;
    void SetLeaderRelation(const QString& firstLeaderId, const QString& secondLeaderId, int level);
    // The parties start in a coalition. Only a relation whose from/to are exactly the two ids counts. Reading
    // writes "false" into a matched relation that lacks the flag, and adds a missing "parties" group.
    bool GetPartyRelationCoalition(const QString& firstPartyId, const QString& secondPartyId);
    // A new relation made here is "Normal".
    void SetPartyRelationCoalition(const QString& firstPartyId, const QString& secondPartyId,
                                   bool inCoalition);

    // Voter flows: for each source party, the percentage of its transferred votes that goes to each other
    // party in a ranked-choice count. Without ranked_choice.xml the store holds no flows: reads give nothing
    // and writes are dropped until CreateRankedChoiceFile makes the document.
    //
    // Makes sure the store holds a ranked-choice document, called when ranked-choice counting is switched
    // on. A document the store already holds is kept with its flows. When the folder has a ranked_choice.xml
    // that was not loaded, nothing changes (the file is neither read nor replaced). Otherwise a new document
    // gives every party an equal share of every other party's votes, the shares of each source adding up
    // to exactly 100; it is written with the other files by SaveFolder, never by itself.
    // True when the store holds a ranked-choice document afterwards.
    bool CreateRankedChoiceFile();
    // Empties the list, then adds (percentage, party element) for every target of every source_party with
    // that id, in file order. The party element is FindParty's, null for an id no party has.
    void GetVoterFlows(const QString& sourcePartyId, TDoubleKeyList& flows);
    // Turns the caller's list (one entry per party still in the count, its item the party element) into
    // shares of the eliminated source party's votes: stored percentages replace the keys of their parties,
    // then the keys are scaled to add up to 100. When there are no flows to go by (no document, or keys
    // adding up to zero or less) every entry gets an equal share, so all the votes still move.
    void ApplyVoterFlows(const QString& sourcePartyId, TDoubleKeyList& flows);
    // The key of the list's first entry for that party; -1 when it has none.
    double GetVoterFlowShare(const QString& partyId, const TDoubleKeyList& flows) const;
    // The stored percentage of the pair; 0 when the pair is not stored.
    double GetVoterFlowPercentage(const QString& sourcePartyId, const QString& targetPartyId);
    // Writes the percentage of a stored pair; creates no pair.
    void SetVoterFlowPercentage(const QString& sourcePartyId, const QString& targetPartyId,
                                double percentage);

    // ---- Record helpers for leaders, issues, endorsers and units ----------------------------------------

    // Gives a leader without "committee_abbrev" one holding the leader's last name, right after its
    // "default_on" (which is made first, holding "0", when missing).
    void EnsureLeaderCommitteeAbbrev(tinyxml2::XMLElement* leader);
    // "yes" or "no" into the leader's stay_in_primaries_until_convention, made last when missing.
    void SetLeaderStayInPrimariesUntilConvention(tinyxml2::XMLElement* leader, const QString& value);
    // The name of the party at a position in parties.xml; empty beyond the last party.
    QString GetPartyNameByIndex(int index) const;
    // Whether scandals apply to at least one issue.
    bool AnyIssueScandalsApply() const;
    // Move an endorser one place among the endorsers; the same element, now in its new place.
    tinyxml2::XMLElement* ShiftEndorserDown(tinyxml2::XMLElement* endorser);
    tinyxml2::XMLElement* ShiftEndorserUp(tinyxml2::XMLElement* endorser);

    // The proposed id when no issue has it (letter case ignored), else the first free proposal_2,
    // proposal_3, ...
    QString MakeUniqueIssueId(const QString& proposedId) const;

    // "Win at least 40% and 326 out of 650 seats": the leader's percentage and seat goals, each left out
    // when 0 or less. A goal that is empty or no whole number counts as no goal. Empty without goals.
    QString GetLeaderGoalText(tinyxml2::XMLElement* leader) const;

    // ---- Debates and interviewers (scenario.xml) ---------------------------------------------------------

    // -- Debates: scenario > debates > general_election > debate, and scenario > debates > primaries >
    // party id="..." > debate for each party's primaries. Reading never creates anything.

    // Empties the list, then appends the debates in document order.
    void CollectGeneralElectionDebates(QList<tinyxml2::XMLElement*>& debates) const;
    // Every primaries party element carrying the id counts, each one's debates in turn.
    void CollectPrimariesDebates(QList<tinyxml2::XMLElement*>& debates, const QString& partyId) const;
    // A new debate dated 01/01/0001 in English, open to all, at the end of its list: the general election's
    // without a party (type "Leader"), else the first primaries list of the party's id (made when missing).
    // A party element without an id gets nothing.
    void AddDebate(const tinyxml2::XMLElement* party);
    // Removes the debate only when it lies in the list named: the general election's for an empty id, else a
    // primaries list of that party id (any of them, as CollectPrimariesDebates shows them all).
    void RemoveDebate(tinyxml2::XMLElement* debate, const QString& partyId);

    // -- Interviewers: the "interviewer" children of the first scenario > interviewers, in document order.
    // No accessor here creates the interviewers element. The level words are passed through as written.

    tinyxml2::XMLElement* GetInterviewersElement() const;
    int GetInterviewerCount() const;
    // Null for an index out of range.
    tinyxml2::XMLElement* GetInterviewerByIndex(int index) const;
    // Appends every interviewer with key 0 and the element as data; keeps what the list held.
    void ListInterviewers(TIntKeyList& interviewers) const;

    // ---- General-election rules, backer rewards, turnout and unit figures (political_units.xml) ---------

    // The rules of the general election, kept once on the universal unit's elections > election of type
    // "general". Every call makes the elements it needs when missing and writes "false" into a missing or
    // empty flag; only the exact text "true" is on. Without a universal unit nothing is made: flags read
    // false, the date reads 1 January 1900 and setters do nothing.
    tinyxml2::XMLElement* GetUniversalElection(const QString& type);
    bool GetUniversalElectionDirectPopVote();
    void SetUniversalElectionDirectPopVote(bool on);
    bool GetUniversalElectionTwoRound();
    void SetUniversalElectionTwoRound(bool on);
    // Reads two_round_date as GetElementYearMonthDay does, so a date never set reads 1 January 1900.
    TDateValue GetUniversalElectionTwoRoundDate();
    void SetUniversalElectionTwoRoundDate(TDateValue date);
    bool GetUniversalElectionRankedChoice();
    // Switching on also makes sure the store holds a ranked-choice document (CreateRankedChoiceFile), which
    // the folder save writes with the other files. Switching off keeps the voter flows.
    void SetUniversalElectionRankedChoice(bool on);

    // The share of the nation's electorate that stays away, in percent: percentages > universal_alienated.
    // 0 when missing or no number.
    double GetUniversalAlienated() const;

    // General-election turnout of a unit, its first "turnout_general": "use" "perc" (the percentage is the
    // given figure, mode 1) or "voters" (the voter count is, mode 0), "perc", "voters" (-1: not given) and
    // "inherit". Every turnout call makes the element when missing: the universal unit's holds 100 less the
    // alienated share, any other unit's the universal unit's percentage and inherits it. Readers write the
    // defaults of missing or empty attributes ("perc", 65, -1, "false"); a value that is no number reads as
    // its default and stays as written. Setting a percentage (or, in mode 0, the voters) recomputes the
    // unit's other figure in its own mode and passes the percentage down to the units below that inherit
    // it: from the universal unit to every fundamental unit in the presidential edition, to the secondary
    // units in the others; from a region to its own units, never further down. Only the units visited are
    // written. The counts of eligible voters may throw EConvertError, as GetPoliticalUnitEligibleVoters.
    tinyxml2::XMLElement* GetPoliticalUnitTurnoutGeneralElement(tinyxml2::XMLElement* unit);
    tinyxml2::XMLElement* CreatePoliticalUnitTurnoutGeneralElement(tinyxml2::XMLElement* unit);
    double GetPoliticalUnitTurnoutGeneral(tinyxml2::XMLElement* unit);
    void SetPoliticalUnitTurnoutGeneral(tinyxml2::XMLElement* unit, double percentage);
    qint64 GetPoliticalUnitTurnoutGeneralVoters(tinyxml2::XMLElement* unit);
    void SetPoliticalUnitTurnoutGeneralVoters(tinyxml2::XMLElement* unit, qint64 voters);
    int IsPoliticalUnitTurnoutGeneralPercent(tinyxml2::XMLElement* unit);
    // 1 stores "perc", 0 "voters", anything else the empty text; nothing is recomputed.
    void SetPoliticalUnitTurnoutGeneralPercent(tinyxml2::XMLElement* unit, int mode);
    bool IsPoliticalUnitTurnoutGeneralInherited(tinyxml2::XMLElement* unit);
    // Turning inheritance on copies the percentage of the unit it inherits from (the universal unit in the
    // presidential edition, else the enclosing unit) and passes it on as setting it does. The universal
    // unit inherits from nothing: only its flag changes.
    void SetPoliticalUnitTurnoutGeneralInherited(tinyxml2::XMLElement* unit, bool inherited);
    // The percentage of the eligible voters, truncated toward zero.
    qint64 ComputePoliticalUnitTurnoutGeneralVoters(tinyxml2::XMLElement* unit, double percentage);
    // The stored voters in percent of the eligible voters; the stored percentage when the unit has none.
    double ComputePoliticalUnitTurnoutGeneralPercent(tinyxml2::XMLElement* unit);
    // A unit's own figure, or for an abstract unit the sum over the units below it: every fundamental unit
    // for the universal unit, the direct children for any other. Reads only. A text that is no whole
    // number (a missing figure included) throws EConvertError.
    qint64 GetPoliticalUnitEligibleVoters(tinyxml2::XMLElement* unit) const;
    qint64 GetPoliticalUnitPopulation(tinyxml2::XMLElement* unit) const;
    // The unit whose records stand for this one: in the presidential edition a unit that is not abstract is
    // shown through its region; otherwise the unit itself.
    tinyxml2::XMLElement* GetDisplayPoliticalUnit(tinyxml2::XMLElement* unit) const;

    // ---- Political units and percentages (political_units.xml, percentages.xml) ------------------------

    // -- The unit tree: the universal unit, its secondary units and their fundamental units, walked in
    // document order (Unit_tree.h). Ids are compared as exact text and a missing id is the empty text; the
    // first match in that order answers. Only "political_unit" elements are units, and a unit without its
    // "political_units" list holds none. Nothing here creates anything unless it says so.

    // The root's first "political_unit"; null without one (or without political_units.xml).
    tinyxml2::XMLElement* GetUniversalPoliticalUnit() const;
    QString GetUniversalPoliticalUnitId() const;
    // Any level: the universal unit, then each secondary unit followed by its fundamental units.
    tinyxml2::XMLElement* FindPoliticalUnit(const QString& unitId) const;
    // The name of the fundamental unit with that id, or of the secondary unit that holds it when it has no
    // "name"; the empty text when no fundamental unit has the id.
    QString GetFundamentalPoliticalUnitNameById(const QString& unitId) const;
    // Empties the name list, then gives it one name per id, as GetFundamentalPoliticalUnitNameById would,
    // so that the two lists stay aligned. One walk of the tree, however many ids.
    void ListFundamentalPoliticalUnitNames(QStringList& names, const QStringList& unitIds) const;
    // The id lists append in document order and keep what the list held.
    void ListSecondaryPoliticalUnitIds(QStringList& ids) const;
    void ListFundamentalPoliticalUnitIds(QStringList& ids) const;
    // Every fundamental unit for the universal unit's id; the fundamental units of the secondary unit found
    // first for its id; nothing for any other id (a fundamental unit holds no units).
    void ListFundamentalPoliticalUnitIdsOf(QStringList& ids, const QString& unitId) const;
    // The secondary units first, then the fundamental units; in the presidential edition the fundamental
    // units alone. The universal unit is never listed.
    void ListPoliticalUnitIds(QStringList& ids) const;

    // -- Names, abbreviations and kind. A unit is shown under its own "name" and "abbreviation", except that
    // in the presidential edition a unit that is not abstract is shown under those of the secondary unit
    // that holds it (its own when none does). Getters give the empty text for a missing element.

    // The secondary unit holding a fundamental unit of that id; null for any other id.
    tinyxml2::XMLElement* FindSecondaryPoliticalUnitOf(const QString& unitId) const;
    QString GetPoliticalUnitDisplayName(const tinyxml2::XMLElement* unit) const;
    // "" for an id no unit has.
    QString GetPoliticalUnitDisplayNameById(const QString& unitId) const;
    QString GetPoliticalUnitDisplayAbbreviation(const tinyxml2::XMLElement* unit) const;
    // An empty text is stored as "_". A missing element is created on the unit shown.
    void SetPoliticalUnitDisplayName(tinyxml2::XMLElement* unit, const QString& name);
    void SetPoliticalUnitDisplayAbbreviation(tinyxml2::XMLElement* unit, const QString& abbreviation);

    // -- Ballots of the fundamental units' election events. An event whose "type", upper-cased, is
    // "GENERAL" is the general election; any other is the primary of the party its "party" child names.

    // Whether the leader is on a primary ballot of the party in the fundamental unit(s) of that id. Every
    // primary event of the party there counts, so reading and setting see the same ballots.
    bool IsLeaderOnPrimaryBallot(const QString& unitId, const QString& partyId,
                                 const QString& leaderId) const;
    // On: every such ballot that lacks the leader gets one entry, at its end. Off: every entry of the leader,
    // duplicates included, leaves every such ballot. Nothing changes where the party holds no primary.
    void SetLeaderOnPrimaryBallot(const QString& unitId, const QString& partyId, const QString& leaderId,
                                  bool on);
    // The general election of a fundamental unit is the first event typed so of the first unit of that id
    // that has one.
    bool IsPartyOnGeneralBallot(const QString& unitId, const QString& partyId) const;
    // On: an entry made by AddBallotParty when the party has none (a general election without a ballot gets
    // one). Off: every entry of the party, duplicates included, is removed.
    void SetPartyOnGeneralBallot(const QString& unitId, const QString& partyId, bool on);
    // The same for a list of units (the editor's "set all"), in one walk of the tree.
    void SetPartyOnGeneralBallots(const QStringList& unitIds, const QString& partyId, bool on);

    // The very element GetUniversalPoliticalUnit gives (not one bearing its id); false for null.
    bool IsUniversalPoliticalUnit(const tinyxml2::XMLElement* element) const;

    // -- Election events of the fundamental units and their seats. Getters read and never write; the text
    // setters create the element on their path when it is missing, so an author's edit is never dropped.

    // The unit's general election for an empty party id, else that party's primary or caucus; the first
    // unit of that id with a match answers. Null when there is none.
    tinyxml2::XMLElement* FindElectionEvent(const QString& unitId, const QString& partyId) const;
    // The sum of the general-election seat numbers of the fundamental units, as a real text ("4", "30.5"),
    // in one walk of the tree. A unit without a general election counts 0; a seat number that is no number
    // throws EConvertError.
    QString GetTotalGeneralElectionSeats() const;

    // -- A party's line on an event's ballot: the first "party" entry of the event's ballot with that id.
    // Getters write nothing; for a party without an entry they give "Unknown", "0", "" (position), "false"
    // and 0. Setters write only into an entry that exists.

    // -- Election-night timetable of a unit. Times are hour * 100 + minute; "-1" means the unit has none of
    // its own. Getters give "-1" for a missing element or attribute and the empty text for an empty one,
    // and write nothing. The inherited getters climb to the enclosing units up to the universal unit and
    // end there (or where a unit has no enclosing unit) with the default.

    // Default "2359".
    QString GetPoliticalUnitTimeFinalResultsInherited(const tinyxml2::XMLElement* unit) const;
    // Default "10".
    QString GetPoliticalUnitHowOftenResultsUpdatedInherited(const tinyxml2::XMLElement* unit) const;

    // -- Issue centres and initial profiles: unit > issue_centers > issue id=... > center,
    // initial_primaries_profile, initial_generalelection_profile. A missing value reads "Inherit"; reading
    // never creates anything. Setters make a missing entry with all three values "Inherit" first.

    // Climbs the enclosing units while the centre is exactly "Inherit"; "Inherit" when the climb ends
    // without a value (at the universal unit, or where a unit has no enclosing unit).
    QString GetPoliticalUnitIssueCenterInherited(const tinyxml2::XMLElement* unit,
                                                 const QString& issueId) const;
    // The unit's profile, else its secondary unit's, else the universal unit's, whatever that is; a profile
    // inherits when it is "Inherit" in any letter case. The stored text comes back as written.
    QString GetPoliticalUnitIssueProfileInherited(const tinyxml2::XMLElement* unit, const QString& issueId,
                                                  bool primaries) const;
    // Does nothing for an attribute issue, which has no centre.
    void SetPoliticalUnitIssueCenter(tinyxml2::XMLElement* unit, const QString& issueId,
                                     const QString& centre);
    // Puts the profiles on the universal unit (a text "Inherit" leaves its profile as it was) and sets the
    // units below back to "Inherit": in the presidential edition both profiles of the secondary units,
    // otherwise the general-election profile of the secondary and fundamental units.
    void SetIssueProfilesForAllPoliticalUnits(const QString& issueId, const QString& primariesProfile,
                                              const QString& generalProfile);

    // -- Figures, child units, look-ups by id, logos and fresh ids.

    // Sums in 64 bits over every fundamental unit (the totals) or over the units directly under one unit,
    // as decimal text, in one walk. A real figure is cut toward zero; a figure that is no number counts as 0
    // and, when the caller hands in a problems list, is described there (file, line and unit).
    QString GetTotalPopulationText(QStringList* problems = nullptr) const;
    QString GetTotalEligibleVotersText(QStringList* problems = nullptr) const;
    // False, or the empty text, for an id no unit has.
    bool IsPoliticalUnitAbstractById(const QString& unitId) const;
    QString GetSecondaryPoliticalUnitIdOf(const QString& unitId) const;
    QString GetPoliticalUnitAbbreviationById(const QString& unitId) const;
    // The unit's own "logo", else that of the secondary unit holding it. The setter writes the element the
    // getter reads, making the unit's own when neither has one.
    QString GetPoliticalUnitLogo(tinyxml2::XMLElement* unit) const;
    void SetPoliticalUnitLogo(tinyxml2::XMLElement* unit, const QString& fileName);
    // The proposal when no unit bears it (exact text), else the first free proposal_2, proposal_3, ...
    QString MakeUniquePoliticalUnitId(const QString& proposedId) const;

    // -- Places on the map (map.bmp, 501 x 381): unit > map > abbreviation_position > x, y and unit > map >
    // fill_positions > position > x, y. A number outside the map reads, and is written, as the nearest
    // pixel on it; other text is passed as stored. Getters give the empty text for a missing element;
    // setters create what is missing on their path.

    // ---- Support figures, poll switches and shift sets (percentages.xml) ---------------------------------
    // Unit sections are the children of percentages > political_units; a walk over unit sections, party
    // sections and primaries entries starts at the first of its name and goes on over every later sibling
    // element. Ids are exact text and a missing id is the empty text. Figures are texts, stored and given
    // unchanged.

    // A leader's primaries figure in a unit: the first entry in document order whose unit section, party
    // section and own id match (later sections are searched when an earlier one holds no match). "0"
    // without such an entry; the empty text for an entry without the attribute.
    QString GetPrimariesLeaderPercentage(const QString& attribute, const QString& unitId,
                                         const QString& partyId, const QString& leaderId) const;
    // The same search over the party sections; the figure is an attribute of their "general_election".
    QString GetGeneralElectionPartyPercentage(const QString& attribute, const QString& unitId,
                                              const QString& partyId) const;
    // Writes into the entry GetPrimariesLeaderPercentage reads; creates nothing.
    void SetPrimariesLeaderPercentage(const QString& attribute, const QString& unitId, const QString& partyId,
                                      const QString& leaderId, const QString& value);
    // Only the first unit section of the id is used; a party without a section there gets one
    // (AddPercentagesParty). In the presidential edition "total" also goes onto the party's existing
    // "primaries" element.
    void SetGeneralElectionPartyPercentage(const QString& attribute, const QString& unitId,
                                           const QString& partyId, const QString& value);
    // The default shift set's relative shift of a leader's primaries percentages (percent of the existing
    // percentage): the text of its first "relative_percentage" entry; "0" without one.
    QString GetDefaultShiftPrimariesRelativePercentage(const QString& leaderId) const;
    // Creates the default set and its "primaries" when missing. The exact text "0" creates no entry.
    void SetDefaultShiftPrimariesRelativePercentage(const QString& leaderId, const QString& value);
    // Gives every default-shift entry and every primaries entry of the old id (exact text) the new id.
    void RenameLeaderInPercentages(const QString& oldId, const QString& newId);

    // Switches on the root: true only for the exact text "yes". A missing or empty use_polls_primaries is
    // read from the older use_polls. Reading writes nothing.
    bool GetUsePollsPrimaries() const;
    // Writes "yes" or "no" and drops the older use_polls.
    void SetUsePollsPrimaries(bool on);
    bool GetUsePollsGeneral() const;
    void SetUsePollsGeneral(bool on);
    bool GetUsePollsGeneralStartPrimaries() const;
    void SetUsePollsGeneralStartPrimaries(bool on);

    // -- Shift sets: the default set (the root's first "shift", undated) and the dated sets (the "shift"
    // children of the root's "shifts", dated by year, month and day attributes). Reading never creates a
    // set: a campaign without a default set gets no shifts, and a read must not change that.

    // The root's "shifts", created as its last child when missing.
    tinyxml2::XMLElement* GetShiftsElement();
    // Date 0: the default set or null; any other date: the first dated set of exactly that date, or null.
    tinyxml2::XMLElement* GetShiftSet(TDateValue date, QStringList* problems = nullptr) const;
    // Adds the default set (key 0) when there is one and every dated set keyed by its date, then sorts the
    // whole list ascending; equal dates stand as the keyed list's exchange sort leaves them. A dated set
    // whose date names no day is passed over and described in the problems list.
    void CollectShiftSetsByDate(TDoubleKeyList& list, QStringList* problems = nullptr) const;
    // The latest dated set on or before the date (of equal dates the last in list order), else the default
    // set; null when neither applies.
    tinyxml2::XMLElement* GetShiftSetInForce(TDateValue date, QStringList* problems = nullptr) const;
    double GetShiftPercentagePointAt(const QString& partyId, TDateValue date) const;
    double GetShiftRelativePercentageAt(const QString& partyId, TDateValue date) const;
    // A copy of the source with everything in it, as the last dated set.
    tinyxml2::XMLElement* NewShiftSet(const tinyxml2::XMLElement* source);

    // ---- Polls and polling organisations (percentages.xml) -----------------------------------------------
    // percentages > polls > poll, each naming its unit (political_unit_id), its election (general_election
    // "yes", else the primaries of party_id), its organisation (organization_id, the id of an organisation
    // of polls > organizations) and its date (a "date" child with year, month and day). Its figures are
    // the party, leader and undecided children of its "percentages". Ids are compared as exact text
    // everywhere, so every look-up finds what a rename renamed.

    // Poll lists: each poll keyed by its day, added after what the list held; then the whole list is sorted
    // newest first and kept so (the keyed list's exchange sort decides among polls of one day). Without a
    // "polls" element the list is left as it was, unsorted. A poll whose date names no day is passed over
    // and described in the problems list.
    void CollectPollsByDate(TIntKeyList& list, QStringList* problems = nullptr) const;
    // The polls of the general election, or of one party's primaries.
    void CollectElectionPollsByDate(TIntKeyList& list, bool general, const QString& partyId,
                                    QStringList* problems = nullptr) const;
    // Then drops every entry (earlier ones too) of another unit; an empty unit id keeps every unit.
    void CollectUnitElectionPollsByDate(TIntKeyList& list, bool general, const QString& partyId,
                                        const QString& unitId, QStringList* problems = nullptr) const;

    // -- Poll entries. A total or margin that is missing or empty is written as its default when read (-1:
    // the poll does not include that leader or party; a margin and the undecided share 0); text that is no
    // number reads as that default and stays as written.

    // The poll's leader entry for the id (the first); with create set, one is appended when missing.
    tinyxml2::XMLElement* FindPollLeader(tinyxml2::XMLElement* poll, const QString& leaderId, bool create);
    // The poll's party entry for the id (the first), appended when missing; never null.
    tinyxml2::XMLElement* FindPollParty(tinyxml2::XMLElement* poll, const QString& partyId);
    // Every entry of the old leader id (exact text) in every poll gets the new id; party entries without a
    // leader id are left alone.
    void RenameLeaderInPolls(const QString& oldId, const QString& newId);
    // "<name> <total>%" per leader entry, then per party entry, each kind highest first (ties as the keyed
    // list's exchange sort leaves them); entries of -1 are left out. Totals show the player's separator.
    void ListPollPercentages(QStringList& lines, tinyxml2::XMLElement* poll) const;

    // -- Polling organisations: polls > organizations > organization with "id" and "name".

    // Gives the organisation the new id and re-points the polls that carried its old one. An id another
    // organisation bears is refused (false, nothing changed), so two organisations' polls never merge.
    bool SetOrganizationId(tinyxml2::XMLElement* organization, const QString& newId);
    tinyxml2::XMLElement* FindOrganization(const QString& organizationId) const;
    tinyxml2::XMLElement* FindOrganizationOfPoll(const tinyxml2::XMLElement* poll) const;
    // The empty text when no organisation has the id.
    QString GetOrganizationNameById(const QString& organizationId) const;
    QString GetPollOrganizationName(const tinyxml2::XMLElement* poll) const;
    // "<unit shown> > <organisation name>".
    QString GetPollDisplayName(const tinyxml2::XMLElement* poll) const;
    // Appends every organisation with key 0, in document order or by name (letter case ignored, in the
    // user's collation).
    void CollectOrganizations(TIntKeyList& list, bool byName) const;
    // A new organisation named "Name" with the first free id of "org_id", "org_id_2", ... at the end of the
    // list (containers made when missing). Polls without an organisation id are given it.
    tinyxml2::XMLElement* AddOrganization();
    // Removes the organisation and every poll carrying its id.
    void DeleteOrganization(tinyxml2::XMLElement* organization);
    // A copy of the source poll, or a fresh poll of the first organisation by name (one is added when there
    // is none), the universal unit, margin "0", dated 1/1/1, with an empty "undecided" entry. Appended at
    // the end of the polls.
    tinyxml2::XMLElement* NewPoll(const tinyxml2::XMLElement* source, bool general, const QString& partyId);

    // -- The poll estimate: a leader's or a party's share (0 to 100) in a unit on a date, from the polls of
    // one election; -1 when no poll can be used.

    // The leader's share in the general election or in the primaries of the leader's party. Polls after the
    // date are dropped, the nearest window of 7, 14, ... 700 days before it is kept, then the polls that
    // include the leader; in the general election also those in which a leader outside the game (not in
    // gameLeaderIds) has 15 or more. With none left, every poll of the unit that includes the leader counts;
    // with none at all the universal unit is asked once.
    double GetPollEstimate(const QString& leaderId, const QString& unitId, TDateValue date, bool general,
                           const QStringList& gameLeaderIds) const;
    // The party's general-election share, falling back through the enclosing units, moved at each level by
    // the leader's appeal in that unit (none for an empty leader id) and kept to 0 to 100.
    double GetPartyPollEstimate(const QString& partyId, const QString& unitId, TDateValue date,
                                const QString& leaderId) const;
    // Percentage points the leader adds to the party's share in the unit: the five attributes against the
    // middle of the scale, weighted by the importance the unit (its secondary unit, for a fundamental unit)
    // gives them, and the leader's distance from the unit's centre against the party's on each position
    // issue. 0 for an empty or unknown leader id; an unknown importance or position contributes nothing.
    double GetLeaderAppealAdjustment(const QString& leaderId, const QString& unitId) const;

    // ---- Save-as and copies ------------------------------------------------------------------------------

    // Asks the user for a folder name in the user campaigns folder, offering the source folder's own name
    // made free by MakeUniqueFolderName, and copies the source folder there as it stands on disk. An existing
    // folder is replaced whole once the user agreed, so none of its old files survive; naming the source's
    // own folder copies nothing (the caller's save then writes into it). Gives the new folder's path, or
    // empty text when the user cancelled, the user campaigns folder is not available or the copy failed; each
    // failure is reported and leaves no part of a copy behind. The store's folder is left to the caller.
    static QString SaveAsFolder(const QString& sourceFolder);
    // The path itself when nothing stands there (no folder, file or link), else the path followed by " 2",
    // " 3" ... whichever comes first with nothing standing there.
    static QString MakeUniqueFolderName(const QString& path);

    // Adds a copy of the source leader as the party's last leader: every child of the source, with newId as
    // its only attribute. The copy's surrogates are given new unique ids (MakeUniqueCrusaderId), since the
    // game knows a surrogate by its id alone. Then the new id gets a place wherever the source has one on
    // primary ballots and in the primaries figures. The caller makes newId free among leaders and
    // vice-leaders. Gives the new leader; null, with nothing changed, unless the party is a party of this
    // store holding a "leaders" list and the source is a leader of this store.
    tinyxml2::XMLElement* CopyLeader(tinyxml2::XMLElement* sourceLeader, const QString& newId,
                                     tinyxml2::XMLElement* party);
    // For each entry of the source's id on the ballot of an election that is not the general election, in
    // every fundamental unit, appends an entry of the new leader's id to the same ballot.
    void CopyLeaderPrimaryBallotEntries(const tinyxml2::XMLElement* sourceLeader,
                                        const tinyxml2::XMLElement* newLeader);
    // For each row of the source's id in the default shift of the primaries and in each unit's primaries
    // figures of each party, appends a row of the new leader's id with the same figures. Dated shifts and the
    // general election's figures are left alone.
    void CopyLeaderPercentages(const tinyxml2::XMLElement* sourceLeader,
                               const tinyxml2::XMLElement* newLeader);

    // ---- Edits across files and the campaign integrity check ---------------------------------------------
    // An edit that changes more than one document runs through RunEdit, so that it is done whole or not at
    // all: the documents it names are copied first, and when a step refuses (EEditRefused, or the result
    // set to not ok), fails to convert a text (EConvertError) or throws anything else, every one of them is
    // put back as it was and the result carries the reason. A document the edit did not change keeps its
    // elements; in one it changed, every element pointer the caller held goes stale with the failure. An
    // edit run inside another edit becomes part of it: its failure fails the outer edit too.

    TEditResult RunEdit(std::initializer_list<TCampaignFile> files,
                        const std::function<void(TEditResult&)>& edit);
    // Lists every id that a file names but no file defines (leaders, vice leaders, running mates, parties,
    // issues, political units, events), and every id defined twice in its id space, letter case ignored
    // (parties; leaders with vice leaders; surrogates of leaders and endorsers; issues; political units;
    // events; endorsers). References are exact text, as the game matches them. Optional references may be
    // empty or "-1" (none): a home unit, a regional party's units, an incumbent party, a poll entry's
    // leader, a chosen running mate, an endorser's or an outcome's issue. In file order, then by line.
    // Reads only.
    QList<TIntegrityProblem> CheckCampaignIntegrity() const;

    // ---- Leader and vice-leader ids across files ----------------------------------------------------------
    // Leaders and vice leaders of all parties share one id space, where ids differ only when they differ
    // ignoring letter case. The edits below run through RunEdit: a refusal (an unusable or taken new id, an
    // empty old id, a person who is not the party's) or a failure changes nothing and gives the reason.

    // Not empty, valid text, and without the control characters an attribute value cannot keep (line
    // breaks and tabs come back as blanks, the others cannot be written). Not "NULL" either, which a saved
    // game reads as no running mate.
    static bool IsUsableId(const QString& id);
    // The proposal when no leader or vice leader of any party has it, letter case ignored, and it is not
    // "NULL"; else the first free of proposal_2, proposal_3, ...
    QString MakeUniqueLeaderId(const QString& proposedId) const;
    // The same among the parties.
    QString MakeUniquePartyId(const QString& proposedId) const;
    // Gives the leader the new id and every reference to the old one the new: running-mate entries and chosen
    // running mates in its party, primary ballots, the primaries shifts and figures, poll entries, relations,
    // event conditions and effects, endorser stances (exact text; other texts stay).
    TEditResult ChangeLeaderId(tinyxml2::XMLElement* leader, const QString& newId,
                               tinyxml2::XMLElement* party);
    // The same for a vice leader: its party's running-mate entries and the events' vice_leader references.
    TEditResult ChangeViceLeaderId(tinyxml2::XMLElement* viceLeader, const QString& newId,
                                   tinyxml2::XMLElement* party);
    // Takes the leader out of the campaign with every entry that only describes it, duplicates included:
    // running-mate entries in its party, ballot entries, primaries shifts and figures, poll entries (a poll
    // left without leader figures goes), relations, event effects, endorser stances; a poll's party figure
    // and a chosen running mate naming it are cleared. Event conditions on the leader stay, so that the
    // event keeps applying to that leader only; each event left so is named in the notes (the integrity check
    // shows them too). The leader element is freed. While another leader keeps the id, only the element goes.
    TEditResult RemoveLeader(tinyxml2::XMLElement* leader, tinyxml2::XMLElement* party);
    // Removes the party's first vice leader with the id and the id from every running-mate list of the party
    // (a leader taken as running mate too), then, unless another vice leader keeps the id, its event effects;
    // its event conditions stay and are named in the notes, as for a leader.
    TEditResult RemoveViceLeader(tinyxml2::XMLElement* party, const QString& id);
    // Makes the vice leader a leader of its party under the same id, modelled on the party's first leader:
    // the vice leader's names, sex, home unit, pictures, ratings and percentage bonuses, the template's other
    // fields. The new leader's surrogates get ids of their own; it takes none of the template's ballot
    // entries, primaries figures, funds (they start at 0), set-up status or dated start actions. Events that
    // named the vice leader now name the leader. Refused when a leader already has the id or the party has
    // no leader. The result's element is the new leader. The vice leader stays until RemoveViceLeader.
    TEditResult ConvertViceLeaderToLeader(tinyxml2::XMLElement* party, tinyxml2::XMLElement* viceLeader);
    // Adds a copy of the source leader as the party's last leader, in parties.xml only (CopyLeader without
    // its ballot entries and figures); null on the same terms as CopyLeader.
    tinyxml2::XMLElement* CopyLeaderElement(tinyxml2::XMLElement* sourceLeader, const QString& newId,
                                            tinyxml2::XMLElement* party);
    // New entries under an id the caller took from MakeUniqueLeaderId or MakeUniqueCrusaderId. The id is
    // checked again: one that is not usable, or that another entry of its id space has (letter case
    // ignored), is refused and nothing changes. The result's element is the new entry.
    //
    // A copy of the source vice leader as the party's last vice leader: every child of the source, newId as
    // its only attribute. A party without a vice-leader list gets one.
    TEditResult CopyViceLeader(tinyxml2::XMLElement* source, const QString& newId,
                               tinyxml2::XMLElement* party);
    // A copy of the source surrogate as the leader's last surrogate, the same way.
    TEditResult CopyCrusader(tinyxml2::XMLElement* source, const QString& newId,
                             tinyxml2::XMLElement* leader);
    // A new surrogate after all the endorser's children, filled with placeholders for the author: title,
    // first and last name ("title_here", ...), the home unit given, costs and powers of 1, lasting 5 days,
    // and an empty list of unit bonuses.
    TEditResult AddEndorserCrusader(const QString& crusaderId, tinyxml2::XMLElement* endorser,
                                    const QString& homePoliticalUnitId);

    // ---- Parties across files --------------------------------------------------------------------------
    // Party ids have their own id space, where ids differ only when they differ ignoring letter case. The
    // edits below run through RunEdit: a refusal (an unusable or taken new id, a party that is not this
    // campaign's or has no id) or a failure changes nothing and gives the reason. Every place a party id
    // stands (Id_references.h) follows a rename or loses the party on a deletion.

    // Appends a copy of the party under newPartyId (the caller takes it from MakeUniquePartyId) as the last
    // party: its first leader with that leader's first surrogate, its first vice leader as the leader's one
    // running mate, each under a new unique id; every other child as the source has it. The copy gets a row
    // in each unit's figures where the source has one (figures at 0, so no unit adds up to more than the
    // whole), the default primaries shift its leader's source has, a place on every general ballot the
    // source is on, a copy of the source's first primary or caucus in each unit (its ballot down to the new
    // leader), copies of the source's primary debates, and voter flows: 0 from every other party, and its
    // own shared evenly among the others, adding up to 100. The result's element is the new party.
    TEditResult CopyParty(tinyxml2::XMLElement* sourceParty, const QString& newPartyId);
    // Gives the party the new id and every reference to the old one the new (exact text; other texts stay).
    TEditResult ChangePartyId(tinyxml2::XMLElement* party, const QString& newId);
    // Takes the party out of the campaign: its leaders and vice leaders as RemoveLeader and RemoveViceLeader
    // take them, then every entry that only describes the party (figure rows and shifts, ballot entries, its
    // primaries and caucuses, debate groups and invitations, polls of its contest and poll entries,
    // relations, endorser stances, event effects, voter flows); a seat or the congressional majority it held
    // is left to no party. Each remaining source's voter flows are brought back to 100, the deleted party's
    // share going to the others in proportion (evenly when they have none). Event conditions on the party
    // stay and are named in the notes, as for a leader. While another party keeps the id, only the element
    // and its people go. In an edition with committees, leaders of the first party left that lack a
    // committee abbreviation get one.
    TEditResult DeleteParty(tinyxml2::XMLElement* party);

    // The steps of CopyParty, each on one file, for the copy of the party oldId as newId whose one leader
    // is newLeaderId (empty when it has none).
    void CopyPartyPercentages(const QString& oldId, const QString& newId, const QString& newLeaderId);
    void CopyPartyBallots(const QString& oldId, const QString& newId, const QString& newLeaderId);
    // Invitations in the copied debates that named the source name the copy.
    void CopyPartyDebates(const QString& oldId, const QString& newId);
    // Needs the new party in parties.xml already. Without a ranked-choice document nothing changes.
    void AddPartyVoterFlows(const QString& newId);

    // The universal unit's party_with_congressional_delegation_majority; empty for none. Setting a party
    // makes the element when missing.
    QString GetCongressionalMajorityParty() const;
    void SetCongressionalMajorityParty(const QString& partyId);

    // ---- Copying, renaming and deleting a political unit across files ------------------------------------
    // Units of every level share one id space, where ids differ only when they differ ignoring letter case
    // (as the integrity check reads them). References to a unit are exact text, and the edits reach every
    // place Id_references.h lists for units, whatever the file. The edits run through RunEdit: a refusal or
    // a failure changes nothing and gives the reason.

    // The support-figure entry of the unit: the first element, from the first child of percentages >
    // political_units on over every later sibling whatever its name, whose id is exactly the id; null when
    // there is none.
    tinyxml2::XMLElement* FindPercentagesPoliticalUnit(const QString& unitId) const;
    // A copy of the source unit's support-figure entry under the new id, placed right after the entry of the
    // anchor id (at the end of the list when the anchor has none). Null, with nothing made, when the source
    // unit has no entry to copy.
    tinyxml2::XMLElement* CopyPercentagesPoliticalUnit(const tinyxml2::XMLElement* sourceUnit,
                                                       const QString& newId, const QString& anchorId);
    // Puts an exact copy of the unit (not the universal unit) right after it, under the new id, and a copy
    // of its support figures right after its own. A secondary unit's copy holds copies of its units, each
    // under the first free id of former_2, former_3, ..., whose figures follow those of the source's last
    // unit, in order. Refused for an id that is unusable or taken. The result's element is the copy.
    TEditResult CopyPoliticalUnit(tinyxml2::XMLElement* sourceUnit, const QString& newId);
    // Gives the unit (any level) the new id, and every place that names the old one the new: support
    // figures, polls, parties, leaders, vice leaders and surrogates, endorsers and their surrogates, ad
    // broadcast costs. Refused for a unit without id and for a new id that is unusable or another unit's.
    TEditResult ChangePoliticalUnitId(tinyxml2::XMLElement* unit, const QString& newId);
    // Takes the unit (not the universal unit) out of the campaign, with the units under it: every entry that
    // only describes it goes (support figures, polls, regional-party, bonus, endorsement and broadcast-cost
    // entries), and every home unit and convention unit naming it names the substitute instead: the first
    // unit of the first secondary unit, or of the second when the first holds none (one note each). In the
    // presidential edition a fundamental unit goes with its whole secondary unit. While another unit keeps
    // the id of one that goes, the references stay. Refused when no substitute is left for a reference that
    // needs one, and for the last secondary unit or, in the other editions, the last unit of a secondary
    // unit.
    TEditResult DeletePoliticalUnit(tinyxml2::XMLElement* unit);

    // ---- Issues across files: ids, new and deleted issues, order and pictures ---------------------------
    // An issue is named by its id in the platforms of parties and leaders, the units' issue centres, the
    // endorsers' issues and the outcomes of scripted events (the places Id_references.h lists). The edits
    // that reach those places run through RunEdit: a refusal or a failure changes nothing and gives the
    // reason. Issue ids are one id space where ids differ only when they differ ignoring letter case; "-1"
    // is no issue id, as the files use it for "no issue".

    // Gives the issue the new id and every reference to its old id the new one (exact text; other texts
    // stay). Refused for an issue that is not one of this store's issues or has no id, and for a new id
    // that is unusable (IsUsableId), "-1" or another issue's.
    TEditResult ChangeIssueId(tinyxml2::XMLElement* issue, const QString& newId);
    // Appends a copy of the issue under the new id, and copies, each at the end of its list, every platform
    // entry of every party and leader for the source issue, and the universal unit's issue
    // centre for it; the other units' issue centres and every other file are left alone. Copies keep every
    // attribute but the id and everything under the source. The result's element is the new issue.
    // Refused as ChangeIssueId refuses the new id, and for a source that is not one of this store's issues.
    TEditResult AddIssue(tinyxml2::XMLElement* issue, const QString& newId);
    // Removes the first issue with the id and, unless another issue keeps that id, every entry for it: the
    // platform entries of parties and leaders, the issue centres of every unit and the endorsers' entries.
    // A scripted event's outcome that affected it is pointed at the fallback issue (FallbackIssueId, the
    // one the game uses when an outcome's issue is missing): its issue_position effects and its target
    // centre take the fallback's value word; each such outcome is named in the notes. Refused for an empty
    // id, for the fallback issue itself, and for any issue while the campaign has no fallback issue.
    TEditResult DeleteIssue(const QString& issueId);

    // Move a leader among its party's leaders, a party among the parties or an issue among the issues, one
    // place down or up (ShiftElementDown, ShiftElementUp): the element itself moves within its own parent,
    // with everything it holds, and is the result. An element that is not a leader, party or issue of this
    // store stays where it is.
    tinyxml2::XMLElement* ShiftLeaderDown(tinyxml2::XMLElement* leader);
    tinyxml2::XMLElement* ShiftLeaderUp(tinyxml2::XMLElement* leader);
    tinyxml2::XMLElement* ShiftPartyDown(tinyxml2::XMLElement* party);
    tinyxml2::XMLElement* ShiftPartyUp(tinyxml2::XMLElement* party);
    tinyxml2::XMLElement* ShiftIssueDown(tinyxml2::XMLElement* issue);
    tinyxml2::XMLElement* ShiftIssueUp(tinyxml2::XMLElement* issue);

    // ---- The campaign year -------------------------------------------------------------------------------
    // Moves every date of the campaign that lies in the old year to the new year, month and day kept; a day
    // the month lacks in the new year (February 29) becomes the month's last day. Dates of other years keep
    // their exact text, so a campaign spanning several years moves one year per call. Every date the
    // campaign holds is read first: the season's start and end dates, debates, the election events of
    // every unit, conventions, leaders' dated start actions and funds, scripted events, endorsers (an
    // endorser's "-1" is no date), dated shift sets, polls and the two-round election date. When any of
    // them names no calendar day, or a year lies outside 1 to 9999, nothing is changed and the reason names
    // each bad date by file, line and place. Rewritten text dates take the form mm/dd/yyyy; dates kept in
    // year, month and day attributes are written as plain numbers.
    TEditResult ChangeYear(int oldYear, int newYear);

private:
    struct TEditBackups;
    void CheckParty(const tinyxml2::XMLElement* party) const;
    void CheckNewPartyId(const tinyxml2::XMLElement* party, const QString& newId) const;
    QStringList RemovePartyReferences(const QString& id);
    void CopyLeaderDefaultShift(const QString& sourceId, const QString& newId);
    void KeepForEdit(TEditBackups& backups, std::initializer_list<TCampaignFile> files) const;
    void PutBack(TEditBackups& backups);
    // Refuses an id IsUsableId rejects, saying why.
    static void CheckUsableId(const QString& id);
    void CheckNewLeaderId(const tinyxml2::XMLElement* person, const QString& newId) const;
    void CheckPerson(const tinyxml2::XMLElement* person, const tinyxml2::XMLElement* party, const char* list,
                     const char* name) const;
    void RenamePersonReferences(int target, const tinyxml2::XMLElement* party, const QString& oldId,
                                const QString& newId);
    QStringList RemovePersonReferences(int target, tinyxml2::XMLElement* party, const QString& id);
    static void RemoveRunningMateEntries(tinyxml2::XMLElement* party, const QString& id);
    static void ForgetTemplateStanding(tinyxml2::XMLElement* leader);
    void CheckIssue(const tinyxml2::XMLElement* issue) const;
    void CheckNewIssueId(const tinyxml2::XMLElement* issue, const QString& newId) const;
    tinyxml2::XMLElement* OwnParent(tinyxml2::XMLElement* record, TCampaignFile file) const;
    tinyxml2::XMLElement* OwnLeaders(tinyxml2::XMLElement* leader) const;

    std::array<std::unique_ptr<tinyxml2::XMLDocument>, CampaignFileCount> documents;
    std::array<bool, CampaignFileCount> failedToLoad{};
    // The copies kept by the edit that is running; null between edits.
    TEditBackups* openEdit = nullptr;
};
