#include "Stock_map.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace {

constexpr int Sea = -1;
constexpr int Border = -2;
constexpr int Margin = 4;
constexpr int SmallestPart = 25;
constexpr double Pi = 3.14159265358979323846;

class TGrid {
public:
    TGrid() : cells(static_cast<size_t>(MapWidth * MapHeight), Sea) {}
    int& At(int x, int y) { return cells[static_cast<size_t>(y * MapWidth + x)]; }
    int At(int x, int y) const { return cells[static_cast<size_t>(y * MapWidth + x)]; }
    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; }

private:
    std::vector<int> cells;
};

const QPoint Steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct TWaves {
    double phase[6];
    explicit TWaves(TStockRandom& random) {
        for (double& p : phase)
            p = random.Unit() * 2 * Pi;
    }
    double Coast(double angle) const {
        return 1 + 0.06 * std::sin(3 * angle + phase[0]) + 0.045 * std::sin(7 * angle + phase[1]) +
               0.03 * std::sin(13 * angle + phase[2]) + 0.015 * std::sin(23 * angle + phase[3]);
    }
    // Bends the straight borders between nearest-seed regions into something that looks surveyed by hand.
    double Wobble(int x, int y) const {
        return std::sin(x * 0.045 + phase[3]) * std::cos(y * 0.05 + phase[4]) +
               0.5 * std::sin(x * 0.11 + y * 0.07 + phase[5]);
    }
};

bool InEllipse(double x, double y, QPointF centre, QPointF radii) {
    const double dx = (x - centre.x()) / radii.x();
    const double dy = (y - centre.y()) / radii.y();
    return dx * dx + dy * dy <= 1;
}

bool IsMainland(const TWaves& waves, int x, int y) {
    if (x < Margin || y < Margin || x >= MapWidth - Margin || y >= MapHeight - Margin)
        return false;
    const double dx = (x - 250.0) / 222.0;
    const double dy = (y - 192.0) / 168.0;
    const double r = std::pow(std::pow(std::abs(dx), 2.6) + std::pow(std::abs(dy), 2.6), 1 / 2.6);
    if (r >= waves.Coast(std::atan2(dy, dx)))
        return false;
    // A northern bay and a southern inlet, both open to the sea.
    if (InEllipse(x, y, {300, 24}, {46, 44}) || InEllipse(x, y, {196, 376}, {22, 34}))
        return false;
    return true;
}

int NearestSeed(const TWaves& waves, const QList<QPointF>& seeds, int x, int y) {
    int best = 0;
    double bestDistance = 1e300;
    for (int i = 0; i < seeds.size(); ++i) {
        const double distance =
            std::hypot(x - seeds[i].x(), y - seeds[i].y()) + 9 * waves.Wobble(x + 17 * i, y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Sea that the open sea cannot reach would be a lake nobody fills: it becomes land.
// Every pixel reachable from the start through four-neighbours of the start's own label, each marked in seen
// and handed to visit once.
template <typename TVisit>
void FloodLabel(const TGrid& grid, QPoint start, std::vector<char>& seen, TVisit visit) {
    const int label = grid.At(start.x(), start.y());
    std::deque<QPoint> queue{start};
    seen[static_cast<size_t>(start.y() * MapWidth + start.x())] = 1;
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        visit(p);
        for (const QPoint step : Steps) {
            const QPoint q = p + step;
            if (!TGrid::Inside(q.x(), q.y()) || grid.At(q.x(), q.y()) != label)
                continue;
            char& s = seen[static_cast<size_t>(q.y() * MapWidth + q.x())];
            if (!s) {
                s = 1;
                queue.push_back(q);
            }
        }
    }
}

void FillLakes(TGrid& grid, const TWaves& waves, const QList<QPointF>& seeds) {
    std::vector<char> open(static_cast<size_t>(MapWidth * MapHeight), 0);
    FloodLabel(grid, QPoint(0, 0), open, [](QPoint) {});
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (grid.At(x, y) == Sea && !open[static_cast<size_t>(y * MapWidth + x)])
                grid.At(x, y) = NearestSeed(waves, seeds, x, y);
}

// Of two four-neighbours in different regions, the one of the higher region becomes border; land next to
// the sea becomes coast. No two unbordered pixels of different regions then touch.
void DrawBorders(TGrid& grid) {
    TGrid labels = grid;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int own = labels.At(x, y);
            if (own < 0)
                continue;
            for (const QPoint step : Steps) {
                const int nx = x + step.x(), ny = y + step.y();
                const int other = TGrid::Inside(nx, ny) ? labels.At(nx, ny) : Sea;
                if (other == Sea || (other != own && other < own)) {
                    grid.At(x, y) = Border;
                    break;
                }
            }
        }
}

struct TPart {
    std::vector<QPoint> pixels; // in scan order
};

std::vector<TPart> PartsOf(const TGrid& grid, int unit) {
    std::vector<TPart> parts;
    std::vector<char> seen(static_cast<size_t>(MapWidth * MapHeight), 0);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            if (grid.At(x, y) != unit || seen[static_cast<size_t>(y * MapWidth + x)])
                continue;
            TPart part;
            FloodLabel(grid, QPoint(x, y), seen, [&part](QPoint p) { part.pixels.push_back(p); });
            std::sort(part.pixels.begin(), part.pixels.end(),
                      [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
            parts.push_back(std::move(part));
        }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const TPart& a, const TPart& b) { return a.pixels.size() > b.pixels.size(); });
    return parts;
}

