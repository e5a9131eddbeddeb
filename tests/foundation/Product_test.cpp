#include "Product.h"

#include <gtest/gtest.h>

namespace {
struct EditionCase {
    int edition;
    bool presidential, congressional, primeMinister, unitedKingdom, canada;
    const char* editionId;
    const char* shortName;
    const char* longName;
    const char* campaignFolder;
    const char* lowerCaseId;
};

const EditionCase Cases[] = {
    {0, true, false, false, false, false, "VQ", "President Meridane", "President Meridane", "united-states-2016/",
     "vq"},
    {1, false, true, false, false, false, "WQ", "Congress Meridane", "Congress Meridane", "united-states-2016/",
     "wq"},
    {2, false, false, true, true, false, "ZQR_UK", "Prime Minister Meridane - U.K.",
     "Prime Minister Meridane - United Kingdom", "united-kingdom-2015/", "zqr"},
    {3, false, false, true, false, true, "ZQR_Canada", "Prime Minister Meridane - Rivira",
     "Prime Minister Meridane - Rivira", "canada-2015/", "zqr"},
    {4, false, false, false, false, false, "", "", "", "", ""},
    {-1, false, false, false, false, false, "", "", "", "", ""},
};

void ExpectCommonValues(const TProduct& p) {
    EXPECT_EQ(p.Version, "3.1.1");
    EXPECT_FALSE(p.DeveloperMode);
    EXPECT_FALSE(p.AllElectionsAtOnce);
    EXPECT_FALSE(p.CertainBreakthroughs);
    EXPECT_FALSE(p.UndecidedAsLeaning);
    EXPECT_TRUE(p.InteractiveTurns);
    EXPECT_FALSE(p.SaveLoadUnavailable);
    EXPECT_TRUE(p.FavorabilityView);
    EXPECT_EQ(p.HighlightColor, 0xFF0080FFu);
    EXPECT_EQ(p.PercentDecimals, 1);
}
} // namespace

TEST(Product, EveryEditionHasItsTestsAndTexts) {
    for (const EditionCase& c : Cases) {
        SCOPED_TRACE(c.edition);
        const TProduct p(c.edition);
        EXPECT_EQ(p.IsPresidential, c.presidential);
        EXPECT_EQ(p.IsCongressional, c.congressional);
        EXPECT_EQ(p.IsPrimeMinister, c.primeMinister);
        EXPECT_EQ(p.IsUnitedKingdom, c.unitedKingdom);
        EXPECT_EQ(p.IsCanada, c.canada);
        EXPECT_EQ(p.EditionId, c.editionId);
        EXPECT_EQ(p.ShortProductName, c.shortName);
        EXPECT_EQ(p.LongProductName, c.longName);
        EXPECT_EQ(p.DefaultCampaignFolder, c.campaignFolder);
        EXPECT_EQ(p.LowerCaseId, c.lowerCaseId);
        ExpectCommonValues(p);
        const bool known = c.edition >= 0 && c.edition <= 3;
        EXPECT_EQ(p.Language, known ? "english" : "");
        EXPECT_EQ(p.AboutNameColor, known ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(p.UpdatesLabelColor, known ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(p.HomePage.isEmpty(), !known);
    }
}

TEST(Product, WebPagesShareAddressesAsEditionsShareThem) {
    const TProduct a(0), b(1), c(2), d(3);
    EXPECT_EQ(a.HomePage, d.HomePage);
    EXPECT_EQ(a.ContactPage, d.ContactPage);
    EXPECT_EQ(a.UpdatesPage, d.UpdatesPage);
    EXPECT_EQ(a.CampaignInstallPage, d.CampaignInstallPage);
    EXPECT_NE(a.HelpFilePage, b.HelpFilePage);
    EXPECT_NE(c.HelpFilePage, d.HelpFilePage);
    EXPECT_NE(a.CampaignsPage, b.CampaignsPage);
    EXPECT_EQ(c.CampaignsPage, d.CampaignsPage);
    EXPECT_NE(b.CampaignsPage, c.CampaignsPage);
    for (const TProduct* p : {&a, &b, &c, &d})
        EXPECT_TRUE(p->HelpFilePage.startsWith("https://"));
}

TEST(Product, GlobalRecordIsTheBuildEdition) {
    EXPECT_EQ(ProductInfo.Edition, BuildEdition);
    EXPECT_EQ(ProductInfo.EditionId, TProduct(BuildEdition).EditionId);
}
