#include "Ui_helpers.h"

#include "Message_service.h"

#include <algorithm>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <stdexcept>
#include <utility>

float SizeBarToValue(double containerWidth, int maximum, int value) {
    if (value == 0 || maximum <= 0)
        return 2.0f;
    return static_cast<float>((containerWidth - 2.0) / maximum * value - 1.0);
}

QString TakeFirstLine(QStringList& lines) {
    if (lines.isEmpty())
        throw std::out_of_range("TakeFirstLine: the list is empty");
    return lines.takeFirst();
}

QString RightsLineText(const QString& text) {
    return QStringLiteral("\u00A9 ") + text;
}

QString MinutesSecondsText(int seconds) {
    seconds = std::max(seconds, 0);
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

TPixelData::TPixelData(QImage& picture) {
    if (picture.isNull())
        return;
    if (picture.format() != QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_ARGB32);
    bits = picture.bits();
    bytesPerLine = picture.bytesPerLine();
    width = picture.width();
    height = picture.height();
}

TPixelData::TPixelData(quint32* words, int width, int height)
    : bits(reinterpret_cast<uchar*>(words)), bytesPerLine(qsizetype(std::max(width, 0)) * 4),
      width(words ? std::max(width, 0) : 0), height(words ? std::max(height, 0) : 0) {}

quint32* TPixelData::Word(int x, int y) const {
    return reinterpret_cast<quint32*>(bits + y * bytesPerLine) + x;
}

TAlphaColor TPixelData::Pixel(int x, int y) const {
    return Contains(x, y) ? *Word(x, y) : 0;
}

void TPixelData::SetPixel(int x, int y, TAlphaColor colour) {
    if (Contains(x, y))
        *Word(x, y) = colour;
}

void DrawHorizontalPixelLine(TPixelData& pixels, int x1, int x2, int y, TAlphaColor colour) {
    if (y < 0 || y >= pixels.Height())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    const int last = std::min(x2, pixels.Width());
    for (int x = std::max(x1, 0); x < last; ++x)
        pixels.SetPixel(x, y, colour);
}

void DrawVerticalPixelLine(TPixelData& pixels, int y1, int y2, int x, TAlphaColor colour) {
    if (x < 0 || x >= pixels.Width())
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    const int last = std::min(y2, pixels.Height());
    for (int y = std::max(y1, 0); y < last; ++y)
        pixels.SetPixel(x, y, colour);
}

void DrawPixelRectangle(TPixelData& pixels, int x1, int y1, int x2, int y2, TAlphaColor colour) {
    // The outline sets pixels on column x2 and row y2 as well, so both must lie inside.
    if (std::min(x1, x2) < 0 || std::min(y1, y2) < 0 || std::max(x1, x2) >= pixels.Width() ||
        std::max(y1, y2) >= pixels.Height())
        return;
    DrawHorizontalPixelLine(pixels, x1, x2, y1, colour);
    DrawHorizontalPixelLine(pixels, x1, x2, y2, colour);
    DrawVerticalPixelLine(pixels, y1, y2, x1, colour);
    DrawVerticalPixelLine(pixels, y1, y2, x2, colour);
}

void FillPixelRectangle(TPixelData& pixels, int x1, int y1, int x2, int y2, TAlphaColor colour) {
    if (std::min(x1, x2) < 0 || std::min(y1, y2) < 0 || std::max(x1, x2) > pixels.Width() ||
        std::max(y1, y2) > pixels.Height())
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    for (int y = y1; y < y2; ++y)
        DrawHorizontalPixelLine(pixels, x1, x2, y, colour);
}

void DrawBitmapText(QPainter& canvas, double x, double y, const QString& text) {
    const QFontMetricsF metrics(canvas.font());
    const QRectF area(x, y, metrics.horizontalAdvance(text), metrics.height());
    canvas.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void DrawBitmapText(QImage& picture, double x, double y, const QString& text, const QFont& font,
                    const QColor& colour) {
    if (picture.isNull())
        return;
    QPainter canvas(&picture);
    canvas.setFont(font);
    canvas.setPen(colour);
    DrawBitmapText(canvas, x, y, text);
}

namespace {
TWebPageOpener*& InstalledOpener() {
    static TWebPageOpener* installed = nullptr;
    return installed;
}
} // namespace

TWebPageOpener& WebPageOpener() {
    TWebPageOpener* installed = InstalledOpener();
    return installed ? *installed : HeadlessWebPageOpener();
}

TWebPageOpener* InstallWebPageOpener(TWebPageOpener* opener) {
    return std::exchange(InstalledOpener(), opener);
}

bool THeadlessWebPageOpener::OpenWebPage(const QUrl& address) {
    requested.append(address);
    return false;
}

THeadlessWebPageOpener& HeadlessWebPageOpener() {
    static THeadlessWebPageOpener opener;
    return opener;
}

QUrl WebPageAddress(const QString& address) {
    const QUrl url(TrimmedText(address), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return QUrl();
    return url;
}

bool OpenWebAddress(const QString& address) {
    const QUrl url = WebPageAddress(address);
    if (url.isValid() && WebPageOpener().OpenWebPage(url))
        return true;
    ShowMessageBox(QStringLiteral("The web page could not be opened: ") + TrimmedText(address));
    return false;
}
