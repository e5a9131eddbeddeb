#pragma once
// A node of the political-unit tree: the universal unit (the nation) at the root, units where votes are cast
// at the leaves, abstract units in between summing their children. Holds what the rules built so far need;
// the node grows with the rules that need more of it.

#include "Election.h"
#include "Issues.h"
#include "People.h"
#include "Product.h"
#include "Pu_description.h"
#include "Save_lines.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;
class TCampaignRegional;
class TGameEngine;
class TLeader;
class TParty;
class TPlayer;
class TPoll;
class TSeats;

class TPU {
public:
    // Neither constructor hangs the unit under its parent: AddChild does.
    TPU(TGameEngine* engine, TPU* parent) : Engine(engine), Parent(parent) {}
    TPU(TGameEngine* engine, const QString& name, TPU* parent) : Engine(engine), Parent(parent), Name(name) {}
    TPU(const TPU&) = delete;
    TPU& operator=(const TPU&) = delete;

    // What kind of unit this is, set right after the unit is made (from the campaign, or as saved).
    struct TKind {
        // 0: votes are cast here; 1: results are summed from the children. A saved game may hold others.
        int Value = 0;
        TPU* const Owner;

        bool IsFundamental() const { return Value == 0; }
        // The root of the tree, whatever its value.
        bool IsUniversal() const { return Owner->Parent == nullptr; }
        bool IsAbstract() const { return Value == 1; }
        bool IsIntermediate() const { return IsAbstract() && !IsUniversal(); }
        int GetValue() const { return Value; }
        void SetValue(int value) { Value = value; }
    };

    // The unit's seats over the tree: the links of every election's seats to the same party's seats in the
    // units below, and the projection of every election's seats.
    struct TSeatsP {
        TPU* const Owner;

        // On the universal unit: links every election's seats of the tree to its children's.
        void Init();
        // Links the seats of each of the unit's elections to the same party's seats of its children; a child
        // without that election is passed over.
        void LinkChildSeats(TPU* unit);
        // Allocates every election of the unit as a projection; abstract units sum their children.
        void AllocateAll();
        void AllocateForParty(const TParty* party);
        // The seats of the unit's election for the party (general election for none); null when none.
        TSeats* FindSeats(const TParty* party) const;
        // The seats the party holds in the unit's fundamental units before the election.
        std::int64_t CountIncumbentSeats(const TParty* party) const;
        // One line of the seat-swing report: the party's abbreviation and the seats the poll projects for it
        // in the unit (where it leads a race that is not tied) less the seats it holds, signed ("+-" for no
        // change). Empty when there is no party or the poll holds no result for the unit: without a
        // projection there is no swing to report.
        QString SwingText(const TPoll* poll, const TParty* party) const;
        // The seats of the election that decides between the two players' candidates: their party's
        // primary while both share a party whose nomination is open, else the general election.
        TSeats* FindRaceSeats(const TPlayer* player, const TPlayer* opponent) const;
    };

    // Campaign effects on the voters, carried down the tree to every unit where votes are cast.
    struct TPeopleP {
        TPU* const Owner;

        // Every voter group at or below the unit takes its share of the change; nothing for 0.
        void ChangeFavorability(const TLeader* leader, double amount);
        // The supporters of the supported candidate warm to the leader, at or below the unit.
        void AddVoterLeaderValue(const TLeader* leader, double amount, const TLeader* supported,
                                 bool doubled);
        // Each active candidate's momentum in each unit at or below moves its voters, scaled by factor.
        void ApplyMomentum(double factor);
        // One list of momentum amounts (key: amount; item: the candidate) on this unit where votes are cast.
        void ApplyMomentumList(const TDoubleKeyList& list);
    };

    TGameEngine* const Engine;
    TPU* const Parent;
    TKind Kind{0, this};
    TPUDescription Description{this};
    // The unit's own copies of the game's issues, in campaign order.
    TIssues Issues{this};
    TSeatsP SeatsP{this};
    // The unit's id in the campaign; saved games name a unit by it. Nothing keeps names unique: every look-up
    // by name takes the first unit that has it.
    QString Name;
    // Where the unit's picture stands in the main window's region pictures: set for the universal unit and
    // its direct children when the pictures are loaded, -1 until then and for every other unit.
    int PictureIndex = -1;
    // The unit's simulated electorate, built at game creation or read from a saved game.
    TPeople People{this};
    TPeopleP PeopleP{this};

    // ---- The tree ----
    int GetChildCount() const { return static_cast<int>(children.size()); }
    // Null outside 0..GetChildCount()-1.
    TPU* GetChild(int index) const;
    // Takes the unit in as the last child; its parent must be this unit. A null unit is refused (null).
    TPU* AddChild(std::unique_ptr<TPU> child);
    // The first direct child with the name (compared exactly); null when none has it.
    TPU* FindChildByName(const QString& name) const;
    // The fundamental units below, depth first in child order; none for a fundamental unit.
    int GetFundamentalCount() const;
    TPU* GetFundamental(int index) const;
    // The unit itself, then its children, then each child's subtree in turn; null when none has the name.
    TPU* FindByName(const QString& name);

