#include "Scripted_messages.h"
#include "Ui_helpers.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <QFont>
#include <QPainter>
#include <stdexcept>
#include <vector>

TEST(SizeBarToValue, ScalesTheValueToTheContainer) {
    const std::pair<int, float> cases[] = {{50, 99.0f}, {100, 199.0f}, {1, 1.0f}, {0, 2.0f}};
    for (const auto& [value, width] : cases)
        EXPECT_FLOAT_EQ(SizeBarToValue(202, 100, value), width) << value;
    EXPECT_FLOAT_EQ(SizeBarToValue(152, 3, 2), 99.0f);
    EXPECT_FLOAT_EQ(SizeBarToValue(202, 0, 5), 2.0f);
}

TEST(TakeFirstLine, HandsOutLinesInOrderAndThrowsWhenNoneIsLeft) {
    QStringList lines{"a", "b"};
    EXPECT_EQ(TakeFirstLine(lines), "a");
    EXPECT_EQ(lines, QStringList{"b"});
    EXPECT_EQ(TakeFirstLine(lines), "b");
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_THROW(TakeFirstLine(lines), std::out_of_range);
}

TEST(DisplayTexts, RightsLineAndMinutesSeconds) {
    EXPECT_EQ(RightsLineText("abc"), QString(QChar(0x00A9)) + " abc");
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},   {5, "00:05"},    {59, "00:59"},    {60, "01:00"}, {599, "09:59"},
        {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}, {-5, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MinutesSecondsText(seconds), text) << seconds;
}

namespace {
// Runs a drawing on blank pixel data 10 wide and 8 high and gives back the rows, "#" for a set pixel.
std::string Drawn(const std::function<void(TPixelData&)>& draw) {
    std::vector<quint32> words(10 * 8, 0);
    TPixelData pixels(words.data(), 10, 8);
    draw(pixels);
    QStringList rows;
    for (int y = 0; y < 8; ++y) {
        QString row;
        for (int x = 0; x < 10; ++x)
            row += words[size_t(y * 10 + x)] ? '#' : '.';
        rows << row;
    }
    return rows.join('/').toStdString();
}

constexpr TAlphaColor Ink = 0xFF102030u;
const std::string Blank =
    "........../........../........../........../........../........../........../..........";
const std::string Full =
    "##########/##########/##########/##########/##########/##########/##########/##########";
} // namespace

TEST(PixelDrawing, LinesLeaveOutTheLargerEnd) {
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawHorizontalPixelLine(p, 5, 2, 3, Ink); }),
              "........../........../........../..###...../........../........../........../..........");
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawHorizontalPixelLine(p, 4, 4, 3, Ink); }), Blank);
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawVerticalPixelLine(p, 3, 1, 9, Ink); }),
              "........../.........#/.........#/........../........../........../........../..........");
}

TEST(PixelDrawing, LinesAreClippedToThePicture) {
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawHorizontalPixelLine(p, -3, 12, 0, Ink); }),
              "##########/........../........../........../........../........../........../..........");
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawVerticalPixelLine(p, 6, 100, 0, Ink); }),
              "........../........../........../........../........../........../#........./#.........");
    EXPECT_EQ(Drawn([](TPixelData& p) {
                  DrawHorizontalPixelLine(p, 0, 10, -1, Ink);
                  DrawHorizontalPixelLine(p, 0, 10, 8, Ink);
                  DrawVerticalPixelLine(p, 0, 8, -1, Ink);
                  DrawVerticalPixelLine(p, 0, 8, 10, Ink);
                  DrawHorizontalPixelLine(p, INT_MIN, INT_MAX, 2, Ink);
              }),
              "........../........../##########/........../........../........../........../..........");
}

TEST(PixelDrawing, RectanglesOutlineAndFill) {
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawPixelRectangle(p, 1, 1, 4, 3, Ink); }),
              "........../.####...../.#..#...../.###....../........../........../........../..........");
    const std::string filled =
        "........../.###....../.###....../........../........../........../........../..........";
    EXPECT_EQ(Drawn([](TPixelData& p) { FillPixelRectangle(p, 1, 1, 4, 3, Ink); }), filled);
    EXPECT_EQ(Drawn([](TPixelData& p) { FillPixelRectangle(p, 1, 3, 4, 1, Ink); }), filled);
    EXPECT_EQ(Drawn([](TPixelData& p) { FillPixelRectangle(p, 4, 3, 1, 1, Ink); }), filled);
    EXPECT_EQ(Drawn([](TPixelData& p) { FillPixelRectangle(p, 0, 0, 10, 8, Ink); }), Full);
    EXPECT_EQ(Drawn([](TPixelData& p) { DrawPixelRectangle(p, 0, 0, 9, 7, Ink); }),
              "##########/#........#/#........#/#........#/#........#/#........#/#........#/#########.");
}

