#include "Colours.h"

#include <queue>

namespace {
int Channel(TAlphaColor colour, int shift) {
    return int((colour >> shift) & 0xFFu);
}

TAlphaColor ShadeChannel(TAlphaColor colour, int shift, bool lighten, int amount) {
    const double c = Channel(colour, shift);
    const double change = c / 255.0 * amount;
    double d = lighten ? c + change : c - change;
    if (d > 255.0)
        d = 255.0;
    if (d < 0.0)
        d = 0.0;
    return TAlphaColor(int(d)) << shift;
}
} // namespace

TAlphaColor MakeColour(int red, int green, int blue) {
    return 0xFF000000u | (TAlphaColor(red & 0xFF) << 16) | (TAlphaColor(green & 0xFF) << 8) |
           TAlphaColor(blue & 0xFF);
}

TAlphaColor ShadeColour(TAlphaColor colour, bool lighten, int amount) {
    return (colour & 0xFF000000u) | ShadeChannel(colour, 16, lighten, amount) |
           ShadeChannel(colour, 8, lighten, amount) | ShadeChannel(colour, 0, lighten, amount);
}

void MakeBackgroundTransparent(QImage& bitmap) {
    TPixelData pixels(bitmap);
    if (pixels.Width() == 0 || pixels.Height() == 0)
        return;
    const TAlphaColor key = pixels.Pixel(0, 0);
    for (int x = 0; x < pixels.Width(); ++x)
        for (int y = 0; y < pixels.Height(); ++y)
            if (pixels.Pixel(x, y) == key)
                pixels.SetPixel(x, y, 0);
}

void FloodFillBitmap(QImage& bitmap, int x, int y, TAlphaColor fill, TAlphaColor border) {
    TPixelData pixels(bitmap);
    FloodFillPixels(pixels, x, y, fill, border);
}

void FloodFillPixels(TPixelData& pixels, int x, int y, TAlphaColor fill, TAlphaColor border) {
    // Seeds come from campaign files, so one may lie anywhere.
    if (fill == border || !pixels.Contains(x, y) || pixels.Pixel(x, y) == border)
        return;
    // A pixel is painted as it is queued, so it is never queued twice.
    std::queue<PixelPoint> toVisit;
    pixels.SetPixel(x, y, fill);
    toVisit.push(PixelPoint(x, y));
    const auto visit = [&](int nx, int ny) {
        const TAlphaColor colour = pixels.Pixel(nx, ny);
        if (colour == fill || colour == border)
            return;
        pixels.SetPixel(nx, ny, fill);
        toVisit.push(PixelPoint(nx, ny));
    };
    while (!toVisit.empty()) {
        const PixelPoint point = toVisit.front();
        toVisit.pop();
        if (point.x - 1 >= 0)
            visit(point.x - 1, point.y);
        if (point.x + 1 < pixels.Width())
            visit(point.x + 1, point.y);
        if (point.y - 1 >= 0)
            visit(point.x, point.y - 1);
        if (point.y + 1 < pixels.Height())
            visit(point.x, point.y + 1);
    }
}
