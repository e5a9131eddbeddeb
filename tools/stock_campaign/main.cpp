// Writes the stock campaign of Rivira, its pictures and region map, the edition's window backgrounds and
// its start-screen texts into a data folder:
//
//     make_stock_campaign <repository>/data
//
// The output is committed; run this again only to change it. A fixed seed makes every run write the same
// files (the text drawn on pictures comes from the DejaVu fonts the build machine has).

#include "Stock_documents.h"
#include "Stock_map.h"
#include "Stock_pictures.h"
#include "Stock_world.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr std::uint64_t Seed = 0x5249564952413135ull; // "RIVIRA15"
const QString CampaignFolderName = QStringLiteral("canada-2015");
const QString LongProductName = QStringLiteral("Prime Minister Meridane - Rivira");

struct TBackground {
    const char* file;
    int width, height;
    const char* caption;
};

// The windows show these fitted into their picture areas, keeping their proportions; where a window gives
// its area the size is that area, elsewhere it is a size of our choosing.
const TBackground Backgrounds[] = {
    {"about.bmp", 367, 531, "About this campaign"},
    {"turn.bmp", 235, 235, ""},
    {"select-scenario.bmp", 500, 350, "Choose a campaign"},
    {"endorsers.bmp", 550, 463, "Endorsers"},
    {"crusaders.bmp", 480, 320, "Surrogates"},
    {"theme.bmp", 562, 179, "Campaign themes"},
    {"ads.bmp", 560, 360, "Advertising"},
    {"research.bmp", 712, 271, "Research"},
    {"strategic.bmp", 600, 400, "Strategy"},
    {"constituency.bmp", 750, 500, "Ridings"},
    {"main-lower-left.bmp", 240, 180, ""},
    {"main-screen-insert.bmp", 240, 180, ""},
    {"highscores.bmp", 542, 442, "Hall of fame"},
    {"players-info.bmp", 560, 380, "The players"},
};

const char* const Quotations[] = {
    "A campaign is a conversation with a country that keeps changing the subject. - Helga Moravec",
    "Never promise a bridge where there is no river. - an old Castrellan saying",
    ("Polls tell you where the voters were last week; doorsteps tell you where they are going. - Ines "
     "Tallowmere"),
    "The first duty of a candidate is to remember the name of the riding. - Edmund Carrowby",
    "You can win a debate and lose an election in the same evening. - Odile Fairweather",
    "Every riding is a small country with a long memory. - Amelie Roussard",
    "Money buys the microphone, not the audience. - Caspian Rook",
    "In politics the shortest distance between two points is a detour through the suburbs. - Tobias Renwick",
    "Weather decides more elections than ideas do. - Barnaby Quist",
    "Say it plainly, say it often, and say it in Ravensholm. - Conrad Elmquist",
    "A government falls slowly and then all at once, usually on a Tuesday. - Mireille Dasque",
    "The voters are never wrong; they are only early or late. - Marguerite Ostvall",
    "Coalitions are marriages of convenience in which nobody finds anything convenient. - Tor Lindgarth",
};

bool WriteText(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << "\n";
    out.flush();
    return file.error() == QFileDevice::NoError;
}

class TOutput {
public:
    TOutput(const QString& campaign, TIdLedger& ledger) : campaign(campaign), ledger(ledger) {}

    void Png(const QImage& image, const QString& relative) {
        Check(SavePng(image, campaign + QLatin1Char('/') + relative), relative);
        ledger.Define(TIdKind::Picture, relative, QStringLiteral("generator"));
    }
    void Portraits(TStockRandom& random, const TPerson& person, const QString& folder, QColor backdrop) {
        const QImage large = MakePortrait(random, person.name.male, backdrop);
        Png(large, folder + QLatin1Char('/') + person.picture + QStringLiteral("_large.png"));
        Png(MakeSmallPortrait(large),
            folder + QLatin1Char('/') + person.picture + QStringLiteral("_small.png"));
    }
    static void Check(bool written, const QString& what) {
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(what));
            std::exit(1);
        }
    }

