#pragma once
// The ten campaign documents of the stock campaign, written from the world description.

#include "Stock_map.h"
#include "Stock_world.h"
#include "Stock_xml.h"

#include <QString>
#include <vector>

struct TCampaignCounts {
    int units = 0, parties = 0, leaders = 0, viceLeaders = 0, surrogates = 0, issues = 0, endorsers = 0,
        events = 0, polls = 0, debates = 0, interviewers = 0, adTypes = 0;
};

// Writes the ten files into the folder; every id a file names is recorded in the ledger, every picture the
// files name too (as a path relative to the folder). The surrogates of endorsers, whose portraits are
// drawn with the others, are handed back. False when a file cannot be written.
bool WriteCampaignDocuments(const TWorld& world, const TStockMap& map, TStockRandom& random,
                            const QString& folder, TIdLedger& ledger, TCampaignCounts& counts,
                            std::vector<TPerson>& endorserSurrogates);
