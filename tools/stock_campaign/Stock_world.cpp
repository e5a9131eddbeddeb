#include "Stock_world.h"

#include <algorithm>
#include <array>
#include <cmath>

const char* const PositionNames[7] = {"Far-Left",     "Left",  "Center-Left", "Center",
                                      "Center-Right", "Right", "Far-Right"};

// clang-format off
const TIssueDef Issues[IssueCount] = {
    {"TAXES", "Taxes", "Tx", {"Tax wealth and windfalls heavily.", "Raise the top income bracket.",
     "Close loopholes for the wealthy.", "Keep rates where they are.", "Trim income tax for families.",
     "Cut income and business taxes.", "Replace income tax with a flat tax."}, {-2, -1, 0, 0, 1, 1, 2},
     false},
    {"HEALTH", "Health Care", "He", {"One public insurer for every treatment.",
     "Public dental and drug coverage.", "More money for public clinics.", "Protect current funding.",
     "Shorter waits through private clinics.", "Let patients buy private insurance.",
     "Hand the hospitals to private owners."}, {-1, -1, 0, 0, 0, 1, 1}, true},
    {"JOBS", "Jobs and Wages", "Jb", {"A guaranteed job for every adult.", "A much higher minimum wage.",
     "Training grants for laid-off workers.", "Tax credits for hiring.", "Lower payroll charges.",
     "Looser labour rules.", "Abolish the minimum wage."}, {-2, -1, 0, 0, 1, 1, 2}, false},
    {"CLIMATE", "Climate", "Cl", {"End fossil fuels within ten years.", "A steep carbon price.",
     "A modest carbon price with rebates.", "Voluntary targets for industry.", "Leave it to the provinces.",
     "Scrap carbon pricing.", "Leave the climate treaties."}, {-1, -1, 0, 0, 0, 1, 1}, false},
    {"HOUSING", "Housing", "Ho", {"Public housing on a massive scale.", "Rent controls in every city.",
     "Grants for first-time buyers.", "Work with builders on supply.", "Cut red tape for developers.",
     "Let the market set rents.", "End every housing programme."}, {-1, 0, 0, 0, 1, 1, 1}, false},
    {"PENSIONS", "Pensions", "Pn", {"Double the public pension.", "Raise the public pension.",
     "Index pensions to wages.", "Keep the pension as it is.", "Raise the retirement age slowly.",
     "Private accounts for those who want them.", "Replace the public pension with private savings."}, {-1, 0,
     0, 0, 0, 1, 1}, false},
    {"DEFENCE", "Defence", "Df", {"Disband the armed forces.", "Cut the defence budget.",
     "Peacekeeping before combat.", "Keep spending steady.", "Buy new ships and aircraft.",
     "Meet every alliance target.", "Double the defence budget."}, {0, 0, 0, 0, 0, 1, 1}, true},
    {"TRADE", "Trade", "Tr", {"Leave every trade pact.", "Tariffs to shield home industry.",
     "Fair trade with labour rules.", "Keep the pacts we have.", "Seek new partners abroad.",
     "Free trade with every nation.", "Abolish all tariffs at once."}, {-1, 0, 0, 0, 1, 1, 1}, false},
    {"EDUCATION", "Education", "Ed", {"Free university for all.", "Cancel student debt.",
     "Smaller classes in public schools.", "Keep school funding steady.", "More choice for parents.",
     "Vouchers for private schools.", "Leave schooling to families."}, {-1, 0, 0, 0, 0, 1, 1}, false},
    {"CRIME", "Justice and Crime", "Jc", {"Close prisons and fund prevention.",
     "Rehabilitation before punishment.", "Social workers alongside the police.",
     "Keep sentences as they are.", "More police on the streets.", "Mandatory minimum sentences.",
     "Life terms for repeat offenders."}, {0, 0, 0, 0, 0, 1, 1}, true},
    {"IMMIGRATION", "Immigration", "Im", {"Open borders.", "Double the number of newcomers.",
     "Faster family reunification.", "Keep current levels.", "Favour skilled workers.", "Fewer newcomers.",
     "Halt immigration."}, {0, 0, 0, 0, 1, 1, 1}, false},
    {"ENERGY", "Energy", "En", {"Take oil and gas into public hands.", "No new pipelines.",
     "Invest in wind and tidal power.", "A mix of old and new energy.", "Approve the coastal pipeline.",
     "Drill wherever there is oil.", "Sell the public power companies."}, {-2, -1, 0, 0, 1, 2, 2}, true},
    {"AUTONOMY", "Castrellan Autonomy", "Au", {"Independence for Castrelle.", "A referendum on sovereignty.",
     "More powers for the provinces.", "Keep the federation as it is.", "Fewer special arrangements.",
     "A stronger central government.", "One nation, one law."}, {0, 0, 0, 0, 0, 0, 0}, false},
    {"DEFICIT", "Deficit", "Dt", {"Spend freely: the debt can wait.", "Borrow to build.",
     "Small deficits for a few years.", "Balance over the cycle.", "Balance the budget in two years.",
     "Balance the budget at once.", "Ban deficits in the constitution."}, {-1, -1, 0, 0, 1, 1, 2}, false},
    {"FISHERIES", "Fisheries and Coasts", "Fi", {"Ban commercial fishing.",
     "Strict quotas and marine reserves.", "Support the small coastal fleets.", "Keep current quotas.",
     "Raise quotas for the fleets.", "Open the northern grounds.", "End all quotas."}, {-1, 0, 0, 0, 0, 1, 1},
     false},
    {"REFORM", "Electoral Reform", "Er", {"Citizen juries instead of an Assembly.",
     "Full proportional representation.", "A mixed-member system.", "Study the options.",
     "Keep first past the post.", "A smaller Assembly.", "Abolish the regional councils."}, {0, 0, 0, 0, 0, 0,
     0}, false},
    {"NORTH", "Northern Development", "No", {"Hand the north to its peoples.",
     "Large grants to northern towns.", "Roads and clinics for the north.", "Keep the northern programmes.",
     "Open the north to mining.", "Sell the northern crown lands.", "End northern subsidies."}, {-1, 0, 0, 0,
     1, 1, 1}, false},
};
// clang-format on