// The pixel of the part farthest (in four-neighbour steps) from its edge: a seed well away from the border.
QPoint DeepestPixel(const TGrid& grid, int unit, const TPart& part) {
    std::vector<int> depth(static_cast<size_t>(MapWidth * MapHeight), -1);
    std::deque<QPoint> queue;
    for (const QPoint p : part.pixels)
        for (const QPoint step : Steps) {
            const QPoint q = p + step;
            if (!TGrid::Inside(q.x(), q.y()) || grid.At(q.x(), q.y()) != unit) {
                depth[static_cast<size_t>(p.y() * MapWidth + p.x())] = 0;
                queue.push_back(p);
                break;
            }
        }
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        const int next = depth[static_cast<size_t>(p.y() * MapWidth + p.x())] + 1;
        for (const QPoint step : Steps) {
            const QPoint q = p + step;
            if (!TGrid::Inside(q.x(), q.y()) || grid.At(q.x(), q.y()) != unit)
                continue;
            int& d = depth[static_cast<size_t>(q.y() * MapWidth + q.x())];
            if (d < 0) {
                d = next;
                queue.push_back(q);
            }
        }
    }
    QPoint best = part.pixels.front();
    int bestDepth = -1;
    for (const QPoint p : part.pixels) {
        const int d = depth[static_cast<size_t>(p.y() * MapWidth + p.x())];
        if (d > bestDepth) {
            bestDepth = d;
            best = p;
        }
    }
    return best;
}

} // namespace

TStockMap MakeStockMap(TStockRandom& random, const QList<QPointF>& seeds, const QList<TMapIsland>& islands) {
    const TWaves waves(random);
    TGrid grid;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (IsMainland(waves, x, y))
                grid.At(x, y) = NearestSeed(waves, seeds, x, y);
    for (const TMapIsland& island : islands)
        for (int y = Margin; y < MapHeight - Margin; ++y)
            for (int x = Margin; x < MapWidth - Margin; ++x)
                if (InEllipse(x, y, island.centre, island.radii))
                    grid.At(x, y) = island.unit;
    FillLakes(grid, waves, seeds);
    DrawBorders(grid);

    TStockMap map;
    map.regions.resize(static_cast<size_t>(seeds.size()));
    for (int unit = 0; unit < seeds.size(); ++unit) {
        TMapRegion& region = map.regions[static_cast<size_t>(unit)];
        for (const TPart& part : PartsOf(grid, unit)) {
            // Slivers cut off by a wavy border are too small to see or click: they join the border.
            if (static_cast<int>(part.pixels.size()) < SmallestPart) {
                for (const QPoint p : part.pixels)
                    grid.At(p.x(), p.y()) = Border;
                continue;
            }
            region.fillPositions.append(DeepestPixel(grid, unit, part));
        }
        if (region.fillPositions.isEmpty())
            throw std::runtime_error("a region of the map has no room left");
        const QPoint centre = region.fillPositions.front();
        region.abbreviationPosition =
            QPoint(std::clamp(centre.x() - 9, 0, MapWidth - 1), std::clamp(centre.y() - 6, 0, MapHeight - 1));
    }

    map.image = QImage(MapWidth, MapHeight, QImage::Format_Indexed8);
    map.image.setColorTable({qRgb(176, 205, 232), qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const int cell = grid.At(x, y);
            map.image.setPixel(x, y, cell == Sea ? 0 : cell == Border ? 2 : 1);
        }
    return map;
}
