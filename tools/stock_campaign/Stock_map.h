#pragma once
// The region map: a made-up coastline split into the secondary units, each region closed by one-pixel
// black borders in the four-neighbour sense, the sea around it in the colour of the top-left pixel (which
// the map view makes transparent), and one fill position inside every separate part of every region.

#include "Stock_random.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <vector>

inline constexpr int MapWidth = 501;
inline constexpr int MapHeight = 381;

struct TMapIsland {
    int unit = 0; // index of the region the island belongs to
    QPointF centre;
    QPointF radii;
};

struct TMapRegion {
    QList<QPoint> fillPositions; // the largest part first
    QPoint abbreviationPosition; // top-left corner of the label, centred on the largest part
};

struct TStockMap {
    QImage image; // 8-bit palette: sea, land, black
    std::vector<TMapRegion> regions;
};

// One region per seed, in the seeds' order.
TStockMap MakeStockMap(TStockRandom& random, const QList<QPointF>& seeds, const QList<TMapIsland>& islands);
