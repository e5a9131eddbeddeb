#include "Game_engine.h"

TPlayer* TGameEngine::TPlayers::GetPlayerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(List.size()))
        return nullptr;
    return List[static_cast<std::size_t>(index)].get();
}

TPlayer* TGameEngine::TPlayers::FindPlayerByLeaderName(const QString& id) const {
    for (const auto& player : List) {
        const TLeader* leader = player->Leader;
        if (leader && leader->Id == id)
            return leader->Player ? leader->Player : player.get();
    }
    return nullptr;
}

void TPlayer::TMessages::AddMessage(const QString& text) {
    if (Player && Player->PlayerType.IsHuman())
        Lines.append(text);
}
