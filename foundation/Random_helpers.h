#pragma once
// Draws for the game rules, all from the one process-wide generator. Every helper makes exactly one draw
// per call, whatever its arguments: outcomes of a game depend on the count.

// An integer from lo to hi inclusive, all equally likely; lo when hi is below lo.
int RandomIntRange(int lo, int hi);
// An integer from 0 to n - 1; 0 when n is 0 or below.
int RandomBelow(int n);
// A real r with lo <= r < hi (lo when the two are equal).
double RandomDouble(double lo, double hi);
