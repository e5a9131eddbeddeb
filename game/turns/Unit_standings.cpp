// The roll-up of the candidates' standings over the unit tree, run after every daily step that moves them.
#include "Game_engine.h"
#include "Political_unit.h"

void TGameEngine::TUnitStandings::RollUpStandings() {
    if (TPU* root = Engine->RootUnit.get())
        root->Issues.UpdateMomentum(Engine->PlayerCount());
}
