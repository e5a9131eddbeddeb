#pragma once
// The one process-wide random generator behind every random helper. The program seeds it once from the
// clock; tests seed it, or install a scripted source that hands out chosen draws.

#include <cstdint>
#include <memory>

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A whole number drawn uniformly from 0 to n - 1; 0 when n is 0 or below. One draw.
    virtual int Below(int n) = 0;
    // A real drawn uniformly from [0, 1). One draw.
    virtual double Unit() = 0;
};

// The process-wide generator's two draws. Every call is one draw and is counted.
int RandomDrawBelow(int n);
double RandomDrawUnit();
std::uint64_t RandomDrawCount();

void SeedRandom(std::uint64_t seed);
void RandomizeFromClock();

// Puts a source in place of the generator until the returned guard is destroyed (tests only).
class TRandomSourceOverride {
public:
    explicit TRandomSourceOverride(std::unique_ptr<TRandomSource> source);
    ~TRandomSourceOverride();
    TRandomSourceOverride(const TRandomSourceOverride&) = delete;
    TRandomSourceOverride& operator=(const TRandomSourceOverride&) = delete;

private:
    std::unique_ptr<TRandomSource> installed;
    TRandomSource* previous;
};
