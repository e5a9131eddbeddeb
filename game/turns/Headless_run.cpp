// A computer-only game from the loaded campaign to its score, with no window and no question asked.

#include "Headless_run.h"

#include "Campaign_tx.h"
#include "Date_value.h"
#include "Election.h"
#include "Format_settings.h"
#include "Leader.h"
#include "Message_service.h"
#include "Number_limits.h"
#include "Party.h"
#include "Perc.h"
#include "Political_unit.h"
#include "Random_source.h"
#include "Seats.h"

#include <cmath>
#include <exception>
#include <tinyxml2.h>

namespace {

using TOutcomeKind = TGameEngine::TElectionNight::TOutcomeKind;

// More turns than any campaign's calendar holds: a game that never reaches its end date stops here.
constexpr int MostTurns = 2000;

// Keeps every message of the run and answers every question with No, so nothing waits for anyone.
class TRunMessages final : public TMessageService {
public:
    QStringList shown;
    int questions = 0;

    TMessageAnswer Show(const TMessageRequest& request) override {
        QString text = request.paragraphs.join(QStringLiteral(" / "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        const QString title = request.title.isEmpty() ? QStringLiteral("Message") : request.title;
        if (!request.okOnly)
            ++questions;
        shown.append((request.okOnly ? QString() : QStringLiteral("Question: ")) + title +
                     QStringLiteral(": ") + text);
        return request.okOnly ? TMessageAnswer::Ok : TMessageAnswer::No;
    }
    bool PromptText(const TTextPromptRequest& request, QString&) override {
        ++questions;
        shown.append(QStringLiteral("Question: ") + request.caption + QStringLiteral(": ") + request.prompt);
        return false;
    }
    // Diagnostics are no part of the game's story.
    void Log(const QString&) override {}
};

QString DateText(TDateValue value) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (!DecodeDateValue(value, year, month, day))
        return QStringLiteral("(no date)");
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString Number(double value, int digits) {
    return QString::number(value, 'f', digits);
}

QString LeaderName(const TPlayer* player) {
    return player && player->Leader ? player->Leader->Name.FullName() : QStringLiteral("(no leader)");
}

QString PartyName(const TPlayer* player) {
    return player && player->Leader && player->Leader->Party ? player->Leader->Party->Name : QString();
}

QStringList Names(const std::vector<TPlayer*>& players) {
    QStringList names;
    for (const TPlayer* player : players)
        names.append(LeaderName(player));
    return names;
}

// The store's first "start_date" marked default in the element, or the empty text.
QString DefaultStartDate(const tinyxml2::XMLElement* phase) {
    for (const tinyxml2::XMLElement* date = phase ? phase->FirstChildElement("start_date") : nullptr; date;
         date = date->NextSiblingElement("start_date"))
        if (TCampaignTx::GetStartDateDefault(date))
            return TCampaignTx::GetElementText(date);
    return {};
}

class TRun {
public:
    TRun(const THeadlessRunOptions& options, THeadlessRunResult& result) : options(options), result(result) {}

    void Play(std::shared_ptr<TCampaignTx> store);

private:
    void Line(const QString& text) {
        if (options.WantTranscript)
            result.Transcript.append(text);
    }
    // The messages shown since the last call, each on a line of its own.
    void NewMessages(const QString& indent) {
        for (; messagesTold < messages.shown.size(); ++messagesTold)
            Line(indent + QStringLiteral("Message: ") + messages.shown[messagesTold]);
    }
    void TellTurn(const TGameEngine& engine, TDateValue from);
    void TellResults(const TGameEngine& engine);
    void TellScores(const TGameEngine& engine);
    void Finish() {
        result.Messages = messages.shown;
        result.Questions = messages.questions;
    }

    const THeadlessRunOptions& options;
    THeadlessRunResult& result;
    TRunMessages messages;
    qsizetype messagesTold = 0;
};

void TRun::TellTurn(const TGameEngine& engine, TDateValue from) {
    const TDateValue to = engine.Calendar.CurrentDate;
    Line(QStringLiteral("Turn %1: %2 to %3").arg(result.Turns).arg(DateText(from), DateText(to - 1)));
    for (const auto& player : engine.Players.List) {
        Line(QStringLiteral("  Notes of ") + LeaderName(player.get()) + QLatin1Char(':'));
        for (const QString& note : player->Notes) {
            QString text = note;
            text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
            Line(QStringLiteral("    ") + text);
        }
    }
    for (int d = 0; d < engine.News.GetDayCount(); ++d) {
        const TDailyNews* day = engine.News.GetDay(d);
        if (!day || day->Date < std::floor(from) || day->Date >= std::floor(to))
            continue;
        Line(QStringLiteral("  News of ") + DateText(day->Date) + QLatin1Char(':'));
        for (const auto& story : day->Stories)
            Line(QStringLiteral("    ") + story->Headline);
    }
    NewMessages(QStringLiteral("  "));
}

void TRun::TellResults(const TGameEngine& engine) {
    TPU* root = engine.RootUnit.get();
    TElection* general = root ? root->FindElection(nullptr) : nullptr;
    if (general) {
        result.ElectionDate = general->Date;
        result.ChamberSeats = general->Seats.TotalSeats;
        for (int i = 0; i < engine.Parties.GetPartyCount(); ++i) {
            const TParty* party = engine.Parties.GetParty(i);
            result.Parties.push_back({party->Name, general->Seats.SeatCount(party, 1, true),
                                      general->Seats.Perc.GetPartyPercent(party, VoteCategory::Total, -1)});
        }
    }
    const TGameEngine::TElectionNight& night = engine.ElectionNight;
    result.Outcome = night.Outcome;
    result.Winner = night.Winner ? LeaderName(night.Winner) : QString();
    result.CoalitionPartners = Names(night.CoalitionPartners);
    result.SupplyPartners = Names(night.SupplyPartners);

    Line(QStringLiteral("Election night"));
    Line(QStringLiteral("  General election: ") +
         (general ? DateText(general->Date) : QStringLiteral("none")));
    Line(QStringLiteral("  Chamber: %1 seats").arg(result.ChamberSeats));
    for (const THeadlessPartyResult& party : result.Parties)
        Line(QStringLiteral("  %1: %2 seats, %3%")
                 .arg(party.Party)
                 .arg(party.Seats)
                 .arg(Number(party.VoteShare, 2)));
    NewMessages(QStringLiteral("  "));
    Line(QStringLiteral("  Outcome: ") + OutcomeName(result.Outcome));
    Line(QStringLiteral("  Governing: ") +
         (result.Winner.isEmpty() ? QStringLiteral("nobody") : result.Winner));
    if (!result.CoalitionPartners.isEmpty())
        Line(QStringLiteral("  Coalition partners: ") + result.CoalitionPartners.join(QStringLiteral(", ")));
    if (!result.SupplyPartners.isEmpty())
        Line(QStringLiteral("  Confidence and supply: ") + result.SupplyPartners.join(QStringLiteral(", ")));
}

void TRun::TellScores(const TGameEngine& engine) {
    for (const auto& player : engine.Players.List) {
        THeadlessScore score;
        score.Leader = LeaderName(player.get());
        score.Party = PartyName(player.get());
        score.Score = engine.Highscore.Compute(player.get(), false, &score.Lines);
        score.Rating = TGameEngine::THighscore::GetRating(SaturatedInt(std::floor(score.Score)));
        score.RatingWord = TGameEngine::THighscore::GetRatingWord(score.Rating);
        Line(QStringLiteral("Score of %1 (%2): %3, %4")
                 .arg(score.Leader, score.Party, Number(score.Score, 1), score.RatingWord));
        for (const QString& line : score.Lines)
            Line(QStringLiteral("  ") + line);
        result.Scores.push_back(std::move(score));
    }
}

void TRun::Play(std::shared_ptr<TCampaignTx> store) {
    const TMessageServiceScope messageScope(messages);
    // What the transcript and the scores show reads the same wherever the run is made.
    const TScopedDecimalSeparator separator(QLatin1Char('.'));
    result.Seed = options.Seed;
    if (!store) {
        result.Error = QStringLiteral("No campaign is loaded.");
        Finish();
        return;
    }
    result.Campaign = TCampaignTx::GetElementText(
        store->Root(TCampaignFile::Scenario) ? store->Root(TCampaignFile::Scenario)->FirstChildElement("name")
                                             : nullptr);
    Line(QStringLiteral("Campaign: ") + result.Campaign);
    Line(QStringLiteral("Seed: ") + QString::number(options.Seed));
    WriteComputerOnlySettings(*store, options.PersonsCount);

    SeedRandom(options.Seed);
    TGameCreation creation = TGameEngine::Create(std::move(store));
    if (!creation.Engine) {
        result.Error =
            creation.Error ? creation.Error->Message() : QStringLiteral("The game was not created.");
        Line(QStringLiteral("Creation failed: ") + result.Error);
        Finish();
        return;
    }
    std::unique_ptr<TGameEngine> engine = std::move(creation.Engine);
    engine->Setup.StartPlay();
    if (options.DaysPerTurn > 0)
        engine->Calendar.DaysPerTurn = options.DaysPerTurn;
    Line(QStringLiteral("Start: ") + DateText(engine->Calendar.CurrentDate) + QStringLiteral(", end: ") +
         DateText(engine->Calendar.EndDate) + QStringLiteral(", players: ") +
         QString::number(engine->PlayerCount()));
    NewMessages(QStringLiteral("  "));

    while (engine->Calendar.CurrentDate <= engine->Calendar.EndDate) {
        if (result.Turns >= MostTurns) {
            result.Error = QStringLiteral("The game did not reach its end date in %1 turns.").arg(MostTurns);
            break;
        }
        engine->TurnObserver = options.Observer;
        const TDateValue from = engine->Calendar.CurrentDate;
        // With no human player the hand-over runs no turn; the driver is called directly.
        const bool ran = engine->ProcessTurns();
        engine->TurnObserver = nullptr;
        ++result.Turns;
        if (!ran) {
            result.Error = engine->HaltReason.isEmpty() ? QStringLiteral("The turn was not processed.")
                                                        : engine->HaltReason;
            NewMessages(QStringLiteral("  "));
            break;
        }
        if (options.AfterTurn) {
            const QString stop = options.AfterTurn(engine);
            if (!stop.isEmpty() || !engine) {
                result.Error = stop.isEmpty() ? QStringLiteral("The game was lost after a turn.") : stop;
                break;
            }
        }
        // Told from the engine that plays on, so that a reloaded game shows what it carried over.
        TellTurn(*engine, from);
    }
    if (!result.Error.isEmpty()) {
        Line(QStringLiteral("Stopped: ") + result.Error);
        Finish();
        return;
    }

    try {
        engine->ElectionNight.RunNight();
        TellResults(*engine);
        TellScores(*engine);
    } catch (const std::exception& error) {
        result.Error = QStringLiteral("Election night failed: ") + QString::fromLocal8Bit(error.what());
        Line(QStringLiteral("Stopped: ") + result.Error);
    }
    NewMessages(QStringLiteral("  "));
    Finish();
}

} // namespace

QString OutcomeName(TOutcomeKind outcome) {
    switch (outcome) {
    case TOutcomeKind::Undecided:
        return QStringLiteral("Undecided");
    case TOutcomeKind::Majority:
        return QStringLiteral("Majority");
    case TOutcomeKind::Coalition:
        return QStringLiteral("Coalition");
    case TOutcomeKind::ConfidenceAndSupply:
        return QStringLiteral("Confidence and supply");
    case TOutcomeKind::Minority:
        return QStringLiteral("Minority");
    case TOutcomeKind::AnotherElection:
        return QStringLiteral("Another election");
    }
    return QStringLiteral("Unknown");
}

void WriteComputerOnlySettings(TCampaignTx& store, int personsCount) {
    tinyxml2::XMLElement* scenario = store.Root(TCampaignFile::Scenario);
    if (!scenario)
        return;
    // The options a new game always writes; a campaign that already carries one keeps it.
    const std::pair<const char*, const char*> defaults[] = {
        {"spies_on", "1"}, {"fogofwar_on", "0"}, {"computer_difficulty", "2"}};
    for (const auto& [name, value] : defaults)
        if (!scenario->Attribute(name))
            store.SetScenarioAttribute(QString::fromUtf8(name), QString::fromUtf8(value));

    const bool primaries = store.GetPrimariesOption();
    store.SetScenarioAttribute(QStringLiteral("primaries_on"),
                               primaries ? QStringLiteral("1") : QStringLiteral("0"));
    const QString start =
        DefaultStartDate(scenario->FirstChildElement(primaries ? "primaries" : "general_election"));
    if (!start.isEmpty())
        store.SetScenarioAttribute(QStringLiteral("start_date"), start);
    if (personsCount > 0)
        store.SetScenarioAttribute(QStringLiteral("persons_count"), QString::number(personsCount));
    else if (!scenario->Attribute("persons_count"))
        store.SetScenarioAttribute(QStringLiteral("persons_count"), QStringLiteral("1000"));

    // Before creation, so that nothing of it treats a leader as human (starting funds, block-grant
    // questions).
    tinyxml2::XMLElement* parties = store.Root(TCampaignFile::Parties);
    for (tinyxml2::XMLElement* party = parties ? parties->FirstChildElement("party") : nullptr; party;
         party = party->NextSiblingElement("party")) {
        tinyxml2::XMLElement* leaders = party->FirstChildElement("leaders");
        for (tinyxml2::XMLElement* leader = leaders ? leaders->FirstChildElement("leader") : nullptr; leader;
             leader = leader->NextSiblingElement("leader")) {
            const QString id = TCampaignTx::GetLeaderId(leader);
            if (TCampaignTx::GetLeaderStatusOn(party, id) != QLatin1String("off"))
                TCampaignTx::SetLeaderStatusOn(party, id, QStringLiteral("computer"));
        }
    }
}

THeadlessRunResult RunComputerOnlyGame(std::shared_ptr<TCampaignTx> store,
                                       const THeadlessRunOptions& options) {
    THeadlessRunResult result;
    TRun run(options, result);
    try {
        run.Play(std::move(store));
    } catch (const std::exception& error) {
        // Creation and the turn driver report their own failures; anything else still ends the run cleanly.
        result.Error = QStringLiteral("The run failed: ") + QString::fromLocal8Bit(error.what());
    }
    return result;
}
