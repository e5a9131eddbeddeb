#pragma once
// Generators for draws whose outcome a test fixes: every chance fails short of certainty, or every chance
// above nothing succeeds.

#include "Random_source.h"

#include <memory>

class TFixedRandom : public TRandomSource {
public:
    explicit TFixedRandom(bool succeed) : succeed(succeed) {}
    int Below(int n) override { return succeed || n <= 0 ? 0 : n - 1; }
    double Unit() override { return succeed ? 0.0 : 0.999999; }

private:
    bool succeed;
};

inline std::unique_ptr<TRandomSource> NeverSucceeds() {
    return std::make_unique<TFixedRandom>(false);
}

inline std::unique_ptr<TRandomSource> AlwaysSucceeds() {
    return std::make_unique<TFixedRandom>(true);
}
