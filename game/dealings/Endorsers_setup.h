#pragma once
// The endorsers a new game starts with, the players' standing with them and the endorsements the campaign
// fixes from the start.

class TCampaignTx;
class TGameEngine;

// Builds an endorser from every endorser of the campaign, in file order, and keeps those whose deadline has
// not passed by the game's start date. Backer-reward endorsers take part only when the store's switch says
// so. A listed unit the game lacks is reported and left out; a whole number that does not read is reported
// and taken as 0.
void ReadEndorsers(TGameEngine& engine, const TCampaignTx& store);

// Gives every player its standing with the endorsers, sets the start scores from the campaign's stances
// (a party's stance for each of its candidates' players, then a leader's own stance over it) and rechecks
// the position requirements.
void MakeEndorserStandings(TGameEngine& engine, const TCampaignTx& store);

// The endorsements a campaign fixes: an endorser whose surrogate works for a player's leader, an endorser who
// is a player's leader, then one who is a player's running mate, each endorses that player.
void EndorseAtCreation(TGameEngine& engine);
