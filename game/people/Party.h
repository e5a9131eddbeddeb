#pragma once
// The parties of a game, each with its candidates, its primaries debates and its convention. Holds what the
// rules built so far need; the records grow with the rules that need more of them.

#include "Convention.h"
#include "Debate.h"
#include "Leader.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;

class TParty {
public:
    explicit TParty(TGameEngine* engine);
    ~TParty();
    TParty(const TParty&) = delete;
    TParty& operator=(const TParty&) = delete;

    TGameEngine* const Engine;
    QString Id;
    TPlatform Platform;
    // The "name", "abbreviation" and "name_noun" texts of the campaign's parties file.
    QString Name;
    QString Abbreviation;
    QString NounName;
    // While set, the party's primaries or caucuses still decide its nominee.
    bool NominationOpen = false;
    bool IsNominationOpen() const { return NominationOpen; }
    // The party's first candidate still in the race; null when none is.
    TLeader* GetFrontRunner() const;

    // Candidates in the order of the campaign's parties file. The party owns them.
    int GetCandidateCount() const { return static_cast<int>(candidates.size()); }
    // Null outside 0..GetCandidateCount()-1.
    TLeader* GetCandidate(int index) const;
    // Takes the leader into the party's list and links it to the party.
    TLeader* AddCandidate(std::unique_ptr<TLeader> leader);

    // The party's primaries debates, in schedule order. The party owns them.
    int GetDebateCount() const { return static_cast<int>(debates.size()); }
    TDebate* GetDebate(int index) const;
    TDebate* AddDebate(std::unique_ptr<TDebate> debate);

    // Never null: a party starts with an empty convention, which the scenario reader or the load replaces.
    TConvention& Convention() const { return *convention; }
    // Puts a new record in place of the old one, which is freed. A null record is refused (the party keeps
    // its own), since every party must hold one.
    void SetConvention(std::unique_ptr<TConvention> record);

private:
    std::vector<std::unique_ptr<TLeader>> candidates;
    std::vector<std::unique_ptr<TDebate>> debates;
    std::unique_ptr<TConvention> convention;
};

class TParties {
public:
    explicit TParties(TGameEngine* engine) : Engine(engine) {}
    TParties(const TParties&) = delete;
    TParties& operator=(const TParties&) = delete;

    TGameEngine* const Engine;

    int GetPartyCount() const { return static_cast<int>(parties.size()); }
    // Null outside 0..GetPartyCount()-1.
    TParty* GetParty(int index) const;
    TParty* Add(std::unique_ptr<TParty> party);
    // The first party whose id equals the text exactly (case included), or null.
    TParty* FindPartyById(const QString& id) const;
    // The first candidate with that id, over the parties in order and each party's candidates in order.
    TLeader* FindLeaderById(const QString& id) const;

private:
    std::vector<std::unique_ptr<TParty>> parties;
};
