#pragma once
// A small game for deals: one party whose candidates are each run by a computer player, every leader with a
// first name, Command Strength 4 and relations of 50 toward everybody; and short ways to build offers and
// read what a deal left behind.

#include "Daily_news.h"
#include "Dealings_fixture.h"
#include "News_story.h"
#include "Offer.h"
#include "Player.h"
#include "Political_unit.h"
#include "Relations.h"

#include <initializer_list>
#include <memory>

class TDealsWorld : public TDealingsFixture {
public:
    explicit TDealsWorld(std::initializer_list<const char*> leaderIds = {"A", "B", "C"})
        : TDealingsFixture(leaderIds) {
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("Nation"), nullptr);
        for (TLeader* leader : leaders) {
            leader->Name.FirstName = QStringLiteral("Al");
            leader->CommandStrength = 4;
            leader->Player->PlayerType.Set(1);
            leader->DebateFocus = leader->Player;
            leader->Player->PlayerTheme.SlotTargets.assign(Theme::SlotCount, leader->Player);
        }
    }

    TLeader* Leader(int index) const { return leaders[static_cast<std::size_t>(index)]; }
    void MakeHuman(int index) const { Player(index)->PlayerType.Set(0); }
    // Both leaders' relation values toward each other's player.
    void SetRelations(int a, int b, double value) const {
        RelationsOf(a).SetRelation(Player(b), value);
        RelationsOf(b).SetRelation(Player(a), value);
    }
    // Election night gave the chamber these seats and each leader his.
    void SetNight(std::int64_t total, std::initializer_list<std::int64_t> seats) {
        engine.ElectionNight.UniversalTally.TotalSeats = total;
        int i = 0;
        for (const std::int64_t value : seats)
            engine.ElectionNight.SetPairValue(engine.RootUnit.get(), Leader(i++), value);
    }

    std::unique_ptr<TOffer> Offer(int from, int to, std::initializer_list<int> given,
                                  std::initializer_list<int> asked = {}) const {
        auto offer = std::make_unique<TOffer>(Leader(from), Leader(to));
        for (const auto& [kinds, isGiven] : {std::pair{given, true}, std::pair{asked, false}})
            for (const int kind : kinds) {
                auto term = std::make_unique<TOfferTerm>();
                term->Kind = kind;
                offer->AddTerm(std::move(term), isGiven);
            }
        return offer;
    }

    // The headlines of the current day's stories, or of the pending day's.
    QStringList Headlines(bool pending = false) const {
        QStringList lines;
        const TDailyNews* day = pending ? engine.News.Pending.get() : engine.News.Current();
        if (day)
            for (const auto& story : day->Stories)
                lines.append(story->Headline);
        return lines;
    }
    const TNewsStory* LastStory() const {
        const TDailyNews* day = engine.News.Current();
        return day && !day->Stories.empty() ? day->Stories.back().get() : nullptr;
    }
};
