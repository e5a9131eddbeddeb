#pragma once
// The campaign store: one campaign folder held in memory as ten TinyXML-2 documents, read and changed in
// place by the accessors below and written back only by SaveFolder. No accessor keeps an index or a copy:
// every call walks the document, so a change made through one accessor is seen at once by all others.
//
// Accessors are grouped by the file they serve, each group in its own source file
// (Campaign_tx_scenario.cpp, Campaign_tx_parties.cpp, ...) and its own section of this header.
// An accessor reaches a document through Document() or Root(); both give null for an empty slot, and the
// element helpers of Tx_functions.h read null as absent, so an accessor on a file that failed to load
// answers with its default instead of failing.

#include "Date_value.h"
#include "Element_items.h"
#include "Key_list.h"
#include "Product.h"
#include "Tx_functions.h"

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

class TCampaignTx {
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

    // ---- Documents
    // ------------------------------------------------------------------------------------------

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

    // ---- Store element helpers --------------------------------------------------------------------------
    // The same steps as the free helpers of Tx_functions.h, offered on the store for its accessors' callers.

    static tinyxml2::XMLElement* NewChildElement(tinyxml2::XMLDocument* document, const QString& name,
                                                 tinyxml2::XMLElement* parent, bool atFront);
    static tinyxml2::XMLElement* ChildElement(tinyxml2::XMLElement* parent, const QString& name, bool create);
    static QString GetAttributeString(tinyxml2::XMLElement* element, const QString& name,
                                      const QString& defaultValue);
    static void SetAttributeString(tinyxml2::XMLElement* element, const QString& name, const QString& value);
    // Puts deep copies of the source's children, in their order, in front of the destination's children. The
    // source's own name and attributes are not copied. The copies are made by the destination's document
    // (the target document named by the caller must be that one); works across documents.
    static void CopyChildNodes(tinyxml2::XMLNode* destination, const tinyxml2::XMLNode* source,
                               tinyxml2::XMLDocument* targetDocument);

    // ---- Scenario and settings (scenario.xml) -------------------------------------------------------------

    // Typed attributes of any element of any document (the high-score file uses them too). Written as
    // "true"/"false", decimal whole numbers and reals with "." whatever the locale. A missing attribute, or
    // one with empty text, takes the default's text, which stays in the element for the next save. Text that
    // is present is never replaced, and none of these throws: a bool that is not exactly "true" reads false,
    // an int that is no whole number reads 0, and a 64-bit integer or a real that is no number gives the
    // default.
    static bool GetAttributeBool(tinyxml2::XMLElement* element, const QString& name, bool defaultValue);
    static void SetAttributeBool(tinyxml2::XMLElement* element, const QString& name, bool value);
    static int GetAttributeInt(tinyxml2::XMLElement* element, const QString& name, int defaultValue);
    static double GetAttributeDouble(tinyxml2::XMLElement* element, const QString& name, double defaultValue);
    static void SetAttributeDouble(tinyxml2::XMLElement* element, const QString& name, double value);
    static qint64 GetAttributeInt64(tinyxml2::XMLElement* element, const QString& name, qint64 defaultValue);
    static void SetAttributeInt64(tinyxml2::XMLElement* element, const QString& name, qint64 value);

    // The text of an element, as the free helpers of Tx_functions.h read and write it.
    static QString GetElementText(const tinyxml2::XMLElement* element);
    static void SetElementText(tinyxml2::XMLElement* element, const QString& text);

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
    // A "start_date" of either list carrying default="true".
    static bool GetStartDateDefault(const tinyxml2::XMLElement* startDate);
    // Marking one start date unmarks all its siblings, so a list never has two; unmarking touches only it.
    static void SetStartDateDefault(tinyxml2::XMLElement* startDate, bool isDefault);
    // An unmarked copy of the start date's text at the end of its list; null without a list.
    static tinyxml2::XMLElement* AddStartDate(tinyxml2::XMLElement* startDate);
    // Does not keep the last start date of a list: the editor does.
    static void DeleteStartDate(tinyxml2::XMLElement* startDate);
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

    // The date of an element's mm/dd/yyyy text; none when the text names no calendar date of years 1 to 9999.
    static std::optional<TDateValue> GetElementDate(const tinyxml2::XMLElement* element);
    static void SetStartDateText(tinyxml2::XMLElement* startDate, const QString& date);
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

    // A leader's 0 to 10 attribute as chosen in the editor: the text itself when it is exactly one of "0" to
    // "10", else "5".
    static QString SanitiseZeroToTenText(const QString& text);

    // ---- Issues (issues.xml) ------------------------------------------------------------------------------

    // Issue records ("issues" > "issue"). A walk starts at the first "issue" and goes on over every later
    // sibling element, whatever its name. Ids are compared exactly (case, blanks and leading zeros count) and
    // the first match answers. Missing records and fields read as "" (kind: a position issue).
    tinyxml2::XMLElement* FindIssue(const QString& id) const;
    QString GetIssueNameById(const QString& id) const;
    static QString GetIssueId(const tinyxml2::XMLElement* issue);
    static QString GetIssueName(const tinyxml2::XMLElement* issue);
    // An empty name is stored as "_". A missing "name" is created.
    static void SetIssueName(tinyxml2::XMLElement* issue, const QString& name);
    // IssueKindAttribute or IssueKindPosition (Issue_type.h).
    int GetIssueTypeById(const QString& id) const;
    // True only for the texts "1" and "yes" exactly.
    static bool GetIssueScandalsApply(const tinyxml2::XMLElement* issue);
    // Writes "1" or "0", creating "scandals_apply" as the issue's last child when it is missing.
    static void SetIssueScandalsApply(tinyxml2::XMLElement* issue, bool apply);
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
    static tinyxml2::XMLElement* FindLeader(tinyxml2::XMLElement* party, const QString& leaderId);
    // Leaders only: vice-leaders and surrogates are not searched.
    tinyxml2::XMLElement* FindLeaderInAnyParty(const QString& leaderId) const;
    tinyxml2::XMLElement* FindPartyOfLeader(const QString& leaderId) const;
    // The id of any element (party, leader, vice-leader, surrogate, issue entry).
    static QString GetLeaderId(const tinyxml2::XMLElement* element);
    // Leaders and vice-leaders.
    static QString GetLeaderTitle(tinyxml2::XMLElement* leader);
    static QString GetLeaderFirstName(tinyxml2::XMLElement* leader);
    static QString GetLeaderLastName(tinyxml2::XMLElement* leader);
    // Title, first and last name joined by single blanks, empty parts kept (an empty title leads with a
    // blank).
    static QString GetLeaderFullName(tinyxml2::XMLElement* leader);
    static QString GetLeaderFullNameById(tinyxml2::XMLElement* party, const QString& leaderId);
    // The id lists append in document order; what the list held stays in front, duplicates stay.
    void ListPartyIds(QStringList& ids) const;
    static void ListLeaderIdsOfParty(tinyxml2::XMLElement* party, QStringList& ids);
    void ListAllLeaderIds(QStringList& ids) const;
    static QString GetLeaderHomePoliticalUnit(tinyxml2::XMLElement* leader);
    static void SetLeaderHomePoliticalUnit(tinyxml2::XMLElement* leader, const QString& politicalUnitId);

    // Pictures, colours and texts. The name and description setters store an empty text as "_"; no getter
    // maps "_" back.
    static QString GetLeaderCommitteeAbbrev(tinyxml2::XMLElement* leader);
    static QString GetLeaderPrimariesDescription(tinyxml2::XMLElement* leader);
    static QString GetLeaderGeneralElectionDescription(tinyxml2::XMLElement* leader);
    static void SetLeaderTitle(tinyxml2::XMLElement* leader, const QString& title);
    static void SetLeaderFirstName(tinyxml2::XMLElement* leader, const QString& firstName);
    static void SetLeaderLastName(tinyxml2::XMLElement* leader, const QString& lastName);
    static void SetLeaderCommitteeAbbrev(tinyxml2::XMLElement* leader, const QString& abbreviation);
    static void SetLeaderPrimariesDescription(tinyxml2::XMLElement* leader, const QString& description);
    static void SetLeaderGeneralElectionDescription(tinyxml2::XMLElement* leader, const QString& description);

