#pragma once
// The ballot lines of one election, in the order they were added: one per party in a general election, one
// per candidate in a primary or caucus. A line is found by its own id (a candidate's) or by its party's id.

#include "Campaign_regional.h"

#include <memory>
#include <vector>

class TElection;
class TLeader;
class TParties;
class TParty;

class TCampaigns {
public:
    explicit TCampaigns(TElection* owner) : Owner(owner) {}
    TCampaigns(const TCampaigns&) = delete;
    TCampaigns& operator=(const TCampaigns&) = delete;

    TElection* Owner;

    // The first line whose id, or whose party's id, equals the key exactly; null when none does.
    TCampaignRegional* FindById(const QString& key) const;
    // Null outside 0..GetCampaignCount()-1.
    TCampaignRegional* GetCampaign(int index) const;
    int GetCampaignCount() const { return static_cast<int>(lines.size()); }
    // The n-th line (from 0) on the ballot, in list order; null when fewer are.
    TCampaignRegional* GetOnBallot(int n) const;
    int GetOnBallotCount() const;
    // Appends a line built from a ballot entry; returns its index.
    int AddCampaign(TParty* party, const QString& id, bool onBallot, const TBallotEntryTexts& texts,
                    QStringList* problems = nullptr);
    bool IsPartyOnBallot(const TParty* party) const;
    bool IsLeaderOnBallot(const TLeader* leader) const;

    // A count line, then each line's block in list order.
    void Save(TSaveWriter& writer) const;
    // Appends the saved lines; each must name one of the game's parties.
    void Load(TSaveReader& reader, const TParties& parties, TElection* owner);

private:
    bool OnBallotById(const QString& key) const;

    std::vector<std::unique_ptr<TCampaignRegional>> lines;
};
