#pragma once
// Small helpers behind the windows that need no window themselves: bar widths, short display texts,
// pixel drawing into pictures, and the opening of web pages through an installable opener.

#include "Product.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

class QFont;
class QColor;
class QPainter;

// The width a bar gets to show value out of maximum inside a container of the given width; 2 for the
// value 0, so that an empty bar still shows. A maximum of 0 or less shows the bar empty.
float SizeBarToValue(double containerWidth, int maximum, int value);

// Removes the first line from the list and returns it; throws std::out_of_range on an empty list.
QString TakeFirstLine(QStringList& lines);

// "© " followed by the text.
QString RightsLineText(const QString& text);

// "mm:ss" with at least two digits each; minutes may take more. A negative count shows as "00:00".
QString MinutesSecondsText(int seconds);

struct PixelPoint {
    constexpr PixelPoint() = default;
    constexpr PixelPoint(int column, int row) : x(column), y(row) {}
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

// The 32-bit ARGB pixels of a picture, addressed by column and row. Reads outside the picture give 0 and
// writes outside it are ignored, so no caller can touch memory beyond the pixels. Valid while the picture
// lives and is not otherwise changed.
class TPixelData {
public:
    // A picture in another format is converted to QImage::Format_ARGB32 first, and stays so.
    explicit TPixelData(QImage& picture);
    // Rows of width words each, one after the other.
    TPixelData(quint32* words, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    TAlphaColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TAlphaColor colour);

private:
    quint32* Word(int x, int y) const;

    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
};

// Lines leave out their larger end: (x1, y) up to (x2 - 1, y) after ordering the ends. Pixels outside
// the picture are skipped.
void DrawHorizontalPixelLine(TPixelData& pixels, int x1, int x2, int y, TAlphaColor colour);
void DrawVerticalPixelLine(TPixelData& pixels, int y1, int y2, int x, TAlphaColor colour);
// The outline through both corners, leaving out the corner (x2, y2). Draws nothing unless the whole
// outline lies inside the picture.
void DrawPixelRectangle(TPixelData& pixels, int x1, int y1, int x2, int y2, TAlphaColor colour);
// Fills columns x1 to x2 - 1 of rows y1 to y2 - 1 (after ordering). Draws nothing unless the whole area
// lies inside the picture.
void FillPixelRectangle(TPixelData& pixels, int x1, int y1, int x2, int y2, TAlphaColor colour);

// Writes one line of text with its top left corner at (x, y), in the painter's current font and pen.
void DrawBitmapText(QPainter& canvas, double x, double y, const QString& text);
// The same onto a picture, in the given font and colour.
void DrawBitmapText(QImage& picture, double x, double y, const QString& text, const QFont& font,
                    const QColor& colour);

// Opens web pages in the user's default browser. The program installs the real opener at start-up.
class TWebPageOpener {
public:
    virtual ~TWebPageOpener() = default;
    // True when the page was handed to the browser.
    virtual bool OpenWebPage(const QUrl& address) = 0;
};

// The opener in use. Never null: a headless opener answers when nothing else is installed.
TWebPageOpener& WebPageOpener();
// Installs an opener and returns the one it replaces; null puts the headless default back.
TWebPageOpener* InstallWebPageOpener(TWebPageOpener* opener);

// Records every address it is asked to open and opens none. The default opener.
class THeadlessWebPageOpener : public TWebPageOpener {
public:
    QList<QUrl> requested;
    bool OpenWebPage(const QUrl& address) override;
};
THeadlessWebPageOpener& HeadlessWebPageOpener();

// Installs an opener for the life of the object, then puts the previous one back.
class TWebPageOpenerScope {
public:
    explicit TWebPageOpenerScope(TWebPageOpener& opener) : previous(InstallWebPageOpener(&opener)) {}
    ~TWebPageOpenerScope() { InstallWebPageOpener(previous); }
    TWebPageOpenerScope(const TWebPageOpenerScope&) = delete;
    TWebPageOpenerScope& operator=(const TWebPageOpenerScope&) = delete;

private:
    TWebPageOpener* previous;
};

// The absolute http or https address in the text (blanks around it allowed), or an invalid QUrl.
QUrl WebPageAddress(const QString& address);
// Hands an http or https address to the installed opener. Anything else is never opened. When the page
// cannot be opened the user is told in a message box, and the result is false.
bool OpenWebAddress(const QString& address);
