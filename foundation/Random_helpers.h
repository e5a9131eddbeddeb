#pragma once
// Draws for the game rules, all from the one process-wide generator. Every helper makes exactly one draw
// per call, whatever its arguments: outcomes of a game depend on the count.

#include "Key_list.h"

// True with probability p percent, honoured to a hundredth of a percent: p <= 0 never, p >= 100 always.
bool Chance(double p);
// Chance in two halves, for loops that take their draws ahead of the work: ChanceDraw makes the one draw,
// ChanceHolds tells what Chance would have told with it.
int ChanceDraw();
inline bool ChanceHolds(double p, int draw) {
    return p * 100 > draw;
}
// An integer from lo to hi inclusive, all equally likely; lo when hi is below lo.
int RandomIntRange(int lo, int hi);
// An integer from 0 to n - 1; 0 when n is 0 or below.
int RandomBelow(int n);
// A real r with lo <= r < hi (lo when the two are equal).
double RandomDouble(double lo, double hi);

// The index of an entry picked with odds in proportion to its key, read in the list's current order;
// 0 for an empty list or one whose keys add up to 0 or less. The list is not changed.
int WeightedRandomIndex(const TIntKeyList& list);
int WeightedRandomDoubleIndex(const TDoubleKeyList& list);