    // ---- Tree counts and lists; each adds to what the list already holds ----
    void ListChildNames(QStringList& names) const;
    // The children that are not fundamental; with contestedOnly, only those where some unit below holds its
    // general election this cycle.
    void ListAbstractChildNames(QStringList& names, bool contestedOnly) const;
    // The fundamental units below; with contestedOnly, only those whose general election is not off-year.
    void ListFundamentalNames(QStringList& names, bool contestedOnly) const;
    // The unit, then each child's subtree in child order.
    void CollectSubtree(std::vector<TPU*>& units);
    // The units whose election for the party (general election for none) is off-year or not, as asked: a
    // fundamental unit counts itself (1 or 0), any other its fundamental units. A unit without that election
    // counts as neither.
    int CountOffYear(bool offYear, const TParty* party) const;
    // The fundamental units below whose election for the party takes place with the player's party on its
    // ballot; a unit without that election or ballot line is not counted.
    int CountContestedOnBallot(const TParty* party, const TPlayer* player) const;
    // ---- Elections ----
    int GetElectionCount() const { return static_cast<int>(elections.size()); }
    TElection* GetElection(int index) const;
    TElection* AddElection(std::unique_ptr<TElection> election);
    // The first election of the party; the general election for none. Null when the unit has none.
    TElection* FindElection(const TParty* party) const;
    // An abstract unit gets one election for each party its children hold one for and it has none for yet,
    // copied from the first such child election met (children in order): type, party, date, turnout, seat
    // method, the popular-vote and ranked-choice flags, and the ballot lines' parties, each on the ballot.
    void BuildElectionsFromChildren();

    // ---- Vote tally ----
    // Carries the electorate's counts into every election's vote shares, summing abstract units from their
    // children. With final, undecided voters count as leaning. Decided elections keep their counts.
    void TallyVotes(bool final);
    void TallyElection(TElection* election, bool final);

    // ---- Saved lines ----
    // Name, kind, each child's block (a count line first), the elections (the absent-object line when the
    // unit has none), the description, the issues and the picture index.
    void Save(TSaveWriter& writer) const;
    // Into a new unit, building its subtree; parties resolve the elections' and issues' references.
    void Load(TSaveReader& reader, const TParties& parties);

    // ---- Electorates ----
    // On the universal unit, for the whole tree, children before parents: every electorate's block. When a
    // file is given, what the writer holds is written to it after each unit and the writer emptied, so that
    // the groups of the whole tree are never held in memory at once; false when a write failed.
    bool SaveElectorates(TSaveWriter& writer, QIODevice* file = nullptr) const;
    void LoadElectorates(TSaveReader& reader);

    // ---- Ballot lines ----
    // The general election's line for the party id; null when the unit has no general election or line.
    TCampaignRegional* GetGeneralBallotLine(const QString& partyId) const;
    // A nominee's line is his party's in the general election, any other candidate's his own in his
    // party's primary or caucus.
    TCampaignRegional* GetLeaderCampaign(const TLeader* leader) const;
    // A fundamental unit takes part when its general election is not off-year.
    bool IsContested() const;
    bool IsPartyOnBallot(const QString& partyId) const;
    // A fundamental unit: 1 or 0 for itself; any other unit: the contested units below with the party on
    // the ballot.
    int CountOnBallot(const QString& partyId) const;
    int CountFundamentalsOnBallot(const QString& partyId) const;
    void GetFundamentalsOnBallot(std::vector<TPU*>& list, const QString& partyId) const;
    void GetContestedFundamentals(std::vector<TPU*>& list) const;
    int CountTargetedUnits(const TPlayer* player) const;
    int CountTargetingInCreation(const TPlayer* player) const;
    // How the player's candidate is named in the unit; the short form keeps the local candidate's name
    // after its first blank.
    QString GetCandidateLabel(const TPlayer* player, bool shortForm,
                              const TProduct& product = ProductInfo) const;

private:
    const std::vector<TPU*>& Fundamentals() const;
    void ForgetFundamentals();

    std::vector<std::unique_ptr<TPU>> children;
    std::vector<std::unique_ptr<TElection>> elections;
    mutable std::vector<TPU*> fundamentals;
    mutable bool fundamentalsKnown = false;
};

// A reference to a unit in a saved block: its name, or the absent-object line for none.
void WriteUnitReference(TSaveWriter& writer, const TPU* unit);
// A name no unit under root has is a damaged save.
TPU* ReadUnitReference(TSaveReader& reader, TPU* root);
// As ReadUnitReference, where the absent-object line stands for no unit.
TPU* ReadOptionalUnitReference(TSaveReader& reader, TPU* root);
