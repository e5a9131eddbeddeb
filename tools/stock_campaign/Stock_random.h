#pragma once
// The generator's own random source. It is seeded with a fixed number and never touches the game's
// generator, so the stock campaign comes out the same on every run.

#include <cmath>
#include <cstdint>
#include <QString>
#include <QStringList>

class TStockRandom {
public:
    explicit TStockRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        // splitmix64: small, fast and good enough for made-up names and numbers.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // A real in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    // A standard normal deviate (Box-Muller), for figures that cluster around a mean with long tails.
    double Normal() {
        const double u = 1.0 - Unit(); // in (0, 1], so the logarithm is finite
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * Unit());
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    const QString& Pick(const QStringList& list) {
        return list.at(Between(0, static_cast<int>(list.size()) - 1));
    }

private:
    std::uint64_t state;
};