const TAttributeIssueDef AttributeIssues[4] = {{"leadership", "Leadership", "Ld"},
                                               {"integrity", "Integrity", "In"},
                                               {"experience", "Experience", "Ex"},
                                               {"issue_familiarity", "Issue Familiarity", "IF"}};

namespace {

struct TProvinceDef {
    const char* id;
    const char* name;
    const char* abbreviation;
    int ridings;
    int urbanPercent;
    const char* capital;
    const char* nickname;
    const char* motto;
    int yearOfEntry;
    bool territory;
    double x, y;
    int shares[PartyCount]; // CIV HER COM VER FRL CAS
    int closeTime;
    int turnout;
    long long ridingPopulation;
    const char* blurb;
};

// West to east across the south, then the three territories of the north.
// clang-format off
const TProvinceDef ProvinceDefs[] = {
    {"CAL", "Calvaro", "CV", 5, 20, "Port Sennick", "The Western Isles", "Salt and Stone", 1868, false, 38,
     250, {34, 28, 20, 7, 3, 0}, 2000, 63, 98000,
     "A ragged coast of fjords and islands, living from fish and ferries."},
    {"BRI", "Brisander", "BR", 34, 35, "Fort Callan", "The Oil Plains", "Work Wins", 1871, false, 105, 200,
     {14, 54, 7, 3, 11, 0}, 2030, 64, 112000, "Prairie and oil fields; its towns grew rich and quickly."},
    {"HAL", "Halvessa", "HV", 14, 25, "Ravensholm", "The Wheat Sea", "From the Soil", 1871, false, 150, 285,
     {18, 44, 18, 3, 7, 0}, 2030, 65, 96000, "Farms to every horizon and grain elevators in every town."},
    {"QUE", "Quellin", "QL", 14, 30, "Estermont", "The Lake Country", "Clear Waters", 1869, false, 215, 200,
     {26, 32, 24, 5, 5, 0}, 2100, 66, 99000, "A thousand lakes, pulp mills and a university town."},
    {"VAL", "Valmora", "VM", 121, 55, "Alderquay", "The Heartland", "Strength in Many", 1866, false, 270, 290,
     {31, 35, 14, 6, 4, 0}, 2130, 67, 118000,
     "The most people, the most money and the capital city of Rivira."},
    {"CAS", "Castrelle", "CS", 78, 45, "Sainte-Marelle", "The Old Province", "We Remember", 1866, false, 340,
     205, {23, 14, 15, 4, 3, 29}, 2130, 68, 109000,
     "The oldest province, with its own language, its own law and long memories."},
    {"ORV", "Orvenne", "OV", 42, 40, "Brackenhold", "The Orchard Coast", "Fruit of Patience", 1867, false,
     400, 290, {27, 28, 26, 9, 3, 0}, 2200, 66, 103000,
     "Orchards, vineyards and the busy port of Brackenhold."},
    {"SER", "Serandor", "SD", 11, 30, "Tolmere", "The Granite Shore", "Hold Fast", 1867, false, 430, 160, {38,
     26, 18, 5, 3, 0}, 2200, 67, 92000, "Granite quarries and shipyards on a cold bright shore."},
    {"MER", "Merovel", "MV", 10, 30, "Kestrel Bay", "The Tidal Province", "With the Tide", 1873, false, 465,
     250, {40, 25, 17, 6, 2, 0}, 2230, 69, 90000,
     "The highest tides in the world and a fleet to match them."},
    {"OST", "Ostrevia", "OS", 7, 25, "Larkwell", "The Island Gate", "Welcome Ashore", 1873, false, 470, 340,
     {42, 22, 16, 8, 2, 0}, 2230, 70, 86000, "Islands at the mouth of the southern sea lanes."},
    {"NOR", "Nordessa Territory", "NT", 2, 0, "Whitecairn", "Land of the Long Night",
     "Together Through Winter", 1898, true, 95, 75, {34, 20, 30, 4, 2, 0}, 2000, 60, 42000,
     "Tundra and mountains; the gold rush town of Whitecairn."},
    {"YSO", "Ysolde Reach", "YR", 1, 0, "Aurel Sound", "The Bright Ice", "North of Everything", 1999, true,
     215, 70, {40, 22, 22, 4, 2, 0}, 2100, 58, 38000,
     "The youngest territory, governed by its first peoples."},
    {"KEL", "Kelvarr Territory", "KT", 1, 0, "Ironfrost", "The Iron Country", "Iron Endures", 1905, true, 385,
     72, {30, 28, 26, 4, 2, 0}, 2200, 61, 45000, "Mines, a railway and a great deal of snow."},
};
// clang-format on
constexpr int ProvinceCount = static_cast<int>(sizeof(ProvinceDefs) / sizeof(ProvinceDefs[0]));

struct TPartyDef {
    const char* id;
    const char* name;
    const char* noun;
    const char* abbreviation;
    QColor medium;
    int symbol;
    const char* region;
    int platform[IssueCount];
    long long funds;
    int seatsPosition;
    bool incumbent;
    int seatGoal;
};

// clang-format off
const TPartyDef PartyDefs[PartyCount] = {
    {"CIV", "Civic Alliance", "Civics", "CA", QColor(196, 32, 48), 0, "", {3, 2, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3,
     4, 3, 3, 3, 3}, 6000000, 0, false, 171},
    {"HER", "Heritage", "Heritagers", "HP", QColor(28, 72, 168), 1, "", {5, 5, 5, 5, 5, 4, 6, 5, 5, 5, 5,
     5, 5, 5, 5, 5, 5}, 8000000, 1, true, 171},
    {"COM", "Commonwealth", "Commonwealthers", "CP", QColor(232, 128, 16), 2, "", {2, 1, 2, 2, 2, 2, 2,
     3, 1, 2, 2, 2, 3, 2, 3, 2, 2}, 3000000, -1, false, 60},
    {"VER", "Verdant", "Verdants", "VP", QColor(40, 148, 60), 3, "", {3, 2, 3, 1, 2, 3, 3, 3, 2, 3, 3, 2,
     3, 3, 2, 2, 3}, 1000000, -2, false, 4},
    {"FRL", "Liberty League", "Leaguers", "LL", QColor(104, 48, 148), 4, "", {6, 6, 6, 6, 6, 5, 6, 6, 6, 6, 6,
     6, 6, 6, 5, 5, 6}, 1500000, 2, false, 12},
    {"CAS", "Castrellan Bloc", "Bloquists", "CB", QColor(0, 146, 168), 5, "CAS", {3, 3, 3, 3, 3, 3, 3, 2, 3,
     3, 4, 4, 1, 3, 3, 3, 4}, 2000000, -3, false, 45},
};
// clang-format on

struct TLeaderDef {
    int party;
    const char* id;
    const char* title;
    const char* first;
    const char* last;
    bool male;
    bool defaultOn;
    const char* province;
    const char* description;
};

// clang-format off
const TLeaderDef LeaderDefs[] = {
    {0, "CIV_OSTVALL", "Ms.", "Marguerite", "Ostvall", false, true, "VAL",
     "A former finance minister of Valmora who rebuilt the Civic Alliance after its worst defeat."},
    {0, "CIV_RENWICK", "Mr.", "Tobias", "Renwick", true, false, "ORV",
     "The young mayor of Brackenhold, popular with city voters and impatient with his party's caution."},
    {0, "CIV_ACHERON", "Dr.", "Delphine", "Acheron", false, false, "CAS",
     "A surgeon from Sainte-Marelle and the party's strongest voice in Castrelle."},
    {1, "HER_CARROWBY", "Mr.", "Edmund", "Carrowby", true, true, "BRI",
     "Prime Minister for nine years, steady and cautious, asking for one more term."},
    {1, "HER_VOSSBERG", "Ms.", "Harriet", "Vossberg", false, false, "VAL",
     "Minister of trade, thought of as the next leader by half of her caucus."},
    {1, "HER_ELMQUIST", "Mr.", "Conrad", "Elmquist", true, false, "HAL",
     "A grain farmer and the party's plain-spoken voice on the prairies."},
    {2, "COM_TALLOWMERE", "Ms.", "Ines", "Tallowmere", false, true, "ORV",
     "A union organiser from the orchard towns who has never lost an election."},
    {2, "COM_DUNSTRETH", "Mr.", "Rafael", "Dunstreth", true, false, "NOR",
     "The member for the far north, a former teacher and a sharp debater."},
    {3, "VER_ACHTERFELD", "Dr.", "Soren", "Achterfeld", true, true, "CAL",
     "A marine biologist who leads the Verdants from the island coast."},
    {3, "VER_BRIGHTWATER", "Ms.", "Linnea", "Brightwater", false, false, "VAL",
     "A city councillor in Alderquay who wants the Verdants to grow up."},
    {4, "FRL_KESSICK", "Mr.", "Dorian", "Kessick", true, true, "BRI",
     "An oil-field businessman who founded the Liberty League six years ago."},
    {4, "FRL_QUILLON", "Ms.", "Beatrix", "Quillon", false, false, "HAL",
     "A radio host whose listeners made her the League's second face."},
    {5, "CAS_ROUSSARD", "Ms.", "Amelie", "Roussard", false, true, "CAS",
     "Leader of the Bloc in the Assembly; sharp, funny and feared in debate."},
    {5, "CAS_LEVASQUE", "Mr.", "Gaspard", "Levasque", true, false, "CAS",
     "An old hand of the Bloc who speaks for its patient, cautious wing."},
};
// clang-format on

// Points each party has gained since the last election (CIV HER COM VER FRL CAS).
constexpr std::uint64_t LocalSeed = 0x4c4f43414c313500ull; // "LOCAL15"

constexpr int LastSwing[PartyCount] = {6, -8, 2, 1, 1, -1};
// City ridings lean to the Civic, Commonwealth and Verdant parties, the country to Heritage and the League.
constexpr double UrbanLean[PartyCount] = {5, -9, 4, 2, -2, 1};
constexpr double RuralLean[PartyCount] = {-2, 5, -1, -0.5, 1.5, 0};
// How far a party's support in one part of a province strays from its support in the whole province, as the
// spread of the logarithm of the factor.
constexpr double LocalSpread = 0.45;
// Neighbouring ridings, from a city's quarters out into the country, form the local areas of about this
// many ridings each.
constexpr int RidingsPerArea = 6;

// Every party's factor in each local area of a province: its strongholds and its deserts. Without them one
// party would lead in every riding of a province at once, and a swing of a point or two would move whole
// provinces in a first-past-the-post count.
std::vector<std::array<double, PartyCount>> MakeLocalAreas(TStockRandom& local, int ridings) {
    std::vector<std::array<double, PartyCount>> areas(
        static_cast<size_t>(std::max(1, (ridings + RidingsPerArea / 2) / RidingsPerArea)));
    for (auto& area : areas)
        for (double& factor : area)
            factor = std::exp(LocalSpread * local.Normal());
    return areas;
}

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(high, value));
}

