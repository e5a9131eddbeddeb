// A new game from a loaded campaign: the readers in their fixed order, then what the starting cast settles.

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Endorsers_setup.h"
#include "Game_engine.h"

void TGameEngine::TSetup::CreateGame() {
    TEngineHost& host = Engine->Host();
    Engine->Players.Current = nullptr;
    Engine->CurrentPlayerIndex = -1;
    host.ProcessPendingEvents();

    // Each reader relies on those before it; the window gets its pending events between them.
    const auto step = [&](void (TSetup::*reader)()) {
        (this->*reader)();
        host.ProcessPendingEvents();
    };
    step(&TSetup::ReadScenarioSettings);
    step(&TSetup::ReadParties);
    step(&TSetup::ReadIssues);
    step(&TSetup::ReadPartyPlatforms);
    step(&TSetup::ReadPoliticalUnits);
    step(&TSetup::ReadLeaders);
    CreateMomentumEntries(Engine->RootUnit.get());
    host.ProcessPendingEvents();
    step(&TSetup::SetUpElectorates);
    step(&TSetup::ReadRelations);
    step(&TSetup::ReadScriptedEvents);
    step(&TSetup::ReadDebates);
    step(&TSetup::ReadInterviewers);
    step(&TSetup::ReadAdTypes);
    // The convention links follow the endorsers at once.
    ReadEndorsers();
    step(&TSetup::LinkConventionUnits);
    step(&TSetup::InitThemesAndEndorserStances);
    step(&TSetup::ReadStartingFunds);

    // The first day's news, and the day after it collecting stories.
    TNews& news = Engine->News;
    news.Days.clear();
    news.Days.push_back(std::make_unique<TDailyNews>(Engine, Engine->Calendar.CurrentDate));
    news.CurrentIndex = 0;
    news.Pending = std::make_unique<TDailyNews>(Engine, Engine->Calendar.CurrentDate);
    news.StoryCounter = 0;

    Engine->Surrogates.DetachPlayerLeaders();
    EndorseAtCreation(*Engine);
    if (!Engine->Elections.GeneralElectionStarted)
        Engine->Parties.ApplyNoNomination();

    Engine->Players.Current = Engine->Players.GetPlayerAt(0);
    Engine->CurrentPlayerIndex = Engine->Players.Current ? 0 : -1;
    // Every unit is given the game's issues in the national order; the daily phases index them by it.
    Q_ASSERT(Engine->IssuesG.UnitsHoldNationalIssueOrder());
    Created = true;
}

TGameCreation TGameEngine::Create(std::shared_ptr<TCampaignTx> store, TEngineHost* host) {
    TGameCreation result;
    if (!store) {
        result.Error.emplace(QString(), QString(), QString(), QStringLiteral("no campaign is loaded"));
        return result;
    }
    auto engine = std::make_unique<TGameEngine>(std::move(store));
    engine->SetHost(host);
    try {
        engine->Setup.CreateGame();
    } catch (const ECreationError& error) {
        result.Error = error;
    } catch (const EConvertError& error) {
        result.Error.emplace(QString(), QString(), QString(), error.Message());
    }
    result.Report = engine->Setup.Report;
    if (!result.Error)
        result.Engine = std::move(engine);
    return result;
}