    // Picture file names are looked up inside the campaign folder, so a name read from the file that could
    // lead elsewhere ("." or "..", a slash, a backslash or a drive colon) reads as the empty text. The
    // setters refuse such a name (false, nothing written); the empty text clears the picture.
    static QString GetLeaderImageLarge(tinyxml2::XMLElement* leader, QStringList* problems = nullptr);
    static QString GetLeaderImageSmall(tinyxml2::XMLElement* leader, QStringList* problems = nullptr);
    static QString GetPartyPicture(tinyxml2::XMLElement* party, QStringList* problems = nullptr);
    // The "image" element's attribute; only a vice-leader without "image" is read from the older
    // "image_large" and "image_small" elements, and is written there too.
    static QString GetViceLeaderImageLarge(tinyxml2::XMLElement* viceLeader, QStringList* problems = nullptr);
    static QString GetViceLeaderImageSmall(tinyxml2::XMLElement* viceLeader, QStringList* problems = nullptr);
    static bool SetLeaderImageLarge(tinyxml2::XMLElement* leader, const QString& fileName);
    static bool SetLeaderImageSmall(tinyxml2::XMLElement* leader, const QString& fileName);
    static bool SetPartyPicture(tinyxml2::XMLElement* party, const QString& fileName);
    static bool SetViceLeaderImageLarge(tinyxml2::XMLElement* viceLeader, const QString& fileName);
    static bool SetViceLeaderImageSmall(tinyxml2::XMLElement* viceLeader, const QString& fileName);
    // Whether a picture name stays inside the folder it is looked up in; the empty text (no picture) does.
    static bool IsSafePictureName(const QString& fileName);

    // Colours are opaque. A channel outside 0..255 is brought to the nearer end; a colour element that is
    // missing, or a channel that is missing or no whole number, gives DefaultColour.
    static constexpr TAlphaColor DefaultColour = 0xFF808080;
    static TAlphaColor GetLeaderLightColor(tinyxml2::XMLElement* leader, QStringList* problems = nullptr);
    static TAlphaColor GetLeaderMediumColor(tinyxml2::XMLElement* leader, QStringList* problems = nullptr);
    static TAlphaColor GetLeaderDarkColor(tinyxml2::XMLElement* leader, QStringList* problems = nullptr);
    static TAlphaColor GetPartyLightColor(tinyxml2::XMLElement* party, QStringList* problems = nullptr);
    static TAlphaColor GetPartyMediumColor(tinyxml2::XMLElement* party, QStringList* problems = nullptr);
    static TAlphaColor GetPartyDarkColor(tinyxml2::XMLElement* party, QStringList* problems = nullptr);
    // The alpha byte is not stored.
    static void SetLeaderLightColor(tinyxml2::XMLElement* leader, TAlphaColor colour);
    static void SetLeaderMediumColor(tinyxml2::XMLElement* leader, TAlphaColor colour);
    static void SetLeaderDarkColor(tinyxml2::XMLElement* leader, TAlphaColor colour);
    static void SetPartyLightColor(tinyxml2::XMLElement* party, TAlphaColor colour);
    static void SetPartyMediumColor(tinyxml2::XMLElement* party, TAlphaColor colour);
    static void SetPartyDarkColor(tinyxml2::XMLElement* party, TAlphaColor colour);

    // Status, start actions and PAC. Sex also on vice-leaders.
    static QString GetLeaderSex(tinyxml2::XMLElement* leader);
    static void SetLeaderSex(tinyxml2::XMLElement* leader, const QString& sex);
    // "1" reads as "yes" and "0" as "no" (older files); other texts as stored.
    static QString GetLeaderDefaultOn(tinyxml2::XMLElement* leader);
    static void SetLeaderDefaultOn(tinyxml2::XMLElement* leader, const QString& defaultOn);
    // "official" for a leader without "campaign_type"; the setter creates the element when missing.
    static QString GetLeaderCampaignType(tinyxml2::XMLElement* leader);
    static void SetLeaderCampaignType(tinyxml2::XMLElement* leader, const QString& campaignType);
    static constexpr int StartActionDefaultOn = 0;
    static constexpr int StartActionCampaignType = 1;
    // Exact text; anything but "campaign_type" counts as a "default_on" action.
    static int ParseStartActionType(const QString& type);
    // The action of that type that decides the setting on the wanted day: of the actions dated on or before
    // it, one of the latest day. Among actions of that same day the keyed list's exchange sort decides (the
    // first in the file, unless an earlier-dated action follows them). An action whose date names no day is
    // passed over. The wanted date must be a real day (EConvertError otherwise); it is not read when the
    // leader has no start actions.
    static tinyxml2::XMLElement* FindLeaderStartActionAtDate(tinyxml2::XMLElement* leader, int type,
                                                             const QString& year, const QString& month,
                                                             const QString& day,
                                                             QStringList* problems = nullptr);
    // The deciding action's value as stored, else GetLeaderDefaultOn or GetLeaderCampaignType.
    static QString GetLeaderDefaultOnAtDate(tinyxml2::XMLElement* leader, const QString& year,
                                            const QString& month, const QString& day,
                                            QStringList* problems = nullptr);
    static QString GetLeaderCampaignTypeAtDate(tinyxml2::XMLElement* leader, const QString& year,
                                               const QString& month, const QString& day,
                                               QStringList* problems = nullptr);
    // Appends every action that has a real date, keyed by day number, and sorts the whole list (entries it
    // held before included) latest first. A leader without "start" leaves the list as it was.
    static void ListLeaderStartActions(TIntKeyList& actions, tinyxml2::XMLElement* leader,
                                       QStringList* problems = nullptr);
    // Empty when year, month and day name no calendar day.
    static std::optional<TDateValue> GetStartActionDate(tinyxml2::XMLElement* action);
    static QString GetLeaderSeatsDisplayPositionPrimaries(tinyxml2::XMLElement* leader);
    static void SetLeaderSeatsDisplayPositionPrimaries(tinyxml2::XMLElement* leader, const QString& position);
    // The first "pac" of "pacs" only.
    static QString GetLeaderPacName(tinyxml2::XMLElement* leader);
    static QString GetLeaderPacType(tinyxml2::XMLElement* leader);
    static void SetLeaderPacName(tinyxml2::XMLElement* leader, const QString& name);
    static void SetLeaderPacType(tinyxml2::XMLElement* leader, const QString& type);

