#pragma once
#include "Campaign_copy.h"
// Whole games created from a campaign, and the counts a created game should have, taken from the campaign's
// documents by a walk of their own that shares nothing with the readers.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Random_source.h"
#include "Test_support.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QString>
#include <tinyxml2.h>
#include <utility>
#include <vector>

namespace CreationFixture {

inline QString TestCampaign() {
    return FixturePath(QStringLiteral("campaigns/rivira-mini"));
}
inline QString StockCampaign() {
    return FixturePath(QStringLiteral("../../data/scenarios/canada-2015"));
}

// The campaigns whole-game tests run on.
struct TCampaignCase {
    const char* name;
    QString folder;
    bool primaries;
};

inline std::vector<TCampaignCase> Campaigns() {
    return {{"test campaign", TestCampaign(), false},
            {"test campaign with primaries", TestCampaign(), true},
            {"stock campaign", StockCampaign(), false}};
}

// A campaign folder loaded, with the new game's options.
inline std::shared_ptr<TCampaignTx> LoadStore(const QString& folder, bool primaries = false) {
    auto store = std::make_shared<TCampaignTx>();
    if (!store->LoadFolder(folder))
        return nullptr;
    WriteNewGameOptions(*store, primaries);
    return store;
}

// A game created from the campaign, the generator seeded first (creation draws the voter groups); null when
// creation failed.
inline std::unique_ptr<TGameEngine> CreateGame(const QString& folder, bool primaries = false,
                                               std::uint64_t seed = 1) {
    auto store = LoadStore(folder, primaries);
    if (!store)
        return nullptr;
    SeedRandom(seed);
    return TGameEngine::Create(store).Engine;
}

// Tests of the day's rules on a game created from the test campaign: its universal unit and first riding.
class TTestCampaignGame : public testing::Test {
protected:
    void SetUp() override {
        game = CreateGame(TestCampaign());
        ASSERT_TRUE(game);
        root = game->RootUnit.get();
        riding = root->GetFundamental(0);
    }
    TPlayer* PlayerAt(int index) const { return game->Players.GetPlayerAt(index); }

