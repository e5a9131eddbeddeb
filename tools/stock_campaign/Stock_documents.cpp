#include "Stock_documents.h"

#include <algorithm>
#include <cmath>
#include <QDir>

namespace {

const QString StartDate = QStringLiteral("09/01/2015");
const QString LateStartDate = QStringLiteral("09/22/2015");
const QString ElectionDate = QStringLiteral("10/26/2015");

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

QString Position(int position) {
    return Latin(PositionNames[std::clamp(position, 1, 7) - 1]);
}

QString Picture(TIdLedger& ledger, const QString& folder, const QString& file, const QString& where) {
    ledger.Refer(TIdKind::Picture, folder + QLatin1Char('/') + file, where);
    return file;
}

// ---- scenario.xml
// ------------------------------------------------------------------------------------------

void AddDebate(XMLElement* list, const char* type, const char* date, int percent, int maxCandidates) {
    XMLElement* debate = Add(list, "debate");
    AddText(debate, "type", Latin(type));
    AddText(debate, "date", Latin(date));
    AddText(debate, "language", QStringLiteral("English"));
    AddNumber(debate, "percent_to_qualify", percent);
    if (maxCandidates > 0)
        AddValue(debate, "max_candidates_count", QString::number(maxCandidates));
}

void WriteScenario(XMLDocument& document, TCampaignCounts& counts) {
    XMLElement* scenario = Root(document, "scenario");
    AddText(scenario, "name", QStringLiteral("Rivira 2015"));
    Set(Add(scenario, "credits"), "value",
        QStringLiteral("Meridane stock campaign. Rivira, its people and its numbers are invented."));
    XMLElement* leader = Add(scenario, "leader");
    AddText(leader, "position", QStringLiteral("Prime Minister"));
    // The outcome messages read "The " + appointed_by + " must decide which party will lead " + institution.
    AddText(leader, "institution", QStringLiteral("the Assembly of Rivira"));
    AddText(leader, "appointed_by", QStringLiteral("High Steward"));
    AddText(scenario, "primaries_introduction", QStringLiteral("_"));
    AddText(
        scenario, "generalelection_introduction",
        QStringLiteral("Prime Minister Edmund Carrowby has asked the High Steward to dissolve the Assembly. "
                       "After nine years of Heritage government, 340 ridings from the Western Isles to the "
                       "Iron Country will choose the next Assembly of Rivira. Can the Heritage Party and "
                       "its Liberty League partners hold on, will the Civic Alliance return at the head of "
                       "its bloc with the Commonwealth and Verdant parties, or will Rivira wake up to a hung "
                       "parliament and weeks of bargaining?"));
    XMLElement* primaries = Add(scenario, "primaries");
    Set(primaries, "option", QStringLiteral("no"));
    Set(AddText(primaries, "start_date", QStringLiteral("08/03/2015")), "default", QStringLiteral("true"));
    XMLElement* general = Add(scenario, "general_election");
    Set(general, "default", QStringLiteral("true"));
    Set(AddText(general, "start_date", StartDate), "default", QStringLiteral("true"));
    AddText(general, "start_date", LateStartDate);
    AddText(general, "end_date", ElectionDate);
    AddValue(general, "allow_minority_without_workable_majority", QStringLiteral("true"));
    AddValue(scenario, "fundamental_political_units_geographically_identical_to_seconardy_political_units",
             QStringLiteral("false"));
    Set(Add(scenario, "vice_leaders"), "enabled", QStringLiteral("true"));
    XMLElement* seat = Add(scenario, "seat_or_equivalent");
    Set(seat, "what_called", QStringLiteral("riding"));
    Set(seat, "what_called_abbreviation", QStringLiteral("rdg."));
    AddText(scenario, "show_seat_swing_info", QStringLiteral("yes"));
    AddText(scenario, "currency_symbol", QStringLiteral("$"));
    AddNumber(scenario, "money_coefficient", 100);
    AddNumber(scenario, "fundraising_coefficient", 1);
    AddNumber(scenario, "intra_party_coefficient", 1);
    AddNumber(scenario, "inter_party_coefficient", 1);
    AddNumber(scenario, "base_cp", 10);
    AddNumber(scenario, "cp_per_command_strength", 2);
    XMLElement* poll = Add(scenario, "poll");
    Set(poll, "day", QStringLiteral("MON"));
    SetNumber(poll, "cost_seat", 2500);
    SetNumber(poll, "cost_national", 40000);
    SetNumber(poll, "initial_seat_plus_minus", 4);
    XMLElement* difference = Add(scenario, "poll_percent_difference");
    SetNumber(difference, "lock", 15);
    SetNumber(difference, "edge", 5);
    SetNumber(difference, "tie", 1);
    AddColour(scenario, "tied_color", 128, 128, 128);
    XMLElement* economy = Add(scenario, "economy");
    AddNumber(economy, "initial", 3);
    XMLElement* targets = Add(economy, "targets");
    const struct {
        int value, chance;
        const char* speed;
    } Targets[] = {{2, 25, "slow"}, {3, 50, "normal"}, {4, 25, "slow"}};
    for (const auto& t : Targets) {
        XMLElement* target = Add(targets, "target");
        SetNumber(target, "economy_target", t.value);
        SetNumber(target, "chance", t.chance);
        Set(target, "speed", Latin(t.speed));
    }
    AddText(scenario, "background_images", QStringLiteral("canada-2015"));
    AddText(scenario, "initial_headline",
            QStringLiteral("The Assembly is dissolved: Rivira goes to the polls on October 26"));
    XMLElement* advertising = Add(scenario, "advertising");
    AddNumber(advertising, "max_per_player", 3);
    Set(Add(advertising, "pac"), "status", QStringLiteral("on"));
    AddNumber(advertising, "ban_days_before_election", 1);
    AddNumber(advertising, "bonus_localized_region", 2);
    AddNumber(advertising, "bonus_localized_constituency", 3);
    AddNumber(advertising, "ads_strength_highly_successful_multiple", 2);
    AddNumber(advertising, "ad_highly_successful_insight_bonus", 1);
    XMLElement* targeted = Add(scenario, "targeted");
    SetNumber(targeted, "turns_to_create", 1);
    SetNumber(targeted, "cps_per_turn_to_create", 1);
    SetNumber(targeted, "cost_per_turn", 500);
    XMLElement* organisation = Add(scenario, "organizational_strength");
    SetNumber(organisation, "cost_per_turn_to_create", 2000);
    SetNumber(organisation, "cost_per_turn", 300);
    XMLElement* ground = Add(scenario, "ground");
    SetNumber(ground, "turns_to_create", 2);
    SetNumber(ground, "cps_per_turn_to_create", 2);
    SetNumber(ground, "cost_per_turn", 1500);
    AddNumber(scenario, "gotv_percentage_per_point", 1);
    XMLElement* attributes = Add(scenario, "campaign_attributes");
    SetNumber(attributes, "upgrade_cost_per_time", 10000);
    SetNumber(attributes, "upgrade_cps_per_time", 3);
    SetNumber(attributes, "maintain_cost", 200);
    XMLElement* barnstorm = Add(scenario, "barnstorm");
    SetNumber(barnstorm, "times_leader_without_penalty", 3);
    SetNumber(barnstorm, "times_vice_leader_without_penalty", 3);
    SetNumber(barnstorm, "times_crusader_without_penalty", 4);
    SetNumber(barnstorm, "cost_crusader", 1000);
    XMLElement* crusader = Add(scenario, "crusader");
    SetNumber(crusader, "turns_to_create", 2);
    SetNumber(crusader, "cps_per_turn_to_create", 2);
    Set(crusader, "name", QStringLiteral("surrogate"));
    Set(crusader, "name_abbrev", QStringLiteral("surr."));
    XMLElement* momentum = Add(scenario, "momentum");
    SetNumber(momentum, "chance_decay_per_day", 15);
    SetNumber(momentum, "required_for_big_mo", 6);
    SetNumber(momentum, "required_for_med_mo", 3);
    AddNumber(scenario, "chance_scandal_exhausts_itself_per_day", 12);
    XMLElement* spy = Add(scenario, "spy");
    SetNumber(spy, "chance_caught_per_day", 4);
    SetNumber(spy, "increases_spinning_percentage", 10);
    SetNumber(spy, "if_caught_relations_cost", 2);
    SetNumber(spy, "cost_per_turn", 2000);

    XMLElement* debates = Add(scenario, "debates");
    AddNumber(debates, "energy_points", 2);
    XMLElement* generalDebates = Add(debates, "general_election");
    AddDebate(generalDebates, "Leader", "09/24/2015", 5, 0);
    AddDebate(generalDebates, "Leader", "10/01/2015", 10, 4);
    AddDebate(generalDebates, "VICELEADER", "10/06/2015", 5, 0);
    AddDebate(generalDebates, "Leader", "10/13/2015", 5, 0);
    Add(debates, "primaries");
    counts.debates = 4;

    const struct {
        const char *name, *stance, *visibility, *contentiousness;
    } Interviewers[] = {
        {"Helga Moravec", "Center-Left", "High", "Med"},   {"Barnaby Quist", "Right", "Med", "High"},
        {"Odile Fairweather", "Center", "High", "Low"},    {"Caspian Rook", "Left", "Low", "High"},
        {"Mireille Dasque", "Center-Right", "Med", "Med"}, {"Tor Lindgarth", "Far-Right", "Low", "High"},
    };
    XMLElement* interviewers = Add(scenario, "interviewers");
    for (const auto& i : Interviewers) {
        XMLElement* interviewer = Add(interviewers, "interviewer");
        Set(interviewer, "name", Latin(i.name));
        Set(interviewer, "stance", Latin(i.stance));
        Set(interviewer, "visibility", Latin(i.visibility));
        Set(interviewer, "contentiousness", Latin(i.contentiousness));
        ++counts.interviewers;
    }
}

// ---- issues.xml
// ---------------------------------------------------------------------------------------------

void WriteIssues(XMLDocument& document, TIdLedger& ledger, TCampaignCounts& counts) {
    XMLElement* root = Root(document, "issues");
    for (const TIssueDef& def : Issues) {
        XMLElement* issue = Add(root, "issue");
        const QString id = Latin(def.id);
        Set(issue, "id", id);
        ledger.Define(TIdKind::Issue, id, QStringLiteral("issues.xml"));
        AddText(issue, "name", Latin(def.name));
        AddText(issue, "type", QStringLiteral("POSITION"));
        AddNumber(issue, "scandals_apply", def.scandals ? 1 : 0);
        AddText(issue, "picture",
                Picture(ledger, QStringLiteral("issue_images"), id.toLower() + QStringLiteral(".png"),
                        QStringLiteral("issue ") + id));
        XMLElement* positions = Add(issue, "positions");
        for (int p = 0; p < 7; ++p) {
            XMLElement* position = Add(positions, "position");
            Set(position, "id", id + QString::number(p + 1));
            ledger.Define(TIdKind::Position, id + QString::number(p + 1), QStringLiteral("issues.xml"));
            AddText(position, "name", Latin(PositionNames[p]));
            AddText(position, "description", Latin(def.positions[p]));
            AddNumber(position, "fundraising", def.fundraising[p]);
        }
        ++counts.issues;
    }
    for (const TAttributeIssueDef& def : AttributeIssues) {
        XMLElement* issue = Add(root, "issue");
        const QString id = Latin(def.id);
        Set(issue, "id", id);
        ledger.Define(TIdKind::Issue, id, QStringLiteral("issues.xml"));
        AddText(issue, "name", Latin(def.name));
        AddText(issue, "type", QStringLiteral("ATTRIBUTE"));
        AddNumber(issue, "scandals_apply", id == QLatin1String("integrity") ? 1 : 0);
        AddText(issue, "picture",
                Picture(ledger, QStringLiteral("issue_images"), id + QStringLiteral(".png"),
                        QStringLiteral("issue ") + id));
        ++counts.issues;
    }
}

// ---- political_units.xml
// ------------------------------------------------------------------------------------

void AddIssueEntry(XMLElement* centres, const QString& id, const QString& primaries, const QString& general,
                   const QString& centre) {
    XMLElement* issue = Add(centres, "issue");
    Set(issue, "id", id);
    AddText(issue, "initial_primaries_profile", primaries);
    AddText(issue, "initial_generalelection_profile", general);
    if (!centre.isEmpty())
        AddText(issue, "center", centre);
}

void AddMap(XMLElement* unit, const TMapRegion& region) {
    XMLElement* map = Add(unit, "map");
    XMLElement* label = Add(map, "abbreviation_position");
    AddNumber(label, "x", region.abbreviationPosition.x());
    AddNumber(label, "y", region.abbreviationPosition.y());
    XMLElement* fills = Add(map, "fill_positions");
    for (const QPoint& p : region.fillPositions) {
        XMLElement* position = Add(fills, "position");
        AddNumber(position, "x", p.x());
        AddNumber(position, "y", p.y());
    }
}

void AddTurnout(XMLElement* unit, int percent, bool inherit) {
    XMLElement* turnout = Add(unit, "turnout_general");
    Set(turnout, "use", QStringLiteral("perc"));
    SetNumber(turnout, "perc", percent);
    SetNumber(turnout, "voters", -1);
    Set(turnout, "inherit", inherit ? QStringLiteral("true") : QStringLiteral("false"));
}

void WriteRiding(XMLElement* list, const TWorld& world, const TRiding& riding, TIdLedger& ledger) {
    XMLElement* unit = Add(list, "political_unit");
    Set(unit, "id", riding.id);
    ledger.Define(TIdKind::Unit, riding.id, QStringLiteral("political_units.xml"));
    AddText(unit, "name", riding.name);
    AddText(unit, "abbreviation", riding.abbreviation);
    AddText(unit, "type", QStringLiteral("fundamental"));
    AddNumber(unit, "population", riding.population);
    AddNumber(unit, "eligible_voters", riding.voters);
    // Starting support is scaled to the riding's own turnout, so every riding carries its province's.
    AddTurnout(unit, world.provinces[static_cast<size_t>(riding.province)].turnout, true);
    if (!riding.issueShifts.isEmpty()) {
        XMLElement* centres = Add(unit, "issue_centers");
        const TProvince& province = world.provinces[static_cast<size_t>(riding.province)];
        for (const int i : riding.issueShifts) {
            const int base = province.centres[i] ? province.centres[i] : world.nationalCentres[i];
            const int shifted = std::clamp(base + (riding.urban ? -1 : 1), 1, 7);
            AddIssueEntry(centres, Latin(Issues[i].id), QStringLiteral("Inherit"), QStringLiteral("Inherit"),
                          Position(shifted));
        }
    }
    XMLElement* events = Add(unit, "election_events");
    XMLElement* event = Add(events, "event");
    Set(event, "off_year", QStringLiteral("false"));
    AddText(event, "type", QStringLiteral("GENERAL"));
    XMLElement* seat = Add(event, "seat");
    const TParty& holder = world.parties[static_cast<size_t>(riding.incumbent)];
    Set(seat, "incumbent_party", holder.id);
    ledger.Refer(TIdKind::Party, holder.id, riding.id + QStringLiteral(" seat"));
    AddNumber(seat, "number", 1);
    AddText(seat, "type", QStringLiteral("FPP"));
    XMLElement* ballot = Add(event, "ballot");
    for (int p = 0; p < PartyCount; ++p) {
        if (!riding.onBallot[p])
            continue;
        const TParty& party = world.parties[static_cast<size_t>(p)];
        XMLElement* entry = Add(ballot, "party");
        Set(entry, "id", party.id);
        ledger.Refer(TIdKind::Party, party.id, riding.id + QStringLiteral(" ballot"));
        Set(entry, "candidate", riding.candidates[p]);
        SetNumber(entry, "strength", p == riding.incumbent ? 3 : (riding.support[p] >= 15 ? 2 : 1));
        SetNumber(entry, "fundraising", 1);
        SetNumber(entry, "initial_funds", 0);
        if (p == riding.incumbent)
            Set(entry, "incumbent", QStringLiteral("true"));
    }
}

void WritePoliticalUnits(XMLDocument& document, const TWorld& world, const TStockMap& map, TIdLedger& ledger,
                         TCampaignCounts& counts) {
    XMLElement* root = Root(document, "political_units");
    XMLElement* nation = Add(root, "political_unit");
    Set(nation, "id", QStringLiteral("RIV"));
    ledger.Define(TIdKind::Unit, QStringLiteral("RIV"), QStringLiteral("political_units.xml"));
    AddText(nation, "name", QStringLiteral("Rivira"));
    AddText(nation, "abbreviation", QStringLiteral("RIV"));
    AddText(nation, "type", QStringLiteral("abstract"));
    AddNumber(nation, "population", world.Population());
    AddNumber(nation, "eligible_voters", world.Voters());
    AddText(nation, "capital", QStringLiteral("Alderquay"));
    AddText(nation, "motto", QStringLiteral("Many Waters, One Shore"));
    AddText(nation, "nickname", QStringLiteral("The Federation"));
    AddText(nation, "blurb",
            QStringLiteral("A federation of ten provinces and three territories between two oceans."));
    AddNumber(nation, "year_of_entry", 1866);
    AddText(nation, "logo",
            Picture(ledger, QStringLiteral("region_images"), QStringLiteral("rivira.png"),
                    QStringLiteral("unit RIV")));
    XMLElement* polls = Add(nation, "polls");
    SetNumber(polls, "time_final_results", 2359);
    SetNumber(polls, "how_often_results_updated", 10);
    SetNumber(polls, "time_final_results_from_poll_close", 120);
    AddTurnout(nation, 66, false);
    XMLElement* elections = Add(nation, "elections");
    XMLElement* election = Add(elections, "election");
    Set(election, "type", QStringLiteral("general"));
    Set(election, "direct_pop_vote", QStringLiteral("false"));
    Set(election, "two_round", QStringLiteral("false"));
    Set(election, "ranked_choice", QStringLiteral("false"));
    XMLElement* secondRound = Add(election, "two_round_date");
    SetNumber(secondRound, "year", 1900);
    SetNumber(secondRound, "month", 1);
    SetNumber(secondRound, "day", 1);
    XMLElement* nationCentres = Add(nation, "issue_centers");
    for (int i = 0; i < IssueCount; ++i) {
        const bool big = i <= 4 || i == 13;
        AddIssueEntry(nationCentres, Latin(Issues[i].id),
                      big ? QStringLiteral("High") : QStringLiteral("Medium"),
                      big ? QStringLiteral("High")
                          : (i == 12 || i == 16 ? QStringLiteral("Low") : QStringLiteral("Medium")),
                      Position(world.nationalCentres[i]));
    }
    for (const TAttributeIssueDef& def : AttributeIssues)
        AddIssueEntry(nationCentres, Latin(def.id), QStringLiteral("Medium"),
                      Latin(def.id) == QLatin1String("leadership") ? QStringLiteral("High")
                                                                   : QStringLiteral("Medium"),
                      QString());
    counts.units = 1;

    XMLElement* provinces = Add(nation, "political_units");
    for (size_t p = 0; p < world.provinces.size(); ++p) {
        const TProvince& province = world.provinces[p];
        XMLElement* unit = Add(provinces, "political_unit");
        Set(unit, "id", province.id);
        ledger.Define(TIdKind::Unit, province.id, QStringLiteral("political_units.xml"));
        AddText(unit, "name", province.name);
        AddText(unit, "abbreviation", province.abbreviation);
        AddText(unit, "type", QStringLiteral("abstract"));
        long long population = 0, voters = 0;
        for (int r = 0; r < province.ridingCount; ++r) {
            population += world.ridings[static_cast<size_t>(province.firstRiding + r)].population;
            voters += world.ridings[static_cast<size_t>(province.firstRiding + r)].voters;
        }
        AddNumber(unit, "population", population);
        AddNumber(unit, "eligible_voters", voters);
        AddText(unit, "capital", province.capital);
        AddText(unit, "motto", province.motto);
        AddText(unit, "nickname", province.nickname);
        AddText(unit, "blurb", province.blurb);
        AddNumber(unit, "year_of_entry", province.yearOfEntry);
        AddText(unit, "logo",
                Picture(ledger, QStringLiteral("region_images"),
                        province.id.toLower() + QStringLiteral(".png"),
                        QStringLiteral("unit ") + province.id));
        AddNumber(unit, "poll_close_time", province.closeTime);
        AddTurnout(unit, province.turnout, false);
        XMLElement* cities = Add(unit, "cities");
        for (const QString& city : province.cities)
            AddText(cities, "city", city);
        AddMap(unit, map.regions[p]);
        XMLElement* centres = Add(unit, "issue_centers");
        for (int i = 0; i < IssueCount; ++i) {
            const bool high = province.profileHigh == Latin(Issues[i].id);
            if (province.centres[i] == 0 && !high)
                continue;
            AddIssueEntry(centres, Latin(Issues[i].id),
                          high ? QStringLiteral("High") : QStringLiteral("Inherit"),
                          high ? QStringLiteral("High") : QStringLiteral("Inherit"),
                          province.centres[i] ? Position(province.centres[i]) : QStringLiteral("Inherit"));
        }
        XMLElement* ridings = Add(unit, "political_units");
        for (int r = 0; r < province.ridingCount; ++r)
            WriteRiding(ridings, world, world.ridings[static_cast<size_t>(province.firstRiding + r)], ledger);
        counts.units += 1 + province.ridingCount;
    }
}

// ---- parties.xml
// --------------------------------------------------------------------------------------------

void AddColours(XMLElement* element, const TParty& party) {
    AddColour(element, "light_color", party.light.red(), party.light.green(), party.light.blue());
    AddColour(element, "medium_color", party.medium.red(), party.medium.green(), party.medium.blue());
    AddColour(element, "dark_color", party.dark.red(), party.dark.green(), party.dark.blue());
}

void AddPlatform(XMLElement* parent, const int (&platform)[IssueCount], TIdLedger& ledger,
                 const QString& where) {
    XMLElement* list = Add(parent, "platform");
    for (int i = 0; i < IssueCount; ++i) {
        Set(AddText(list, "issue", Position(platform[i])), "id", Latin(Issues[i].id));
        ledger.Refer(TIdKind::Issue, Latin(Issues[i].id), where);
    }
}

void AddRating(XMLElement* attributes, const char* name, int value) {
    AddValue(attributes, name, QString::number(value));
}

void WriteSurrogate(XMLElement* list, const TSurrogate& surrogate, TIdLedger& ledger) {
    XMLElement* element = Add(list, "crusader");
    Set(element, "id", surrogate.person.id);
    ledger.Define(TIdKind::Surrogate, surrogate.person.id, QStringLiteral("parties.xml"));
    AddText(element, "title", surrogate.person.name.title);
    AddText(element, "first_name", surrogate.person.name.first);
    AddText(element, "last_name", surrogate.person.name.last);
    XMLElement* images = Add(element, "images");
    Set(images, "large",
        Picture(ledger, QStringLiteral("party_images/surrogates"),
                surrogate.person.picture + QStringLiteral("_large.png"), surrogate.person.id));
    Set(images, "small",
        Picture(ledger, QStringLiteral("party_images/surrogates"),
                surrogate.person.picture + QStringLiteral("_small.png"), surrogate.person.id));
    AddNumber(element, "political_points_cost", surrogate.cost);
    AddNumber(element, "last_for_days", surrogate.days);
    AddNumber(element, "barnstorming_power", surrogate.barnstorming);
    AddNumber(element, "spin_power", surrogate.spin);
    AddNumber(element, "fundraising_power", surrogate.fundraising);
    Set(Add(element, "home_political_unit"), "id", surrogate.person.home);
    ledger.Refer(TIdKind::Unit, surrogate.person.home, surrogate.person.id);
    XMLElement* bonuses = Add(element, "political_unit_bonuses");
    XMLElement* bonus = Add(bonuses, "political_unit");
    Set(bonus, "id", surrogate.person.home);
    SetNumber(bonus, "barnstorming_bonus", 2);
}

void WriteLeader(XMLElement* list, const TWorld& world, const TLeader& leader, int seatsPosition,
                 TIdLedger& ledger) {
    const TParty& party = world.parties[static_cast<size_t>(leader.party)];
    const QString& id = leader.person.id;
    XMLElement* element = Add(list, "leader");
    Set(element, "id", id);
    ledger.Define(TIdKind::Leader, id, QStringLiteral("parties.xml"));
    AddText(element, "title", leader.person.name.title);
    AddText(element, "firstname", leader.person.name.first);
    AddText(element, "lastname", leader.person.name.last);
    AddText(element, "committee_abbrev", QStringLiteral("_"));
    AddText(element, "image_large",
            Picture(ledger, QStringLiteral("party_images/candidates"),
                    leader.person.picture + QStringLiteral("_large.png"), id));
    AddText(element, "image_small",
            Picture(ledger, QStringLiteral("party_images/candidates"),
                    leader.person.picture + QStringLiteral("_small.png"), id));
    AddColours(element, party);
    AddText(element, "primaries_description", QStringLiteral("_"));
    AddText(element, "generalelection_description", leader.description);
    AddText(element, "sex", leader.person.name.male ? QStringLiteral("male") : QStringLiteral("female"));
    AddText(element, "default_on", leader.defaultOn ? QStringLiteral("yes") : QStringLiteral("no"));
    AddValue(element, "campaign_type", QStringLiteral("official"));
    XMLElement* status = Add(element, "status");
    Set(status, "on", leader.defaultOn ? QStringLiteral("computer") : QStringLiteral("off"));
    Set(status, "campaign_type", QStringLiteral("official"));
    AddNumber(element, "seats_display_position_primaries", seatsPosition);
    Set(Add(element, "home_political_unit"), "id", leader.person.home);
    ledger.Refer(TIdKind::Unit, leader.person.home, id);
    XMLElement* funds = Add(element, "funds");
    SetNumber(funds, "primaries", 0);
    SetNumber(funds, "general", party.funds / 4);
    AddNumber(element, "political_influence_points", leader.defaultOn ? 12 : 8);
    XMLElement* pac = Add(Add(element, "pacs"), "pac");
    Set(pac, "name", party.abbreviation + QStringLiteral(" Action Fund"));
    Set(pac, "type", QStringLiteral("independent"));
    SetNumber(pac, "primaries", 0);
    SetNumber(pac, "general", 2);
    XMLElement* goals = Add(element, "goals");
    AddNumber(goals, "percentage", -1);
    AddNumber(goals, "seats", leader.defaultOn ? party.seatGoal : -1);
    Add(element, "percentage_bonuses");
    XMLElement* attributes = Add(element, "attributes");
    const char* const strengths[8][2] = {{"strategic_primaries_10", "strategic_general_10"},
                                         {"command_primaries_10", "command_general_10"},
                                         {"ads_primaries_10", "ads_general_10"},
                                         {"spin_primaries_10", "spin_general_10"},
                                         {"fundraising_primaries_10", "fundraising_general_10"},
                                         {"research_primaries_10", "research_general_10"},
                                         {"polling_primaries_10", "polling_general_10"},
                                         {"ground_primaries_10", "ground_general_10"}};
    for (int s = 0; s < 8; ++s) {
        AddRating(attributes, strengths[s][0], leader.strengths[s]);
        AddRating(attributes, strengths[s][1], leader.strengths[s]);
    }
    AddRating(attributes, "leadership_10", leader.ratings[0]);
    AddRating(attributes, "integrity_10", leader.ratings[1]);
    AddRating(attributes, "experience_10", leader.ratings[2]);
    AddRating(attributes, "issue_familiarity_primaries_10", leader.ratings[3]);
    AddRating(attributes, "issue_familiarity_general_10", leader.ratings[3]);
    AddRating(attributes, "charisma_10", leader.ratings[4]);
    AddRating(attributes, "stamina_10", leader.ratings[5]);
    AddRating(attributes, "debating_primaries_10", leader.ratings[6]);
    AddRating(attributes, "debating_general_10", leader.ratings[6]);
    AddRating(attributes, "corruption_10", leader.ratings[7]);
    AddRating(attributes, "ideologue_10", leader.ratings[8]);
    AddRating(attributes, "ambition_10", leader.defaultOn ? 8 : 5);
    AddNumber(attributes, "debating_bonus_alt", 0);
    AddPlatform(element, leader.platform, ledger, id);
    XMLElement* running = Add(element, "viceleaders");
    for (const QString& vice : leader.viceLeaders) {
        Set(Add(running, "viceleader"), "id", vice);
        ledger.Refer(TIdKind::ViceLeader, vice, id);
    }
    XMLElement* crusaders = Add(element, "crusaders");
    for (const TSurrogate& surrogate : leader.surrogates)
        WriteSurrogate(crusaders, surrogate, ledger);
}

void WriteViceLeader(XMLElement* list, const TViceLeader& vice, TIdLedger& ledger) {
    XMLElement* element = Add(list, "viceleader");
    const QString& id = vice.person.id;
    Set(element, "id", id);
    ledger.Define(TIdKind::ViceLeader, id, QStringLiteral("parties.xml"));
    AddText(element, "title", vice.person.name.title);
    AddText(element, "firstname", vice.person.name.first);
    AddText(element, "lastname", vice.person.name.last);
    XMLElement* image = Add(element, "image");
    Set(image, "large",
        Picture(ledger, QStringLiteral("party_images/candidates"),
                vice.person.picture + QStringLiteral("_large.png"), id));
    Set(image, "small",
        Picture(ledger, QStringLiteral("party_images/candidates"),
                vice.person.picture + QStringLiteral("_small.png"), id));
    AddText(element, "sex", vice.person.name.male ? QStringLiteral("male") : QStringLiteral("female"));
    Set(Add(element, "home_political_unit"), "id", vice.person.home);
    ledger.Refer(TIdKind::Unit, vice.person.home, id);
    AddNumber(element, "political_points_cost", 2);
    XMLElement* attributes = Add(element, "attributes");
    const char* const names[7] = {"leadership_10", "integrity_10", "experience_10", "issue_familiarity_10",
                                  "charisma_10",   "stamina_10",   "debating_10"};
    for (int r = 0; r < 7; ++r)
        AddRating(attributes, names[r], vice.ratings[r]);
}

void WriteParties(XMLDocument& document, const TWorld& world, TIdLedger& ledger, TCampaignCounts& counts) {
    XMLElement* root = Root(document, "parties");
    for (int p = 0; p < PartyCount; ++p) {
        const TParty& party = world.parties[static_cast<size_t>(p)];
        XMLElement* element = Add(root, "party");
        Set(element, "id", party.id);
        ledger.Define(TIdKind::Party, party.id, QStringLiteral("parties.xml"));
        AddText(element, "name", party.name);
        AddText(element, "name_noun", party.noun);
        AddText(element, "abbreviation", party.abbreviation);
        AddText(element, "picture",
                Picture(ledger, QStringLiteral("party_images"), party.id.toLower() + QStringLiteral(".png"),
                        party.id));
        AddColours(element, party);
        AddText(element, "default_on", QStringLiteral("yes"));
        AddValue(element, "leaders_selected", QStringLiteral("1"));
        AddNumber(element, "seats_display_position", party.seatsPosition);
        AddNumber(element, "incumbent", party.incumbent ? 1 : 0);
        AddNumber(element, "funds", party.funds);
        Set(AddNumber(element, "general_election_block_grant", 0), "highscore_bonus_if_accept",
            QStringLiteral("0"));
        XMLElement* regional = Add(element, "regional_party_political_units");
        const QString region =
            party.region >= 0 ? world.provinces[static_cast<size_t>(party.region)].id : QStringLiteral("-1");
        Set(Add(regional, "political_unit"), "id", region);
        if (party.region >= 0)
            ledger.Refer(TIdKind::Unit, region, party.id + QStringLiteral(" region"));
        // Conventions were held in the spring, in the capital of the leader's home province.
        const TLeader* first = nullptr;
        for (const TLeader& leader : world.leaders)
            if (leader.party == p && !first)
                first = &leader;
        const TRiding& host = world.ridings[static_cast<size_t>(world.RidingIndex(first->person.home))];
        const TProvince& hostProvince = world.provinces[static_cast<size_t>(host.province)];
        XMLElement* convention = Add(element, "convention");
        AddText(convention, "start_date",
                QStringLiteral("05/%1/2015").arg(8 + 3 * p, 2, 10, QLatin1Char('0')));
        AddText(convention, "nomination_date",
                QStringLiteral("05/%1/2015").arg(9 + 3 * p, 2, 10, QLatin1Char('0')));
        AddText(convention, "end_date",
                QStringLiteral("05/%1/2015").arg(10 + 3 * p, 2, 10, QLatin1Char('0')));
        AddText(convention, "location", hostProvince.capital);
        Set(Add(convention, "political_unit"), "id", host.id);
        ledger.Refer(TIdKind::Unit, host.id, party.id + QStringLiteral(" convention"));
        AddPlatform(element, party.platform, ledger, party.id);
        XMLElement* leaders = Add(element, "leaders");
        int position = 0;
        for (const TLeader& leader : world.leaders)
            if (leader.party == p) {
                WriteLeader(leaders, world, leader, position++, ledger);
                ++counts.leaders;
                counts.surrogates += static_cast<int>(leader.surrogates.size());
            }
        XMLElement* vices = Add(element, "viceleaders");
        for (const TViceLeader& vice : world.viceLeaders)
            if (vice.party == p) {
                WriteViceLeader(vices, vice, ledger);
                ++counts.viceLeaders;
            }
        ++counts.parties;
    }
}

// ---- percentages.xml
// ----------------------------------------------------------------------------------------

void AddPoll(XMLElement* polls, const TWorld& world, TStockRandom& random, const char* organisation,
             const QString& unit, int province, int year, int month, int day, TIdLedger& ledger) {
    XMLElement* poll = Add(polls, "poll");
    Set(poll, "organization_id", Latin(organisation));
    Set(poll, "political_unit_id", unit);
    ledger.Refer(TIdKind::Unit, unit, QStringLiteral("poll"));
    Set(poll, "general_election", QStringLiteral("yes"));
    SetNumber(poll, "margin", 3);
    XMLElement* date = Add(poll, "date");
    SetNumber(date, "year", year);
    SetNumber(date, "month", month);
    SetNumber(date, "day", day);
    XMLElement* percentages = Add(poll, "percentages");
    const int undecided = random.Between(7, 13);
    double shares[PartyCount];
    for (int p = 0; p < PartyCount; ++p) {
        const int base = province < 0 ? world.NationalShare(p) : world.ProvinceShare(province, p);
        shares[p] = base > 0 ? std::max(0.5, static_cast<double>(base + random.Between(-2, 2))) : 0;
    }
    double sum = 0;
    for (const double s : shares)
        sum += s;
    SetNumber(Add(percentages, "undecided"), "total", undecided);
    int left = 100 - undecided;
    for (int p = 0; p < PartyCount; ++p) {
        if (shares[p] <= 0)
            continue;
        int share = static_cast<int>(std::lround(shares[p] * (100 - undecided) / sum));
        bool last = true;
        for (int q = p + 1; q < PartyCount; ++q)
            last = last && shares[q] <= 0;
        if (last)
            share = left;
        left -= share;
        XMLElement* entry = Add(percentages, "party");
        Set(entry, "party_id", world.parties[static_cast<size_t>(p)].id);
        Set(entry, "leader_id", QString());
        SetNumber(entry, "total", share);
    }
}

void WritePercentages(XMLDocument& document, const TWorld& world, TStockRandom& random, TIdLedger& ledger,
                      TCampaignCounts& counts) {
    XMLElement* root = Root(document, "percentages");
    Set(root, "use_polls_primaries", QStringLiteral("no"));
    Set(root, "use_polls_general", QStringLiteral("no"));
    Set(root, "use_polls_general_start_primaries", QStringLiteral("no"));
    AddNumber(root, "universal_alienated", 100 - SupportTotal);
    XMLElement* shift = Add(root, "shift");
    for (const TParty& party : world.parties) {
        XMLElement* point = Add(shift, "percentage_point");
        Set(point, "id", party.id);
        SetNumber(point, "value", 0);
    }
    for (const TParty& party : world.parties)
        Set(AddNumber(shift, "relative_percentage", 0), "id", party.id);
    XMLElement* shifts = Add(root, "shifts");
    // Late in a campaign small parties lose voters who fear wasting them.
    XMLElement* squeeze = Add(shifts, "shift");
    SetNumber(squeeze, "year", 2015);
    SetNumber(squeeze, "month", 10);
    SetNumber(squeeze, "day", 12);
    for (const char* id : {"VER", "FRL"}) {
        XMLElement* point = Add(squeeze, "percentage_point");
        Set(point, "id", Latin(id));
        SetNumber(point, "value", -1);
    }

    XMLElement* units = Add(root, "political_units");
    for (const TRiding& riding : world.ridings) {
        XMLElement* unit = Add(units, "political_unit");
        Set(unit, "id", riding.id);
        ledger.Refer(TIdKind::Unit, riding.id, QStringLiteral("percentages.xml"));
        XMLElement* parties = Add(unit, "parties");
        for (int p = 0; p < PartyCount; ++p) {
            const int total = riding.support[p];
            const int committed = total / 2;
            const int leaning = total / 4;
            XMLElement* party = Add(parties, "party");
            Set(party, "id", world.parties[static_cast<size_t>(p)].id);
            XMLElement* general = Add(party, "general_election");
            SetNumber(general, "total", total);
            SetNumber(general, "committed", committed);
            SetNumber(general, "leaning", leaning);
            SetNumber(general, "undecided", total - committed - leaning);
            SetNumber(general, "alienated", -1);
        }
    }

    XMLElement* polls = Add(root, "polls");
    XMLElement* organisations = Add(polls, "organizations");
    const struct {
        const char *id, *name;
    } Organisations[] = {
        {"CARD", "Cardinal Research"}, {"PELL", "Pellway Polling"}, {"QUIL", "Quillfield Analytics"}};
    for (const auto& o : Organisations) {
        XMLElement* organisation = Add(organisations, "organization");
        Set(organisation, "id", Latin(o.id));
        Set(organisation, "name", Latin(o.name));
    }
    const struct {
        const char* organisation;
        const char* province;
        int month, day;
    } Polls[] = {{"CARD", "", 8, 3},     {"PELL", "", 8, 10},    {"QUIL", "", 8, 17},
                 {"CARD", "", 8, 24},    {"PELL", "", 8, 28},    {"QUIL", "", 8, 31},
                 {"CARD", "CAS", 8, 20}, {"PELL", "VAL", 8, 21}, {"QUIL", "BRI", 8, 26},
                 {"CARD", "ORV", 8, 27}};
    for (const auto& p : Polls) {
        int province = -1;
        for (size_t i = 0; i < world.provinces.size(); ++i)
            if (world.provinces[i].id == Latin(p.province))
                province = static_cast<int>(i);
        AddPoll(polls, world, random, p.organisation,
                province < 0 ? QStringLiteral("RIV") : Latin(p.province), province, 2015, p.month, p.day,
                ledger);
        ++counts.polls;
    }
}

// ---- relations.xml and ranked_choice.xml
// --------------------------------------------------------------------

const char* const Levels[5] = {"Very Bad", "Bad", "Normal", "Good", "Very Good"};
// Between the parties in the order CIV HER COM VER FRL CAS: 0 very bad to 4 very good.
constexpr int PartyLevels[PartyCount][PartyCount] = {
    {4, 1, 3, 3, 0, 2}, {1, 4, 0, 1, 3, 1}, {3, 0, 4, 4, 0, 3},
    {3, 1, 4, 4, 0, 2}, {0, 3, 0, 0, 4, 1}, {2, 1, 3, 2, 1, 4},
};
// The standing coalitions (CIV HER COM VER FRL CAS), 0 for a party in none. Every member is a coalition
// partner of every other: election night carries a bloc by its largest party, and asks each party's
// own partners only, so a bloc open at one end would let its smallest member lead the largest.
constexpr int Blocs[PartyCount] = {1, 2, 1, 1, 2, 0};

void WriteRelations(XMLDocument& document, const TWorld& world, TStockRandom& random, TIdLedger& ledger) {
    XMLElement* root = Root(document, "relations");
    XMLElement* parties = Add(root, "parties");
    for (int a = 0; a < PartyCount; ++a)
        for (int b = a + 1; b < PartyCount; ++b) {
            const int level = PartyLevels[a][b];
            XMLElement* relation = AddText(parties, "relation", Latin(Levels[level]));
            Set(relation, "from", world.parties[static_cast<size_t>(a)].id);
            Set(relation, "to", world.parties[static_cast<size_t>(b)].id);
            const bool partners = Blocs[a] != 0 && Blocs[a] == Blocs[b];
            Set(relation, "coalition", partners ? QStringLiteral("true") : QStringLiteral("false"));
        }
    XMLElement* leaders = Add(root, "leaders");
    for (size_t a = 0; a < world.leaders.size(); ++a)
        for (size_t b = a + 1; b < world.leaders.size(); ++b) {
            const TLeader& one = world.leaders[a];
            const TLeader& other = world.leaders[b];
            // Rivals inside a party are rarely the best of friends.
            const int base = one.party == other.party ? 3 : PartyLevels[one.party][other.party];
            const int level = std::clamp(base + random.Between(-1, 1), 0, 4);
            XMLElement* relation = AddText(leaders, "relation", Latin(Levels[level]));
            Set(relation, "from", one.person.id);
            Set(relation, "to", other.person.id);
            ledger.Refer(TIdKind::Leader, one.person.id, QStringLiteral("relations.xml"));
            ledger.Refer(TIdKind::Leader, other.person.id, QStringLiteral("relations.xml"));
        }
}

void WriteRankedChoice(XMLDocument& document, const TWorld& world) {
    XMLElement* root = Root(document, "ranked_choice");
    XMLElement* parties = Add(root, "parties");
    for (int a = 0; a < PartyCount; ++a) {
        XMLElement* source = Add(parties, "source_party");
        Set(source, "id", world.parties[static_cast<size_t>(a)].id);
        XMLElement* flow = Add(source, "voter_flow");
        // Second preferences go to parties with a near platform and good relations, as whole percentages
        // adding up to exactly 100.
        int weights[PartyCount] = {};
        int sum = 0;
        for (int b = 0; b < PartyCount; ++b) {
            if (b == a)
                continue;
            int distance = 0;
            for (int i = 0; i < IssueCount; ++i)
                distance += std::abs(world.parties[static_cast<size_t>(a)].platform[i] -
                                     world.parties[static_cast<size_t>(b)].platform[i]);
            weights[b] = std::max(1, 60 - 2 * distance + 8 * PartyLevels[a][b]);
            sum += weights[b];
        }
        int given = 0, last = -1;
        int shares[PartyCount] = {};
        for (int b = 0; b < PartyCount; ++b)
            if (b != a) {
                shares[b] = weights[b] * 100 / sum;
                given += shares[b];
                last = b;
            }
        shares[last] += 100 - given;
        for (int b = 0; b < PartyCount; ++b) {
            if (b == a)
                continue;
            XMLElement* target = Add(flow, "target_party");
            Set(target, "id", world.parties[static_cast<size_t>(b)].id);
            SetNumber(target, "percentage", shares[b]);
        }
    }
}

// ---- events.xml
// ---------------------------------------------------------------------------------------------

struct TEffectDef {
    const char* kind; // "party", "leader" or "issue_position"
    const char* id;
    const char* change; // "momentum" or "financial"
    int amount;
};

struct TOutcomeDef {
    const char* headline;
    int chance;
    const char* issue;
    const char* target;
    int distance, chanceMoves, profile;
    TEffectDef effects[3];
};

struct TConditionDef {
    const char* type; // "who" or "event"
    const char* kind; // "party", "leader", "event_occurred", "event_not_occurred"
    const char* id;
};

struct TEventDef {
    const char* id;
    const char* name;
    const char* start;
    const char* end;
    int chance, times, willOccur;
    TConditionDef condition;
    TOutcomeDef outcomes[2];
};

// clang-format off
const TEventDef Events[] = {
    {"PIPELINE_RUPTURE", "Pipeline rupture in Brisander", "09/05/2015", "10/20/2015", 4, 1, 0, {},
     {{"Oil fouls the Callan River after a pipeline bursts", 70, "ENERGY", "Left", 1, 60, 2, {{"party", "HER",
     "momentum", -1}, {"party", "VER", "momentum", 1}}}, {"Crews seal a pipeline leak within hours", 30,
     "ENERGY", "Center", 1, 20, 0, {{"party", "HER", "momentum", 1}}}}},
    {"HOUSING_SURGE", "House prices soar in Alderquay", "09/01/2015", "10/20/2015", 5, 1, 0, {},
     {{"Young families priced out of Alderquay", 100, "HOUSING", "Left", 1, 50, 2, {{"party", "CIV",
     "momentum", 1}}}}},
    {"PLANT_CLOSURE", "Car plant closes in Orvenne", "09/03/2015", "10/15/2015", 4, 1, 0, {},
     {{"Twelve hundred jobs lost as Brackenhold car plant shuts", 100, "JOBS", "Left", 1, 60, 2, {{"party",
     "COM", "momentum", 1}, {"party", "HER", "momentum", -1}}}}},
    {"SOVEREIGNTY_POLL", "Sovereignty support jumps in Castrelle", "09/10/2015", "10/18/2015", 3, 1, 0, {},
     {{"Half of Castrelle would vote for sovereignty, poll finds", 100, "AUTONOMY", "Far-Left", 1, 50, 2,
     {{"party", "CAS", "momentum", 2}, {"party", "CIV", "momentum", -1}}}}},
    {"TRADE_PACT", "Ocean trade pact signed", "09/08/2015", "10/10/2015", 3, 1, 0, {},
     {{"Rivira signs the Ocean Rim trade pact", 60, "TRADE", "Center-Right", 1, 40, 1, {{"party", "HER",
     "momentum", 1}}}, {"Farmers march against the Ocean Rim pact", 40, "TRADE", "Center-Left", 1, 40, 1,
     {{"party", "COM", "momentum", 1}}}}},
    {"AUTUMN_STORM", "Autumn storm batters Merovel", "09/20/2015", "10/24/2015", 4, 1, 0, {},
     {{"Storm leaves Kestrel Bay without power for a week", 50, "FISHERIES", "Center-Left", 1, 30, 1,
     {{"leader", "HER_CARROWBY", "momentum", -1}}}, {"Prime Minister praised for storm relief", 50,
     "FISHERIES", "Center", 1, 20, 0, {{"leader", "HER_CARROWBY", "momentum", 1}}}}},
    {"EXPENSE_SCANDAL", "Expense scandal at the Assembly", "09/12/2015", "10/22/2015", 3, 1, 0, {"who",
     "party", "HER"}, {{"Heritage members billed the Assembly for holiday flights", 100, "DEFICIT", "Right",
     1, 30, 1, {{"party", "HER", "momentum", -2}}}}},
    {"DEFICIT_REPORT", "Budget officer reports a deficit", "09/15/2015", "10/15/2015", 4, 1, 0, {},
     {{"Budget officer finds a deficit where the government promised a surplus", 100, "DEFICIT", "Right", 1,
     50, 2, {{"party", "HER", "momentum", -1}, {"party", "FRL", "momentum", 1}}}}},
    {"HOSPITAL_WAITS", "Emergency rooms overflow", "09/01/2015", "10/24/2015", 4, 2, 0, {},
     {{"Patients wait in hallways as emergency rooms overflow", 100, "HEALTH", "Left", 1, 50, 2, {{"party",
     "CIV", "momentum", 1}, {"issue_position", "HEALTH2", "momentum", 1}}}}},
    {"FOREST_FIRES", "Forest fires in Quellin", "09/01/2015", "09/30/2015", 5, 1, 0, {},
     {{"Fires burn toward Estermont as the dry summer lingers", 100, "CLIMATE", "Left", 1, 60, 2, {{"party",
     "VER", "momentum", 1}}}}},
    {"MINE_STRIKE", "Strike at the Kelvarr mines", "09/05/2015", "10/20/2015", 3, 1, 0, {"event",
     "event_not_occurred", "PLANT_CLOSURE"}, {{"Iron miners walk out in Ironfrost", 100, "JOBS", "Left", 1,
     40, 1, {{"party", "COM", "momentum", 1}}}}},
    {"CITY_SHOOTING", "Shooting in Alderquay", "09/01/2015", "10/24/2015", 3, 1, 0, {},
     {{"Three dead in Alderquay gang shooting", 100, "CRIME", "Right", 1, 50, 2, {{"party", "HER", "momentum",
     1}, {"party", "FRL", "momentum", 1}}}}},
    {"REFUGEE_SHIP", "Refugee ship reaches Larkwell", "09/10/2015", "10/20/2015", 3, 1, 0, {},
     {{"Larkwell welcomes four hundred refugees", 50, "IMMIGRATION", "Center-Left", 1, 40, 2, {{"party",
     "CIV", "momentum", 1}}}, {"Refugee ship divides Ostrevia", 50, "IMMIGRATION", "Right", 1, 40, 2,
     {{"party", "FRL", "momentum", 1}}}}},
    {"PENSION_LOSS", "Pension fund loses billions", "09/15/2015", "10/20/2015", 3, 1, 0, {},
     {{"Public pension fund lost billions on bad bets", 100, "PENSIONS", "Left", 1, 40, 1, {{"party", "COM",
     "momentum", 1}, {"party", "HER", "momentum", -1}}}}},
    {"LEAKED_MEMO", "Leaked memo embarrasses the Civic Alliance", "09/20/2015", "10/22/2015", 3, 1, 0, {"who",
     "leader", "CIV_OSTVALL"}, {{"Ostvall memo: 'promise the tax cut, then forget it'", 100, "TAXES",
     "Center", 1, 20, 1, {{"leader", "CIV_OSTVALL", "momentum", -2}}}}},
    {"DONOR_GAFFE", "Liberty League donor gaffe", "09/10/2015", "10/20/2015", 4, 1, 0, {"who", "leader",
     "FRL_KESSICK"}, {{"League donor caught on tape mocking pensioners", 100, "PENSIONS", "Center-Left", 1,
     20, 1, {{"party", "FRL", "momentum", -1}, {"leader", "FRL_KESSICK", "financial", -50000}}}}},
    {"NORTH_HIGHWAY", "Northern highway opens early", "09/01/2015", "10/10/2015", 3, 1, 0, {},
     {{"The Whitecairn highway opens a year early", 100, "NORTH", "Center", 1, 30, 1, {{"party", "HER",
     "momentum", 1}}}}},
    {"TEACHER_STRIKE", "Teachers walk out in Valmora", "09/08/2015", "10/16/2015", 4, 1, 0, {},
     {{"Schools close as Valmora's teachers strike", 100, "EDUCATION", "Left", 1, 50, 2, {{"party", "COM",
     "momentum", 1}, {"party", "HER", "momentum", -1}}}}},
    {"TIDAL_PLANT", "Tidal power plant approved", "09/01/2015", "10/20/2015", 3, 1, 0, {},
     {{"Kestrel Bay tidal plant gets the go-ahead", 100, "ENERGY", "Center-Left", 1, 40, 1, {{"party", "VER",
     "momentum", 1}, {"party", "CIV", "momentum", 1}}}}},
    {"FISH_COLLAPSE", "Fish stocks collapse off Calvaro", "09/01/2015", "10/24/2015", 3, 1, 0, {},
     {{"Scientists close the Calvaro banks as fish stocks collapse", 100, "FISHERIES", "Far-Left", 1, 60, 2,
     {{"party", "VER", "momentum", 1}}}}},
    {"REFORM_PETITION", "A million sign for electoral reform", "09/15/2015", "10/20/2015", 3, 1, 0, {},
     {{"A million Rivirans sign for a new voting system", 100, "REFORM", "Left", 1, 50, 2, {{"party", "VER",
     "momentum", 1}, {"party", "COM", "momentum", 1}}}}},
    {"BLOC_RIFT", "Rift in the Castrellan Bloc", "09/10/2015", "10/22/2015", 3, 1, 0, {"event",
     "event_not_occurred", "SOVEREIGNTY_POLL"}, {{"Bloc members quarrel openly over a referendum", 100,
     "AUTONOMY", "Center", 1, 30, 1, {{"party", "CAS", "momentum", -2}, {"leader", "CAS_ROUSSARD", "momentum",
     -1}}}}},
    {"RATE_RISE", "Central bank raises rates", "09/15/2015", "10/15/2015", 3, 1, 0, {},
     {{"Mortgage rates jump as the central bank acts", 100, "HOUSING", "Center-Left", 1, 30, 1, {{"party",
     "HER", "momentum", -1}}}}},
    {"HEALTH_RUMOUR", "Rumours about the Prime Minister's health", "09/15/2015", "10/15/2015", 3, 1, 0,
     {"who", "leader", "HER_CARROWBY"}, {{"Carrowby misses three events; aides deny he is ill", 100, "HEALTH",
     "Center", 1, 10, 1, {{"leader", "HER_CARROWBY", "momentum", -1}}}}},
    {"CLEAN_BILL", "The Prime Minister's doctor speaks", "09/20/2015", "10/24/2015", 20, 1, 0, {"event",
     "event_occurred", "HEALTH_RUMOUR"}, {{"Carrowby's doctor: 'fit as a fiddle'", 100, "HEALTH", "Center", 1,
     10, 0, {{"leader", "HER_CARROWBY", "momentum", 1}}}}},
    {"YOUTH_POLL", "Verdants lead among young voters", "09/20/2015", "10/20/2015", 4, 1, 0, {},
     {{"Verdants first among voters under thirty", 100, "CLIMATE", "Center-Left", 1, 30, 1, {{"party", "VER",
     "momentum", 1}, {"leader", "VER_ACHTERFELD", "financial", 25000}}}}},
};
// clang-format on

void WriteEvents(XMLDocument& document, TIdLedger& ledger, TCampaignCounts& counts) {
    XMLElement* root = Root(document, "events");
    XMLElement* list = Add(root, "scripted_events");
    for (const TEventDef& def : Events)
        ledger.Define(TIdKind::Event, Latin(def.id), QStringLiteral("events.xml"));
    for (const TEventDef& def : Events) {
        const QString id = Latin(def.id);
        XMLElement* event = Add(list, "event");
        Set(event, "id", id);
        AddText(event, "name", Latin(def.name));
        AddText(event, "start_date", Latin(def.start));
        AddText(event, "end_date", Latin(def.end));
        AddNumber(event, "chance_occurs", def.chance);
        AddNumber(event, "times_can_occur", def.times);
        AddNumber(event, "will_occur", def.willOccur);
        XMLElement* conditions = Add(event, "conditions");
        if (def.condition.type) {
            XMLElement* condition = Add(conditions, "condition");
            Set(condition, "type", Latin(def.condition.type));
            Set(Add(condition, def.condition.kind), "id", Latin(def.condition.id));
            const QString kind = Latin(def.condition.kind);
            ledger.Refer(kind == QLatin1String("party")    ? TIdKind::Party
                         : kind == QLatin1String("leader") ? TIdKind::Leader
                                                           : TIdKind::Event,
                         Latin(def.condition.id), id);
        }
        XMLElement* outcomes = Add(event, "outcomes");
        for (const TOutcomeDef& o : def.outcomes) {
            if (!o.headline)
                continue;
            XMLElement* outcome = Add(outcomes, "outcome");
            AddText(outcome, "headline", Latin(o.headline));
            AddNumber(outcome, "chance", o.chance);
            Set(Add(outcome, "issue_affected"), "id", Latin(o.issue));
            ledger.Refer(TIdKind::Issue, Latin(o.issue), id);
            AddText(outcome, "target_issue_center", Latin(o.target));
            AddNumber(outcome, "distance_issue_center_moves", o.distance);
            AddNumber(outcome, "chance_issue_center_moves", o.chanceMoves);
            AddNumber(outcome, "profile_change", o.profile);
            XMLElement* effects = Add(outcome, "effects");
            for (const TEffectDef& e : o.effects) {
                if (!e.kind)
                    continue;
                XMLElement* effect = Add(effects, e.kind);
                Set(effect, "id", Latin(e.id));
                AddNumber(effect, e.change, e.amount);
                const QString kind = Latin(e.kind);
                if (kind == QLatin1String("party"))
                    ledger.Refer(TIdKind::Party, Latin(e.id), id);
                else if (kind == QLatin1String("leader"))
                    ledger.Refer(TIdKind::Leader, Latin(e.id), id);
                else if (kind == QLatin1String("issue_position"))
                    ledger.Refer(TIdKind::Position, Latin(e.id), id);
            }
        }
        ++counts.events;
    }
}

// ---- endorsers.xml
// ------------------------------------------------------------------------------------------

struct TStanceDef {
    const char* party;
    int stance;
};

struct TEndorserDef {
    const char* id;
    const char* name;
    const char* description;
    int bonus, pp;
    const char* units[3];
    const char* issue;
    const char* favoured;
    TStanceDef stances[2];
    bool surrogate;
};

// clang-format off
const TEndorserDef Endorsers[] = {
    {"LEDGER", "The Alderquay Ledger", "The largest newspaper in the country.", 0, 3, {"VAL"}, "TAXES",
     "Center", {{"HER", 25}, {"CIV", 25}}, false},
    {"VIGIE", "La Vigie de Castrelle", "Castrelle's paper of record.", 0, 2, {"CAS"}, "AUTONOMY", "Left",
     {{"CAS", 50}}, false},
    {"WORKERS", "Federation of Rivira Workers", "A million union members.", 40000, 2, {"VAL", "ORV"}, "JOBS",
     "Left", {{"COM", 50}, {"CIV", 25}}, false},
    {"CHAMBER", "Rivira Chamber of Commerce", "Business owners large and small.", 80000, 2, {}, "TAXES",
     "Center-Right", {{"HER", 50}}, false},
    {"PETROLEUM", "Brisander Petroleum Council", "The oil companies of the plains.", 100000, 1, {"BRI"},
     "ENERGY", "Right", {{"HER", 50}, {"FRL", 25}}, false},
    {"GRAIN", "Halvessa Grain Growers", "Farm families of the Wheat Sea.", 20000, 1, {"HAL"}, "TRADE",
     "Center-Right", {{"HER", 25}}, false},
    {"NURSES", "Nurses of Rivira", "Nurses in every hospital of the land.", 20000, 2, {}, "HEALTH", "Left",
     {{"CIV", 25}, {"COM", 25}}, false},
    {"FISHERS", "Coastal Fishers' Guild", "The small boats of the coasts.", 10000, 1, {"CAL", "MER", "OST"},
     "FISHERIES", "Center-Left", {{"CIV", 25}}, false},
    {"TEACHERS", "Teachers' Assembly", "Schoolteachers from every province.", 20000, 2, {}, "EDUCATION",
     "Center-Left", {{"CIV", 25}, {"COM", 25}}, false},
    {"GREENWATCH", "Greenwatch Rivira", "Campaigners for the climate and the coasts.", 10000, 1, {},
     "CLIMATE", "Far-Left", {{"VER", 50}}, false},
    {"POLICE", "Police Officers' Brotherhood", "Officers of every city force.", 15000, 1, {}, "CRIME",
     "Right", {{"HER", 25}, {"FRL", 25}}, false},
    {"STUDENTS", "Union of Rivira Students", "Students of the universities and colleges.", 5000, 1, {"QUE"},
     "EDUCATION", "Far-Left", {{"COM", 25}, {"VER", 25}}, false},
    {"MAYOR_ALDERQUAY", "Mayor of Alderquay", "Runs the biggest city in Rivira.", 0, 2, {"VAL_001"},
     "HOUSING", "Center-Left", {{"CIV", 25}}, false},
    {"MAYOR_MARELLE", "Mayor of Sainte-Marelle", "First citizen of the old capital.", 0, 2, {"CAS_001"},
     "AUTONOMY", "Center-Left", {{"CAS", 25}, {"CIV", 25}}, false},
    {"RETIREES", "Association of Retired Rivirans", "Pensioners who never miss a vote.", 30000, 2, {},
     "PENSIONS", "Center-Left", {}, false},
    {"TAXPAYERS", "Taxpayers' Alliance", "Less tax, less waste, less government.", 50000, 1, {}, "TAXES",
     "Far-Right", {{"FRL", 50}}, false},
    {"VETERANS", "Veterans' League", "Those who served, and their families.", 10000, 2, {}, "DEFENCE",
     "Right", {{"HER", 25}}, false},
    {"NORTHERN_COUNCIL", "Council of Northern Peoples", "Elders and councils of the three territories.", 0, 2,
     {"NOR", "YSO", "KEL"}, "NORTH", "Left", {{"COM", 25}}, false},
    {"BUILDERS", "Homebuilders of Rivira", "Builders and developers.", 60000, 1, {"VAL", "ORV"}, "HOUSING",
     "Center-Right", {{"HER", 25}}, false},
    {"PHYSICIANS", "College of Physicians", "The doctors' professional body.", 20000, 2, {}, "HEALTH",
     "Center", {}, false},
    {"MARWICK", "Celeste Marwick", "Host of the country's favourite morning show.", 0, 2, {"VAL"},
     "EDUCATION", "Center-Left", {{"CIV", 25}}, true},
    {"TALLIS", "Jory Tallis", "Folk singer of the tidal coast.", 0, 1, {"MER", "OST"}, "FISHERIES", "Left",
     {{"VER", 25}}, true},
    {"FAIRVOTE", "Fair Vote Rivira", "Campaigners for proportional representation.", 5000, 1, {}, "REFORM",
     "Left", {{"VER", 25}, {"COM", 25}}, false},
    {"MINERS", "Kelvarr Miners' Union", "Iron miners of the north.", 10000, 1, {"KEL"}, "JOBS", "Left",
     {{"COM", 50}}, false},
    {"LANTERN", "The Larkwell Lantern", "The islands' newspaper since 1840.", 0, 1, {"OST"}, "IMMIGRATION",
     "Center-Left", {{"CIV", 25}}, false},
    {"NEWCOMERS", "New Rivirans Network", "Immigrant families and their associations.", 10000, 1, {"VAL",
     "CAS"}, "IMMIGRATION", "Center-Left", {{"CIV", 25}}, false},
};
// clang-format on

void WriteEndorsers(XMLDocument& document, TStockRandom& random, TIdLedger& ledger, TCampaignCounts& counts,
                    std::vector<TPerson>& endorserSurrogates) {
    XMLElement* root = Root(document, "endorsers");
    for (const TEndorserDef& def : Endorsers) {
        const QString id = Latin(def.id);
        XMLElement* endorser = Add(root, "endorser");
        Set(endorser, "id", id);
        ledger.Define(TIdKind::Endorser, id, QStringLiteral("endorsers.xml"));
        AddText(endorser, "name", Latin(def.name));
        AddText(endorser, "description", Latin(def.description));
        AddNumber(endorser, "start_date", -1);
        AddNumber(endorser, "end_date", -1);
        AddNumber(endorser, "monetary_bonus", def.bonus);
        AddNumber(endorser, "pp_effect", def.pp);
        XMLElement* units = Add(endorser, "political_units_affected");
        for (const char* unitId : def.units) {
            if (!unitId)
                continue;
            XMLElement* unit = Add(units, "political_unit");
            Set(unit, "id", Latin(unitId));
            ledger.Refer(TIdKind::Unit, Latin(unitId), id);
            AddNumber(unit, "momentum", 1);
            SetNumber(AddNumber(unit, "footsoldiers", 1), "chance", 20);
        }
        XMLElement* issues = Add(endorser, "issues");
        XMLElement* issue = Add(issues, "issue");
        Set(issue, "id", Latin(def.issue));
        ledger.Refer(TIdKind::Issue, Latin(def.issue), id);
        AddText(issue, "favored_position", Latin(def.favoured));
        AddValue(issues, "only_pos", QStringLiteral("false"));
        XMLElement* stances = Add(endorser, "party_stance");
        for (const TStanceDef& s : def.stances) {
            if (!s.party)
                continue;
            XMLElement* party = Add(stances, "party");
            Set(party, "id", Latin(s.party));
            ledger.Refer(TIdKind::Party, Latin(s.party), id);
            AddNumber(party, "initial_stance", s.stance);
        }
        Add(endorser, "leader_stance");
        if (def.surrogate) {
            TPerson person;
            person.id = id + QStringLiteral("_C1");
            person.picture = person.id.toLower();
            const QString first = Latin(def.name).section(QLatin1Char(' '), 0, 0);
            person.name.first = first;
            person.name.last = Latin(def.name).section(QLatin1Char(' '), 1);
            person.name.male = first == QLatin1String("Jory");
            person.name.title = person.name.male ? QStringLiteral("Mr.") : QStringLiteral("Ms.");
            person.home = Latin(def.units[0]) + QStringLiteral("_002");
            TSurrogate surrogate;
            surrogate.person = person;
            surrogate.barnstorming = random.Between(2, 4);
            surrogate.spin = random.Between(2, 4);
            surrogate.fundraising = random.Between(1, 3);
            surrogate.cost = 2;
            surrogate.days = 21;
            WriteSurrogate(endorser, surrogate, ledger);
            endorserSurrogates.push_back(person);
        }
        ++counts.endorsers;
    }
}

// ---- ads.xml
// ------------------------------------------------------------------------------------------------

void WriteAds(XMLDocument& document, TIdLedger& ledger, TCampaignCounts& counts) {
    const struct {
        const char *id, *name, *description;
        int universal, power, backfire, bonus, maxTurns, cost;
    } Types[] = {
        {"TV_POSITIVE", "Positive television spot", "Thirty seconds about what the candidate will do.", 0, 4,
         0, 0, -1, 12000},
        {"TV_ATTACK", "Attack television spot", "Thirty seconds about what the other side did wrong.", 0, 5,
         15, 2, -1, 12000},
        {"RADIO", "Radio spot", "Drive-time radio, cheap and local.", 0, 2, 5, 1, -1, 4000},
        {"PRINT", "Newspaper advertisement", "A full page in the papers that still matter.", 0, 1, 0, 0, 7,
         3000},
        {"ONLINE", "Online video", "Shared, liked and argued over.", 1, 2, 10, 1, 14, 2000},
    };
    XMLElement* root = Root(document, "ads");
    for (const auto& t : Types) {
        XMLElement* type = Add(root, "ad_type");
        Set(type, "id", Latin(t.id));
        AddText(type, "name", Latin(t.name));
        AddText(type, "description", Latin(t.description));
        AddNumber(type, "universal_distribution", t.universal);
        AddNumber(type, "base_power", t.power);
        AddNumber(type, "attack_backfire_chance", t.backfire);
        AddNumber(type, "attack_power_bonus", t.bonus);
        AddNumber(type, "max_turns_can_run", t.maxTurns);
        XMLElement* costs = Add(type, "broadcast_costs");
        // The big cities' markets cost more than their population alone would say.
        for (const char* unit : {"VAL", "CAS"}) {
            XMLElement* cost = Add(costs, "political_unit");
            Set(cost, "id", Latin(unit));
            ledger.Refer(TIdKind::Unit, Latin(unit), Latin(t.id));
            SetNumber(cost, "cost", t.cost * (unit[0] == 'V' ? 14 : 9));
        }
        SetNumber(AddNumber(type, "broadcast_cost_default", t.cost), "population", 1000000);
        AddNumber(type, "broadcast_cost_universal_political_unit", t.cost * 30);
        XMLElement* qualities = Add(type, "ad_qualities");
        const struct {
            const char* name;
            int budget, turns, chance;
        } Qualities[] = {{"LOW", 5000, 1, 5}, {"MED", 20000, 2, 15}, {"HIGH", 60000, 3, 30}};
        for (const auto& q : Qualities) {
            XMLElement* quality = Add(qualities, "quality");
            AddText(quality, "name", Latin(q.name));
            AddNumber(quality, "budget", q.budget * (t.power >= 4 ? 2 : 1));
            AddNumber(quality, "turns_to_make", q.turns);
            AddNumber(quality, "chance_highly_successful", q.chance);
        }
        ++counts.adTypes;
    }
}

} // namespace

