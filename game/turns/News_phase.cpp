// The daily news phase, late in each day: the opening headline on the first day, the day's stories ranked,
// their power moving the subjects' standings and the turn's news-power tally, and the fading stories closed
// to spin.

#include "Game_engine.h"
#include "Issues.h"
#include "Leader.h"
#include "News_spin.h"
#include "Notes.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Product.h"
#include "Random_helpers.h"

#include <cstdlib>
#include <map>

namespace {

// The tally of each news object, with the day it last counted: a turn's days run in one go, so a day that
// does not follow the last counted one starts afresh (a news object made where a destroyed one stood
// inherits nothing).
struct TTally {
    TIntKeyList List;
    TDateValue LastDay = 0;
};
std::map<const TGameEngine::TNews*, TTally>& Tallies() {
    static std::map<const TGameEngine::TNews*, TTally> tallies;
    return tallies;
}

} // namespace

void TGameEngine::TNews::ProcessDailyNews() {
    NewsSpin::AddInitialHeadline(*this);
    NewsSpin::SortDailyStories(*this);
    NewsSpin::ApplyNewsPower(*this);
    NewsSpin::CloseFadingStories(*this);
}

void TGameEngine::TNews::RunPopConcerts() {
    NewsSpin::RunPopConcerts(*this, ProductInfo);
}

namespace NewsSpin {

TIntKeyList& NewsPowerTally(const TGameEngine::TNews& news) {
    return Tallies()[&news].List;
}

void AddInitialHeadline(TGameEngine::TNews& news) {
    const TGameEngine::TCalendar& calendar = news.Engine->Calendar;
    if (calendar.CurrentDate != calendar.StartDate || news.InitialHeadline.isEmpty())
        return;
    TIssue* leadership = news.Engine->Issues.FindIssue(QStringLiteral("leadership"));
    news.AddStory(nullptr, leadership, 5, 0, news.InitialHeadline, TNewsStory::OneDay);
}

void SortDailyStories(TGameEngine::TNews& news) {
    TDailyNews* today = news.Current();
    if (!today)
        return;
    today->RankStories();
    for (const auto& story : today->Stories)
        story->Fresh = false;
}

void ApplyNewsPower(TGameEngine::TNews& news) {
    TGameEngine* engine = news.Engine;
    TTally& tally = Tallies()[&news];
    const TDateValue day = engine->Calendar.CurrentDate;
    if (engine->Calendar.IsFirstDayOfTurn() || tally.LastDay != day - 1.0)
        tally.List.Clear();
    tally.LastDay = day;
    TIntKeyList& counted = tally.List;
    TDailyNews* today = news.Current();
    if (today) {
        for (const auto& story : today->Stories) {
            if (!story->Player || !story->Issue)
                continue;
            const int power = story->GetPower();
            int index = counted.IndexOfData(story->Player);
            if (index < 0)
                index = counted.Add(0, story->Player);
            counted.SetKey(index, counted.KeyAt(index) + power);
            // A unit that does not hold the story's issue is passed over; the others still move.
            TPU* root = engine->RootUnit.get();
            if (!root)
                continue;
            for (int u = 0; u < root->GetFundamentalCount(); ++u)
                engine->LeaderActivities.ShiftUnitIssueStanding(root->GetFundamental(u), power, story->Issue,
                                                                nullptr, story->Player, 0);
        }
    }
    if (!engine->Calendar.IsLastDayOfTurn() || counted.Count() == 0)
        return;
    TIntKeyList ranking;
    for (int i = 0; i < counted.Count(); ++i)
        ranking.Add(std::abs(counted.KeyAt(i)), counted.DataAt(i));
    ranking.Sort(1);
    QString text = QStringLiteral("News Power: ");
    for (int i = 0; i < ranking.Count(); ++i) {
        const auto* player = static_cast<const TPlayer*>(ranking.DataAt(i));
        if (i > 0)
            text += QStringLiteral(", ");
        if (player->Leader)
            text += ProductInfo.IsCongressional
                        ? (player->Leader->Party ? player->Leader->Party->Name : QString())
                        : player->Leader->Name.LastName;
        const int own = counted.KeyAt(counted.IndexOfData(player));
        text += QStringLiteral(" ") + SignedNumberText(own, false, QString());
    }
    text += QStringLiteral(".");
    engine->Notes.AddNote(nullptr, text, false, TNotes::Spin);
}

void CloseFadingStories(TGameEngine::TNews& news) {
    TDailyNews* today = news.Current();
    if (!today)
        return;
    for (const auto& story : today->Stories)
        if (story->Extent == 1)
            story->OpenToSpin = false;
}

void RunPopConcerts(TGameEngine::TNews& news, const TProduct& product) {
    TGameEngine* engine = news.Engine;
    if (!product.IsPresidential)
        return;
    for (int i = 0; i < engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = engine->Players.GetActivePlayer(i);
        if (!Chance(1))
            continue;
        TIssue* issue = engine->Issues.GetRandomIssue();
        const QString name = player->Leader ? player->Leader->Name.LastName : QString();
        news.AddStory(player, issue, 1, 1,
                      QStringLiteral("Pop Artists Have Concert For ") + name + QStringLiteral("!"),
                      TNewsStory::Ordinary);
        engine->Notes.AddNote(player, QStringLiteral("Pop artists have held a concert for our campaign!"),
                              true, TNotes::Alerts);
    }
}

} // namespace NewsSpin
