#pragma once
// The test campaign loaded into a store, with its units at hand by id, for the political-unit tests.

#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

class TFixtureUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder())); }
    tinyxml2::XMLElement* Unit(const char* id) const { return store.FindPoliticalUnit(id); }
    TScriptedMessages messages;
    TCampaignTx store;
};
