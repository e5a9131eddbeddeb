// Game creation's starting support: the records one fundamental unit's voter groups are handed out to.
#include "Game_engine.h"

void TGameEngine::TSetup::AddStartingSupport(double total, double committed, double leaning, double undecided,
                                             double alienated, TLeader* leader, TParty* party,
                                             double generalCommitted, double generalLeaning,
                                             double generalUndecided) {
    StartingSupport.push_back(TStartingSupport{total, committed, leaning, undecided, alienated, leader, party,
                                               generalCommitted, generalLeaning, generalUndecided});
}

void TGameEngine::TSetup::ClearStartingSupport() {
    StartingSupport.clear();
}
