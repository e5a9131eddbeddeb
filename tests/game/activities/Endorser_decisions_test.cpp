// The endorsers' day: score gains, then leaning, deciding, endorsing and the computer players' bidding.

#include "Scandal_world.h"

#include "Endorser.h"
#include "Endorser_offers.h"
#include "Endorsers.h"
#include "Hq.h"
#include "Party.h"
#include "Player.h"
#include "Product.h"

namespace {

class EndorserDecisions : public ScandalWorld {
protected:
    void SetUp() override {
        ScandalWorld::SetUp();
        ASSERT_GE(game->Endorsers.GetEndorserCount(), 1);
        endorser = game->Endorsers.GetEndorser(0);
        // No daily gain from courting: a national endorser and parties that are not national.
        endorser->National = true;
        endorser->OnlyPos = false;
        endorser->HasEndDate = false;
        endorser->StartDate = 0;
        endorser->SetStatus(TEndorser::Open, nullptr);
        for (const auto& player : game->Players.List)
            player->Leader->Party->RegionalAllUnits = false;
    }
    // The scores of the first players in list order; every other player's is 0.
    void SetScores(std::initializer_list<int> scores) {
        for (int i = 0; i < game->PlayerCount(); ++i)
            PlayerAt(i)->EndorserOffers->Scores.SetKey(0, 0);
        int i = 0;
        for (int score : scores)
            PlayerAt(i++)->EndorserOffers->Scores.SetKey(0, score);
    }
    int Score(const TPlayer* player) const { return player->EndorserOffers->Scores.KeyAt(0); }

    TEndorser* endorser = nullptr;
};

} // namespace

// The status bonus and the courting gain stop at 95, offered command points carry past it at the command
// strength's rate, each conversion is told, and reaching 95 is an alert.
TEST_F(EndorserDecisions, ScoresGrowFromStatusAndOfferedPoints) {
    struct TCase {
        const char* what;
        int score;
        int status;
        int points;
        double command;
        int after;
        bool converted;
        bool alert;
    };
    const TCase cases[] = {
        {"Decided for the player, cut at 95", 94, TEndorser::Decided, 0, 5, 95, false, true},
        {"Leaning for the player", 50, TEndorser::Leaning, 0, 5, 51, false, false},
        {"at 95 the status adds nothing", 95, TEndorser::Decided, 0, 5, 95, false, false},
        {"3 points at command 5 pass 95", 90, TEndorser::Open, 3, 5, 99, true, true},
        {"a point at command 0 adds nothing", 40, TEndorser::Open, 1, 0, 40, true, false},
        {"2 points at command 10", 40, TEndorser::Open, 2, 10, 51, true, false},
    };
    const QString name = endorser->Name;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        owner->EndorserOffers->Scores.SetKey(0, c.score);
        owner->EndorserOffers->SetCpOffer(endorser, c.points);
        owner->Leader->CommandStrength = c.command;
        endorser->SetStatus(c.status, c.status == TEndorser::Open ? nullptr : owner);
        const qsizetype seen = owner->Notes.size();
        game->CreationProgress.GainEndorserScores();
        EXPECT_EQ(Score(owner), c.after);
        EXPECT_EQ(owner->EndorserOffers->GetCpOffer(endorser), 0);
        QStringList notes;
        if (c.converted)
            notes.append(QStringLiteral("Endorsers > %1 > %2 -> %3 by CP x Command Strength.")
                             .arg(name)
                             .arg(c.score)
                             .arg(c.after));
        if (c.alert)
            notes.append(
                QStringLiteral("You have reached at or above 95 in your score for endorser ") + name +
                QStringLiteral(". From now on, any further increases with this endorser require further "
                               "PIPs or CPs."));
        EXPECT_EQ(owner->Notes.mid(seen), notes);
    }

    endorser->EndorsedPlayer = target;
    owner->EndorserOffers->SetCpOffer(endorser, 3);
    game->CreationProgress.GainEndorserScores();
    EXPECT_EQ(owner->EndorserOffers->GetCpOffer(endorser), 3);
}

