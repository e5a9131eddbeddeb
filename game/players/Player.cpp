#include "Player.h"

#include "Game_engine.h"
#include "Interviewer.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Save_steps.h"
#include "Value_ranges.h"

#include <cmath>

namespace {

void WritePollId(TSaveWriter& writer, const QString& id) {
    if (id.isEmpty())
        WriteLine(writer, nullptr);
    else
        WriteLine(writer, id);
}

QString ReadPollId(TSaveReader& reader, int& line) {
    line = reader.LineNumber();
    return reader.TakeNull() ? QString() : reader.ReadText();
}

// A linked poll by its own id; one not linked yet by the id read.
QString PollIdOf(const TPoll* poll, const QString& pendingId) {
    return poll ? poll->Id : pendingId;
}

int SpyCost(const TGameEngine* engine) {
    return engine ? SaturatedInt(engine->SpyOps.CostPerTurn) : 0;
}

} // namespace

TPlayer::TPlayer(TGameEngine* engine)
    : Engine(engine), Ads(engine), Research(std::make_unique<TResearch>(engine)),
      Spies(std::make_unique<TSpies>(SpyCost(engine))),
      Hq(std::make_unique<THq>(this, engine ? engine->CampaignPoints.BaseCp : 0, engine)),
      Spins(std::make_unique<TSpins>(this)), InterviewOffers(std::make_unique<TInterviewOffers>()) {
    if (engine && engine->RootUnit) {
        Strategies.Strategy[0].Init(*engine->RootUnit, false);
        Strategies.Strategy[1].Init(*engine->RootUnit, true);
    }
}

// ---- Goals ----

int TPlayer::TGoals::Add(const TGoal& goal) {
    List.push_back(goal);
    return static_cast<int>(List.size()) - 1;
}

// ---- Spins ----

TNewsStory* TPlayer::TSpins::StoryOf(const TSpinEntry& entry) const {
    const TGameEngine* engine = Player ? Player->Engine : nullptr;
    return engine ? engine->News.FindStory(entry.StoryId) : nullptr;
}

void TPlayer::TSpins::DropExpired() {
    std::erase_if(Entries, [&](const TSpinEntry& entry) { return StoryOf(entry) == nullptr; });
}

void TPlayer::TSpins::Save(TSaveWriter& writer) const {
    WriteLine(writer, AutoSpin);
    WriteLine(writer, AutoSpinSurrogates);
    WriteCount(writer, static_cast<qsizetype>(Entries.size()));
    for (const TSpinEntry& entry : Entries) {
        WriteLine(writer, entry.StoryId);
        WriteLine(writer, entry.Points);
        WriteLine(writer, entry.Action);
    }
}

void TPlayer::TSpins::Load(TSaveReader& reader) {
    AutoSpin = reader.ReadBool();
    AutoSpinSurrogates = reader.ReadBool();
    Entries.clear();
    const int count = ReadCount(reader, 3);
    for (int i = 0; i < count; ++i) {
        TSpinEntry entry;
        entry.StoryId = reader.ReadText();
        entry.Points = reader.ReadInt();
        entry.Action = ReadIntInRange(reader, 0, 3);
        Entries.push_back(entry);
    }
}

// ---- Interview offers ----

TPlayer::TInterviewOffer* TPlayer::TInterviewOffers::GetOffer(int index) {
    if (index < 0 || index >= GetOfferCount())
        return nullptr;
    return &List[static_cast<std::size_t>(index)];
}

void TPlayer::TInterviewOffers::Save(TSaveWriter& writer) const {
    WriteCount(writer, static_cast<qsizetype>(List.size()));
    for (const TInterviewOffer& offer : List) {
        WriteLine(writer, offer.Interviewer ? offer.Interviewer->Name : offer.InterviewerName);
        WriteLine(writer, offer.Accepted);
        WriteLine(writer, offer.ExpectedEffect);
    }
}

void TPlayer::TInterviewOffers::Load(TSaveReader& reader) {
    List.clear();
    const int count = ReadCount(reader, 3);
    for (int i = 0; i < count; ++i) {
        TInterviewOffer offer;
        offer.LoadedAtLine = reader.LineNumber();
        offer.InterviewerName = reader.ReadText();
        offer.Accepted = reader.ReadBool();
        offer.ExpectedEffect = reader.ReadReal();
        List.push_back(offer);
    }
}

// ---- The player's block ----