// Whole-number shares adding up to exactly the total, by largest remainder.
void Apportion(const double (&weights)[PartyCount], int total, int (&out)[PartyCount]) {
    double sum = 0;
    for (const double w : weights)
        sum += w;
    double remainders[PartyCount];
    int given = 0;
    for (int p = 0; p < PartyCount; ++p) {
        const double exact = sum > 0 ? weights[p] * total / sum : 0;
        out[p] = static_cast<int>(std::floor(exact));
        remainders[p] = exact - out[p];
        given += out[p];
    }
    while (given < total) {
        int best = 0;
        for (int p = 1; p < PartyCount; ++p)
            if (remainders[p] > remainders[best])
                best = p;
        ++out[best];
        remainders[best] = -1;
        ++given;
    }
}

TPerson MakeListedPerson(const QString& id, const TPersonName& name, const QString& home) {
    TPerson person;
    person.id = id;
    person.name = name;
    person.picture = id.toLower();
    person.home = home;
    return person;
}

} // namespace

long long TWorld::Population() const {
    long long total = 0;
    for (const TRiding& riding : ridings)
        total += riding.population;
    return total;
}

long long TWorld::Voters() const {
    long long total = 0;
    for (const TRiding& riding : ridings)
        total += riding.voters;
    return total;
}

