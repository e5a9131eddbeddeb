#pragma once
// Colours as 32-bit ARGB words (0xAARRGGBB) and the recolouring of pictures: transparent backgrounds and
// flood fills, such as the painting of regions on a map picture.

#include "Product.h"
#include "Ui_helpers.h"

#include <QImage>

// Opaque; only the low 8 bits of each argument count.
TAlphaColor MakeColour(int red, int green, int blue);
// Moves each of red, green and blue by amount in proportion to itself (a channel of 0 never changes),
// keeping the result within 0 to 255. The alpha byte is kept.
TAlphaColor ShadeColour(TAlphaColor colour, bool lighten, int amount);

// Every pixel of exactly the top-left pixel's colour, alpha included, becomes transparent black.
void MakeBackgroundTransparent(QImage& bitmap);

// Paints fill over every pixel reached from the seed (x, y) by steps left, right, up and down that has
// neither the fill nor the border colour; the seed itself is painted unless it has the border colour.
// Works breadth first. A seed outside the picture, or a fill equal to the border, changes nothing.
void FloodFillBitmap(QImage& bitmap, int x, int y, TAlphaColor fill, TAlphaColor border);
void FloodFillPixels(TPixelData& pixels, int x, int y, TAlphaColor fill, TAlphaColor border);
