#include "Daily_news.h"

#include "Game_engine.h"
#include "Key_list.h"
#include "Number_limits.h"
#include "Random_helpers.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cstdint>
#include <cstdlib>

namespace {

void WritePlayerReference(TSaveWriter& writer, const TPlayer* player) {
    if (player && player->Leader)
        WriteLine(writer, player->Leader->Id);
    else
        WriteLine(writer, nullptr);
}

} // namespace

// ---- A story ----

void TNewsStory::Save(TSaveWriter& writer) const {
    WriteLine(writer, Kind);
    WritePlayerReference(writer, Player);
    if (Issue)
        WriteLine(writer, Issue->Id);
    else
        WriteLine(writer, nullptr);
    WriteLine(writer, Extent);
    WriteLine(writer, Slant);
    WriteLine(writer, ReservedA);
    WriteLine(writer, ReservedB);
    WriteLine(writer, Headline);
    WriteLine(writer, ReservedC);
    WriteLine(writer, OpenToSpin);
    WriteLine(writer, Fresh);
}

void TNewsStory::Load(TSaveReader& reader, const TGameEngine& engine) {
    Kind = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Player = ReadOptionalReference(reader, QStringLiteral("player"), [&](const QString& id) {
        return engine.Players.FindPlayerByLeaderId(id);
    });
    Issue = ReadOptionalReference(reader, QStringLiteral("issue"),
                                  [&](const QString& id) { return engine.Issues.FindIssue(id); });
    Extent = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Slant = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    ReservedA = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    ReservedB = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    Headline = reader.ReadText();
    ReservedC = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    OpenToSpin = reader.ReadBool();
    Fresh = reader.ReadBool();
}

// ---- A day ----

void TDailyNews::AddStory(TPlayer* player, TIssue* issue, int extent, int slant, const QString& headline,
                          int kind) {
    auto story = Engine ? Engine->News.NewStory() : std::make_unique<TNewsStory>();
    story->Player = player;
    story->Issue = issue;
    story->Extent = extent;
    story->Slant = slant;
    story->Headline = headline;
    story->Kind = kind;
    if (!player || !issue)
        story->OpenToSpin = false;
    Stories.push_back(std::move(story));
}

void TDailyNews::AppendStory(std::unique_ptr<TNewsStory> story) {
    if (story)
        Stories.push_back(std::move(story));
}

TNewsStory* TDailyNews::GetStory(int index) const {
    if (index < 0 || index >= GetStoryCount())
        return nullptr;
    return Stories[static_cast<std::size_t>(index)].get();
}

TNewsStory* TDailyNews::FindStory(const QString& id) const {
    for (const auto& story : Stories)
        if (story->Id == id)
            return story.get();
    return nullptr;
}

void TDailyNews::AgeStories() {
    for (std::size_t i = 0; i < Stories.size();) {
        TNewsStory& story = *Stories[i];
        --story.Extent;
        if (story.Kind == TNewsStory::OneDay)
            story.Extent = 0;
        if (story.IsExpired())
            Stories.erase(Stories.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void TDailyNews::RankStories() {
    // The fresh bonus and the drawn amount stay below 0.2 together, so they only order stories of equal
    // extent; the exchange sort's order then decides among exactly equal weights.
    TDoubleKeyList ranking;
    for (auto& story : Stories) {
        double weight = story->Extent;
        if (story->Fresh)
            weight += 0.1;
        weight += RandomBelow(100) / 1000.0;
        ranking.Add(weight, story.release());
    }
    Stories.clear();
    ranking.Sort(1);
    for (int i = 0; i < ranking.Count(); ++i) {
        std::unique_ptr<TNewsStory> story(static_cast<TNewsStory*>(ranking.DataAt(i)));
        if (story->Extent >= 1)
            Stories.push_back(std::move(story));
    }
}

TDailyNews& TDailyNews::CopyStoriesFrom(const TDailyNews& source) {
    if (&source == this)
        return *this;
    Stories.clear();
    for (const auto& original : source.Stories) {
        auto copy = Engine ? Engine->News.NewStory() : std::make_unique<TNewsStory>();
        *copy = *original;
        Stories.push_back(std::move(copy));
    }
    return *this;
}

// The sums are kept wide, the power (extent times slant) too: both may be anything a file gave them.
int TDailyNews::GetPlayerCoverage(const TPlayer* player) const {
    std::int64_t coverage = 0;
    for (const auto& story : Stories)
        if (story->Player == player)
            coverage += std::abs(std::int64_t{story->Extent} * story->Slant);
    return ClampToInt(coverage);
}

int TDailyNews::GetIssueCoverage(const QString& issueId) const {
    std::int64_t coverage = 0;
    for (const auto& story : Stories)
        if (story->Issue && story->Issue->Id == issueId)
            coverage += story->Extent;
    return ClampToInt(coverage);
}

void TDailyNews::Save(TSaveWriter& writer) const {
    WriteDayLine(writer, Date);
    WriteCount(writer, GetStoryCount());
    for (const auto& story : Stories) {
        WriteLine(writer, story->Id);
        story->Save(writer);
    }
}

void TDailyNews::Load(TSaveReader& reader, const TGameEngine& engine) {
    Date = ReadDayLine(reader);
    const int count = ReadCount(reader, 12);
    for (int i = 0; i < count; ++i) {
        auto story = std::make_unique<TNewsStory>(reader.ReadText());
        story->Load(reader, engine);
        Stories.push_back(std::move(story));
    }
}

// ---- The news of the game ----

TDailyNews* TGameEngine::TNews::Current() const {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(Days.size()))
        return nullptr;
    return Days[static_cast<std::size_t>(CurrentIndex)].get();
}

std::unique_ptr<TNewsStory> TGameEngine::TNews::NewStory() {
    return std::make_unique<TNewsStory>(QString::number(StoryCounter++));
}

TNewsStory* TGameEngine::TNews::FindStory(const QString& id) const {
    for (const auto& day : Days)
        if (TNewsStory* story = day->FindStory(id))
            return story;
    return nullptr;
}