    // Funds, block grant and influence points; values stay texts for the callers to convert.
    static QString GetLeaderFundsPrimaries(tinyxml2::XMLElement* leader);
    static QString GetLeaderFundsGeneral(tinyxml2::XMLElement* leader);
    static void SetLeaderFundsPrimaries(tinyxml2::XMLElement* leader, const QString& funds);
    static void SetLeaderFundsGeneral(tinyxml2::XMLElement* leader, const QString& funds);
    // The value of the latest dated amount on or before the wanted day (ties as for start actions); an
    // amount whose date names no day or whose value is no number is passed over. Without one: in the
    // presidential edition the "primaries" funds up to the party's convention end date and the "general"
    // funds after it (the "primaries" funds when the end date cannot be read); in the other editions the
    // party's funds. The party is the first that holds a leader of this id. The wanted date must be a real
    // day (EConvertError otherwise).
    QString GetLeaderFundsOnDate(tinyxml2::XMLElement* leader, const QString& year, const QString& month,
                                 const QString& day, QStringList* problems = nullptr) const;
    static QString GetPartyFunds(tinyxml2::XMLElement* party);
    static void SetPartyFunds(tinyxml2::XMLElement* party, const QString& funds);
    static QString GetPartyGeneralElectionBlockGrant(tinyxml2::XMLElement* party);
    static void SetPartyGeneralElectionBlockGrant(tinyxml2::XMLElement* party, const QString& grant);
    // "0" when the attribute is missing.
    static QString GetPartyBlockGrantHighscoreBonus(tinyxml2::XMLElement* party);
    static void SetPartyBlockGrantHighscoreBonus(tinyxml2::XMLElement* party, const QString& bonus);
    // "mm/dd/yyyy" as stored.
    static QString GetPartyConventionEndDate(tinyxml2::XMLElement* party);
    static QString GetLeaderPoliticalInfluencePoints(tinyxml2::XMLElement* leader);
    static void SetLeaderPoliticalInfluencePoints(tinyxml2::XMLElement* leader, const QString& points);

