// What can happen on the campaign trail beside the event itself.
#include "Game_engine.h"

void TGameEngine::TLeaderActivities::CheckGaffe(TPlayer*, int, const TSurrogate*, bool) {}
void TGameEngine::TLeaderActivities::CheckPieHit(TPlayer*, int, const TSurrogate*) {}
void TGameEngine::TLeaderActivities::CheckProtesters(TPlayer*, int, const TSurrogate*) {}
void TGameEngine::TLeaderActivities::CheckIssueInsight(TPlayer*, int, const TSurrogate*) {}
void TGameEngine::TLeaderActivities::CheckIntuitionBonus(TPlayer*, int, const TSurrogate*) {}