void TPlayer::Save(TSaveWriter& writer) const {
    WriteLine(writer, PlayerType.Get());
    WriteCount(writer, static_cast<qsizetype>(Goals.List.size()));
    for (const TGoal& goal : Goals.List) {
        WriteLine(writer, goal.Name);
        WriteLine(writer, goal.Value);
    }
    if (Leader)
        WriteLine(writer, Leader->Id);
    else
        WriteLine(writer, nullptr);
    WriteTextList(writer, Messages.Lines);
    WritePollId(writer, PollIdOf(CurrentPolls.GeneralPoll, CurrentPolls.GeneralPollId));
    WritePollId(writer, PollIdOf(CurrentPolls.PrimaryPoll, CurrentPolls.PrimaryPollId));
    PrimaryPolls.Save(writer);
    GeneralPolls.Save(writer);
    Strategies.Strategy[0].Save(writer);
    Strategies.Strategy[1].Save(writer);
    WriteLine(writer, Strategies.FinancialMode);
    WriteLine(writer, Strategies.Mode);
    WriteTextList(writer, Notes);
    if (RunningMate)
        RunningMate->Save(writer);
    else
        WriteLine(writer, nullptr);
    WriteLine(writer, RunningMateChosen);
    Hq->Save(writer);
    WriteLine(writer, ReservedCount);
    WriteLine(writer, Index);
    WriteLine(writer, SwitchToHuman);
    WriteLine(writer, CanPickRunningMate);
    WriteLine(writer, Eliminated);
    WriteLine(writer, DecisionScore);
    WriteLine(writer, LeaderSwitches);
    Spins->Save(writer);
    InterviewOffers->Save(writer);
    WriteLine(writer, Options.ShowDaysUntilPrimaries);
}

void TPlayer::Load(TSaveReader& reader, const TParties& parties, TPU* root, TGameEngine* engine) {
    Engine = engine;
    PlayerType.Set(reader.ReadInt());
    Goals.List.clear();
    const int goals = ReadCount(reader, 2);
    for (int i = 0; i < goals; ++i) {
        TGoal goal;
        goal.Name = reader.ReadText();
        goal.Value = reader.ReadText();
        // The strategy and the score read a target as a number on every turn.
        if (const QString problem = ValueRanges::GoalValueProblem(goal.Name, goal.Value); !problem.isEmpty())
            reader.Fail(QStringLiteral("the %1 goal \"%2\" %3").arg(goal.Name, goal.Value, problem));
        Goals.Add(goal);
    }
    Leader = ReadOptionalReference(reader, QStringLiteral("leader"),
                                   [&](const QString& id) { return parties.FindLeaderById(id); });
    if (Leader)
        Leader->Player = this;
    Messages.Lines.clear();
    ReadTextList(reader, Messages.Lines);
    CurrentPolls = TCurrentPolls();
    CurrentPolls.LoadedSource = reader.Source();
    CurrentPolls.GeneralPollId = ReadPollId(reader, CurrentPolls.GeneralPollLine);
    CurrentPolls.PrimaryPollId = ReadPollId(reader, CurrentPolls.PrimaryPollLine);
    PrimaryPolls.Load(reader);
    GeneralPolls.Load(reader);
    for (TStrategy& strategy : Strategies.Strategy)
        strategy.Load(reader, root);
    Strategies.FinancialMode = ReadIntInRange(reader, 0, 3);
    Strategies.Mode = ReadIntInRange(reader, 0, 2);
    Notes.clear();
    ReadTextList(reader, Notes);
    NoteCategories.clear();
    RunningMate.reset();
    if (!reader.TakeNull()) {
        const QString id = reader.ReadText();
        // A running mate stands with its candidate's party; without a candidate there is none to give it.
        if (!Leader)
            reader.Fail(QStringLiteral("a running mate of a player without a candidate"));
        RunningMate = std::make_unique<ViceLeader>();
        RunningMate->Load(reader, id, Leader->Party, this);
        RunningMate->Player = this;
    }
    RunningMateChosen = reader.ReadBool();
    Hq = std::make_unique<THq>(this);
    Hq->Load(reader, this, engine);
    ReservedCount = reader.ReadInt();
    Index = reader.ReadInt();
    SwitchToHuman = reader.ReadBool();
    CanPickRunningMate = reader.ReadBool();
    Eliminated = reader.ReadBool();
    DecisionScore = reader.ReadInt();
    LeaderSwitches = reader.ReadInt();
    Spins = std::make_unique<TSpins>(this);
    Spins->Load(reader);
    InterviewOffers = std::make_unique<TInterviewOffers>();
    InterviewOffers->Load(reader);
    Options.ShowDaysUntilPrimaries = reader.ReadBool();
}
