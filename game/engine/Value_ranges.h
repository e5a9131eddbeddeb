#pragma once
// The ranges in which the game takes a figure from a campaign or a saved game, where the rules set none. A
// campaign may hold odd figures (a negative cost, a chance above 100) and the rules then play them as
// written; what the game cannot take is a figure whose arithmetic in play leaves the 32-bit whole numbers or
// the fixed-point money it ends up in. Both readers, creation and load, check against the same ranges, so a
// game that can be created can be saved and reloaded.

#include <QString>

class TSaveReader;

namespace ValueRanges {

struct TRange {
    double Lo;
    double Hi;
    bool Holds(double value) const { return value >= Lo && value <= Hi; }
    // The bounds of a range of whole numbers.
    constexpr int WholeLo() const { return static_cast<int>(Lo); }
    constexpr int WholeHi() const { return static_cast<int>(Hi); }
};

// Rule figures that play adds up, multiplies by a rating or a share, or counts days and points with: days,
// turns, command points, chances, percentages, ratings, factors. A million leaves a thousand-fold room below
// the 32-bit limit for the sums and products of a game.
inline constexpr TRange Rule{-1'000'000, 1'000'000};
// Ratings on the ten-point scale, which the rules leave unclamped: a hundred times the scale either way, so a
// product of three ratings still fits a 32-bit whole number.
inline constexpr TRange Rating{-1'000, 1'000};
// Costs and prices (per turn, per poll, per ad): play cuts some of them to 32-bit whole numbers and adds them
// up over the days, so a billion either way leaves room below the limit.
inline constexpr TRange Money{-1'000'000'000, 1'000'000'000};
// Money a candidate or a party holds, raises or is granted: kept in reals and in 64-bit fixed point (up to
// about 9.2e14), a trillion leaves room for a game's sums.
inline constexpr TRange Funds{-1e12, 1e12};
// What a campaign starts a party or a candidate with: a tenth of the money a game holds, so that a
// candidate's own funds and his party's added together, and the game's sums after, stay within it.
inline constexpr TRange StartingFunds{-1e11, 1e11};
// The money and fundraising coefficients scale every sum of money; 0 turns money off, a negative one would
// turn every cost into income.
inline constexpr TRange Coefficient{0, 1'000'000};
// The seats one election fills: far more than any legislature, few enough that allocating them seat by seat
// every day stays quick.
inline constexpr TRange Seats{-100'000, 100'000};
// A count of people (a population, eligible voters, votes): the largest nation many times over.
inline constexpr TRange People{0, 1e13};
// Votes and delegates as the counts move them between candidates: a figure may pass below 0 on its way, never
// beyond the people there are.
inline constexpr TRange Votes{-People.Hi, People.Hi};

// A saved line that must lie in the range: outside it, the load stops as a damaged save.
int ReadWhole(TSaveReader& reader, const TRange& range);
double ReadReal(TSaveReader& reader, const TRange& range);

// Whether a player's goal value is one the game can read: "percentage" a whole share 0 to 100, "seats" a
// whole number of seats from 0 up, either -1 for none; other goals are switches whose text is kept as it
// stands. The empty text when it is, else what is wrong with it.
QString GoalValueProblem(const QString& name, const QString& value);

} // namespace ValueRanges
