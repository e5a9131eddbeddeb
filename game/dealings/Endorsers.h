#pragma once
// The endorsers of a game, owned in one fixed order for the whole game (the campaign file's order, kept by
// saving and loading): every player's standing with the endorsers follows the same order.

#include "Endorser.h"
#include "Product.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TLeader;
class TParties;
class TPlayer;
class TSaveReader;
class TSaveWriter;

class TEndorsers {
public:
    explicit TEndorsers(TGameEngine* engine) : Engine(engine) {}
    TEndorsers(const TEndorsers&) = delete;
    TEndorsers& operator=(const TEndorsers&) = delete;

    TGameEngine* Engine = nullptr;
    // Never holds null; only ever appended to.
    std::vector<std::unique_ptr<TEndorser>> List;
    // Set by the day's announcement of new endorsers; the next human turn shows it and clears it.
    bool NewEndorsersAvailable = false;

    int GetEndorserCount() const { return static_cast<int>(List.size()); }
    // Null outside 0..count-1.
    TEndorser* GetEndorser(int index) const;
    // The first endorser whose id equals the text exactly, or null.
    TEndorser* FindById(const QString& id) const;
    TEndorser* Add(std::unique_ptr<TEndorser> endorser);

    // ---- standings toward one endorser, over the active players ----
    // The leader at that 1-based place and its score; null and -1 outside the places.
    TLeader* FindLeadingLeader(int place, const TEndorser* endorser, int& score) const;
    // 1-based; 0 when no active player has the leader.
    int GetLeaderRank(const TEndorser* endorser, const TLeader* leader) const;

    // ---- the saved block ----
    // The count, each endorser's block, then the new-endorsers flag.
    void Save(TSaveWriter& writer) const;
    // Into an empty collection.
    void Load(TSaveReader& reader, const TParties& parties, TGameEngine& engine);

    // ---- game creation and the day ----
    // Points a player gains toward an endorser in a day (0..4): command strength and national poll share,
    // less three points per step of distance from the endorser's position. The national share is in percent;
    // the first form reads it from the latest national poll.
    int GetDailyScoreGain(const TPlayer* player, const TEndorser* endorser) const;
    static int GetDailyScoreGain(const TPlayer* player, const TEndorser* endorser, double nationalShare);
    void RecheckRequirements();
    // An endorser whose potential surrogate works for a player's leader endorses that player.
    void EndorseSurrogatesLeaders();
    // An endorser who is a player's leader endorses that player.
    void EndorseOwnLeaders();
    // An endorser who is a player's running mate endorses that player, again every day.
    void EndorseOwnViceLeaders();
    // Announces the endorsers opening tomorrow in one note, then has running mates endorse their players;
    // nothing in the congressional edition.
    void DailyRefresh(const TProduct& product = ProductInfo);
    void AnnounceNewEndorsers();
};