bool WriteCampaignDocuments(const TWorld& world, const TStockMap& map, TStockRandom& random,
                            const QString& folder, TIdLedger& ledger, TCampaignCounts& counts,
                            std::vector<TPerson>& endorserSurrogates) {
    XMLDocument scenario, parties, issues, units, percentages, relations, events, endorsers, ads, ranked;
    WriteScenario(scenario, counts);
    WriteIssues(issues, ledger, counts);
    WritePoliticalUnits(units, world, map, ledger, counts);
    WriteParties(parties, world, ledger, counts);
    WritePercentages(percentages, world, random, ledger, counts);
    WriteRelations(relations, world, random, ledger);
    WriteEvents(events, ledger, counts);
    WriteEndorsers(endorsers, random, ledger, counts, endorserSurrogates);
    WriteAds(ads, ledger, counts);
    WriteRankedChoice(ranked, world);
    const QDir dir(folder);
    const std::pair<XMLDocument*, const char*> files[] = {
        {&scenario, "scenario.xml"},     {&parties, "parties.xml"},         {&issues, "issues.xml"},
        {&units, "political_units.xml"}, {&percentages, "percentages.xml"}, {&relations, "relations.xml"},
        {&events, "events.xml"},         {&endorsers, "endorsers.xml"},     {&ads, "ads.xml"},
        {&ranked, "ranked_choice.xml"}};
    for (const auto& [document, name] : files)
        if (!SaveDocument(*document, dir.filePath(Latin(name))))
            return false;
    return true;
}
