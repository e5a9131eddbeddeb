#pragma once
// One leader's standing toward every player of the game: how well the two leaders get on, the agreements
// their deals made, the non-aggression pacts in force and the leader's political influence points (PIPs),
// the currency deals are paid in. The leader of every player owns one.
//
// Every keyed list holds one entry per player of the game, in player order, the owner's own player
// included; no entry is added or removed during play. A look-up of something the lists do not hold (a null
// pointer, a leader who has no player) answers as the accessors below say and never fails: the screens and
// the computer players ask about any pointer they have.

#include "Key_list.h"
#include "Number_limits.h"

#include <memory>
#include <QString>
#include <vector>

class TLeader;
class TParties;
class TPlayer;
class TSaveReader;
class TSaveWriter;

class TRelations {
public:
    // One side of a non-aggression pact: attacks on the other leader are barred while it runs.
    struct TPact {
        TLeader* Leader = nullptr;
        int DaysLeft = 0;
    };
    // How long a pact runs, in processed days, once made or renewed.
    static constexpr int PactDays = 20;

    // Relations toward every player of the list, all at the middle of the scale; a null list gives empty
    // lists.
    TRelations(TLeader* owner, const std::vector<std::unique_ptr<TPlayer>>* players);
    // Empty relations that a saved game fills (Load).
    explicit TRelations(TLeader* owner);
    TRelations(const TRelations&) = delete;
    TRelations& operator=(const TRelations&) = delete;

    // ---- the relation scale: 0 "Very Bad" to 4 "Very Good", read on values 1 to 100 ----
    // Every whole number has a text; 12 and below are "Very Bad", 88 and above "Very Good".
    static QString RelationText(int value);
    // One draw within the level's band (0: 0-12, 1: 13-37, 2: 38-62, 3: 63-87, 4: 88-100). A level
    // outside 0-4 (5 is a campaign's "None") has no band: it draws nothing and gives the middle value, 50.
    static int RandomRelationForLevel(int level);
    static bool IsBandLevel(int level) { return level >= 0 && level <= 4; }

    // ---- pair accessors ----
    // The stored value clamped to 1..100; 1 for a player not in the list. Values are stored unclamped, so a
    // stored 105 needs more than five points of decrease before the reading moves.
    double GetRelation(const TPlayer* player) const;
    void SetRelation(const TPlayer* player, double value);
    void ChangeRelation(const TPlayer* player, double amount);

    // The flag reads answer true for something not in the list.
    void SetCoalition(const TPlayer* player, bool inCoalition);
    bool IsInCoalition(const TPlayer* player) const;
    // Appends the coalition partners in player order; the list is not cleared first.
    void GetCoalitionPartners(std::vector<TPlayer*>& list) const;
    bool HasCoalition() const;
    // That player's leader backs the owner's government on key votes.
    void SetConfidenceAndSupply(const TPlayer* player, bool agreed);
    bool HasConfidenceAndSupply(const TPlayer* player) const;
    // The owner becomes deputy if that player's leader forms the government.
    void SetDeputyDeal(const TPlayer* player, bool agreed);
    bool HasDeputyDeal(const TPlayer* player) const;
    // That leader has agreed to change a position on an issue for the owner.
    void SetIssueChangeDeal(const TLeader* leader, bool agreed);
    bool HasIssueChangeDeal(const TLeader* leader) const;
    // The owner gets a cabinet slot if that leader forms the government.
    void SetCabinetDeal(const TLeader* leader, bool agreed);
    bool HasCabinetDeal(const TLeader* leader) const;

    // ---- influence points: no limit either way but the int edges; a caller that must not overspend reads
    //      the balance ----
    void AddPips(int amount) { pips = SaturatedAdd(pips, amount); }
    int PipBalance() const { return pips; }

    // ---- non-aggression pacts: one record per other leader, in the order first made ----
    // Makes the pact, or renews one in force (back to PactDays, same place); returns its index. Only this
    // side's list changes: a pact between two leaders is made on both.
    int AddPact(TLeader* leader);
    // -1 when there is none.
    int IndexOfPact(const TLeader* leader) const;
    // Valid until the pact ends.
    TPact* FindPact(const TLeader* leader) const;
    bool HasPact(const TLeader* leader) const { return IndexOfPact(leader) >= 0; }
    // Ends the pact, if any, without a message.
    void RemovePact(const TLeader* leader);
    void RemovePactAt(int index);
    // The daily count-down: every pact loses a day; one that runs out ends with a message to the owner's
    // player (kept for human players only).
    void ExpirePacts();

    // Whether the owner's campaign may aim an attack at the leader: never at himself, at a leader out of the
    // race or without a player, under a pact or in a coalition with him. Relation values and the other deals
    // play no part.
    bool CanAttack(const TLeader* leader) const;

    // ---- the saved block ----
    void Save(TSaveWriter& writer) const;
    // Fills relations made by the owner-only constructor. Every entry names a leader by id; an id that names
    // no leader of the parties, or a leader without a player, is a damaged save.
    void Load(TSaveReader& reader, const TParties& parties, TLeader* owner);

    // Items: players (coalitions, confidence and supply, deputy deals, values) or their leaders (issue
    // change and cabinet deals). Keys of the flag lists are 0 or 1 as set here; a saved key is kept as read
    // and any key but 0 reads as set.
    TIntKeyList Coalitions;
    std::vector<std::unique_ptr<TPact>> Pacts;
    TIntKeyList DeputyDeals;
    TIntKeyList IssueChangeDeals;
    TIntKeyList CabinetDeals;
    TIntKeyList ConfidenceAndSupply;
    TDoubleKeyList RelationValues;
    TLeader* Owner = nullptr;

private:
    int pips = 0;
};