private:
    QString campaign;
    TIdLedger& ledger;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stock_campaign <data folder>\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QString campaign = data.filePath(QStringLiteral("scenarios/") + CampaignFolderName);
    const QString graphics =
        data.filePath(QStringLiteral("graphics/campaign-specific/") + CampaignFolderName);
    const QString texts = data.filePath(QStringLiteral("text/specific/") + LongProductName);
    // Start from empty folders so that nothing of an earlier run stays behind.
    QDir(campaign).removeRecursively();
    QDir(graphics).removeRecursively();
    for (const QString& folder :
         {campaign + QStringLiteral("/issue_images"), campaign + QStringLiteral("/region_images"),
          campaign + QStringLiteral("/party_images/candidates"),
          campaign + QStringLiteral("/party_images/surrogates"), graphics, texts})
        TOutput::Check(QDir().mkpath(folder), folder);

    TStockRandom random(Seed);
    const TWorld world = MakeWorld(random);
    QList<QPointF> seeds;
    for (const TProvince& province : world.provinces)
        seeds.append(province.seed);
    const QList<TMapIsland> islands = {
        {0, {16, 130}, {6, 12}}, {0, {22, 318}, {8, 9}},   {0, {12, 262}, {4, 6}},
        {9, {490, 365}, {7, 8}}, {9, {462, 372}, {10, 5}}, {8, {492, 292}, {5, 9}},
    };
    const TStockMap map = MakeStockMap(random, seeds, islands);

    TIdLedger ledger;
    TCampaignCounts counts;
    std::vector<TPerson> endorserSurrogates;
    TOutput::Check(WriteCampaignDocuments(world, map, random, campaign, ledger, counts, endorserSurrogates),
                   QStringLiteral("the campaign files"));
    TOutput::Check(SaveBmp(map.image, campaign + QStringLiteral("/map.bmp")), QStringLiteral("map.bmp"));

    TOutput output(campaign, ledger);
    for (const TParty& party : world.parties)
        output.Png(MakePartyPicture(party.light, party.medium, party.dark, party.abbreviation, party.symbol),
                   QStringLiteral("party_images/") + party.id.toLower() + QStringLiteral(".png"));
    for (const TLeader& leader : world.leaders) {
        const TParty& party = world.parties[static_cast<size_t>(leader.party)];
        output.Portraits(random, leader.person, QStringLiteral("party_images/candidates"), party.medium);
        for (const TSurrogate& surrogate : leader.surrogates)
            output.Portraits(random, surrogate.person, QStringLiteral("party_images/surrogates"),
                             party.light);
    }
    for (const TViceLeader& vice : world.viceLeaders)
        output.Portraits(random, vice.person, QStringLiteral("party_images/candidates"),
                         world.parties[static_cast<size_t>(vice.party)].medium.lighter(120));
    for (const TPerson& person : endorserSurrogates)
        output.Portraits(random, person, QStringLiteral("party_images/surrogates"), QColor(150, 150, 160));
    static const QColor IssueColours[] = {{44, 90, 160},  {176, 52, 60},  {60, 130, 80}, {200, 120, 30},
                                          {110, 70, 150}, {30, 130, 140}, {120, 100, 70}};
    for (int i = 0; i < IssueCount; ++i)
        output.Png(MakeIssuePicture(QString::fromLatin1(Issues[i].letters), IssueColours[i % 7]),
                   QStringLiteral("issue_images/") + QString::fromLatin1(Issues[i].id).toLower() +
                       QStringLiteral(".png"));
    for (const TAttributeIssueDef& def : AttributeIssues)
        output.Png(MakeIssuePicture(QString::fromLatin1(def.letters), QColor(90, 90, 100)),
                   QStringLiteral("issue_images/") + QString::fromLatin1(def.id) + QStringLiteral(".png"));
    const QImage flag = MakeRegionPicture(random, QStringLiteral("R"), 2);
    output.Png(flag, QStringLiteral("region_images/rivira.png"));
    TOutput::Check(SaveBmp(MakeCampaignPicture(flag, QStringLiteral("RIVIRA"), QStringLiteral("2015")),
                           campaign + QStringLiteral("/scenario.bmp")),
                   QStringLiteral("scenario.bmp"));
    for (size_t p = 0; p < world.provinces.size(); ++p)
        output.Png(MakeRegionPicture(random, world.provinces[p].name.left(1), static_cast<int>(p)),
                   QStringLiteral("region_images/") + world.provinces[p].id.toLower() +
                       QStringLiteral(".png"));

    for (const TBackground& background : Backgrounds) {
        const QImage picture =
            MakeBackground(random, QSize(background.width, background.height), QStringLiteral("RIVIRA"),
                           QString::fromLatin1(background.caption));
        const QString file = QString::fromLatin1(background.file);
        TOutput::Check(SaveBmp(picture, graphics + QLatin1Char('/') + file), file);
        // A campaign folder carries its own about picture as well, for when it is shared on its own.
        if (file == QLatin1String("about.bmp"))
            TOutput::Check(SaveBmp(picture, campaign + QLatin1Char('/') + file), file);
    }

    QStringList quotations;
    for (const char* quotation : Quotations)
        quotations.append(QString::fromLatin1(quotation));
    TOutput::Check(WriteText(texts + QStringLiteral("/scenarios.txt"), {CampaignFolderName}),
                   QStringLiteral("scenarios.txt"));
    TOutput::Check(WriteText(texts + QStringLiteral("/start_text.txt"), quotations),
                   QStringLiteral("start_text.txt"));

    const std::vector<QString> problems = ledger.Problems();
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::printf(
        "Rivira: %d political units, %d parties, %d leaders, %d vice leaders, %d surrogates, %d issues, "
        "%d endorsers, %d events, %d polls, %d debates, %d interviewers, %d ad types\n",
        counts.units, counts.parties, counts.leaders, counts.viceLeaders, counts.surrogates, counts.issues,
        counts.endorsers, counts.events, counts.polls, counts.debates, counts.interviewers, counts.adTypes);
    return problems.empty() ? 0 : 1;
}
