#include "Random_source.h"

#include <chrono>
#include <random>

namespace {
class TMersenneSource final : public TRandomSource {
public:
    int Below(int n) override {
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    }
    double Unit() override {
        // 53 random bits give every double in [0, 1) that the grid can hold, and never 1.
        return static_cast<double>(engine() >> 11) * 0x1.0p-53;
    }
    void Seed(std::uint64_t seed) { engine.seed(seed); }

private:
    std::mt19937_64 engine{5489u};
};

TMersenneSource& Generator() {
    static TMersenneSource generator;
    return generator;
}

TRandomSource*& Current() {
    static TRandomSource* current = &Generator();
    return current;
}

std::uint64_t& Draws() {
    static std::uint64_t draws = 0;
    return draws;
}
} // namespace

int RandomDrawBelow(int n) {
    ++Draws();
    return Current()->Below(n);
}

double RandomDrawUnit() {
    ++Draws();
    return Current()->Unit();
}

std::uint64_t RandomDrawCount() { return Draws(); }

void SeedRandom(std::uint64_t seed) { Generator().Seed(seed); }

void RandomizeFromClock() {
    SeedRandom(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

TRandomSourceOverride::TRandomSourceOverride(std::unique_ptr<TRandomSource> source)
    : installed(std::move(source)), previous(Current()) {
    Current() = installed.get();
}

TRandomSourceOverride::~TRandomSourceOverride() { Current() = previous; }
