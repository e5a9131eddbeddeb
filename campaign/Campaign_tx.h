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

#include "Tx_functions.h"

#include <array>
#include <memory>
#include <QString>
#include <QStringList>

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

    // Replaces every document with the folder's files. Each file that cannot be read is reported
    // ("Error reading " and its name) and passed over; a missing ranked_choice.xml is no error and leaves
    // that slot empty. Ends with UpgradePoliticalUnits. True when every file present was read.
    bool LoadFolder(const QString& folder);
    // Moves a general election's incumbent party from the older ballot mark (a ballot party with
    // incumbent_party="true") to the seat's incumbent_party attribute, in every fundamental unit; tells the
    // user once when it found a mark. Changes the document in memory only.
    void UpgradePoliticalUnits();
    // Checks that the primaries start date and the general election's start and end dates are calendar dates
    // (month/day/year). At the first that is not, shows its message and returns false.
    bool ValidateDates();
    // Writes every document back into the folder after ValidateDates. All files are written beside their
    // targets first and replace them only when every write succeeded; on any failure the message names the
    // file, the old files stay and the result is false. "Saved." follows a save that succeeded.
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

    // ---- Issues (issues.xml) ------------------------------------------------------------------------------

    // ---- Parties and leaders (parties.xml) ---------------------------------------------------------------

    // ---- Surrogates and vice-leaders (parties.xml, endorsers.xml) ---------------------------------------

    // ---- Endorsers (endorsers.xml) -----------------------------------------------------------------------

    // ---- Events (events.xml) -----------------------------------------------------------------------------

    // ---- Relations and ranked choice (relations.xml, ranked_choice.xml) ---------------------------------

    // ---- Debates and interviewers (scenario.xml) ---------------------------------------------------------

    // ---- Political units and percentages (political_units.xml, percentages.xml) ------------------------

    // ---- Save-as and copies ------------------------------------------------------------------------------

private:
    std::array<std::unique_ptr<tinyxml2::XMLDocument>, CampaignFileCount> documents;
    std::array<bool, CampaignFileCount> failedToLoad{};
};
