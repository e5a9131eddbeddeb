// The campaign-trail story a barnstorm or rally may make.
#include "Game_engine.h"

void TGameEngine::TLeaderActivities::AddBarnstormHeadline(TPlayer*, const TActivity&, int, const TSurrogate*,
                                                          const TProduct&) {}
