#pragma once
// The three-riding country of the tree tests as a running game for the daily polls and the strategies: its
// three candidates are players of the engine (a1 and b2 computers, b1 human), every riding is counted and
// allocated, and the day is Wednesday 15 March 2023.
//
//   riding  seats  general votes (committed, leaning, undecided)   B's caucus (10 delegates)
//   N1      1      a1 50 10 5    b1 30 5 0
//   N2      2      a1 20 5 5     b1 40 10 10
//   S1      1      a1 40 0 0     b1 30 0 10                         b1 60, b2 40

#include "../units/Unit_tree.h"
#include "Campaign_regional.h"

#include <memory>

class TPollWorld : public TUnitTree {
public:
    static constexpr TDateValue Wednesday = 45000;

    TPollWorld() {
        SeatPlayers();
        a1->Player->PlayerType.Set(1);
        b2->Player->PlayerType.Set(1);
        engine.Calendar.CurrentDate = Wednesday;
        engine.Calendar.PollWeekday = TGameEngine::TCalendar::WeekdayOf(Wednesday + 3);
        VoteGeneral(s1, {40, 0, 0}, {30, 0, 10}, false);
        VoteGeneral(n2, {20, 5, 5}, {40, 10, 10}, false);
        VoteGeneral(n1, {50, 10, 5}, {30, 5, 0});
        VoteCaucus({60, 0, 0}, {40, 0, 0});
    }

    // The riding's general-election electorate, then (when asked) the day's tally and allocation.
    void VoteGeneral(TPU* riding, std::array<std::int64_t, 3> forA1, std::array<std::int64_t, 3> forB1,
                     bool tally = true) {
        Count(riding, riding->FindElection(nullptr), {{a1, forA1}, {b1, forB1}});
        if (tally)
            Tally();
    }
    void VoteCaucus(std::array<std::int64_t, 3> forB1, std::array<std::int64_t, 3> forB2) {
        Count(s1, s1->FindElection(b), {{b1, forB1}, {b2, forB2}});
        Tally();
    }
    void Tally() {
        nation->TallyVotes(false);
        nation->SeatsP.AllocateAll();
    }

    // Every story of every kept day.
    int StoryCount() const {
        int count = 0;
        for (int i = 0; i < engine.News.GetDayCount(); ++i)
            count += engine.News.GetDay(i)->GetStoryCount();
        return count;
    }
    const TNewsStory* LastStory() const {
        const TDailyNews* day = engine.News.Current();
        return day && day->GetStoryCount() > 0 ? day->Stories.back().get() : nullptr;
    }

    TCampaignRegional* CaucusLine(const TLeader* leader) const {
        return s1->FindElection(b)->Campaigns.FindById(leader->Id);
    }

    TGameEngine::TPollStore& store = engine.PollStore;
};
