#include "Game_engine.h"

TGameEngine::TGameEngine() = default;

TGameEngine::~TGameEngine() = default;

void TGameEngine::SetHost(TEngineHost* newHost) {
    host = newHost ? newHost : &headless;
}