    // Dated funds amounts ("funds" > "amount"). The list appends every amount with a real date (item: the
    // amount element) and sorts the whole list latest first.
    static void ListLeaderFundsAmounts(tinyxml2::XMLElement* leader, TIntKeyList& amounts,
                                       QStringList* problems = nullptr);
    // "Jan. 1st, 2016 > " then the campaign's currency symbol and the value grouped by thousands. A date
    // that names no day shows its stored parts as month/day/year, a value that is no number as stored. Reads
    // the symbol through GetCurrencySymbol, which adds an empty one to a scenario without it.
    QString GetFundsAmountText(tinyxml2::XMLElement* amount);
    static std::optional<TDateValue> GetFundsAmountDate(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountYear(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountMonth(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountDay(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountValue(tinyxml2::XMLElement* amount);
    static void SetFundsAmountYear(tinyxml2::XMLElement* amount, const QString& year);
    static void SetFundsAmountMonth(tinyxml2::XMLElement* amount, const QString& month);
    static void SetFundsAmountDay(tinyxml2::XMLElement* amount, const QString& day);
    static void SetFundsAmountValue(tinyxml2::XMLElement* amount, const QString& value);
    // Appends an amount to the leader's "funds": a copy of source's value and date, or without a source the
    // leader's funds on the campaign's start date, dated that day. Null when the leader has no "funds".
    tinyxml2::XMLElement* AddLeaderFundsAmount(tinyxml2::XMLElement* leader, tinyxml2::XMLElement* source);
    // Frees the amount; it must not be used afterwards.
    static void DeleteFundsAmount(tinyxml2::XMLElement* amount);

    // ---- Surrogates and vice-leaders (parties.xml, endorsers.xml) ---------------------------------------
    // A surrogate ("crusader") sits under a leader's "crusaders" in parties.xml or as the first "crusader"
    // of an endorser in endorsers.xml; the field accessors work on either. Its names are spelled
    // "first_name" and "last_name", unlike a leader's.

    static QString GetCrusaderTitle(tinyxml2::XMLElement* crusader);
    static QString GetCrusaderFirstName(tinyxml2::XMLElement* crusader);
    static QString GetCrusaderLastName(tinyxml2::XMLElement* crusader);
    // Title, first and last name joined by single blanks, empty parts kept.
    static QString GetCrusaderFullName(tinyxml2::XMLElement* crusader);
    static QString GetCrusaderPoliticalPointsCost(tinyxml2::XMLElement* crusader);
    // A stored "-1" (for the whole campaign) reads as "1000".
    static QString GetCrusaderLastForDays(tinyxml2::XMLElement* crusader);
    // A stored "0" reads as "1".
    static QString GetCrusaderBarnstormingPower(tinyxml2::XMLElement* crusader);
    static QString GetCrusaderSpinPower(tinyxml2::XMLElement* crusader);
    static QString GetCrusaderFundraisingPower(tinyxml2::XMLElement* crusader);
    static QString GetCrusaderHomePoliticalUnit(tinyxml2::XMLElement* crusader);
    // Names store an empty text as "_", cost and days as "0"; powers and the home unit as given.
    static void SetCrusaderTitle(tinyxml2::XMLElement* crusader, const QString& title);
    static void SetCrusaderFirstName(tinyxml2::XMLElement* crusader, const QString& firstName);
    static void SetCrusaderLastName(tinyxml2::XMLElement* crusader, const QString& lastName);
    static void SetCrusaderPoliticalPointsCost(tinyxml2::XMLElement* crusader, const QString& cost);
    static void SetCrusaderLastForDays(tinyxml2::XMLElement* crusader, const QString& days);
    static void SetCrusaderBarnstormingPower(tinyxml2::XMLElement* crusader, const QString& power);
    static void SetCrusaderSpinPower(tinyxml2::XMLElement* crusader, const QString& power);
    static void SetCrusaderFundraisingPower(tinyxml2::XMLElement* crusader, const QString& power);
    static void SetCrusaderHomePoliticalUnit(tinyxml2::XMLElement* crusader, const QString& politicalUnitId);
    // The first entry for the unit; "0" (no bonus) when there is none.
    static QString GetCrusaderBarnstormingBonus(tinyxml2::XMLElement* crusader,
                                                const QString& politicalUnitId);
    // Writes the first entry for the unit; the exact text "0" deletes it instead, and creates nothing when
    // there is none. New elements are made in the surrogate's own document.
    static void SetCrusaderBarnstormingBonus(tinyxml2::XMLDocument* document, tinyxml2::XMLElement* crusader,
                                             const QString& politicalUnitId, const QString& bonus);
    // Appends "<unit name> <bonus>" for every entry whose bonus is not "0", in document order.
    void ListCrusaderBarnstormingBonuses(tinyxml2::XMLElement* crusader, QStringList& lines) const;
    // Appends the ids of the leader's surrogates.
    static void ListCrusaderIds(tinyxml2::XMLElement* leader, QStringList& ids);
    static tinyxml2::XMLElement* FindCrusader(tinyxml2::XMLElement* leader, const QString& crusaderId);

    // Vice-leaders: a party's "viceleaders" defines them; a leader's "viceleaders" is its running-mate list.
    // Clears the list first.
    static void ListViceLeaderIds(tinyxml2::XMLElement* element, QStringList& ids);
    static void AppendViceLeaderIds(tinyxml2::XMLElement* element, QStringList& ids);
    void ListAllViceLeaderIds(QStringList& ids) const;
    // Replaces the list by the ids that can still join the leader's running mates: the party's vice-leaders,
    // then its other leaders, without the leader and without those already on its list (letter case ignored).
    static void ListAvailableViceLeaderIds(tinyxml2::XMLElement* leader, QStringList& ids,
                                           tinyxml2::XMLElement* party);
    static tinyxml2::XMLElement* FindViceLeader(tinyxml2::XMLElement* party, const QString& viceLeaderId);
    // Presidential edition only; elsewhere false, and the setter does nothing. The first read of a campaign
    // without the switch writes it as on.
    bool GetViceLeadersEnabled();
    void SetViceLeadersEnabled(bool enabled);
    // The person's "attributes" element, or null; the two are one operation under the editors' two names.
    static tinyxml2::XMLElement* GetLeaderAttributes(tinyxml2::XMLElement* person);
    static tinyxml2::XMLElement* GetViceLeaderAttributes(tinyxml2::XMLElement* person);
    // The text of the first platform entry for the issue; the empty text when there is none.
    static QString GetLeaderPlatformPosition(tinyxml2::XMLElement* leader, const QString& issueId);
    static QString GetPartyPlatformPosition(tinyxml2::XMLElement* party, const QString& issueId);
    // Replaces the position of the first entry for the issue; creates no entry.
    static void SetLeaderPlatformPosition(tinyxml2::XMLElement* leader, const QString& issueId,
                                          const QString& position);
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
    static int GetLeaderCount(tinyxml2::XMLElement* party);
    static tinyxml2::XMLElement* GetLeaderByIndex(tinyxml2::XMLElement* party, int index);
    static QString GetPartyId(const tinyxml2::XMLElement* party);
    QString GetPartyIdByIndex(int index) const;
    // "1" reads as "yes" and "0" as "no" (older files); other texts as stored, so only "yes" means on. The
    // setter stores the text as given.
    static QString GetPartyDefaultOn(const tinyxml2::XMLElement* party);
    static void SetPartyDefaultOn(tinyxml2::XMLElement* party, const QString& defaultOn);
    // The texts of seats_display_position, goals > percentage and goals > seats as stored; empty when
    // missing.
    static QString GetPartySeatsDisplayPosition(const tinyxml2::XMLElement* party);
    static QString GetLeaderGoalPercentage(const tinyxml2::XMLElement* leader);
    static QString GetLeaderGoalSeats(const tinyxml2::XMLElement* leader);
    static void SetLeaderGoalPercentage(tinyxml2::XMLElement* leader, const QString& percentage);
    static void SetLeaderGoalSeats(tinyxml2::XMLElement* leader, const QString& seats);
    // The strength (0 to 10 as text) of the first "pac" of "pacs" in either phase; empty when missing.
    static QString GetLeaderPacPrimaries(const tinyxml2::XMLElement* leader);
    static QString GetLeaderPacGeneral(const tinyxml2::XMLElement* leader);
    static void SetLeaderPacPrimaries(tinyxml2::XMLElement* leader, const QString& strength);
    static void SetLeaderPacGeneral(tinyxml2::XMLElement* leader, const QString& strength);
    // A leader's or vice-leader's general-election bonus in a unit: the first entry of percentage_bonuses
    // for the unit's id; "0" without one. Setting the exact text "0" removes the entry ("00" and "-0" are
    // kept as entries), so no change leaves an entry of "0"; a new entry goes after the others.
    static QString GetLeaderPercentageBonus(const tinyxml2::XMLElement* person,
                                            const QString& politicalUnitId);
    static void SetLeaderPercentageBonus(tinyxml2::XMLElement* person, const QString& politicalUnitId,
                                         const QString& bonus);
    // Appends "<unit name> <bonus>" for every entry whose bonus is not "0", in document order.
    void ListLeaderPercentageBonuses(const tinyxml2::XMLElement* person, QStringList& lines) const;
    // Sets the surrogate's id only; the caller keeps surrogate ids unique.
    static void SetCrusaderId(tinyxml2::XMLElement* crusader, const QString& id);

    // A party's names and convention. The names are stored as "_" when set empty; the convention's texts
    // (dates as mm/dd/yyyy, unchecked) are stored as given, the empty text included.
    static QString GetPartyName(const tinyxml2::XMLElement* party);
    static QString GetPartyNameNoun(const tinyxml2::XMLElement* party);
    static QString GetPartyAbbreviation(const tinyxml2::XMLElement* party);
    static void SetPartyName(tinyxml2::XMLElement* party, const QString& name);
    static void SetPartyNameNoun(tinyxml2::XMLElement* party, const QString& nameNoun);
    static void SetPartyAbbreviation(tinyxml2::XMLElement* party, const QString& abbreviation);
    static QString GetPartyConventionStartDate(const tinyxml2::XMLElement* party);
    static QString GetPartyConventionNominationDate(const tinyxml2::XMLElement* party);
    static QString GetPartyConventionLocation(const tinyxml2::XMLElement* party);
    // The id of the convention's political unit; not looked up in political_units.xml.
    static QString GetPartyConventionPoliticalUnit(const tinyxml2::XMLElement* party);
    static void SetPartyConventionStartDate(tinyxml2::XMLElement* party, const QString& date);
    static void SetPartyConventionEndDate(tinyxml2::XMLElement* party, const QString& date);
    static void SetPartyConventionNominationDate(tinyxml2::XMLElement* party, const QString& date);
    static void SetPartyConventionLocation(tinyxml2::XMLElement* party, const QString& location);
    static void SetPartyConventionPoliticalUnit(tinyxml2::XMLElement* party, const QString& politicalUnitId);

    // How a party selects its nominee: 0 "none", 1 "convention", 2 "primaries_and_convention". Reading
    // writes the default "primaries_and_convention" into a missing or empty setting (making the element when
    // missing); a text other than the three reads as 2 and stays as written. Writing another code stores the
    // empty text. A party id no party has reads 2 and changes nothing.
    static int GetPartyNomineeSelection(tinyxml2::XMLElement* party);
    int GetPartyNomineeSelectionById(const QString& partyId) const;
    static void SetPartyNomineeSelection(tinyxml2::XMLElement* party, int code);

    // Set-up choices of a new game: who plays a party or leader ("human", "computer", "off") and a leader's
    // campaign type ("official", "undecided", "not_seeking"), in the first "status" of the party or leader.
    // Getters give "none" without a status (or without such a party or leader) and "" for a status without
    // the attribute; they change nothing. Setters store the text as given, making the status element last
    // when missing, and do nothing for a party or leader that is not there.
    QString GetPartyStatusOnByIndex(int index) const;
    void SetPartyStatusOnByIndex(int index, const QString& value);
    static QString GetLeaderStatusOn(tinyxml2::XMLElement* party, const QString& leaderId);
    static void SetLeaderStatusOn(tinyxml2::XMLElement* party, const QString& leaderId, const QString& value);
    static QString GetLeaderStatusCampaignType(tinyxml2::XMLElement* party, const QString& leaderId);
    static void SetLeaderStatusCampaignType(tinyxml2::XMLElement* party, const QString& leaderId,
                                            const QString& value);
    // Whether the element (the leader's "attributes", which the setter also writes into) holds a
    // stay_in_primaries_until_convention of exactly "yes".
    static bool GetLeaderStayInPrimariesUntilConvention(const tinyxml2::XMLElement* attributes);

    // Running mates: a party's "viceleaders" is its roster; a leader's "viceleaders" lists, by id, the
    // vice-leaders and other leaders of the party it may run with. Ids match as exact text.
    static int GetViceLeaderCount(tinyxml2::XMLElement* party);
    // Null for a position out of range.
    static tinyxml2::XMLElement* GetViceLeaderByIndex(tinyxml2::XMLElement* party, int index);
    static int GetLeaderViceLeaderCount(tinyxml2::XMLElement* leader);
    // Appends the running-mate ids of the first leader of any party with that id (an entry without id adds
    // the empty text); nothing for an id no leader has.
    void ListViceLeaderIdsOfLeader(const QString& leaderId, QStringList& ids) const;
    // The full name of the party's vice-leader with the id, else of its leader with the id; empty when
    // neither has it.
    static QString GetViceLeaderFullNameById(const QString& id, tinyxml2::XMLElement* party);
    // Appends one name per id, the empty text for an id nobody of the party has.
    static void ListViceLeaderFullNames(tinyxml2::XMLElement* party, const QStringList& ids,
                                        QStringList& names);
    static tinyxml2::XMLElement* FindLeaderViceLeader(tinyxml2::XMLElement* leader, const QString& id);
    // Appends the id to the leader's list (made when missing), even when it is already there.
    static void AddLeaderViceLeader(tinyxml2::XMLElement* leader, const QString& id);
    // Removes the first entry with the id.
    static void RemoveLeaderViceLeader(tinyxml2::XMLElement* leader, const QString& id);
    // RemoveViceLeader, which also reaches events.xml, stands with the leader-id edits below.

    // A surrogate's picture file names: "images" large (75 x 87) or small (32 x 32), inside the campaign's
    // party_images/surrogates folder; empty for the default picture. Both make a missing "images" element,
    // and reading writes an empty attribute when it is missing. A name that could lead out of that folder
    // reads as empty and is refused by the setter (false, nothing written).
    static QString GetImagesFile(tinyxml2::XMLElement* crusader, bool large, QStringList* problems = nullptr);
    static bool SetImagesFile(tinyxml2::XMLElement* crusader, bool large, const QString& fileName);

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
    // 0 when the start date is no date.
    static TDateValue GetEventStartDateValue(const tinyxml2::XMLElement* event);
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
    // "Jan. 5th, 2021"; empty when the text is no date.
    static QString GetElementDateText(const tinyxml2::XMLElement* element);

    static QString GetEventId(const tinyxml2::XMLElement* event);
    static void SetEventId(tinyxml2::XMLElement* event, const QString& id);
    static QString GetEventName(const tinyxml2::XMLElement* event);
    // The empty name is stored as "_".
    static void SetEventName(tinyxml2::XMLElement* event, const QString& name);
    static QString GetEventStartDate(const tinyxml2::XMLElement* event);
    static void SetEventStartDate(tinyxml2::XMLElement* event, const QString& date);
    static QString GetEventEndDate(const tinyxml2::XMLElement* event);
    static void SetEventEndDate(tinyxml2::XMLElement* event, const QString& date);
    static QString GetEventChanceOccurs(const tinyxml2::XMLElement* event);
    static void SetEventChanceOccurs(tinyxml2::XMLElement* event, const QString& chance);
    static QString GetEventTimesCanOccur(const tinyxml2::XMLElement* event);
    static void SetEventTimesCanOccur(tinyxml2::XMLElement* event, const QString& times);
    // "1": the event occurs for certain on its end date while it still can.
    static QString GetEventWillOccur(const tinyxml2::XMLElement* event);
    static void SetEventWillOccur(tinyxml2::XMLElement* event, const QString& willOccur);

    // Outcomes. Appends (0, outcome) for each outcome of the event, in file order.
    static void CollectEventOutcomes(const tinyxml2::XMLElement* event, TIntKeyList& list);
    // A copy of the source with everything it holds, after the event's last outcome; its headline is the
    // source's with " 2" added ("2" for an empty one).
    static tinyxml2::XMLElement* DuplicateOutcome(const tinyxml2::XMLElement* source);
    static void RemoveOutcome(tinyxml2::XMLElement* outcome);
    static QString GetOutcomeHeadline(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeHeadline(tinyxml2::XMLElement* outcome, const QString& headline);
    static QString GetOutcomeChance(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeChance(tinyxml2::XMLElement* outcome, const QString& chance);
    // The id of the issue of issues.xml that the outcome moves.
    static QString GetOutcomeIssueAffected(const tinyxml2::XMLElement* outcome);
    // Also re-targets the outcome's issue_position effects whose word the new issue does not offer (letter
    // case ignored) to its middle word: "normal" for an attribute issue, else "center".
    void SetOutcomeIssueAffected(tinyxml2::XMLElement* outcome, const QString& issueId) const;
    static QString GetOutcomeTargetIssueCenter(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeTargetIssueCenter(tinyxml2::XMLElement* outcome, const QString& center);
    static QString GetOutcomeDistanceIssueCenterMoves(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeDistanceIssueCenterMoves(tinyxml2::XMLElement* outcome, const QString& distance);
    static QString GetOutcomeChanceIssueCenterMoves(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeChanceIssueCenterMoves(tinyxml2::XMLElement* outcome, const QString& chance);
    static QString GetOutcomeProfileChange(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeProfileChange(tinyxml2::XMLElement* outcome, const QString& change);

    // Effects: an element named by its kind, its target in "id", holding one change element (named by the
    // change kind) whose text is the amount. Kind codes: 0 "issue_position", 1 "leader", 2 "vice_leader",
    // 3 "party"; change kind codes: 0 "momentum", 1 "financial"; -1 for any other name.
    // Appends (0, effect) for every child of the outcome's effects, whatever its name.
    static void CollectOutcomeEffects(const tinyxml2::XMLElement* outcome, TIntKeyList& list);
    static int GetEffectKind(const tinyxml2::XMLElement* effect);
    static QString GetEffectId(const tinyxml2::XMLElement* effect);
    static QString GetEffectChangeName(const tinyxml2::XMLElement* effect);
    static int GetEffectChangeKind(const tinyxml2::XMLElement* effect);
    static QString GetEffectChangeAmount(const tinyxml2::XMLElement* effect);
    // "leader SOC_HALVORSEN, momentum 1".
    static QString GetEffectSummary(const tinyxml2::XMLElement* effect);
    // Renames the effect; its id and change stay until they are set.
    static void SetEffectKind(tinyxml2::XMLElement* effect, const QString& kind);
    static void SetEffectId(tinyxml2::XMLElement* effect, const QString& id);
    // Renames the change, keeping its amount; an effect without one gets one with the amount "0".
    static void SetEffectChangeKind(tinyxml2::XMLElement* effect, const QString& changeKind);
    // An effect without a change gets a momentum change.
    static void SetEffectChangeAmount(tinyxml2::XMLElement* effect, const QString& amount);
    // Appends a momentum 0 effect on the first leader of parties.xml (an empty id when there is none),
    // making the outcome's effects element when it has none.
    tinyxml2::XMLElement* AddOutcomeEffect(tinyxml2::XMLElement* outcome) const;
    // A copy with the same kind, id (empty when the source has none) and change, after the last effect.
    static tinyxml2::XMLElement* DuplicateEffect(const tinyxml2::XMLElement* effect);
    static void RemoveOutcomeEffect(tinyxml2::XMLElement* effect);

    // Conditions: a "condition" element whose first child names the condition type and carries the target
    // in "id". Type codes: 0 "leader", 1 "vice_leader", 2 "party" (type="who"), 3 "event_occurred",
    // 4 "event_not_occurred" (type="event"); -1 for any other word.
    // Appends (0, condition) for each "condition" child of the event's conditions.
    static void CollectEventConditions(const tinyxml2::XMLElement* event, TIntKeyList& list);
    // Appends the ids of all events but the given one, earliest start first.
    void ListOtherEventIds(QStringList& ids, const tinyxml2::XMLElement* event) const;
    static int ParseConditionType(const QString& word);
    static int GetConditionType(const tinyxml2::XMLElement* condition);
    // Empty for a type outside the five.
    static QString GetConditionTypeText(const tinyxml2::XMLElement* condition);
    static QString GetConditionTargetId(const tinyxml2::XMLElement* condition);
    // "vice_leader V1".
    static QString GetConditionLabel(const tinyxml2::XMLElement* condition);
    // Sets the type attribute to match and renames the target; the target id stays until it is set. A
    // condition without a target gets one with an empty id.
    static void SetConditionType(tinyxml2::XMLElement* condition, const QString& word);
    // A condition without a target gets one of the kind its type attribute names (event_occurred or leader).
    static void SetConditionTargetId(tinyxml2::XMLElement* condition, const QString& id);
    // Appends a condition on the first leader of parties.xml (an empty id when there is none), making the
    // event's conditions element when it has none.
    tinyxml2::XMLElement* AddEventCondition(tinyxml2::XMLElement* event) const;
    static void RemoveEventCondition(tinyxml2::XMLElement* condition);

    // ---- Relations and ranked choice (relations.xml, ranked_choice.xml) ---------------------------------

    // Relation levels: 0 "Very Bad", 1 "Bad", 2 "Normal", 3 "Good", 4 "Very Good", 5 "None". A leaders'
    // pair at 5 has no level of its own and takes its parties' relation.
    // One "relation" element (from, to, level as its text) serves a pair in both orders; the first in the
    // file wins. A pair of equal ids is always "Normal" and never stored.
    // Any text but the six exact words reads as 2; a level outside 0..5 has the empty word.
    static int ParseRelationLevel(const QString& word);
    static QString GetRelationLevelText(int level);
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
    static void SetPoliticalUnitExemptShifts(tinyxml2::XMLElement* politicalUnit, bool exempt);

    // Moves an element one place down (or up) among the parent's children of the same name. The element
    // itself moves, with every attribute and everything under it; the result is that same element. Past the
    // last (first) of its name it goes to the parent's very end (start). An element that is not a child of
    // the parent stays where it is. The document argument is the one holding them, kept for the callers.
    static tinyxml2::XMLElement* ShiftElementDown(tinyxml2::XMLElement* element,
                                                  tinyxml2::XMLDocument* document,
                                                  tinyxml2::XMLElement* parent);
    static tinyxml2::XMLElement* ShiftElementUp(tinyxml2::XMLElement* element,
                                                tinyxml2::XMLDocument* document,
                                                tinyxml2::XMLElement* parent);
    // The proposed id when no issue has it (letter case ignored), else the first free proposal_2,
    // proposal_3, ...
    QString MakeUniqueIssueId(const QString& proposedId) const;
    // The issue's picture file name, relative to the campaign's issue_images folder; empty when none.
    static QString GetIssuePicture(const tinyxml2::XMLElement* issue);

    // "Win at least 40% and 326 out of 650 seats": the leader's percentage and seat goals, each left out
    // when 0 or less. A goal that is empty or no whole number counts as no goal. Empty without goals.
    QString GetLeaderGoalText(tinyxml2::XMLElement* leader) const;

    // ---- Leader and vice-leader ratings (parties.xml) ----------------------------------------------------
    // A rating lies under the person's "attributes" element in two forms kept side by side: the ten-point
    // element (the rating's name with "_10", level 0 to 10 in "value") and the older five-point form that
    // older campaigns hold alone. Getters prefer the ten-point element and convert the five-point form only
    // when it is missing; setters always write both, so programs that read only the older form still agree.
    // Levels are written with "." and read with "." or ",", whatever the locale. A rating that is missing
    // reads 5; one that is no number reads 5 too, stays as written and is reported when a problem list is
    // given. Reading writes the default into a ten-point "value" or five-point attribute that is missing or
    // empty and adds a missing five-point element, so the next save holds what the game used. A null
    // attributes element reads 5 and takes no writes.

    // The five-point form of a leader's rating is chosen by its legacy name: the split ratings
    // ("debating_primaries", "command_strength_general", ...) and "ideologue" and "ambition" are an attribute
    // of a shared element ("debating" primaries="...", "ideologue" value="..."); any other name is an
    // element whose text is the level. Names are compared exactly.
    static double GetLeaderAttributeValue(tinyxml2::XMLElement* attributes, const QString& tenPointName,
                                          const QString& legacyName, QStringList* problems = nullptr);
    static void SetLeaderAttributeValue(tinyxml2::XMLElement* attributes, const QString& tenPointName,
                                        const QString& legacyName, double level);

    static double GetLeaderLeadership(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderIntegrity(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderExperience(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderCharisma(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderStamina(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderCorruption(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderIdeologue(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderAmbition(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderIssueFamiliarityGeneral(tinyxml2::XMLElement* attributes,
                                                   QStringList* problems = nullptr);
    static double GetLeaderIssueFamiliarityPrimaries(tinyxml2::XMLElement* attributes,
                                                     QStringList* problems = nullptr);
    static double GetLeaderDebatingGeneral(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetLeaderDebatingPrimaries(tinyxml2::XMLElement* attributes,
                                             QStringList* problems = nullptr);
    static double GetLeaderCommandStrengthGeneral(tinyxml2::XMLElement* attributes,
                                                  QStringList* problems = nullptr);
    static double GetLeaderCommandStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                    QStringList* problems = nullptr);
    static double GetLeaderStrategicStrengthGeneral(tinyxml2::XMLElement* attributes,
                                                    QStringList* problems = nullptr);
    static double GetLeaderStrategicStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                      QStringList* problems = nullptr);
    static double GetLeaderAdsStrengthGeneral(tinyxml2::XMLElement* attributes,
                                              QStringList* problems = nullptr);
    static double GetLeaderAdsStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                QStringList* problems = nullptr);
    static double GetLeaderSpinStrengthGeneral(tinyxml2::XMLElement* attributes,
                                               QStringList* problems = nullptr);
    static double GetLeaderSpinStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                 QStringList* problems = nullptr);
    static double GetLeaderFundraisingStrengthGeneral(tinyxml2::XMLElement* attributes,
                                                      QStringList* problems = nullptr);
    static double GetLeaderFundraisingStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                        QStringList* problems = nullptr);
    static double GetLeaderResearchStrengthGeneral(tinyxml2::XMLElement* attributes,
                                                   QStringList* problems = nullptr);
    static double GetLeaderResearchStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                     QStringList* problems = nullptr);
    static double GetLeaderPollingStrengthGeneral(tinyxml2::XMLElement* attributes,
                                                  QStringList* problems = nullptr);
    static double GetLeaderPollingStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                    QStringList* problems = nullptr);
    static double GetLeaderGroundStrengthGeneral(tinyxml2::XMLElement* attributes,
                                                 QStringList* problems = nullptr);
    static double GetLeaderGroundStrengthPrimaries(tinyxml2::XMLElement* attributes,
                                                   QStringList* problems = nullptr);

    static void SetLeaderLeadership(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderIntegrity(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderExperience(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderCharisma(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderStamina(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderCorruption(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderIdeologue(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderAmbition(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderIssueFamiliarityGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderIssueFamiliarityPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderDebatingGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderDebatingPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderCommandStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderCommandStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderStrategicStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderStrategicStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderAdsStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderAdsStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderSpinStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderSpinStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderFundraisingStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderFundraisingStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderResearchStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderResearchStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderPollingStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderPollingStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderGroundStrengthGeneral(tinyxml2::XMLElement* attributes, double level);
    static void SetLeaderGroundStrengthPrimaries(tinyxml2::XMLElement* attributes, double level);

    // A vice-leader's five-point form is the text of the element named after the rating or, when that text
    // is empty, the element's "general" attribute; the setter writes the text and leaves "general" alone.
    // The getters also read a leader taken as a running mate: its issue familiarity and debating then come
    // from the general-election level of the shared five-point element.
    static double GetViceLeaderAttribute10(tinyxml2::XMLElement* attributes, const QString& tenPointName,
                                           const QString& legacyName, QStringList* problems = nullptr);
    static void SetViceLeaderAttribute10(tinyxml2::XMLElement* attributes, const QString& tenPointName,
                                         const QString& legacyName, double level);

    static double GetViceLeaderLeadership(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetViceLeaderExperience(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetViceLeaderIntegrity(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetViceLeaderIssueFamiliarity(tinyxml2::XMLElement* attributes,
                                                QStringList* problems = nullptr);
    static double GetViceLeaderCharisma(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetViceLeaderStamina(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);
    static double GetViceLeaderDebating(tinyxml2::XMLElement* attributes, QStringList* problems = nullptr);

    static void SetViceLeaderLeadership(tinyxml2::XMLElement* attributes, double level);
    static void SetViceLeaderExperience(tinyxml2::XMLElement* attributes, double level);
    static void SetViceLeaderIntegrity(tinyxml2::XMLElement* attributes, double level);
    static void SetViceLeaderIssueFamiliarity(tinyxml2::XMLElement* attributes, double level);
    static void SetViceLeaderCharisma(tinyxml2::XMLElement* attributes, double level);
    static void SetViceLeaderStamina(tinyxml2::XMLElement* attributes, double level);
    static void SetViceLeaderDebating(tinyxml2::XMLElement* attributes, double level);

    // ---- Debates and interviewers (scenario.xml) ---------------------------------------------------------

    // -- Debates: scenario > debates > general_election > debate, and scenario > debates > primaries >
    // party id="..." > debate for each party's primaries. Reading never creates anything.

    // Empties the list, then appends the debates in document order.
    void CollectGeneralElectionDebates(QList<tinyxml2::XMLElement*>& debates) const;
    // Every primaries party element carrying the id counts, each one's debates in turn.
    void CollectPrimariesDebates(QList<tinyxml2::XMLElement*>& debates, const QString& partyId) const;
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
    // A backer-reward endorser or surrogate: "kickstarter" exactly "true". Reads only.
    static bool IsBackerReward(const tinyxml2::XMLElement* element);

    // A date kept in "year", "month" and "day" attributes. Reading first writes "1900", "1" and "1" into a
    // missing or empty part; parts that name no calendar day throw EConvertError. Writing drops the time.
    static TDateValue GetElementYearMonthDay(tinyxml2::XMLElement* element);
    static void SetElementYearMonthDay(tinyxml2::XMLElement* element, TDateValue date);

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
    // The children named so of any element of any document, as CountChildElements and GetChildElementAt of
    // Tx_functions.h count and pick them.
    static int CountChildElements(const tinyxml2::XMLElement* element, const QString& name);
    static tinyxml2::XMLElement* GetChildElementAt(tinyxml2::XMLElement* element, const QString& name,
                                                   int index);

    // -- Names, abbreviations and kind. A unit is shown under its own "name" and "abbreviation", except that
    // in the presidential edition a unit that is not abstract is shown under those of the secondary unit
    // that holds it (its own when none does). Getters give the empty text for a missing element.

    static QString GetPoliticalUnitId(const tinyxml2::XMLElement* unit);
    // Only the exact "type" text "abstract" (case and blanks count).
    static bool IsPoliticalUnitAbstract(const tinyxml2::XMLElement* unit);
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
    // Appends a new entry: id, candidate "Unknown", strength "1", fundraising "1", initial_funds "0". Does
    // not look for an entry of the party already there.
    static void AddBallotParty(tinyxml2::XMLElement* ballot, const QString& partyId);

    // -- Child lists and removal, on elements of any document.

    // Appends every child named so, in document order, with key 0; keeps what the list held.
    static void CollectChildElements(tinyxml2::XMLElement* parent, const QString& name, TIntKeyList& list);
    // Removes the element from its parent and frees it with everything under it; every pointer into it goes
    // stale.
    static void DeleteElement(tinyxml2::XMLElement* element);
    // Remove a surrogate only when it is one of that leader's (its "crusaders" list) or that endorser's; a
    // null or foreign surrogate changes nothing.
    static void DeleteCrusader(tinyxml2::XMLElement* leader, tinyxml2::XMLElement* crusader);
    static void DeleteEndorserCrusader(tinyxml2::XMLElement* endorser, tinyxml2::XMLElement* crusader);

    // -- Element helpers of the unit accessors, usable on any document.

    static tinyxml2::XMLElement* FindChildElementByAttribute(tinyxml2::XMLElement* parent,
                                                             const QString& childName,
                                                             const QString& attributeName,
                                                             const QString& value, bool create);
    // The parent's parent: for a unit, the unit enclosing it; null for the universal unit.
    static tinyxml2::XMLElement* GetGrandparentElement(const tinyxml2::XMLElement* element);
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
    // The same over the units directly under one unit; "0" for a unit holding none.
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
    // Party fields the party editor sets beside its primaries (parties.xml). The platform position is
    // written into the first entry for the issue only; none is created.
    static void SetPartyPlatformPosition(tinyxml2::XMLElement* party, const QString& issueId,
                                         const QString& position);
    static void SetPartySeatsDisplayPosition(tinyxml2::XMLElement* party, const QString& position);
    // Appends the ids of the party's leaders, empty ones included.
    static void ListPartyLeaderIds(const tinyxml2::XMLElement* party, QStringList& ids);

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
    // Default "2359".
    QString GetPoliticalUnitTimeFinalResultsInherited(const tinyxml2::XMLElement* unit) const;
    static QString GetPoliticalUnitTimeFinalResultsFromPollClose(const tinyxml2::XMLElement* unit);
    static QString GetPoliticalUnitHowOftenResultsUpdated(const tinyxml2::XMLElement* unit);
    // A missing "polls" element is added as the unit's first child.
    static void SetPoliticalUnitHowOftenResultsUpdated(tinyxml2::XMLElement* unit, const QString& minutes);
    // Default "10".
    QString GetPoliticalUnitHowOftenResultsUpdatedInherited(const tinyxml2::XMLElement* unit) const;

    // -- Issue centres and initial profiles: unit > issue_centers > issue id=... > center,
    // initial_primaries_profile, initial_generalelection_profile. A missing value reads "Inherit"; reading
    // never creates anything. Setters make a missing entry with all three values "Inherit" first.

    static QString GetPoliticalUnitIssueCenter(const tinyxml2::XMLElement* unit, const QString& issueId);
    static QString GetPoliticalUnitIssuePrimariesProfile(const tinyxml2::XMLElement* unit,
                                                         const QString& issueId);
    static QString GetPoliticalUnitIssueGeneralProfile(const tinyxml2::XMLElement* unit,
                                                       const QString& issueId);
    // Climbs the enclosing units while the centre is exactly "Inherit"; "Inherit" when the climb ends
    // without a value (at the universal unit, or where a unit has no enclosing unit).
    QString GetPoliticalUnitIssueCenterInherited(const tinyxml2::XMLElement* unit,
                                                 const QString& issueId) const;
    // The unit's profile, else its secondary unit's, else the universal unit's, whatever that is; a profile
    // inherits when it is "Inherit" in any letter case. The stored text comes back as written.
    QString GetPoliticalUnitIssueProfileInherited(const tinyxml2::XMLElement* unit, const QString& issueId,
                                                  bool primaries) const;
    static void EnsurePoliticalUnitIssueEntry(tinyxml2::XMLElement* unit, const QString& issueId);
    // Does nothing for an attribute issue, which has no centre.
    void SetPoliticalUnitIssueCenter(tinyxml2::XMLElement* unit, const QString& issueId,
                                     const QString& centre);
    static void SetPoliticalUnitIssuePrimariesProfile(tinyxml2::XMLElement* unit, const QString& issueId,
                                                      const QString& profile);
    static void SetPoliticalUnitIssueGeneralProfile(tinyxml2::XMLElement* unit, const QString& issueId,
                                                    const QString& profile);
    // Puts the profiles on the universal unit (a text "Inherit" leaves its profile as it was) and sets the
    // units below back to "Inherit": in the presidential edition both profiles of the secondary units,
    // otherwise the general-election profile of the secondary and fundamental units.
    void SetIssueProfilesForAllPoliticalUnits(const QString& issueId, const QString& primariesProfile,
                                              const QString& generalProfile);

    // -- Figures, child units, look-ups by id, logos and fresh ids.

    // As stored; the empty text when missing. The setters create a missing element.
    static QString GetPoliticalUnitPopulationText(const tinyxml2::XMLElement* unit);
    static void SetPoliticalUnitPopulation(tinyxml2::XMLElement* unit, const QString& population);
    static QString GetPoliticalUnitEligibleVotersText(const tinyxml2::XMLElement* unit);
    static void SetPoliticalUnitEligibleVoters(tinyxml2::XMLElement* unit, const QString& voters);
    // Sums in 64 bits over every fundamental unit (the totals) or over the units directly under one unit,
    // as decimal text, in one walk. A real figure is cut toward zero; a figure that is no number counts as 0
    // and, when the caller hands in a problems list, is described there (file, line and unit).
    QString GetTotalPopulationText(QStringList* problems = nullptr) const;
    QString GetTotalEligibleVotersText(QStringList* problems = nullptr) const;
    static QString GetChildPoliticalUnitsPopulationText(const tinyxml2::XMLElement* unit,
                                                        QStringList* problems = nullptr);
    static QString GetChildPoliticalUnitsEligibleVotersText(const tinyxml2::XMLElement* unit,
                                                            QStringList* problems = nullptr);
    // The units directly under a unit, whatever its kind; 0 for a unit holding none.
    static int GetChildPoliticalUnitCount(const tinyxml2::XMLElement* unit);
    // Null for a unit that is not abstract or an index out of range.
    static tinyxml2::XMLElement* GetChildPoliticalUnitByIndex(const tinyxml2::XMLElement* unit, int index);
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
    // Appends a party section with a "general_election" of total, committed, leaning and undecided "0" and
    // alienated "-1". Does not look for a section of the party already there.
    static tinyxml2::XMLElement* AddPercentagesParty(tinyxml2::XMLElement* parties, const QString& partyId);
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
    // The first child named so whose date equals the date; a child whose date names no day is passed over.
    static tinyxml2::XMLElement* FindShiftSetByDate(tinyxml2::XMLElement* parent, const QString& childName,
                                                    TDateValue date, QStringList* problems = nullptr);
    // Adds the default set (key 0) when there is one and every dated set keyed by its date, then sorts the
    // whole list ascending; equal dates stand as the keyed list's exchange sort leaves them. A dated set
    // whose date names no day is passed over and described in the problems list.
    void CollectShiftSetsByDate(TDoubleKeyList& list, QStringList* problems = nullptr) const;
    // The latest dated set on or before the date (of equal dates the last in list order), else the default
    // set; null when neither applies.
    tinyxml2::XMLElement* GetShiftSetInForce(TDateValue date, QStringList* problems = nullptr) const;
    // A party's shifts in a set: the first entry of the id; 0 without one (or without a set) and for text
    // that is no number. Reading writes nothing.
    static double GetShiftPercentagePoint(tinyxml2::XMLElement* set, const QString& partyId);
    static double GetShiftRelativePercentage(tinyxml2::XMLElement* set, const QString& partyId);
    // Writes the first entry of the id, appending one ("id" then the value) when there is none.
    static void SetShiftPercentagePoint(tinyxml2::XMLElement* set, const QString& partyId, double value);
    static void SetShiftRelativePercentage(tinyxml2::XMLElement* set, const QString& partyId, double value);
    double GetShiftPercentagePointAt(const QString& partyId, TDateValue date) const;
    double GetShiftRelativePercentageAt(const QString& partyId, TDateValue date) const;
    // A copy of the source with everything in it, as the last dated set.
    tinyxml2::XMLElement* NewShiftSet(const tinyxml2::XMLElement* source);
    static void DeleteShiftSet(tinyxml2::XMLElement* set);
    // exempt_shifts: only "true" counts; a missing or empty flag is written "false".
    static bool GetPoliticalUnitExemptShifts(tinyxml2::XMLElement* unit);

    // ---- Polls and polling organisations (percentages.xml) -----------------------------------------------
    // percentages > polls > poll, each naming its unit (political_unit_id), its election (general_election
    // "yes", else the primaries of party_id), its organisation (organization_id, the id of an organisation
    // of polls > organizations) and its date (a "date" child with year, month and day). Its figures are
    // the party, leader and undecided children of its "percentages". Ids are compared as exact text
    // everywhere, so every look-up finds what a rename renamed.

    // GetElementYearMonthDay for readers that go on past a bad date: none, described in the problems list,
    // when the parts name no calendar day (the defaults written stay), and none for a null element.
    static std::optional<TDateValue> ReadElementYearMonthDay(tinyxml2::XMLElement* element,
                                                             QStringList* problems = nullptr);
    // The date of the poll's "date" child; none without one.
    static std::optional<TDateValue> GetPollDate(tinyxml2::XMLElement* poll, QStringList* problems = nullptr);
    // Write the text as given into the poll's existing "date" child.
    static void SetPollDateYear(tinyxml2::XMLElement* poll, const QString& year);
    static void SetPollDateMonth(tinyxml2::XMLElement* poll, const QString& month);
    static void SetPollDateDay(tinyxml2::XMLElement* poll, const QString& day);
    static QString GetPollPoliticalUnitId(const tinyxml2::XMLElement* poll);
    static bool GetPollGeneralElection(const tinyxml2::XMLElement* poll);
    static QString GetPollPartyId(const tinyxml2::XMLElement* poll);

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

    // Appends each child named so with its attribute's text (empty when missing), in document order.
    static void ListChildElementsByAttribute(tinyxml2::XMLElement* parent, const QString& childName,
                                             const QString& attributeName, TElementItems& list);
    // The poll's leader entry for the id (the first); with create set, one is appended when missing.
    tinyxml2::XMLElement* FindPollLeader(tinyxml2::XMLElement* poll, const QString& leaderId, bool create);
    // The poll's party entry for the id (the first), appended when missing; never null.
    tinyxml2::XMLElement* FindPollParty(tinyxml2::XMLElement* poll, const QString& partyId);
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
    // Every entry of the old leader id (exact text) in every poll gets the new id; party entries without a
    // leader id are left alone.
    void RenameLeaderInPolls(const QString& oldId, const QString& newId);
    // "<name> <total>%" per leader entry, then per party entry, each kind highest first (ties as the keyed
    // list's exchange sort leaves them); entries of -1 are left out. Totals show the player's separator.
    void ListPollPercentages(QStringList& lines, tinyxml2::XMLElement* poll) const;

    // -- Polling organisations: polls > organizations > organization with "id" and "name".

    static QString GetPollOrganizationId(const tinyxml2::XMLElement* poll);
    static void SetPollOrganizationId(tinyxml2::XMLElement* poll, const QString& organizationId);
    static void SetPollPoliticalUnitId(tinyxml2::XMLElement* poll, const QString& unitId);
    static QString GetOrganizationId(const tinyxml2::XMLElement* organization);
    static QString GetOrganizationName(const tinyxml2::XMLElement* organization);
    static void SetOrganizationName(tinyxml2::XMLElement* organization, const QString& name);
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
    // Appends a deep copy of the source (name, attributes, everything under it) to the new parent, made by
    // the parent's document.
    static tinyxml2::XMLElement* CopyElement(const tinyxml2::XMLElement* source,
                                             tinyxml2::XMLElement* newParent);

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

    static void SetPartyId(tinyxml2::XMLElement* party, const QString& id);
    // The universal unit's party_with_congressional_delegation_majority; empty for none. Setting a party
    // makes the element when missing.
    QString GetCongressionalMajorityParty() const;
    void SetCongressionalMajorityParty(const QString& partyId);
    // The first entry of the party on the event's ballot; null without one.
    static tinyxml2::XMLElement* FindBallotParty(tinyxml2::XMLElement* event, const QString& partyId);
    // Keeps the parent's first child of that name and removes the later ones; other children stay.
    static void KeepFirstChildElement(tinyxml2::XMLElement* parent, const QString& name);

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
    // Appends the units directly under the unit, in document order, with key 0.
    static void CollectChildPoliticalUnits(tinyxml2::XMLElement* unit, TIntKeyList& list);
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
    // The file name of the issue's picture in the campaign's issue_images folder, making "picture" when it
    // is missing; the empty text clears it. A name that could lead out of the folder is refused (false,
    // nothing written), as for the other pictures.
    static bool SetIssuePicture(tinyxml2::XMLElement* issue, const QString& fileName);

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
