#pragma once
// The accessors of parties.xml that work on an element handed in (a party, a leader, a vice-leader, a
// surrogate) and never touch the store. TCampaignTx derives from TPartiesXml, so every one of them is also
// reached through the store, as TCampaignTx::...; the look-ups that walk the document from its root stay with
// the store (Campaign_tx.h).

#include "Element_xml.h"
#include "Product.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TPartiesXml : TElementXml {
    // A leader's 0 to 10 attribute as chosen in the editor: the text itself when it is exactly one of "0" to
    // "10", else "5".
    static QString SanitiseZeroToTenText(const QString& text);

    // ---- Parties and leaders ------------------------------------------------------------------------------
    // Ids are exact text (case and blanks count); look-ups take the first match in document order and
    // create nothing. Getters give the empty text for a missing element or attribute, setters that find
    // nothing to write into do nothing, and none of them shows a message. Readings of dates, amounts,
    // colours and picture names that cannot be used are passed over and, when the caller hands in a
    // problems list, described there (file, line, person and fallback) for the caller to show.

    static tinyxml2::XMLElement* FindLeader(tinyxml2::XMLElement* party, const QString& leaderId);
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
    // Appends in document order; what the list held stays in front, duplicates stay.
    static void ListLeaderIdsOfParty(tinyxml2::XMLElement* party, QStringList& ids);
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
    static std::optional<TDateValue> GetFundsAmountDate(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountYear(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountMonth(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountDay(tinyxml2::XMLElement* amount);
    static QString GetFundsAmountValue(tinyxml2::XMLElement* amount);
    static void SetFundsAmountYear(tinyxml2::XMLElement* amount, const QString& year);
    static void SetFundsAmountMonth(tinyxml2::XMLElement* amount, const QString& month);
    static void SetFundsAmountDay(tinyxml2::XMLElement* amount, const QString& day);
    static void SetFundsAmountValue(tinyxml2::XMLElement* amount, const QString& value);
    // Frees the amount; it must not be used afterwards.
    static void DeleteFundsAmount(tinyxml2::XMLElement* amount);

    // ---- Surrogates and vice-leaders ----------------------------------------------------------------------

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
    // Appends the ids of the leader's surrogates.
    static void ListCrusaderIds(tinyxml2::XMLElement* leader, QStringList& ids);
    static tinyxml2::XMLElement* FindCrusader(tinyxml2::XMLElement* leader, const QString& crusaderId);

    // Vice-leaders: a party's "viceleaders" defines them; a leader's "viceleaders" is its running-mate list.
    // Clears the list first.
    static void ListViceLeaderIds(tinyxml2::XMLElement* element, QStringList& ids);
    static void AppendViceLeaderIds(tinyxml2::XMLElement* element, QStringList& ids);
    // Replaces the list by the ids that can still join the leader's running mates: the party's vice-leaders,
    // then its other leaders, without the leader and without those already on its list (letter case ignored).
    static void ListAvailableViceLeaderIds(tinyxml2::XMLElement* leader, QStringList& ids,
                                           tinyxml2::XMLElement* party);
    static tinyxml2::XMLElement* FindViceLeader(tinyxml2::XMLElement* party, const QString& viceLeaderId);
    // The person's "attributes" element, or null; the two are one operation under the editors' two names.
    static tinyxml2::XMLElement* GetLeaderAttributes(tinyxml2::XMLElement* person);
    static tinyxml2::XMLElement* GetViceLeaderAttributes(tinyxml2::XMLElement* person);
    // The text of the first platform entry for the issue; the empty text when there is none.
    static QString GetLeaderPlatformPosition(tinyxml2::XMLElement* leader, const QString& issueId);
    static QString GetPartyPlatformPosition(tinyxml2::XMLElement* party, const QString& issueId);
    // Replaces the position of the first entry for the issue; creates no entry.
    static void SetLeaderPlatformPosition(tinyxml2::XMLElement* leader, const QString& issueId,
                                          const QString& position);

    // ---- Party and leader lists, names, conventions and set-up choices ------------------------------------
    // Parties and leaders by position, as the game's set-up and the editors walk them; nothing is cached,
    // so every answer reflects the document at the moment of the call. Text setters make a missing element
    // on their path and give an element without text its text node, so a value handed in is never dropped.

    static int GetLeaderCount(tinyxml2::XMLElement* party);
    static tinyxml2::XMLElement* GetLeaderByIndex(tinyxml2::XMLElement* party, int index);
    static QString GetPartyId(const tinyxml2::XMLElement* party);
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
    static void SetPartyNomineeSelection(tinyxml2::XMLElement* party, int code);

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
    // RemoveViceLeader, which also reaches events.xml, stands with the store's leader-id edits.

    // A surrogate's picture file names: "images" large (75 x 87) or small (32 x 32), inside the campaign's
    // party_images/surrogates folder; empty for the default picture. Both make a missing "images" element,
    // and reading writes an empty attribute when it is missing. A name that could lead out of that folder
    // reads as empty and is refused by the setter (false, nothing written).
    static QString GetImagesFile(tinyxml2::XMLElement* crusader, bool large, QStringList* problems = nullptr);
    static bool SetImagesFile(tinyxml2::XMLElement* crusader, bool large, const QString& fileName);

    // ---- Leader and vice-leader ratings -------------------------------------------------------------------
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

    // ---- Surrogate removal, party fields of the party editor, party ids -----------------------------------

    // Removes the surrogate only when it is one of that leader's (its "crusaders" list); a null or foreign
    // surrogate changes nothing.
    static void DeleteCrusader(tinyxml2::XMLElement* leader, tinyxml2::XMLElement* crusader);

    // Party fields the party editor sets beside its primaries (parties.xml). The platform position is
    // written into the first entry for the issue only; none is created.
    static void SetPartyPlatformPosition(tinyxml2::XMLElement* party, const QString& issueId,
                                         const QString& position);
    static void SetPartySeatsDisplayPosition(tinyxml2::XMLElement* party, const QString& position);
    // Appends the ids of the party's leaders, empty ones included.
    static void ListPartyLeaderIds(const tinyxml2::XMLElement* party, QStringList& ids);
    // Sets the party's id only; the store's ChangePartyId also renames every reference to it.
    static void SetPartyId(tinyxml2::XMLElement* party, const QString& id);
};
