#include "Game_engine.h"

#include "Campaign_tx.h"

TGameEngine::TGameEngine() = default;

TGameEngine::TGameEngine(std::shared_ptr<TCampaignTx> store) : CampaignStore(std::move(store)) {
    if (CampaignStore)
        GameSettings.Simulation = CampaignStore->SimulationOn;
}

// What other parts point into goes first: the store (only this engine's hold on it), the unit tree, the day
// waiting to join the news, the preference-voting document; then the parts in reverse declared order.
TGameEngine::~TGameEngine() {
    CampaignStore.reset();
    RootUnit.reset();
    News.Pending.reset();
    PreferenceVoting.Document.reset();
}

void TGameEngine::SetHost(TEngineHost* newHost) {
    host = newHost ? newHost : &headless;
}
