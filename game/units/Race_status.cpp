#include "Race_status.h"

#include "Game_engine.h"

TRaceStatus GetRaceStatus(double margin, const QString& first, const QString& second, bool decided,
                          int edgeMargin, int tieMargin) {
    if (margin >= 20)
        return {RaceLevel::Safe, QStringLiteral("This is ") + first + QStringLiteral(" country.")};
    if (margin >= 11)
        return {RaceLevel::Solid, first + QStringLiteral(" solid.")};
    if (margin > edgeMargin)
        return {RaceLevel::Ahead, first + QStringLiteral(" ahead.")};
    if (margin > (decided ? 0 : tieMargin))
        return {RaceLevel::Edge, first + QStringLiteral(" edge.")};
    return {RaceLevel::Tie, first + QStringLiteral(" vs. ") + second + QStringLiteral(" tie!")};
}

TRaceStatus TGameEngine::TPollStore::GetRaceStatus(double margin, const QString& first, const QString& second,
                                                   bool decided) const {
    return ::GetRaceStatus(margin, first, second, decided, EdgeMargin, TieMargin);
}
