#include "Relations_setup.h"

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Store_xml.h"

#include <tinyxml2.h>
#include <vector>

using tinyxml2::XMLElement;

namespace {

constexpr int NormalLevel = 2;
constexpr int NoOwnLevel = 5;

// The relations of one group of relations.xml ("parties" or "leaders"), read once in document order, so that
// each pair is looked up without walking the document again and without the store's accessors, some of which
// add what a file lacks.
struct TRelationEntry {
    QString From;
    QString To;
    int Level = NormalLevel;
    bool Coalition = false;
};

class TRelationGroup {
public:
    TRelationGroup(const TCampaignTx& store, const char* groupName) {
        const XMLElement* root = store.Root(TCampaignFile::Relations);
        if (!root || QLatin1String(root->Name()) != QLatin1String("relations"))
            return;
        for (const XMLElement* relation = StoreXml::Child(StoreXml::Child(root, groupName), "relation");
             relation; relation = relation->NextSiblingElement("relation"))
            entries.push_back({StoreXml::AttributeText(relation, "from"),
                               StoreXml::AttributeText(relation, "to"),
                               TCampaignTx::ParseRelationLevel(GetElementText(relation)),
                               StoreXml::AttributeText(relation, "coalition") == QLatin1String("true")});
    }

    // The level of the first relation holding either id at both ends, in whichever order; Normal for one id
    // twice, unstored when no relation names the pair.
    int Level(const QString& first, const QString& second, int unstored) const {
        if (first == second)
            return NormalLevel;
        for (const TRelationEntry& entry : entries)
            if ((entry.From == first || entry.From == second) && (entry.To == first || entry.To == second))
                return entry.Level;
        return unstored;
    }

    // Only the pair itself, in one order or the other.
    bool Coalition(const QString& first, const QString& second) const {
        for (const TRelationEntry& entry : entries)
            if ((entry.From == first && entry.To == second) || (entry.From == second && entry.To == first))
                return entry.Coalition;
        return false;
    }

private:
    std::vector<TRelationEntry> entries;
};

// Only leaders that players run have relations to seed.
bool Seedable(const TLeader* leader) {
    return leader && leader->Player && leader->Relations;
}

// One draw, the same value both ways; a level without a band draws nothing.
void SeedPair(TGameEngine& engine, TLeader& a, TLeader& b, int level) {
    if (!TRelations::IsBandLevel(level))
        return;
    engine.SetMutualRelations(&a, &b, TRelations::RandomRelationForLevel(level));
}

void SeedParties(TGameEngine& engine, const TRelationGroup& group, const TParty& first,
                 const TParty& second) {
    const int level = group.Level(first.Id, second.Id, NormalLevel);
    const bool coalition = group.Coalition(first.Id, second.Id);
    for (int i = 0; i < first.GetCandidateCount(); ++i) {
        TLeader* a = first.GetCandidate(i);
        if (!Seedable(a))
            continue;
        for (int j = 0; j < second.GetCandidateCount(); ++j) {
            TLeader* b = second.GetCandidate(j);
            if (!Seedable(b))
                continue;
            SeedPair(engine, *a, *b, level);
            a->Relations->SetCoalition(b->Player, coalition);
            b->Relations->SetCoalition(a->Player, coalition);
            a->Relations->SetConfidenceAndSupply(b->Player, false);
            b->Relations->SetConfidenceAndSupply(a->Player, false);
        }
    }
}

} // namespace

void MakePlayerRelations(TGameEngine& engine) {
    for (const auto& player : engine.Players.List)
        if (player->Leader)
            player->Leader->Relations = std::make_unique<TRelations>(player->Leader, &engine.Players.List);
}

void ReadRelations(TGameEngine& engine, const TCampaignTx& store) {
    const TRelationGroup parties(store, "parties");
    const TParties& partyList = engine.Parties;
    for (int i = 0; i < partyList.GetPartyCount(); ++i)
        for (int j = i + 1; j < partyList.GetPartyCount(); ++j)
            SeedParties(engine, parties, *partyList.GetParty(i), *partyList.GetParty(j));

    const TRelationGroup leaders(store, "leaders");
    const auto& players = engine.Players.List;
    for (std::size_t i = 0; i < players.size(); ++i) {
        TLeader* a = players[i]->Leader;
        if (!Seedable(a))
            continue;
        for (std::size_t j = i + 1; j < players.size(); ++j) {
            TLeader* b = players[j]->Leader;
            if (Seedable(b))
                SeedPair(engine, *a, *b, leaders.Level(a->Id, b->Id, NoOwnLevel));
        }
    }
}
