#pragma once
// The edition record: everything that differs between the four editions of the game, read by everyone.

#include <QString>
#include <cstdint>

using TAlphaColor = std::uint32_t;

#ifndef MERIDANE_EDITION
#define MERIDANE_EDITION 3
#endif

constexpr int BuildEdition = MERIDANE_EDITION;

struct TProduct {
    TProduct() : TProduct(BuildEdition) {}
    // Any edition, for tests; one outside 0..3 fills only the values common to all editions.
    explicit TProduct(int edition);

    int Edition = 0;
    bool IsPresidential = false;
    bool IsCongressional = false;
    bool IsPrimeMinister = false;
    bool IsUnitedKingdom = false;
    bool IsCanada = false;
    bool DeveloperMode = false;
    QString Version;
    bool AllElectionsAtOnce = false;
    bool CertainBreakthroughs = false;
    bool UndecidedAsLeaning = false;
    bool InteractiveTurns = true;
    bool SaveLoadUnavailable = false;
    bool FavorabilityView = true;
    TAlphaColor HighlightColor = 0;
    int PercentDecimals = 0;
    QString EditionId;
    QString ShortProductName;
    QString LongProductName;
    QString HomePage;
    QString ProductPage;
    QString ContactPage;
    QString UpdatesPage;
    QString HelpFilePage;
    QString CampaignsPage;
    QString CampaignInstallPage;
    QString ShortTitle;
    QString DefaultCampaignFolder;
    QString LowerCaseId;
    QString Language;
    TAlphaColor AboutNameColor = 0;
    TAlphaColor UpdatesLabelColor = 0;
};

extern const TProduct ProductInfo;
