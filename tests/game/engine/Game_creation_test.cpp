// Whole games created from the test campaign and the stock campaign: the model against counts taken from the
// documents, the same game from the same seed, and a campaign broken in one value per reader.

#include "Creation_fixture.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Save_lines.h"
#include "Scripted_host.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

using namespace CreationFixture;

namespace {

// The pending events the host gets: once before the first reader, then after every reader but the endorsers.
constexpr int PendingEventPlaces = 17;
// Creation builds the players and the electorates as well as what every reader builds.
constexpr TBuilt Built{true, true};

// The created game as the saved game's blocks write it, as far as creation fills them.
QByteArray GameText(const TGameEngine& engine) {
    TSaveWriter writer;
    engine.Parties.Save(writer);
    engine.Players.Save(writer);
    engine.RootUnit->Save(writer);
    engine.RootUnit->SaveElectorates(writer);
    engine.Events.Save(writer);
    engine.Endorsers.Save(writer);
    engine.AdTypes.Save(writer);
    engine.Interviews.Save(writer);
    engine.Surrogates.Save(writer);
    engine.PollStore.SavePolls(writer);
    for (const auto* list : {&engine.Debates.LeaderDebates, &engine.Debates.ViceLeaderDebates})
        for (const auto& debate : *list)
            debate->Save(writer);
    return writer.Bytes();
}

} // namespace

TEST(GameCreation, TheCreatedGameHoldsWhatTheCampaignsDocumentsList) {
    for (const TCampaignCase& c : Campaigns()) {
        SCOPED_TRACE(c.name);
        TScriptedMessages messages;
        TScriptedHost host;
        auto store = LoadStore(c.folder, c.primaries);
        ASSERT_NE(store, nullptr);
        const QByteArray before = DocumentsText(*store);
        const TGameCreation creation = TGameEngine::Create(store, &host);
        ASSERT_FALSE(creation.Error) << creation.Error->Message().toStdString();
        ASSERT_NE(creation.Engine, nullptr);
        const TGameEngine& engine = *creation.Engine;

        EXPECT_EQ(CountGame(engine), CountStore(*store, Built));
        EXPECT_EQ(DocumentsText(*store), before) << "creation only reads the campaign";
        EXPECT_EQ(host.pendingEventCalls, PendingEventPlaces);
        EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join(" | ").toStdString();
        EXPECT_EQ(creation.Report.Texts(), engine.Setup.Report.Texts());

        EXPECT_TRUE(engine.Setup.Created);
        ASSERT_EQ(engine.News.GetDayCount(), 1);
        EXPECT_EQ(engine.News.Current()->Date, engine.Calendar.StartDate);
        EXPECT_EQ(engine.News.Pending->Date, engine.Calendar.StartDate);
        EXPECT_EQ(engine.News.StoryCounter, 0);
        EXPECT_EQ(engine.CurrentPlayerIndex, engine.PlayerCount() > 0 ? 0 : -1);
        EXPECT_EQ(engine.Players.Current, engine.Players.GetPlayerAt(0));
        for (int i = 0; i < engine.Parties.GetPartyCount(); ++i)
            EXPECT_NE(engine.Parties.GetParty(i)->Convention().PoliticalUnit, nullptr);
        for (const auto& player : engine.Players.List) {
            ASSERT_NE(player->EndorserOffers, nullptr);
            EXPECT_EQ(player->EndorserOffers->Scores.Count(), engine.Endorsers.GetEndorserCount());
        }
    }
}

TEST(GameCreation, OneSeedGivesOneGameAndTheStoreStaysAsItWas) {
    for (const TCampaignCase& c : Campaigns()) {
        SCOPED_TRACE(c.name);
        TScriptedMessages messages;
        auto store = LoadStore(c.folder, c.primaries);
        ASSERT_NE(store, nullptr);
        const QByteArray before = DocumentsText(*store);
        QByteArray games[2];
        for (QByteArray& game : games) {
            SeedRandom(20261217);
            const TGameCreation creation = TGameEngine::Create(store);
            ASSERT_NE(creation.Engine, nullptr);
            game = GameText(*creation.Engine);
            EXPECT_EQ(DocumentsText(*store), before);
        }
        EXPECT_FALSE(games[0].isEmpty());
        EXPECT_EQ(games[0], games[1]);
    }
}

TEST(GameCreation, ACampaignBrokenInOneValueGivesNoGameAndNamesFileAndField) {
    using tinyxml2::XMLElement;
    // The element at the path of names below the file's root; "@name" at the end sets an attribute.
    const auto edit = [](TCampaignFile file, const char* path, const char* value) {
        return [=](TCampaignTx& store) {
            XMLElement* element = store.Root(file);
            const QStringList names = QString::fromLatin1(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            for (const QString& name : names) {
                if (name.startsWith(QLatin1Char('@'))) {
                    element->SetAttribute(name.mid(1).toUtf8().constData(), value);
                    return;
                }
                element = element->FirstChildElement(name.toUtf8().constData());
                ASSERT_NE(element, nullptr) << path;
            }
            element->SetText(value);
        };
    };
    struct TCase {
        const char* reader;
        std::function<void(TCampaignTx&)> breakIt;
        const char* file;
        const char* field;
    };
    const TCase cases[] = {
        {"settings", edit(TCampaignFile::Scenario, "poll/@cost_seat", "dear"), "scenario.xml", "cost_seat"},
        {"parties", edit(TCampaignFile::Parties, "party/leaders_selected/@value", "one"), "parties.xml",
         "leaders_selected"},
        {"issues", edit(TCampaignFile::Issues, "issue/@id", ""), "issues.xml", "issue"},
        {"units",
         edit(TCampaignFile::PoliticalUnits,
              "political_unit/political_units/political_unit/political_units/political_unit/population",
              "many"),
         "political_units.xml", "population"},
        {"events", edit(TCampaignFile::Events, "scripted_events/event/chance_occurs", "often"), "events.xml",
         "chance_occurs"},
        {"debates", edit(TCampaignFile::Scenario, "debates/energy_points", "2.5"), "scenario.xml",
         "energy_points"},
        {"ad types", edit(TCampaignFile::Ads, "ad_type/broadcast_cost_default/@population", "-1"), "ads.xml",
         "population"},
        {"endorser stances",
         edit(TCampaignFile::Endorsers, "endorser/party_stance/party/initial_stance", "keen"),
         "endorsers.xml", "initial_stance"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.reader);
        TScriptedMessages messages;
        auto store = LoadStore(TestCampaign());
        ASSERT_NE(store, nullptr);
        c.breakIt(*store);
        const QByteArray before = DocumentsText(*store);
        const TGameCreation creation = TGameEngine::Create(store);
        EXPECT_EQ(creation.Engine, nullptr);
        ASSERT_TRUE(creation.Error);
        EXPECT_EQ(creation.Error->File(), QString::fromLatin1(c.file))
            << creation.Error->Message().toStdString();
        EXPECT_TRUE(creation.Error->Message().contains(QLatin1String(c.field)))
            << creation.Error->Message().toStdString();
        EXPECT_EQ(DocumentsText(*store), before);
        EXPECT_EQ(store.use_count(), 1) << "the failed game holds nothing of the store";
    }
}
