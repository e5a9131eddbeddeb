#pragma once
// The generated pictures of the stock campaign: portraits, party and issue emblems, region flags and the
// windows' backgrounds. Everything is drawn with QPainter from numbers the caller's random source gives,
// so the same run draws the same pictures.

#include "Stock_random.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

inline constexpr QSize PortraitLargeSize{75, 87};
inline constexpr QSize PortraitSmallSize{32, 32};
inline constexpr QSize PartyPictureSize{101, 101};
inline constexpr QSize IssuePictureSize{32, 32};
inline constexpr QSize RegionPictureSize{76, 57};
inline constexpr QSize CampaignPictureSize{65, 85};

// A head-and-shoulders face in front of a backdrop of the given colour.
QImage MakePortrait(TStockRandom& random, bool male, QColor backdrop);
// The face of a large portrait, cut square and scaled down.
QImage MakeSmallPortrait(const QImage& large);
// A round emblem of the party's colours with one of six symbols and the party's abbreviation.
QImage MakePartyPicture(QColor light, QColor medium, QColor dark, const QString& abbreviation, int symbol);
QImage MakeIssuePicture(const QString& letters, QColor colour);
// A small flag: the design number picks the layout, the letter goes on the emblem.
QImage MakeRegionPicture(TStockRandom& random, const QString& letter, int design);
// The campaign's own picture, shown beside it in the campaign list: the flag above the name and year.
QImage MakeCampaignPicture(const QImage& flag, const QString& name, const QString& year);
QImage MakeBackground(TStockRandom& random, QSize size, const QString& title, const QString& caption);

// BMP pictures are stored with an 8-bit palette to keep the shipped data small.
bool SaveBmp(const QImage& image, const QString& path);
bool SavePng(const QImage& image, const QString& path);
