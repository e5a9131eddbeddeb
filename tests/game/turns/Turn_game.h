#pragma once
// The test campaign created and started as a running game, every step of its turns recorded.

#include "../engine/Creation_fixture.h"
#include "Random_source.h"
#include "Scripted_host.h"
#include "Scripted_messages.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Step names as the turn tells them, in order.
using TNames = std::vector<std::string>;

// Every step of a turn and every progress display, in the order they came.
class TRecordingHost : public TScriptedHost, public TGameEngine::TTurnObserver {
public:
    TNames steps;
    void StepStarting(const char* name) override { steps.emplace_back(name); }
    void ShowTurnProgress(bool show, bool withPercent) override {
        TScriptedHost::ShowTurnProgress(show, withPercent);
        steps.emplace_back("progress");
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(steps.begin(), steps.end(), name));
    }
};

// The test campaign created and started, every step recorded.
struct TTurnGame {
    TScriptedMessages messages;
    TRecordingHost host;
    std::unique_ptr<TGameEngine> engine;

    explicit TTurnGame(bool primaries = false) {
        SeedRandom(20261217);
        auto store = CreationFixture::LoadStore(CreationFixture::TestCampaign(), primaries);
        EXPECT_NE(store, nullptr);
        TGameCreation creation = TGameEngine::Create(store, &host);
        EXPECT_FALSE(creation.Error.has_value());
        engine = std::move(creation.Engine);
        if (!engine)
            return;
        engine->Setup.StartPlay();
        engine->TurnObserver = &host;
    }
    TPlayer& Player(int index) const { return *engine->Players.GetPlayerAt(index); }
};
