// Game creation's parties step: every party element of parties.xml with a leader in play becomes a party of
// the game, with its regional units and its convention.
#include "Campaign_tx.h"
#include "File_utilities.h"
#include "Game_engine.h"
#include "Setup_read.h"
#include "Value_ranges.h"

#include <QImageReader>

using tinyxml2::XMLElement;

namespace {

void ReadRegionalUnits(const XMLElement* element, TParty& party) {
    const XMLElement* units = element->FirstChildElement("regional_party_political_units");
    for (const XMLElement* unit = units ? units->FirstChildElement() : nullptr; unit;
         unit = unit->NextSiblingElement()) {
        const char* id = unit->Attribute("id");
        const QString text = id ? QString::fromUtf8(id) : QString();
        if (text == QLatin1String("-1"))
            party.RegionalAllUnits = true;
        else
            party.AddRegionalUnitId(text);
    }
}

// A party without a convention element keeps the empty one it was made with.
void ReadConvention(const QString& file, const XMLElement* element, TParty& party) {
    const XMLElement* convention = element->FirstChildElement("convention");
    if (!convention)
        return;
    auto record = std::make_unique<TConvention>(&party);
    const auto date = [&](const char* name) {
        const XMLElement* child = SetupRead::Required(file, convention, name);
        const QString text = GetElementText(child);
        return CreationRead::Date(file, SetupRead::Where(child), text.isNull() ? QLatin1String("") : text);
    };
    record->StartDate = date("start_date");
    record->EndDate = date("end_date");
    record->NominationDate = date("nomination_date");
    const XMLElement* unit = SetupRead::Required(file, convention, "political_unit");
    const char* unitId = unit->Attribute("id");
    record->PoliticalUnitId = unitId ? QString::fromUtf8(unitId) : QString();
    record->Location = SetupRead::RequiredText(file, convention, "location");
    party.SetConvention(std::move(record));
}

} // namespace

QString TGameEngine::TSetup::ReadPictureName(const QString& file, const QString& element, const QString& name,
                                             const QString& folder) {
    if (name.isEmpty()) {
        Report.Add(file, element, QStringLiteral("names no picture; a placeholder is drawn"));
        return {};
    }
    if (!IsValidFolderName(name)) {
        Report.Add(file, element,
                   QStringLiteral("'%1' is not a plain file name in the folder \"%2\"; no picture is read")
                       .arg(name, folder));
        return {};
    }
    QImageReader reader(Engine->CampaignFolder + QLatin1Char('/') + folder + QLatin1Char('/') + name);
    if (!reader.canRead())
        Report.Add(
            file, element,
            QStringLiteral("'%1' cannot be read as a picture from the folder \"%2\"; a placeholder is drawn")
                .arg(name, folder));
    return name;
}

void TGameEngine::TSetup::ReadParties() {
    const TCampaignTx* campaign = Engine->CampaignStore.get();
    const XMLElement* root = campaign ? campaign->Root(TCampaignFile::Parties) : nullptr;
    if (!root)
        return;
    const QString file = CampaignFileName(TCampaignFile::Parties);
    // The general election has begun from the start exactly when the game has no primaries.
    const bool generalElection = Engine->Elections.GeneralElectionStarted;
    for (const XMLElement* element = root->FirstChildElement("party"); element;
         element = element->NextSiblingElement("party")) {
        const XMLElement* selected = SetupRead::Required(file, element, "leaders_selected");
        if (SetupRead::WholeAttribute(file, selected, "value") <= 0)
            continue;
        auto party = std::make_unique<TParty>(Engine);
        party->Id = TCampaignTx::GetPartyId(element);
        party->Name = SetupRead::RequiredText(file, element, "name");
        party->NounName = SetupRead::RequiredText(file, element, "name_noun");
        party->Abbreviation = SetupRead::RequiredText(file, element, "abbreviation");
        using ValueRanges::StartingFunds;
        party->Funds = SetupRead::RealIn(file, element, "funds", StartingFunds.Lo, StartingFunds.Hi);
        party->BlockGrant = SetupRead::RealIn(file, element, "general_election_block_grant", StartingFunds.Lo,
                                              StartingFunds.Hi);
        const XMLElement* grant = element->FirstChildElement("general_election_block_grant");
        party->BlockGrantHighscoreBonus =
            grant->Attribute("highscore_bonus_if_accept")
                ? SetupRead::WholeAttributeIn(file, grant, "highscore_bonus_if_accept",
                                              ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi())
                : 0;
        const XMLElement* picture = element->FirstChildElement("picture");
        party->PictureFile = ReadPictureName(
            file,
            picture ? SetupRead::Where(picture) : SetupRead::Where(element) + QStringLiteral(" > picture"),
            GetElementText(picture), QStringLiteral("party_images"));
        party->LightColor = SetupRead::Colour(file, element, "light_color");
        party->MediumColor = SetupRead::Colour(file, element, "medium_color");
        party->DarkColor = SetupRead::Colour(file, element, "dark_color");
        party->SeatsDisplayPosition = SetupRead::Whole(file, element, "seats_display_position");
        party->Incumbent = SetupRead::Whole(file, element, "incumbent") != 0;
        party->InDebates = !element->FirstChildElement("not_in_debates");
        ReadRegionalUnits(element, *party);
        ReadConvention(file, element, *party);
        party->Delegates.NoPrimaries = generalElection;
        Engine->Parties.Add(std::move(party));
        PartyElements.push_back(element);
    }
}
