#include "Colours.h"

#include <climits>
#include <gtest/gtest.h>
#include <QString>

namespace {
// Small pictures written as rows of letters separated by "/": F fill, K border, any other letter its own
// colour, "0" transparent black.
constexpr TAlphaColor Fill = 0xFFFFFFFFu;
constexpr TAlphaColor Border = 0xFF000000u;

TAlphaColor LetterColour(QChar letter) {
    if (letter == 'F')
        return Fill;
    if (letter == 'K')
        return Border;
    if (letter == '0')
        return 0;
    return 0xFF000000u | letter.unicode();
}

QChar ColourLetter(TAlphaColor colour) {
    if (colour == Fill)
        return 'F';
    if (colour == Border)
        return 'K';
    if (colour == 0)
        return '0';
    return QChar(char16_t(colour & 0xFFu));
}

QImage Picture(const QString& rows) {
    const QStringList lines = rows.split('/');
    QImage picture(int(lines.first().size()), int(lines.size()), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, LetterColour(lines[y][x]));
    return picture;
}

QString Rows(const QImage& picture) {
    QStringList lines;
    for (int y = 0; y < picture.height(); ++y) {
        QString line;
        for (int x = 0; x < picture.width(); ++x)
            line += ColourLetter(picture.pixel(x, y));
        lines << line;
    }
    return lines.join('/');
}

TAlphaColor Argb(int a, int r, int g, int b) {
    return (TAlphaColor(a) << 24) | (MakeColour(r, g, b) & 0xFFFFFFu);
}
} // namespace

TEST(Colours, MakeColourIsOpaqueAndKeepsTheLowByteOfEachChannel) {
    EXPECT_EQ(MakeColour(255, 128, 0), 0xFFFF8000u);
    EXPECT_EQ(MakeColour(256, 0, 0), 0xFF000000u);
    EXPECT_EQ(MakeColour(-1, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(MakeColour(0, 156, 255), 0xFF009CFFu);
}

TEST(Colours, ShadeColourScalesEachChannelByItself) {
    struct Case {
        TAlphaColor colour;
        bool lighten;
        int amount;
        TAlphaColor result;
    };
    const Case cases[] = {
        {Argb(255, 128, 64, 192), false, 25, Argb(255, 115, 57, 173)},
        {Argb(255, 128, 64, 192), false, 100, Argb(255, 77, 38, 116)},
        {Argb(255, 128, 64, 192), true, 100, Argb(255, 178, 89, 255)},
        {Argb(255, 255, 255, 255), false, 25, Argb(255, 230, 230, 230)},
        {Argb(255, 255, 255, 255), false, 100, Argb(255, 155, 155, 155)},
        {Argb(255, 200, 200, 200), true, 100, Argb(255, 255, 255, 255)},
        {Argb(128, 255, 0, 0), false, 255, Argb(128, 0, 0, 0)},
        {Argb(255, 0, 0, 0), true, 200, Argb(255, 0, 0, 0)},
        {Argb(255, 51, 102, 153), false, -51, Argb(255, 61, 122, 183)},
        {Argb(255, 51, 102, 153), true, 51, Argb(255, 61, 122, 183)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadeColour(c.colour, c.lighten, c.amount), c.result)
            << std::hex << c.colour << (c.lighten ? " lightened by " : " darkened by ") << std::dec
            << c.amount;
}

TEST(Colours, MakeBackgroundTransparentClearsEveryPixelOfTheCornerColour) {
    const std::pair<QString, QString> cases[] = {
        {"ab/aa", "0b/00"},
        {"aaa/aaa", "000/000"},
        {"abc/cba/bab", "0bc/cb0/b0b"}, // key pixels away from the border go too
    };
    for (const auto& [before, after] : cases) {
        QImage picture = Picture(before);
        MakeBackgroundTransparent(picture);
        EXPECT_EQ(Rows(picture), after) << before.toStdString();
    }
}

TEST(Colours, MakeBackgroundTransparentComparesAlphaToo) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xFF102030u);
    picture.setPixel(1, 0, 0x80102030u);
    MakeBackgroundTransparent(picture);
    EXPECT_EQ(picture.pixel(0, 0), 0u);
    EXPECT_EQ(picture.pixel(1, 0), 0x80102030u);
}

TEST(Colours, MakeBackgroundTransparentWorksOnOtherFormatsAndLeavesEmptyPicturesAlone) {
    QImage opaque(2, 1, QImage::Format_RGB32);
    opaque.setPixel(0, 0, 0xFF112233u);
    opaque.setPixel(1, 0, 0xFF445566u);
    MakeBackgroundTransparent(opaque);
    EXPECT_EQ(opaque.format(), QImage::Format_ARGB32);
    EXPECT_EQ(opaque.pixel(0, 0), 0u);
    EXPECT_EQ(opaque.pixel(1, 0), 0xFF445566u);

    QImage empty;
    MakeBackgroundTransparent(empty);
    EXPECT_TRUE(empty.isNull());
}

TEST(FloodFill, FillsFourNeighboursUpToBorderAndFillColours) {
    const std::pair<QString, QString> cases[] = {
        {"aaKa/aKaa/Kaaa", "FFKa/FKaa/Kaaa"}, // the diagonal border holds
        {"abcK/bKcb/ccKa", "FFFK/FKFF/FFKF"}, // every colour but F and K is filled
        {"aFa", "FFa"},                       // an F pixel stops the fill
        {"FaaKa", "FFFKa"},                   // a seed already of the fill colour still spreads
        {"Kaa", "Kaa"},                       // the seed has the border colour
        {"a", "F"},
    };
    for (const auto& [before, after] : cases) {
        QImage picture = Picture(before);
        FloodFillBitmap(picture, 0, 0, Fill, Border);
        EXPECT_EQ(Rows(picture), after) << before.toStdString();
    }
}

TEST(FloodFill, SeedAnywhereInsideFillsItsRegionOnly) {
    QImage picture = Picture("aaKbb/aaKbb/KKKbb/ccKbb");
    FloodFillBitmap(picture, 4, 3, Fill, Border);
    EXPECT_EQ(Rows(picture), "aaKFF/aaKFF/KKKFF/ccKFF");
    FloodFillBitmap(picture, 1, 1, Fill, Border);
    EXPECT_EQ(Rows(picture), "FFKFF/FFKFF/KKKFF/ccKFF");
}

TEST(FloodFill, FillEqualToBorderOrSeedOutsideThePictureChangesNothing) {
    const QString rows = "aaKa/aKaa/Kaaa";
    QImage same = Picture(rows);
    FloodFillBitmap(same, 0, 0, Border, Border);
    EXPECT_EQ(Rows(same), rows);

    const PixelPoint outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {100000, 100000}, {INT_MIN, INT_MAX}};
    for (const PixelPoint seed : outside) {
        QImage picture = Picture(rows);
        FloodFillBitmap(picture, seed.x, seed.y, Fill, Border);
        EXPECT_EQ(Rows(picture), rows) << seed.x << "," << seed.y;
    }

    QImage empty;
    FloodFillBitmap(empty, 0, 0, Fill, Border);
    EXPECT_TRUE(empty.isNull());
}

TEST(FloodFill, FillsALargeOpenPicture) {
    QImage map(501, 381, QImage::Format_ARGB32);
    map.fill(0xFF336699u);
    FloodFillBitmap(map, 250, 190, Fill, Border);
    EXPECT_EQ(map.pixel(0, 0), Fill);
    EXPECT_EQ(map.pixel(500, 380), Fill);
}
