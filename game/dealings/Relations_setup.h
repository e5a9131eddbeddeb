#pragma once
// The relations a new game starts with.

class TCampaignTx;
class TGameEngine;

// Gives the leader of every player relations toward the whole player list, in player order. Run once every
// player exists.
void MakePlayerRelations(TGameEngine& engine);

// Seeds the relation values and coalitions from the campaign's relations, one fresh draw for each pair of
// leaders. First every pair of parties (each with every later one, in party order): each candidate of one
// party and each of the other get a value drawn in the pair's level band, both ways, and the pair's
// coalition flag; confidence and supply starts off. Then every pair of players whose leaders have a level of
// their own replaces that value with a draw of its own. A level without a band ("None") draws nothing and
// leaves the value as it was; leaders of one party keep the middle value unless a relation of their own
// names them. The relations are read from the document once; the store is not changed.
void ReadRelations(TGameEngine& engine, const TCampaignTx& store);
