// The relations a new game's leaders start with.

#include "Game_engine.h"
#include "Relations_setup.h"

void TGameEngine::SetMutualRelations(TLeader* a, TLeader* b, int value) {
    if (!a || !b)
        return;
    if (a->Relations)
        a->Relations->SetRelation(b->Player, value);
    if (b->Relations)
        b->Relations->SetRelation(a->Player, value);
}

void TGameEngine::TSetup::ReadRelations() {
    if (Engine->CampaignStore)
        ::ReadRelations(*Engine, *Engine->CampaignStore);
}