int TWorld::NationalShare(int party) const {
    double weighted = 0;
    for (const TRiding& riding : ridings)
        weighted += static_cast<double>(riding.support[party]) * static_cast<double>(riding.voters);
    return static_cast<int>(std::lround(weighted / static_cast<double>(Voters())));
}

int TWorld::ProvinceShare(int province, int party) const {
    double weighted = 0, voters = 0;
    for (const TRiding& riding : ridings)
        if (riding.province == province) {
            weighted += static_cast<double>(riding.support[party]) * static_cast<double>(riding.voters);
            voters += static_cast<double>(riding.voters);
        }
    return static_cast<int>(std::lround(weighted / voters));
}

int TWorld::RidingIndex(const QString& id) const {
    for (size_t i = 0; i < ridings.size(); ++i)
        if (ridings[i].id == id)
            return static_cast<int>(i);
    return -1;
}

TWorld MakeWorld(TStockRandom& random) {
    TWorld world;
    // The local strongholds draw from a source of their own, so that the names and pictures drawn from the
    // main one stay as they were.
    TStockRandom local(LocalSeed);
    QSet<QString> placeNames, abbreviations;
    for (const TProvinceDef& def : ProvinceDefs) {
        placeNames.insert(QString::fromLatin1(def.capital));
        placeNames.insert(QString::fromLatin1(def.name));
    }

    for (const TPartyDef& def : PartyDefs) {
        TParty party;
        party.id = QString::fromLatin1(def.id);
        party.name = QString::fromLatin1(def.name);
        party.noun = QString::fromLatin1(def.noun);
        party.abbreviation = QString::fromLatin1(def.abbreviation);
        party.medium = def.medium;
        party.light = def.medium.lighter(160);
        party.dark = def.medium.darker(170);
        party.symbol = def.symbol;
        for (int i = 0; i < ProvinceCount; ++i)
            if (qstrcmp(ProvinceDefs[i].id, def.region) == 0)
                party.region = i;
        std::copy(std::begin(def.platform), std::end(def.platform), party.platform);
        party.funds = def.funds;
        party.seatsPosition = def.seatsPosition;
        party.incumbent = def.incumbent;
        party.seatGoal = def.seatGoal;
        world.parties.push_back(party);
    }

    // The nation leans a little to the centre-left on health and to the centre-right on deficits.
    for (int& centre : world.nationalCentres)
        centre = 4;
    world.nationalCentres[1] = 3;
    world.nationalCentres[13] = 5;

    for (int p = 0; p < ProvinceCount; ++p) {
        const TProvinceDef& def = ProvinceDefs[p];
        TProvince province;
        province.id = QString::fromLatin1(def.id);
        province.name = QString::fromLatin1(def.name);
        province.abbreviation = QString::fromLatin1(def.abbreviation);
        province.capital = QString::fromLatin1(def.capital);
        province.nickname = QString::fromLatin1(def.nickname);
        province.motto = QString::fromLatin1(def.motto);
        province.blurb = QString::fromLatin1(def.blurb);
        province.yearOfEntry = def.yearOfEntry;
        province.territory = def.territory;
        province.seed = QPointF(def.x, def.y);
        province.closeTime = def.closeTime;
        province.turnout = def.turnout;
        province.cities.append(province.capital);
        const int cityCount = def.territory ? 1 : (def.ridings > 30 ? 4 : 2);
        for (int c = 1; c < cityCount; ++c)
            province.cities.append(MakePlaceName(random, placeNames));
        // A few issues weigh differently here than in the nation as a whole.
        for (int i = 0; i < IssueCount; ++i)
            province.centres[i] = 0;
        const QString id = province.id;
        if (id == "CAS") {
            province.centres[12] = 2;
            province.centres[10] = 5;
            province.profileHigh = QStringLiteral("AUTONOMY");
        } else if (id == "BRI" || id == "HAL") {
            province.centres[11] = 6;
            province.centres[3] = 5;
            province.centres[0] = 5;
            province.profileHigh = QStringLiteral("ENERGY");
        } else if (province.territory) {
            province.centres[16] = 2;
            province.centres[11] = 5;
            province.profileHigh = QStringLiteral("NORTH");
        } else if (id == "CAL" || id == "MER" || id == "OST" || id == "SER") {
            province.centres[14] = 3;
            province.centres[7] = 3;
            province.profileHigh = QStringLiteral("FISHERIES");
        } else if (id == "VAL" || id == "ORV") {
            province.centres[4] = 3;
            province.centres[10] = 3;
            province.profileHigh = QStringLiteral("HOUSING");
        } else {
            province.centres[8] = 3;
            province.profileHigh = QStringLiteral("EDUCATION");
        }

        province.firstRiding = static_cast<int>(world.ridings.size());
        province.ridingCount = def.ridings;
        const int urban = def.ridings * def.urbanPercent / 100;
        const QStringList names =
            def.territory && def.ridings == 1
                ? QStringList{province.name}
                : MakeRidingNames(random, province.cities, def.ridings, urban, placeNames);
        const std::vector<std::array<double, PartyCount>> areas = MakeLocalAreas(local, def.ridings);
        for (int r = 0; r < def.ridings; ++r) {
            TRiding riding;
            riding.id =
                province.id + QLatin1Char('_') + QStringLiteral("%1").arg(r + 1, 3, 10, QLatin1Char('0'));
            riding.name = names.at(r);
            riding.abbreviation = MakeAbbreviation(riding.name, abbreviations);
            riding.province = p;
            riding.urban = r < urban;
            riding.population = def.ridingPopulation + random.Between(-15, 15) * def.ridingPopulation / 100;
            riding.population -= riding.population % 10;
            riding.voters = riding.population * random.Between(70, 78) / 100;
            double weights[PartyCount];
            for (int party = 0; party < PartyCount; ++party) {
                const bool stands = world.parties[static_cast<size_t>(party)].region < 0 ||
                                    world.parties[static_cast<size_t>(party)].region == p;
                riding.onBallot[party] = stands;
                double w = stands ? def.shares[party] * (0.7 + 0.6 * random.Unit()) : 0;
                if (stands)
                    w = w * areas[static_cast<size_t>(r * areas.size() / def.ridings)][party] +
                        (riding.urban ? UrbanLean[party] : RuralLean[party]);
                weights[party] = std::max(stands ? 1.0 : 0.0, w);
            }
            Apportion(weights, SupportTotal, riding.support);
            riding.incumbent =
                static_cast<int>(std::max_element(std::begin(riding.support), std::end(riding.support)) -
                                 std::begin(riding.support));
            for (int party = 0; party < PartyCount; ++party)
                if (riding.onBallot[party])
                    riding.candidates[party] = MakePerson(random).Full();
            if (random.Chance(30))
                riding.issueShifts.append(random.Between(0, IssueCount - 1));
            world.ridings.push_back(riding);
        }
        world.provinces.push_back(province);
    }

    // Leaders stand in ridings of their home province, one leader to a riding.
    QSet<QString> takenRidings;
    for (const TLeaderDef& def : LeaderDefs) {
        const TProvince* home = nullptr;
        for (const TProvince& province : world.provinces)
            if (province.id == QLatin1String(def.province))
                home = &province;
        int riding = home->firstRiding;
        while (takenRidings.contains(world.ridings[static_cast<size_t>(riding)].id))
            ++riding;
        TRiding& seat = world.ridings[static_cast<size_t>(riding)];
        takenRidings.insert(seat.id);

        TLeader leader;
        TPersonName name;
        name.title = QString::fromLatin1(def.title);
        name.first = QString::fromLatin1(def.first);
        name.last = QString::fromLatin1(def.last);
        name.male = def.male;
        leader.person = MakeListedPerson(QString::fromLatin1(def.id), name, seat.id);
        leader.party = def.party;
        leader.defaultOn = def.defaultOn;
        leader.description = QString::fromLatin1(def.description);
        seat.candidates[def.party] = name.Full();
        // A leader is a strong local candidate: the seat leans to the party, though not always enough to hold
        // it.
        if (def.defaultOn) {
            int& own = seat.support[def.party];
            int& first = seat.support[seat.incumbent];
            if (&own != &first && first > 6) {
                first -= 6;
                own += 6;
            }
        }
        for (int& rating : leader.ratings)
            rating = random.Between(4, 8);
        leader.ratings[7] = random.Between(1, 4); // corruption
        for (int& strength : leader.strengths)
            strength = random.Between(3, 7);
        if (def.defaultOn) {
            leader.ratings[0] = random.Between(6, 9);
            leader.ratings[2] = random.Between(6, 9);
        }
        const TParty& party = world.parties[static_cast<size_t>(def.party)];
        for (int i = 0; i < IssueCount; ++i)
            leader.platform[i] =
                Clamp(party.platform[i] + (random.Chance(25) ? random.Between(-1, 1) : 0), 1, 7);
        for (int s = 0; s < 2; ++s) {
            TSurrogate surrogate;
            const TProvince& where = world.provinces[static_cast<size_t>(
                party.region >= 0 ? party.region : random.Between(0, ProvinceCount - 1))];
            surrogate.person = MakeListedPerson(
                leader.person.id + QStringLiteral("_S") + QString::number(s + 1), MakePerson(random),
                world
                    .ridings[static_cast<size_t>(where.firstRiding +
                                                 random.Between(0, where.ridingCount - 1))]
                    .id);
            surrogate.barnstorming = random.Between(1, 4);
            surrogate.spin = random.Between(1, 4);
            surrogate.fundraising = random.Between(1, 4);
            surrogate.cost = random.Between(1, 3);
            surrogate.days = s == 0 ? -1 : random.Between(10, 30);
            leader.surrogates.push_back(surrogate);
        }
        world.leaders.push_back(leader);
    }
    // Seats are held by whoever won them four years ago, when the Heritage Party swept the country: the old
    // result is today's support with the swing since then undone.
    for (TRiding& riding : world.ridings) {
        int best = 0;
        for (int p = 1; p < PartyCount; ++p)
            if (riding.support[p] - LastSwing[p] * riding.onBallot[p] >
                riding.support[best] - LastSwing[best] * riding.onBallot[best])
                best = p;
        riding.incumbent = best;
    }

    // Two vice leaders for every party, each leader naming both as possible running mates.
    for (int p = 0; p < PartyCount; ++p) {
        const TParty& party = world.parties[static_cast<size_t>(p)];
        for (int v = 0; v < 2; ++v) {
            TViceLeader vice;
            vice.party = p;
            const TProvince& where = world.provinces[static_cast<size_t>(
                party.region >= 0 ? party.region : random.Between(0, ProvinceCount - 1))];
            vice.person = MakeListedPerson(party.id + QStringLiteral("_VL") + QString::number(v + 1),
                                           MakePerson(random),
                                           world.ridings[static_cast<size_t>(where.firstRiding)].id);
            for (int& rating : vice.ratings)
                rating = random.Between(3, 8);
            world.viceLeaders.push_back(vice);
            for (TLeader& leader : world.leaders)
                if (leader.party == p)
                    leader.viceLeaders.append(vice.person.id);
        }
    }
    return world;
}
