// Game creation's leaders step: every party's candidates from parties.xml, one player each, with goals,
// relations and starting influence points, then the parties' running mates.
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Rating_scales.h"
#include "Setup_read.h"
#include "Value_ranges.h"

using SetupRead::AttributeOf;
using SetupRead::ChildTextOf;
using tinyxml2::XMLElement;

namespace {

QString PartiesFile() {
    return CampaignFileName(TCampaignFile::Parties);
}

// Who plays the leader: "off" makes no candidate, "human" a human player, anything else (none included) the
// computer. Compared exactly.
QString StatusOn(const XMLElement* leader) {
    return AttributeOf(leader->FirstChildElement("status"), "on");
}

bool IsSwitchedOff(const XMLElement* leader) {
    return StatusOn(leader) == QLatin1String("off");
}

// The vice-leaders switch, read without writing the default element the store's getter adds.
bool ReadViceLeadersSwitch(const TCampaignTx& campaign) {
    if (!campaign.Edition->IsPresidential)
        return false;
    const XMLElement* scenario = campaign.Root(TCampaignFile::Scenario);
    const QString enabled =
        AttributeOf(scenario ? scenario->FirstChildElement("vice_leaders") : nullptr, "enabled");
    return enabled.isEmpty() || enabled == QLatin1String("true");
}

double Rating(const QString& file, const XMLElement* attributes, const char* tenPointName,
              const char* legacyName) {
    return SetupRead::Rating(file, FindLeaderRating(attributes, tenPointName, legacyName));
}

// A candidate's picture named by the child's text; no name is no picture.
QString ChildPicture(TGameEngine::TSetup& setup, const QString& file, const XMLElement* parent,
                     const char* name) {
    const XMLElement* child = parent->FirstChildElement(name);
    const QString picture = GetElementText(child);
    if (picture.isEmpty())
        return {};
    return setup.ReadPictureName(file, SetupRead::Where(child), picture,
                                 QStringLiteral("party_images/candidates"));
}

} // namespace

const XMLElement* TGameEngine::TSetup::PartyElementOf(const TParty* party) const {
    const TParties& parties = Engine->Parties;
    for (int i = 0; i < parties.GetPartyCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (parties.GetParty(i) == party && at < PartyElements.size())
            return PartyElements[at];
    }
    const TCampaignTx* campaign = Engine->CampaignStore.get();
    return campaign ? campaign->FindParty(party->Id) : nullptr;
}

