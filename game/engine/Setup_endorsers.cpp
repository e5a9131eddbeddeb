// The endorsers of a new game, from endorsers.xml, with one surrogate per crusader.

#include "Campaign_tx.h"
#include "Endorsers_setup.h"
#include "Game_engine.h"

void TGameEngine::TSetup::ReadEndorsers() {
    ::ReadEndorsers(*Engine, *Engine->CampaignStore);
}