    std::unique_ptr<TGameEngine> game;
    TPU* root = nullptr;
    TPU* riding = nullptr;
};

// The first day's count and polls, as the start of play runs them.
inline void CountFirstDay(TGameEngine& engine) {
    engine.RootUnit->People.UpdateTree();
    engine.RootUnit->TallyVotes(false);
    engine.RootUnit->SeatsP.AllocateAll();
    engine.PollStore.RunPolls();
}

// What the created model holds, and what the documents say it should hold.
struct TCounts {
    int parties = 0;
    int players = 0;
    std::array<int, 3> unitsPerLevel{};
    int elections = 0;
    int ballotLines = 0;
    int voterGroups = 0;
    int endorsers = 0;
    int events = 0;
    int debates = 0;
    int interviewers = 0;
    int adTypes = 0;
    int surrogates = 0;
    bool operator==(const TCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TCounts& c) {
    return out << "parties " << c.parties << ", players " << c.players << ", units " << c.unitsPerLevel[0]
               << "/" << c.unitsPerLevel[1] << "/" << c.unitsPerLevel[2] << ", elections " << c.elections
               << ", ballot lines " << c.ballotLines << ", voter groups " << c.voterGroups << ", endorsers "
               << c.endorsers << ", events " << c.events << ", debates " << c.debates << ", interviewers "
               << c.interviewers << ", ad types " << c.adTypes << ", surrogates " << c.surrogates;
}

inline void CountUnits(const TPU& unit, int level, TCounts& counts) {
    ++counts.unitsPerLevel[static_cast<std::size_t>(level)];
    if (unit.Kind.IsFundamental()) {
        for (int i = 0; i < unit.GetElectionCount(); ++i) {
            const TElection* election = unit.GetElection(i);
            ++counts.elections;
            if (!election->Party)
                counts.ballotLines += election->Campaigns.GetCampaignCount();
        }
        counts.voterGroups += unit.People.GetPersonCount();
    }
    for (int i = 0; i < unit.GetChildCount(); ++i)
        CountUnits(*unit.GetChild(i), level + 1, counts);
}

inline TCounts CountGame(const TGameEngine& engine) {
    TCounts counts;
    counts.parties = engine.Parties.GetPartyCount();
    counts.players = engine.PlayerCount();
    if (engine.RootUnit)
        CountUnits(*engine.RootUnit, 0, counts);
    counts.endorsers = engine.Endorsers.GetEndorserCount();
    counts.events = engine.Events.GetEventCount();
    counts.debates =
        static_cast<int>(engine.Debates.LeaderDebates.size() + engine.Debates.ViceLeaderDebates.size());
    for (int i = 0; i < engine.Parties.GetPartyCount(); ++i)
        counts.debates += engine.Parties.GetParty(i)->GetDebateCount();
    counts.interviewers = static_cast<int>(engine.Interviews.Interviewers.size());
    counts.adTypes = engine.AdTypes.GetCount();
    counts.surrogates = static_cast<int>(engine.Surrogates.List.size());
    return counts;
}

// ---- the documents' own walk ----

using tinyxml2::XMLElement;

inline int Children(const XMLElement* parent, const char* name = nullptr) {
    int count = 0;
    for (const XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        ++count;
    return count;
}

inline QString Attribute(const XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return QString::fromUtf8(text ? text : "");
}

inline QString Text(const XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return QString::fromUtf8(text ? text : "");
}

struct TStoreWalk {
    const TCampaignTx& store;
    QStringList partiesInPlay;
    bool primaries = true;
    int personsCount = 1000;
    bool electorates = false;

    void Unit(const XMLElement* unit, int level, TCounts& counts) const {
        ++counts.unitsPerLevel[static_cast<std::size_t>(level)];
        const XMLElement* children = unit->FirstChildElement("political_units");
        if (level == 2 || !children) {
            const XMLElement* events = unit->FirstChildElement("election_events");
            for (const XMLElement* event = events ? events->FirstChildElement("event") : nullptr; event;
                 event = event->NextSiblingElement("event")) {
                if (Text(event->FirstChildElement("type")).toUpper() == QLatin1String("GENERAL")) {
                    ++counts.elections;
                    counts.ballotLines += static_cast<int>(partiesInPlay.size());
                } else if (primaries &&
                           partiesInPlay.contains(Attribute(event->FirstChildElement("party"), "id"))) {
                    ++counts.elections;
                }
            }
            if (electorates)
                counts.voterGroups += personsCount;
            return;
        }
        for (const XMLElement* child = children->FirstChildElement("political_unit"); child;
             child = child->NextSiblingElement("political_unit"))
            Unit(child, level + 1, counts);
    }
};

// What creation builds so far beyond the readers counted always.
struct TBuilt {
    bool leaders = false;
    bool electorates = false;
};

// The store is expected to be read as the campaign stands: no endorser of the test campaigns ends before the
// start, and backer rewards are off.
inline TCounts CountStore(const TCampaignTx& store, TBuilt built) {
    TCounts counts;
    TStoreWalk walk{store, {}, true, 1000, built.electorates};
    const XMLElement* scenario = store.Root(TCampaignFile::Scenario);
    walk.primaries = Attribute(scenario, "primaries_on") != QLatin1String("0");
    if (const char* persons = scenario->Attribute("persons_count"))
        walk.personsCount = std::clamp(static_cast<int>(QString::fromUtf8(persons).toDouble()), 500, 20000);
    for (const XMLElement* party = store.Root(TCampaignFile::Parties)->FirstChildElement("party"); party;
         party = party->NextSiblingElement("party")) {
        if (Attribute(party->FirstChildElement("leaders_selected"), "value").toInt() <= 0)
            continue;
        ++counts.parties;
        walk.partiesInPlay.append(Attribute(party, "id"));
        if (!built.leaders)
            continue;
        // A player for every leader not switched off, and a surrogate for every crusader of his.
        for (const XMLElement* leader = party->FirstChildElement("leaders")->FirstChildElement(); leader;
             leader = leader->NextSiblingElement()) {
            if (Attribute(leader->FirstChildElement("status"), "on") == QLatin1String("off"))
                continue;
            ++counts.players;
            counts.surrogates += Children(leader->FirstChildElement("crusaders"), "crusader");
        }
    }
    walk.Unit(store.Root(TCampaignFile::PoliticalUnits)->FirstChildElement("political_unit"), 0, counts);

    for (const XMLElement* endorser = store.Root(TCampaignFile::Endorsers)->FirstChildElement(); endorser;
         endorser = endorser->NextSiblingElement()) {
        if (Attribute(endorser, "kickstarter") == QLatin1String("true"))
            continue;
        ++counts.endorsers;
        if (built.leaders)
            counts.surrogates += Children(endorser, "crusader") > 0 ? 1 : 0;
    }
    counts.events = Children(store.Root(TCampaignFile::Events)->FirstChildElement("scripted_events"));
    const XMLElement* debates = scenario->FirstChildElement("debates");
    counts.debates = Children(debates ? debates->FirstChildElement("general_election") : nullptr);
    const XMLElement* primaryDebates = debates ? debates->FirstChildElement("primaries") : nullptr;
    for (const XMLElement* party = walk.primaries && primaryDebates ? primaryDebates->FirstChildElement()
                                                                    : nullptr;
         party; party = party->NextSiblingElement())
        if (walk.partiesInPlay.contains(Attribute(party, "id")))
            counts.debates += Children(party);
    counts.interviewers = Children(scenario->FirstChildElement("interviewers"));
    counts.adTypes = Children(store.Root(TCampaignFile::Ads));
    return counts;
}

// Every document of the store as text, to see that creation changed none of them.
inline QByteArray DocumentsText(const TCampaignTx& store) {
    QByteArray text;
    for (const TCampaignFile file : CampaignFiles) {
        const tinyxml2::XMLDocument* document = store.Document(file);
        if (!document)
            continue;
        tinyxml2::XMLPrinter printer;
        document->Print(&printer);
        text += printer.CStr();
    }
    return text;
}

} // namespace CreationFixture
