#include "Product.h"

namespace {
const QString SiteAddress = QStringLiteral("https://meridane.example.org/");
const QString CampaignSiteAddress = QStringLiteral("https://campaigns.meridane.example.org/");

struct TEditionTexts {
    const char* EditionId;
    const char* ShortProductName;
    const char* LongProductName;
    const char* ProductPage;
    const char* HelpFilePage;
    const char* CampaignsPage;
    const char* ShortTitle;
    const char* DefaultCampaignFolder;
    const char* LowerCaseId;
};

constexpr TEditionTexts Editions[] = {
    {"VQ", "President Meridane", "President Meridane", "president", "help/president", "president", "VQ",
     "united-states-2016/", "vq"},
    {"WQ", "Congress Meridane", "Congress Meridane", "congress", "help/congress", "congress", "WQ",
     "united-states-2016/", "wq"},
    {"ZQR_UK", "Prime Minister Meridane - U.K.", "Prime Minister Meridane - United Kingdom", "prime-minister-uk",
     "help/prime-minister-uk", "prime-minister", "ZQR - U.K.", "united-kingdom-2015/", "zqr"},
    {"ZQR_Canada", "Prime Minister Meridane - Rivira", "Prime Minister Meridane - Rivira", "prime-minister-rivira",
     "help/prime-minister-rivira", "prime-minister", "ZQR - Rivira", "canada-2015/", "zqr"},
};
} // namespace

TProduct::TProduct(int edition) : Edition(edition) {
    IsPresidential = Edition == 0;
    IsCongressional = Edition == 1;
    IsPrimeMinister = Edition == 2 || Edition == 3;
    IsUnitedKingdom = Edition == 2;
    IsCanada = Edition == 3;

    DeveloperMode = false;
    Version = QStringLiteral("3.1.1");
    AllElectionsAtOnce = false;
    CertainBreakthroughs = false;
    UndecidedAsLeaning = false;
    InteractiveTurns = true;
    SaveLoadUnavailable = false;
    FavorabilityView = true;
    HighlightColor = 0xFF0080FF;
    PercentDecimals = 1;

    int column = -1;
    if (IsPresidential)
        column = 0;
    else if (IsCongressional)
        column = 1;
    else if (IsUnitedKingdom)
        column = 2;
    else if (IsCanada)
        column = 3;
    if (column < 0)
        return;

    const TEditionTexts& texts = Editions[column];
    EditionId = QString::fromLatin1(texts.EditionId);
    ShortProductName = QString::fromLatin1(texts.ShortProductName);
    LongProductName = QString::fromLatin1(texts.LongProductName);
    HomePage = SiteAddress;
    ProductPage = SiteAddress + QString::fromLatin1(texts.ProductPage);
    ContactPage = SiteAddress + QStringLiteral("contact");
    UpdatesPage = SiteAddress + QStringLiteral("updates");
    HelpFilePage = SiteAddress + QString::fromLatin1(texts.HelpFilePage);
    CampaignsPage = CampaignSiteAddress + QString::fromLatin1(texts.CampaignsPage);
    CampaignInstallPage = CampaignSiteAddress + QStringLiteral("installing");
    ShortTitle = QString::fromLatin1(texts.ShortTitle);
    DefaultCampaignFolder = QString::fromLatin1(texts.DefaultCampaignFolder);
    LowerCaseId = QString::fromLatin1(texts.LowerCaseId);
    Language = QStringLiteral("english");
    AboutNameColor = 0xFFFFFFFF;
    UpdatesLabelColor = 0xFFFFFFFF;
}

const TProduct ProductInfo;
