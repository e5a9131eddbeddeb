#pragma once
// A player's standing with every endorser of the game: the PIP offers made to it, the score earned toward it
// and the command-point offers not yet turned into score. Each list holds one entry per endorser in the
// order of the game's endorsers, the endorser as the entry's item; that order never changes, so an
// endorser's place in the game's list is its place here too.

#include "Key_list.h"

#include <memory>
#include <vector>

class TEndorser;
class TGameEngine;
class TSaveReader;
class TSaveWriter;

class TEndorserOffers {
public:
    // Empty lists, for a saved game to fill.
    TEndorserOffers() = default;
    // One zero entry per endorser in each list.
    explicit TEndorserOffers(const std::vector<std::unique_ptr<TEndorser>>& endorsers);
    TEndorserOffers(const TEndorserOffers&) = delete;
    TEndorserOffers& operator=(const TEndorserOffers&) = delete;

    TIntKeyList PipOffers;
    // Read and written directly by the rules; not clamped (above 100 and below 0 are kept).
    TIntKeyList Scores;
    TIntKeyList CpOffers;

    // Back to one zero entry per endorser in each list.
    void Reset(const std::vector<std::unique_ptr<TEndorser>>& endorsers);
    // -1 for an endorser without an entry.
    int GetCpOffer(const TEndorser* endorser) const;
    // Nothing for an endorser without an entry (as for every change below).
    void SetCpOffer(const TEndorser* endorser, int value);
    // One PIP offer more (the score up by points) or one less (the score down by points); taking one back
    // when none was made changes nothing.
    void ChangePipOffer(const TEndorser* endorser, bool add, int points);
    // One CP offer more or less, never below 0.
    void ChangeCpOffer(const TEndorser* endorser, bool add);

    // Three sections (PIP offers, scores, CP offers): a count, then each entry's value and endorser id.
    void Save(TSaveWriter& writer) const;
    // Every endorser id must name an endorser of the engine.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};
