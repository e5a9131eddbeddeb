// The deals a leader promised or was granted, as the high score and the deal screens read them.

#include "Highscore_tally.h"
#include "Person_name.h"
#include "Relations.h"

namespace {

// The relations of a player's leader; null for a player without a leader or a leader without relations.
const TRelations* RelationsOf(const TPlayer* player) {
    return player && player->Leader ? player->Leader->Relations.get() : nullptr;
}

// How many players' leaders answer the question, over the whole list in order.
template <typename THolds> int CountHolders(const TGameEngine& engine, THolds&& holds) {
    int count = 0;
    for (const auto& player : engine.Players.List)
        if (const TRelations* relations = RelationsOf(player.get()); relations && holds(*relations))
            ++count;
    return count;
}

// The player who forms the government, as election night decided it; none before.
const TPlayer* GoverningPlayer(const TGameEngine& engine) {
    return engine.ElectionNight.Winner;
}

} // namespace

bool TGameEngine::TOffers::IsDeputySlotTaken(const TLeader* leader) const {
    const TPlayer* giver = leader ? leader->Player : nullptr;
    return CountHolders(*Engine, [giver](const TRelations& r) { return r.HasDeputyDeal(giver); }) > 0;
}

int TGameEngine::TOffers::CountIssueChangeDeals(const TLeader* leader) const {
    return CountHolders(*Engine, [leader](const TRelations& r) { return r.HasIssueChangeDeal(leader); });
}

int TGameEngine::TOffers::CountCabinetSlotDeals(const TLeader* leader) const {
    return CountHolders(*Engine, [leader](const TRelations& r) { return r.HasCabinetDeal(leader); });
}

void HighscoreItems::DealsOffered(THighscoreTally& tally) {
    const TGameEngine::TOffers& offers = tally.Engine.Offers;
    if (offers.IsDeputySlotTaken(&tally.Leader))
        tally.Score(-5, " for offering Deputy Slot.");
    const auto scoreCount = [&tally](int count, const char* text) {
        if (count == 0)
            return;
        tally.ScoreWith(-5 * count, [count, text] {
            return QString::fromLatin1(text) + (count > 1 ? QStringLiteral("s.") : QStringLiteral("."));
        });
    };
    scoreCount(offers.CountIssueChangeDeals(&tally.Leader), " for offering issue position change");
    scoreCount(offers.CountCabinetSlotDeals(&tally.Leader), " for offering Cabinet Slot");
}

void HighscoreItems::DealsReceived(THighscoreTally& tally) {
    const TGameEngine& engine = tally.Engine;
    const TRelations* relations = tally.Leader.Relations.get();
    if (!engine.Elections.GeneralElectionStarted || !relations)
        return;
    const bool governmentTalks = engine.Elections.Negotiating;
    const TPlayer* governing = governmentTalks ? GoverningPlayer(engine) : nullptr;
    for (int i = 0; i < engine.Players.GetActivePlayerCount(); ++i) {
        const TPlayer* giver = engine.Players.GetActivePlayer(i);
        if (!giver || !giver->Leader)
            continue;
        const bool deputy = relations->HasDeputyDeal(giver);
        const bool issueChange = relations->HasIssueChangeDeal(giver->Leader);
        if (governmentTalks) {
            if (giver != governing)
                continue;
            if (deputy)
                tally.Score(5, " for receiving Deputy Slot.");
            if (issueChange)
                tally.Score(5, " for receiving issue position change from governing party.");
            continue;
        }
        // A promise is worth something only once its giver governs: listed, never added.
        if (!tally.Lines)
            continue;
        const auto promise = [&](const char* text) {
            tally.Lines->append(QStringLiteral("(") + SignedNumberText(5, false, QString()) +
                                QString::fromLatin1(text) + giver->Leader->Name.FullName() +
                                QStringLiteral(" forms government)"));
        };
        if (deputy)
            promise(" for receiving Deputy Slot if ");
        if (issueChange)
            promise(" for receiving issue position change if ");
    }
}
