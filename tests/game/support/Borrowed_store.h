#pragma once
// The engine shares its campaign store. A test that keeps the store as its own member lends it to the engine
// without handing it over: the pointer owns nothing.

#include "Campaign_tx.h"

#include <memory>

inline std::shared_ptr<TCampaignTx> BorrowStore(TCampaignTx& store) {
    return std::shared_ptr<TCampaignTx>(std::shared_ptr<TCampaignTx>(), &store);
}