// The ranking decides: a lead of 50, or of 25 from 90, is Decided; a lead of 25 below 90 is Leaning; less
// is Open; above 99 alone endorses; the day before the end date the first-ranked player is endorsed whatever
// the scores; a tie above 99 is Open and its computer players bid.
TEST_F(EndorserDecisions, TheRankingLeansDecidesAndEndorses) {
    struct TCase {
        const char* what;
        std::vector<int> scores;
        bool deadline;
        int status;
        int who; // the player index the status names, -1 for none
    };
    const TCase cases[] = {
        {"80 and 30: Decided", {80, 30, 0}, false, TEndorser::Decided, 0},
        {"95 and 60: Decided", {60, 95, 0}, false, TEndorser::Decided, 1},
        {"89 and 60: Leaning", {89, 60, 0}, false, TEndorser::Leaning, 0},
        {"70 and 46: Open", {70, 46, 0}, false, TEndorser::Open, -1},
        {"99 and 99: Open", {99, 99, 0}, false, TEndorser::Open, -1},
        {"120 and 100: endorsed", {100, 120, 0}, false, TEndorser::Endorsed, 1},
        {"the end date: 7, 7 and 3 ranks the second first", {7, 7, 3}, true, TEndorser::Endorsed, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        endorser->SetStatus(TEndorser::Open, nullptr);
        std::vector<int> scores = c.scores;
        scores.resize(static_cast<std::size_t>(game->PlayerCount()), 0);
        for (int i = 0; i < game->PlayerCount(); ++i)
            PlayerAt(i)->EndorserOffers->Scores.SetKey(0, scores[static_cast<std::size_t>(i)]);
        endorser->HasEndDate = c.deadline;
        endorser->EndDate = std::trunc(game->Calendar.CurrentDate) + 1;
        SeedRandom(7);
        draws.reset();
        game->CreationProgress.DecideEndorsements();
        draws = std::make_unique<TScriptedRandomScope>();
        EXPECT_EQ(endorser->Status, c.status);
        EXPECT_EQ(endorser->StatusPlayer, c.who < 0 ? nullptr : PlayerAt(c.who));
        EXPECT_EQ(endorser->EndorsedPlayer, c.status == TEndorser::Endorsed ? PlayerAt(c.who) : nullptr);
    }
}

TEST_F(EndorserDecisions, TiedComputerPlayersBidWhatTheyCanAfford) {
    for (TPlayer* player : {owner, target}) {
        player->PlayerType.Set(1);
        player->Hq->TurnCps = 4;
        player->Hq->UsedCps = 0;
    }
    SetScores({});
    for (TPlayer* player : {owner, target, third})
        player->EndorserOffers->Scores.SetKey(0, 100);
    // Each tied computer player draws its bid; the human one is passed over.
    Script({3, 5});
    game->CreationProgress.DecideEndorsements();
    ExpectAllDrawsTaken();
    EXPECT_EQ(endorser->Status, TEndorser::Open);
    const int bids =
        owner->EndorserOffers->GetCpOffer(endorser) + target->EndorserOffers->GetCpOffer(endorser);
    EXPECT_EQ(bids, 3);
    EXPECT_EQ(owner->Hq->UsedCps + target->Hq->UsedCps, 3);
}

// Endorsers decide only in the presidential and prime-minister editions.
TEST_F(EndorserDecisions, OnlyThePresidentialAndPrimeMinisterEditionsDecide) {
    for (int edition = 0; edition <= 3; ++edition) {
        SCOPED_TRACE(edition);
        endorser->SetStatus(TEndorser::Open, nullptr);
        SetScores({80, 30, 0});
        draws.reset();
        SeedRandom(11);
        game->CreationProgress.RunDailyProgress(TProduct(edition));
        draws = std::make_unique<TScriptedRandomScope>();
        EXPECT_EQ(endorser->Status, edition == 1 ? TEndorser::Open : TEndorser::Decided);
    }
}

// On a day with no player in the race no endorser is ranked or endorsed.
TEST_F(EndorserDecisions, NobodyInTheRaceLeavesEveryEndorserAsItWas) {
    endorser->HasEndDate = true;
    endorser->EndDate = std::trunc(game->Calendar.CurrentDate) + 1;
    for (const auto& player : game->Players.List)
        player->Eliminated = true;
    game->CreationProgress.DecideEndorsements();
    EXPECT_EQ(endorser->Status, TEndorser::Open);
    EXPECT_EQ(endorser->EndorsedPlayer, nullptr);
}
