#include "Game_engine.h"

#include "Player.h"

#include <algorithm>

// The player list's questions. A player the list does not hold, or none, gets the answer of a search that
// finds nothing: the loops that ask them must not act on a player of another game.

namespace {

bool IsHuman(const TPlayer* player) {
    return player && player->PlayerType.IsHuman();
}

} // namespace

int TGameEngine::TPlayers::IndexOf(const TPlayer* player) const {
    if (!player)
        return -1;
    const auto at =
        std::find_if(List.begin(), List.end(), [&](const auto& listed) { return listed.get() == player; });
    return at == List.end() ? -1 : static_cast<int>(at - List.begin());
}

int TGameEngine::TPlayers::GetActivePlayerCount() const {
    return static_cast<int>(
        std::count_if(List.begin(), List.end(), [](const auto& p) { return !p->Eliminated; }));
}

TPlayer* TGameEngine::TPlayers::GetActivePlayer(int n) const {
    if (n < 0)
        return nullptr;
    for (const auto& player : List)
        if (!player->Eliminated && n-- == 0)
            return player.get();
    return nullptr;
}

TPlayer* TGameEngine::TPlayers::GetFirstOtherActivePlayer(const TPlayer* player) const {
    for (const auto& listed : List)
        if (!listed->Eliminated && listed.get() != player)
            return listed.get();
    return nullptr;
}

bool TGameEngine::TPlayers::HasComputerPlayer() const {
    return std::any_of(List.begin(), List.end(), [](const auto& p) { return p->PlayerType.IsComputer(); });
}

TPlayer* TGameEngine::TPlayers::GetFirstHumanPlayer() const {
    for (const auto& player : List)
        if (IsHuman(player.get()))
            return player.get();
    return nullptr;
}

bool TGameEngine::TPlayers::IsFirstHumanPlayer(const TPlayer* player) const {
    return player && player == GetFirstHumanPlayer();
}

bool TGameEngine::TPlayers::HasSeveralActiveHumans() const {
    int humans = 0;
    for (const auto& player : List)
        if (!player->Eliminated && IsHuman(player.get()) && ++humans > 1)
            return true;
    return false;
}

bool TGameEngine::TPlayers::IsValidPlayer(const TPlayer* player) const {
    return IndexOf(player) >= 0;
}

bool TGameEngine::TPlayers::HasHumanPlayerAfter(const TPlayer* player) const {
    const int at = IndexOf(player);
    if (at < 0)
        return false;
    return std::any_of(List.begin() + at + 1, List.end(), [](const auto& p) { return IsHuman(p.get()); });
}

bool TGameEngine::TPlayers::NoHumanPlayerAfter(const TPlayer* player) const {
    return IndexOf(player) >= 0 && !HasHumanPlayerAfter(player);
}

bool TGameEngine::TPlayers::IsAnyHumanPlaying() const {
    return std::any_of(List.begin(), List.end(), [](const auto& p) {
        return !p->Eliminated && (p->PlayerType.IsHuman() || p->SwitchToHuman);
    });
}
