#pragma once
// One campaign in the game: the player and the candidate it runs. Holds what the rules built so far need;
// the record grows with the rules that need more of it.

class TLeader;

class TPlayer {
public:
    // The player's place in the engine's player list.
    int Index = 0;
    // The candidate the player runs; the candidate belongs to its party's list.
    TLeader* Leader = nullptr;
};
