#pragma once
// A generator for tests that hands out the scripted draws in order; a draw nobody scripted fails the test.

#include "Random_source.h"

#include <deque>
#include <gtest/gtest.h>

class TScriptedDraws : public TRandomSource {
public:
    explicit TScriptedDraws(std::deque<int> draws) : draws(std::move(draws)) {}
    int Below(int n) override {
        if (draws.empty()) {
            ADD_FAILURE() << "an unscripted draw below " << n;
            return 0;
        }
        const int draw = draws.front();
        draws.pop_front();
        EXPECT_LT(draw, n);
        return draw;
    }
    double Unit() override {
        ADD_FAILURE() << "an unscripted real draw";
        return 0;
    }

private:
    std::deque<int> draws;
};
