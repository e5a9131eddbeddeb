#include "Campaigns.h"

#include "Leader.h"
#include "Party.h"
#include "Save_steps.h"

TCampaignRegional* TCampaigns::FindById(const QString& key) const {
    for (const auto& line : lines)
        if (line->Id == key || (line->Party && line->Party->Id == key))
            return line.get();
    return nullptr;
}

TCampaignRegional* TCampaigns::GetCampaign(int index) const {
    if (index < 0 || index >= GetCampaignCount())
        return nullptr;
    return lines[static_cast<std::size_t>(index)].get();
}

TCampaignRegional* TCampaigns::GetOnBallot(int n) const {
    int position = -1;
    for (const auto& line : lines)
        if (line->OnBallot && ++position == n)
            return line.get();
    return nullptr;
}

int TCampaigns::GetOnBallotCount() const {
    int count = 0;
    for (const auto& line : lines)
        count += line->OnBallot ? 1 : 0;
    return count;
}

int TCampaigns::AddCampaign(TParty* party, const QString& id, bool onBallot, const TBallotEntryTexts& texts,
                            QStringList* problems) {
    lines.push_back(std::make_unique<TCampaignRegional>(party, id, onBallot, texts, problems));
    return GetCampaignCount() - 1;
}

bool TCampaigns::OnBallotById(const QString& key) const {
    const TCampaignRegional* line = FindById(key);
    return line && line->OnBallot;
}

bool TCampaigns::IsPartyOnBallot(const TParty* party) const {
    return party && OnBallotById(party->Id);
}

bool TCampaigns::IsLeaderOnBallot(const TLeader* leader) const {
    return leader && OnBallotById(leader->Id);
}

void TCampaigns::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines)
        line->Save(writer);
}

void TCampaigns::Load(TSaveReader& reader, const TParties& parties, TElection* owner) {
    Owner = owner;
    const int count = ReadCount(reader, TCampaignRegional::SavedLines);
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<TCampaignRegional>();
        line->Load(reader, parties);
        lines.push_back(std::move(line));
    }
}