TEST(PixelDrawing, RectanglesReachingOutsideDrawNothing) {
    const std::function<void(TPixelData&)> outside[] = {
        [](TPixelData& p) { DrawPixelRectangle(p, 0, 0, 10, 8, Ink); },
        [](TPixelData& p) { DrawPixelRectangle(p, -1, 1, 4, 3, Ink); },
        [](TPixelData& p) { DrawPixelRectangle(p, 1, -1, 4, 3, Ink); },
        [](TPixelData& p) { FillPixelRectangle(p, -1, 1, 4, 3, Ink); },
        [](TPixelData& p) { FillPixelRectangle(p, 1, -1, 4, 3, Ink); },
        [](TPixelData& p) { FillPixelRectangle(p, 0, 0, 11, 8, Ink); },
        // Corners given bottom right first are checked as well.
        [](TPixelData& p) { FillPixelRectangle(p, 4, 3, -1, 1, Ink); },
        [](TPixelData& p) { DrawPixelRectangle(p, 4, 9, 1, 1, Ink); },
    };
    for (size_t i = 0; i < std::size(outside); ++i)
        EXPECT_EQ(Drawn(outside[i]), Blank) << "case " << i;
}

TEST(PixelDrawing, PictureInAnotherFormatIsDrawnAsArgb) {
    QImage picture(3, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    TPixelData pixels(picture);
    ASSERT_EQ(pixels.Width(), 3);
    ASSERT_EQ(pixels.Height(), 2);
    EXPECT_EQ(pixels.Pixel(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixels.Pixel(3, 1), 0u);
    FillPixelRectangle(pixels, 1, 0, 3, 2, Ink);
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixel(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(picture.pixel(2, 1), Ink);

    QImage empty;
    TPixelData none(empty);
    FillPixelRectangle(none, 0, 0, 0, 0, Ink);
    EXPECT_EQ(none.Width(), 0);
}

TEST(DrawBitmapText, WritesFromTheTopLeftCornerInThePaintersFont) {
    QImage picture(200, 60, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QFont font;
    font.setPixelSize(20);
    DrawBitmapText(picture, 50, 20, "No endorsers", font, Qt::black);
    const QFontMetrics metrics(font);
    int inkLeft = picture.width(), inkTop = picture.height(), inkRight = -1, inkBottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != 0xFFFFFFFFu) {
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
                inkRight = std::max(inkRight, x);
                inkBottom = std::max(inkBottom, y);
            }
    ASSERT_GE(inkRight, 0) << "nothing was drawn";
    EXPECT_GE(inkLeft, 50);
    EXPECT_LT(inkLeft, 50 + 5);
    EXPECT_GE(inkTop, 20);
    EXPECT_LE(inkRight, 50 + metrics.horizontalAdvance("No endorsers"));
    EXPECT_LE(inkBottom, 20 + metrics.height());
}

TEST(WebAddresses, OnlyHttpAndHttpsReachTheOpener) {
    THeadlessWebPageOpener opener;
    TWebPageOpenerScope scope(opener);
    TScriptedMessages messages;
    const char* refused[] = {
        "",
        "example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "http://",
        "cmd.exe /c del",
        "\\\\server\\share",
    };
    for (const char* address : refused)
        EXPECT_FALSE(OpenWebAddress(address)) << address;
    EXPECT_TRUE(opener.requested.isEmpty());
    EXPECT_EQ(messages.shown.size(), std::size(refused));

    EXPECT_EQ(WebPageAddress(" https://example.com/a?b=c ").toString(), "https://example.com/a?b=c");
    EXPECT_EQ(WebPageAddress("HTTP://Example.com/").scheme(), "http");
}

TEST(WebAddresses, TheHeadlessOpenerRecordsAndReportsFailure) {
    TScriptedMessages messages;
    HeadlessWebPageOpener().requested.clear();
    EXPECT_FALSE(OpenWebAddress("https://example.com/campaigns"));
    ASSERT_EQ(HeadlessWebPageOpener().requested.size(), 1);
    EXPECT_EQ(HeadlessWebPageOpener().requested.first(), QUrl("https://example.com/campaigns"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains("https://example.com/campaigns"));
}

TEST(WebAddresses, AnInstalledOpenerThatSucceedsShowsNothing) {
    struct TAcceptingOpener : TWebPageOpener {
        QList<QUrl> opened;
        bool OpenWebPage(const QUrl& address) override {
            opened.append(address);
            return true;
        }
    } opener;
    TScriptedMessages messages;
    {
        TWebPageOpenerScope scope(opener);
        EXPECT_TRUE(OpenWebAddress("http://example.com/"));
    }
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("http://example.com/")});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(&WebPageOpener(), &HeadlessWebPageOpener());
}
