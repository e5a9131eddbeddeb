// The debate schedule and the interviewers of a new game, from scenario.xml.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Issue.h"
#include "Setup_read.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

const QString ScenarioFile = QStringLiteral("scenario.xml");

// The fields every debate has, primaries or general election; the caller files it.
std::unique_ptr<TDebate> ReadDebate(const XMLElement* element, TGameEngine& engine) {
    auto debate = std::make_unique<TDebate>();
    const XMLElement* date = SetupRead::Required(ScenarioFile, element, "date");
    debate->Date = CreationRead::Date(ScenarioFile, SetupRead::Where(date), GetElementText(date));
    debate->Language = TDebate::IsFrenchLanguage(StoreXml::ChildText(element, "language"));
    if (debate->Language != 0)
        engine.GameSettings.FrenchDebates = true;
    debate->PercentToQualify = SetupRead::WholeIn(ScenarioFile, element, "percent_to_qualify",
                                                  ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
    if (const XMLElement* maximum = StoreXml::Child(element, "max_candidates_count"))
        debate->MaxCandidatesCount = SetupRead::WholeAttributeIn(
            ScenarioFile, maximum, "value", ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
    const XMLElement* invites = StoreXml::Child(element, "invites");
    if (invites && StoreXml::AttributeText(invites, "value") == QLatin1String("yes"))
        for (const XMLElement* invite = invites->FirstChildElement("invite"); invite;
             invite = invite->NextSiblingElement("invite")) {
            const QString partyId = StoreXml::AttributeText(invite, "party_id");
            if (!partyId.isEmpty())
                debate->InvitedPartyIds.append(partyId);
        }
    return debate;
}

} // namespace

void TGameEngine::TSetup::ReadDebates() {
    Engine->GameSettings.FrenchDebates = false;
    const XMLElement* debates =
        StoreXml::Child(Engine->CampaignStore->Root(TCampaignFile::Scenario), "debates");
    if (!debates)
        return;
    Engine->Debates.EnergyPoints = SetupRead::Whole(ScenarioFile, debates, "energy_points");

    const XMLElement* primaries = StoreXml::Child(debates, "primaries");
    if (primaries && !Engine->Elections.GeneralElectionStarted)
        for (const XMLElement* partyElement = primaries->FirstChildElement(); partyElement;
             partyElement = partyElement->NextSiblingElement()) {
            TParty* party = Engine->Parties.FindPartyById(StoreXml::AttributeText(partyElement, "id"));
            if (!party) {
                if (partyElement->FirstChildElement())
                    Report.Add(ScenarioFile, SetupRead::AttributeWhere(partyElement, "id"),
                               QStringLiteral("'%1' is no party of the game; its debates are left out")
                                   .arg(StoreXml::AttributeText(partyElement, "id")));
                continue;
            }
            for (const XMLElement* element = partyElement->FirstChildElement(); element;
                 element = element->NextSiblingElement()) {
                auto debate = ReadDebate(element, *Engine);
                debate->IsPrimaries = true;
                debate->PartyId = party->Id;
                party->AddDebate(std::move(debate));
            }
        }

    const XMLElement* general = StoreXml::Child(debates, "general_election");
    for (const XMLElement* element = general ? general->FirstChildElement() : nullptr; element;
         element = element->NextSiblingElement()) {
        const bool viceLeader = TDebate::IsViceLeaderType(StoreXml::ChildText(element, "type"));
        auto debate = ReadDebate(element, *Engine);
        debate->IsViceLeader = viceLeader;
        (viceLeader ? Engine->Debates.ViceLeaderDebates : Engine->Debates.LeaderDebates)
            .push_back(std::move(debate));
    }
}

void TGameEngine::TSetup::ReadInterviewers() {
    const XMLElement* interviewers =
        StoreXml::Child(Engine->CampaignStore->Root(TCampaignFile::Scenario), "interviewers");
    for (const XMLElement* element = interviewers ? interviewers->FirstChildElement() : nullptr; element;
         element = element->NextSiblingElement()) {
        auto interviewer = std::make_unique<TInterviewer>();
        interviewer->Name = StoreXml::AttributeText(element, "name");
        interviewer->Stance = TIssue::Parse(StoreXml::AttributeText(element, "stance"));
        interviewer->Visibility = TInterviewer::ParseLevel(StoreXml::AttributeText(element, "visibility"));
        interviewer->Contentiousness =
            TInterviewer::ParseLevelAnsi(StoreXml::AttributeText(element, "contentiousness"));
        Engine->Interviews.Interviewers.push_back(std::move(interviewer));
    }
}
