#include "Game_engine.h"

double TGameEngine::TIssuesG::GetIssueEdgeVsVoters(const TPU*, const TPlayer*, const TPlayer*,
                                                   const TIssue*) const {
    // Players hold no platforms yet, so no one has an edge on an issue.
    return 0.0;
}