void TGameEngine::TSetup::ReadLeaders() {
    TCampaignTx* campaign = Engine->CampaignStore.get();
    if (!campaign || !campaign->Root(TCampaignFile::Parties))
        return;
    const QString file = PartiesFile();
    TParties& parties = Engine->Parties;
    // The element of each player's leader, in player order.
    std::vector<const XMLElement*> leaderElements;
    for (int i = 0; i < parties.GetPartyCount(); ++i) {
        TParty* party = parties.GetParty(i);
        const XMLElement* partyElement = PartyElementOf(party);
        if (!partyElement)
            CreationRead::Missing(file, QStringLiteral("parties > party[id=%1]").arg(party->Id));
        const XMLElement* leaders = SetupRead::Required(file, partyElement, "leaders");
        int candidate = party->GetCandidateCount();
        CreateLeader(party, leaders);
        // The candidates just made stand in the order of the leader elements in play.
        for (const XMLElement* element = leaders->FirstChildElement(); element;
             element = element->NextSiblingElement()) {
            if (IsSwitchedOff(element))
                continue;
            TLeader* leader = party->GetCandidate(candidate++);
            if (!leader)
                break;
            auto player = std::make_unique<TPlayer>(Engine);
            player->Index = Engine->PlayerCount();
            player->Leader = leader;
            player->PlayerType.Set(leader->PlayerType);
            player->PlayerTheme = Theme(Engine->Issues);
            player->PolicySpeeches = TPolicySpeeches(Engine->Issues);
            leader->Player = player.get();
            leader->DebateFocus = player.get();
            leader->Activities = std::make_unique<TActivities>(Engine, leader->Id);
            if (const XMLElement* goals = element->FirstChildElement("goals"))
                ReadPlayerGoals(player.get(), goals);
            Engine->Players.List.push_back(std::move(player));
            leaderElements.push_back(element);
        }
    }
    // Relations name every player, so they are made once the list is complete.
    for (std::size_t i = 0; i < leaderElements.size(); ++i) {
        TLeader* leader = Engine->Players.List[i]->Leader;
        const int points = SetupRead::WholeIn(file, leaderElements[i], "political_influence_points",
                                              ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
        leader->Relations = std::make_unique<TRelations>(leader, &Engine->Players.List);
        leader->Relations->AddPips(points);
    }

    Engine->ViceLeadersEnabled = ReadViceLeadersSwitch(*campaign);
    for (int i = 0; i < parties.GetPartyCount(); ++i) {
        TParty* party = parties.GetParty(i);
        const XMLElement* partyElement = PartyElementOf(party);
        ReadViceLeaders(party, partyElement->FirstChildElement("viceleaders"), partyElement);
    }
    if (Engine->Elections.GeneralElectionStarted)
        AttachRunningMates();
}

void TGameEngine::TSetup::ReadPlayerGoals(TPlayer* player, const XMLElement* goals) {
    for (const XMLElement* goal = goals ? goals->FirstChildElement() : nullptr; goal;
         goal = goal->NextSiblingElement()) {
        const QString text = GetElementText(goal);
        const QString name = QString::fromUtf8(goal->Name());
        // The high score, the strategy and the goal texts read a set share or seat target as a number.
        if (const QString problem = ValueRanges::GoalValueProblem(name, text); !problem.isEmpty())
            throw ECreationError(PartiesFile(), SetupRead::Where(goal), text, problem);
        player->Goals.Add({name, text.isNull() ? QLatin1String("") : text});
    }
}

void TGameEngine::TSetup::CreateLeader(TParty* party, const XMLElement* leaders) {
    TCampaignTx* campaign = Engine->CampaignStore.get();
    if (!Engine->RootUnit)
        throw ECreationError(CampaignFileName(TCampaignFile::PoliticalUnits),
                             QStringLiteral("political_units"), QString(),
                             QStringLiteral("holds no units: the candidates have no home"));
    const QString file = PartiesFile();
    const bool general = Engine->Elections.GeneralElectionStarted;
    for (const XMLElement* element = leaders ? leaders->FirstChildElement() : nullptr; element;
         element = element->NextSiblingElement()) {
        if (IsSwitchedOff(element))
            continue;
        auto leader = std::make_unique<TLeader>(*Engine->RootUnit, Engine->Issues);
        TLeader& l = *leader;
        // Identity.
        l.PlayerType = StatusOn(element) == QLatin1String("human") ? 0 : 1;
        const XMLElement* status = element->FirstChildElement("status");
        l.Status.Value = general ? TLeader::TStatus::Official
                                 : TLeader::StatusFromText(AttributeOf(status, "campaign_type"));
        l.InitialStatus = l.Status;
        // Saved games and the voters' opinions name a candidate by his id alone.
        l.Id = SetupRead::RequiredAttribute(file, element, "id");
        if (l.Id.isEmpty())
            throw ECreationError(file, SetupRead::AttributeWhere(element, "id"), l.Id,
                                 QStringLiteral("is no id a saved game can name the candidate by"));
        l.Name.FirstName = ChildTextOf(element, "firstname");
        l.Name.LastName = ChildTextOf(element, "lastname");
        l.Name.Title = ChildTextOf(element, "title");
        if (campaign && campaign->Edition->IsCongressional)
            l.Name.CommitteeAbbrev = ChildTextOf(element, "committee_abbrev");

        // Appearance, party and home.
        l.Sex.Value = TSex::Parse(ChildTextOf(element, "sex"));
        l.Portrait.Kind = 0;
        l.Portrait.ImageLarge = ChildPicture(*this, file, element, "image_large");
        l.Portrait.ImageSmall = ChildPicture(*this, file, element, "image_small");
        l.LightColor = SetupRead::Colour(file, element, "light_color");
        l.MediumColor = SetupRead::Colour(file, element, "medium_color");
        l.DarkColor = SetupRead::Colour(file, element, "dark_color");
        l.SeatsDisplayPosition = SetupRead::Whole(file, element, "seats_display_position_primaries");
        l.Party = party;
        const XMLElement* home = SetupRead::Required(file, element, "home_political_unit");
        const QString homeId = AttributeOf(home, "id");
        // The candidate starts and rests there: a name that is no unit would leave him nowhere.
        if (!Engine->RootUnit->FindByName(homeId))
            throw ECreationError(file, SetupRead::AttributeWhere(home, "id"), homeId,
                                 QStringLiteral("is not a political unit of the campaign"));
        l.Locations.Home = homeId;
        l.Locations.Current = homeId;
        l.Locations.Base = homeId;

        // Campaign strengths of the season the game starts in.
        const XMLElement* attributes = element->FirstChildElement("attributes");
        const auto strength = [&](const char* primaries10, const char* general10, const char* primariesLegacy,
                                  const char* generalLegacy) {
            return general ? Rating(file, attributes, general10, generalLegacy)
                           : Rating(file, attributes, primaries10, primariesLegacy);
        };
        l.StrategicStrength = strength("strategic_primaries_10", "strategic_general_10",
                                       "strategic_strength_primaries", "strategic_strength_general");
        l.CommandStrength = strength("command_primaries_10", "command_general_10",
                                     "command_strength_primaries", "command_strength_general");
        l.AdsStrength =
            strength("ads_primaries_10", "ads_general_10", "ads_strength_primaries", "ads_strength_general");
        l.SpinStrength = strength("spin_primaries_10", "spin_general_10", "spin_strength_primaries",
                                  "spin_strength_general");
        l.FundraisingStrength = strength("fundraising_primaries_10", "fundraising_general_10",
                                         "fundraising_strength_primaries", "fundraising_strength_general");
        l.ResearchStrength = strength("research_primaries_10", "research_general_10",
                                      "research_strength_primaries", "research_strength_general");
        l.PollingStrength = strength("polling_primaries_10", "polling_general_10",
                                     "polling_strength_primaries", "polling_strength_general");
        l.GroundStrength = strength("ground_primaries_10", "ground_general_10", "ground_strength_primaries",
                                    "ground_strength_general");

        // Personal attributes.
        l.Corruption = Rating(file, attributes, "corruption_10", "corruption");
        TLeader::TAttributes& a = l.Attributes;
        a.leadership = Rating(file, attributes, "leadership_10", "leadership");
        a.integrity = Rating(file, attributes, "integrity_10", "integrity");
        a.experience = Rating(file, attributes, "experience_10", "experience");
        a.issue_familiarity = strength("issue_familiarity_primaries_10", "issue_familiarity_general_10",
                                       "issue_familiarity_primaries", "issue_familiarity_general");
        a.charisma = Rating(file, attributes, "charisma_10", "charisma");
        a.stamina = Rating(file, attributes, "stamina_10", "stamina");
        a.debating = strength("debating_primaries_10", "debating_general_10", "debating_primaries",
                              "debating_general");
        if (attributes && attributes->FirstChildElement("debating_bonus_alt")) {
            const XMLElement* bonus = attributes->FirstChildElement("debating_bonus_alt");
            a.debating_bonus_alt = CreationRead::RealIn(file, SetupRead::Where(bonus),
                                                        ChildTextOf(attributes, "debating_bonus_alt"),
                                                        ValueRanges::Rating.Lo, ValueRanges::Rating.Hi);
        }
        a.ambition = Rating(file, attributes, "ambition_10", "ambition");
        a.ideologue = Rating(file, attributes, "ideologue_10", "ideologue");
        a.stay_in_primaries_until_convention =
            attributes && TCampaignTx::GetLeaderStayInPrimariesUntilConvention(attributes);

        // The political action committee: the first "pac" of "pacs".
        const XMLElement* pac = SetupRead::Required(file, SetupRead::Required(file, element, "pacs"), "pac");
        l.Pac.Amount = SetupRead::WholeAttributeIn(file, pac, general ? "general" : "primaries",
                                                   ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
        l.Pac.Name = AttributeOf(pac, "name");
        l.Pac.Type = AttributeOf(pac, "type");
        l.NominationSecured = general;
        l.Nominee = general;

        // Surrogates; backer rewards only while the campaign uses them.
        const XMLElement* crusaders = element->FirstChildElement("crusaders");
        for (const XMLElement* crusader = crusaders ? crusaders->FirstChildElement() : nullptr; crusader;
             crusader = crusader->NextSiblingElement()) {
            const bool backerReward = AttributeOf(crusader, "kickstarter") == QLatin1String("true");
            if (backerReward && !(campaign && campaign->BackerRewardsOn))
                continue;
            Engine->Surrogates.CreateSurrogate(crusader, &l);
        }
        // The bonuses before the platform: once registered, the platform must not outlive a leader whose
        // reading failed.
        ReadLeaderPercentageBonuses(&l, element);
        ReadPlatform(&l, element);
        party->AddCandidate(std::move(leader));
    }
}

void TGameEngine::TSetup::ReadPlatform(TLeader* leader, const XMLElement* leaderElement) {
    const QString file = PartiesFile();
    const XMLElement* platform = leaderElement ? leaderElement->FirstChildElement("platform") : nullptr;
    for (const XMLElement* entry = platform ? platform->FirstChildElement("issue") : nullptr; entry;
         entry = entry->NextSiblingElement("issue")) {
        const QString id = AttributeOf(entry, "id");
        TIssue* issue = Engine->Issues.FindIssue(id);
        // A plank must hold its issue: every look-up in a platform compares the planks' issues.
        if (!issue) {
            Report.Add(
                file, SetupRead::Where(entry),
                QStringLiteral("'%1' is no issue of the game: the candidate %2 takes no position on it")
                    .arg(id, leader->Id));
            continue;
        }
        leader->Platform.AddIssue(TIssue::Parse(GetElementText(entry)), issue,
                                  AttributeOf(entry, "locked") == QLatin1String("true"));
    }
    leader->Platform.Leader = leader;
    Engine->IssuesG.RegisterPlatform(&leader->Platform);
}

void TGameEngine::TSetup::ReadLeaderPercentageBonuses(TLeader* leader, const XMLElement* element) {
    SetupRead::ReadPercentageBonuses(Report, PartiesFile(), element, Engine->RootUnit.get(), leader->Id,
                                     [&](int bonus, TPU* unit) { leader->AddPercentageBonus(bonus, unit); });
}
