// Election days on the test campaign with primaries: the countdowns, two parties' contests held on one day
// with their notes, stories and a nomination locked up, and the conventions that open and decide.

#include "../engine/Creation_fixture.h"
#include "Date_text.h"
#include "Election_days.h"
#include "Folders.h"
#include "Saved_game.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const char* const PrimaryDay = "01/12/2021";

// The test campaign with primaries, its Social primary and caucus moved to one day of the game and a
// Conservative primary in Elvdal on the same day; created and started, every player a computer.
class ElectionDays : public testing::Test {
protected:
    TScriptedMessages messages;
    std::unique_ptr<TGameEngine> game;
    TParty* soc = nullptr;
    TParty* con = nullptr;
    TPU* havnby = nullptr;
    TPU* fjellheim = nullptr;
    TPU* elvdal = nullptr;

    void SetUp() override {
        auto store = CreationFixture::LoadStore(CreationFixture::TestCampaign(), true);
        ASSERT_NE(store, nullptr);
        MoveContests(*store->Document(TCampaignFile::PoliticalUnits));
        SeedRandom(7);
        game = std::move(TGameEngine::Create(store).Engine);
        ASSERT_NE(game, nullptr);
        game->Setup.StartPlay();
        // One day a turn: every day is a turn's last.
        game->Calendar.DaysPerTurn = 1;
        game->Calendar.DayOfTurn = 0;
        soc = game->Parties.FindPartyById(QStringLiteral("SOC"));
        con = game->Parties.FindPartyById(QStringLiteral("CON"));
        havnby = game->RootUnit->FindByName(QStringLiteral("NORD_HAVN"));
        fjellheim = game->RootUnit->FindByName(QStringLiteral("NORD_FJELL"));
        elvdal = game->RootUnit->FindByName(QStringLiteral("SUD_ELV"));
        ASSERT_TRUE(soc && con && havnby && fjellheim && elvdal);
    }

    static tinyxml2::XMLElement* FindUnit(tinyxml2::XMLElement* element, const char* id) {
        for (; element; element = element->NextSiblingElement()) {
            if (element->Attribute("id", id))
                return element;
            if (tinyxml2::XMLElement* found = FindUnit(element->FirstChildElement(), id))
                return found;
        }
        return nullptr;
    }

    static void MoveContests(tinyxml2::XMLDocument& units) {
        for (const char* id : {"NORD_HAVN", "NORD_FJELL"}) {
            tinyxml2::XMLElement* events =
                FindUnit(units.RootElement(), id)->FirstChildElement("election_events");
            for (auto* event = events->FirstChildElement("event"); event; event = event->NextSiblingElement())
                if (auto* date = event->FirstChildElement("date"))
                    date->SetText(PrimaryDay);
        }
        tinyxml2::XMLDocument added;
        const QByteArray text =
            (QStringLiteral("<event turnout=\"-1\"><type>PRIMARY</type><party id=\"CON\"/><date>") +
             QLatin1String(PrimaryDay) +
             QStringLiteral("</date><seat><number>8</number><type>PR</type></seat>"
                            "<profile_bonus>3</profile_bonus><open_closed>closed</open_closed>"
                            "<ballot><leader id=\"CON_ABERNATHY\"/></ballot></event>"))
                .toUtf8();
        ASSERT_EQ(added.Parse(text.constData()), tinyxml2::XML_SUCCESS);
        FindUnit(units.RootElement(), "SUD_ELV")
            ->FirstChildElement("election_events")
            ->InsertEndChild(added.RootElement()->DeepClone(&units));
    }

    QStringList Headlines() const {
        QStringList headlines;
        if (const TDailyNews* today = game->News.Current())
            for (const auto& story : today->Stories)
                headlines.append(story->Headline);
        return headlines;
    }
    QStringList NotesOf(int player) const { return game->Players.GetPlayerAt(player)->Notes; }
    void ClearNotes() const {
        for (const auto& player : game->Players.List) {
            player->Notes.clear();
            player->NoteCategories.clear();
        }
    }
    // The primary and caucus countdowns among the candidate's notes.
    static QStringList Countdowns(const TLeader& candidate) {
        QStringList countdowns;
        for (const QString& note : candidate.Player->Notes)
            if (note.contains(QStringLiteral(" Primary ")) || note.contains(QStringLiteral(" Caucuses ")))
                countdowns.append(note);
        return countdowns;
    }
    TLeader* Leader(const char* id) const { return game->Parties.FindLeaderById(QString::fromLatin1(id)); }
};

TEST_F(ElectionDays, CountdownsOnATurnsLastDayReachTheirPartysCandidatesInDayOrder) {
    const TDateValue day = DateFromText(QString::fromLatin1(PrimaryDay));
    havnby->FindElection(soc)->Date = day - 1;
    struct TCase {
        double daysBefore;
        QStringList expected;
    };
    const TCase cases[] = {
        {2, {"Social Democrats Havnby Primary today!", "Social Democrats Fjellheim Caucuses in 1 day!"}},
        {6, {"Social Democrats Havnby Primary in 4 days!", "Social Democrats Fjellheim Caucuses in 5 days!"}},
        {11,
         {"Social Democrats Havnby Primary in 9 days!", "Social Democrats Fjellheim Caucuses in 10 days!"}},
        {12, {"Social Democrats Havnby Primary in 10 days!"}},
        {13, {}},
    };
    const TLeader* halvorsen = Leader("SOC_HALVORSEN");
    const TLeader* abernathy = Leader("CON_ABERNATHY");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.daysBefore);
        ClearNotes();
        game->Calendar.CurrentDate = day - c.daysBefore;
        game->Elections.RunDailyElections();
        EXPECT_EQ(Countdowns(*halvorsen), c.expected);
        EXPECT_TRUE(Countdowns(*abernathy).filter(QStringLiteral("Social Democrats ")).isEmpty());
    }
    // Not the last day of a turn: no countdown.
    ClearNotes();
    game->Calendar.DaysPerTurn = 7;
    game->Calendar.DayOfTurn = 0;
    game->Calendar.CurrentDate = day - 3;
    game->Elections.RunDailyElections();
    EXPECT_TRUE(Countdowns(*halvorsen).isEmpty());
}

TEST_F(ElectionDays, TwoPartiesContestsOnOneDayAreHeldPartyByPartyNotedAnnouncedAndOneNominationLocked) {
    game->Calendar.CurrentDate = DateFromText(QString::fromLatin1(PrimaryDay));
    game->News.StartNextDay();
    ClearNotes();
    const int socPolls = soc->Polls.GetPollCount();
    TLeader* abernathy = Leader("CON_ABERNATHY");
    game->Elections.RunDailyElections();

    TElection* held[] = {havnby->FindElection(soc), fjellheim->FindElection(soc), elvdal->FindElection(con)};
    QStringList wins;
    for (TElection* election : held) {
        ASSERT_NE(election, nullptr);
        EXPECT_TRUE(election->Decided);
        const TLeader* winner = election->Seats.Perc.Placed(1);
        ASSERT_NE(winner, nullptr);
        wins.append(winner->Name.LastName + QStringLiteral(" wins in ") + election->Unit->Description.Name +
                    QLatin1Char('!'));
    }
    // In party-list order, each party's contests in the order of the units, to every player.
    for (int p = 0; p < game->PlayerCount(); ++p)
        EXPECT_EQ(NotesOf(p).filter(QStringLiteral(" wins in ")), wins) << p;

    EXPECT_EQ(soc->Delegates.HeldPrimaries, (QStringList{"NORD_HAVN", "NORD_FJELL"}));
    EXPECT_EQ(con->Delegates.HeldPrimaries, QStringList{"SUD_ELV"});
    for (int c = 0; c < soc->GetCandidateCount(); ++c) {
        EXPECT_EQ(soc->GetCandidate(c)->PrimaryResults.Results.size(), 2u);
        EXPECT_EQ(soc->GetCandidate(c)->ContestWins.Count(), 0);
    }
    // The party's latest poll shows the real result, the poll history keeps its length.
    EXPECT_EQ(soc->Polls.GetPollCount(), socPolls);
    const TSeats* record = TPoll::ResultForUnit(soc->Polls.Latest(), havnby);
    ASSERT_NE(record, nullptr);
    for (int c = 0; c < soc->GetCandidateCount(); ++c) {
        const TLeader* candidate = soc->GetCandidate(c);
        EXPECT_EQ(record->GetCandidateSeats(candidate), held[0]->Seats.GetCandidateSeats(candidate));
        EXPECT_EQ(candidate->Player->CurrentPolls.PrimaryPoll, soc->Polls.Latest());
    }

    // The lone Conservative takes Elvdal, every delegate there: the nomination is his, once.
    const QStringList headlines = Headlines();
    const qsizetype takes = headlines.indexOf(QStringLiteral("Abernathy takes Elvdal!"));
    ASSERT_GE(takes, 0) << headlines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(headlines.value(takes + 1), QStringLiteral("Abernathy Locks Up Nomination!"));
    EXPECT_TRUE(abernathy->NominationSecured);
    EXPECT_FALSE(abernathy->NominationNoticePending) << "a computer candidate gets no notice";
    EXPECT_FALSE(headlines.filter(QStringLiteral(" takes ")).first().startsWith(QStringLiteral("Abernathy")));

    // Held once: the same day again holds nothing.
    ClearNotes();
    game->Elections.RunDailyElections();
    EXPECT_TRUE(NotesOf(0).filter(QStringLiteral(" wins in ")).isEmpty());
    EXPECT_EQ(soc->Delegates.HeldPrimaries.size(), 2);
}

TEST_F(ElectionDays, TheGeneralElectionIsCountedDownThenHeldOnItsDateAlone) {
    TElection* general = game->RootUnit->FindElection(nullptr);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->Date, game->Calendar.EndDate);
    const std::pair<double, QString> cases[] = {
        {16, QString()},
        {15, QStringLiteral("General election is in 14 days!")},
        {2, QStringLiteral("General election is in 1 day!")},
        {1, QStringLiteral("General election is in 0 days!")},
    };
    for (const auto& [before, expected] : cases) {
        SCOPED_TRACE(before);
        ClearNotes();
        game->Calendar.CurrentDate = game->Calendar.EndDate - before;
        game->Elections.RunDailyElections();
        const QStringList notes = NotesOf(0).filter(QStringLiteral("General election is in"));
        EXPECT_EQ(notes, expected.isEmpty() ? QStringList() : QStringList{expected});
        EXPECT_FALSE(general->Decided);
    }
    ClearNotes();
    game->Calendar.CurrentDate = game->Calendar.EndDate;
    game->Elections.RunDailyElections();
    EXPECT_TRUE(general->Decided);
    const TLeader* winner = general->Seats.Perc.Placed(1);
    ASSERT_NE(winner, nullptr);
    EXPECT_TRUE(NotesOf(0).contains(winner->Name.LastName + QStringLiteral(" wins in ") +
                                    game->RootUnit->Description.Name + QLatin1Char('!')));
}

TEST_F(ElectionDays, AConventionOpensWithAHeadlineThenDecidesAndSettlesAComputerNominee) {
    game->ViceLeadersEnabled = true;
    const TConvention& convention = soc->Convention();
    game->Calendar.CurrentDate = convention.StartDate;
    game->News.StartNextDay();
    game->Nomination.RunConventionDays();
    EXPECT_TRUE(Headlines().contains(QStringLiteral("Social Democrats Convention starts! Mon 01 Feb 2021")));
    EXPECT_TRUE(soc->Delegates.ConventionAnnounced);
    EXPECT_FALSE(soc->HasNominee());

    std::vector<double> funds;
    for (int c = 0; c < soc->GetCandidateCount(); ++c)
        funds.push_back(soc->GetCandidate(c)->Funds.Funds);
    game->Calendar.CurrentDate = convention.EndDate;
    game->News.StartNextDay();
    ClearNotes();
    game->Nomination.RunConventionDays();

    TLeader* nominee = soc->GetNominee();
    ASSERT_NE(nominee, nullptr);
    for (int c = 0; c < soc->GetCandidateCount(); ++c) {
        const TLeader* candidate = soc->GetCandidate(c);
        if (candidate == nominee) {
            // The party's grant is 0, so the computer keeps raising money and takes the party's funds.
            EXPECT_TRUE(nominee->Funds.BlockGrantSettled);
            EXPECT_TRUE(nominee->Funds.CanFundraise);
            EXPECT_DOUBLE_EQ(nominee->Funds.Funds, funds[static_cast<std::size_t>(c)] + soc->Funds);
            continue;
        }
        EXPECT_TRUE(candidate->Player->Eliminated);
        EXPECT_NE(soc->FindViceLeaderById(candidate->Id), nullptr)
            << "a defeated candidate is a possible mate";
    }
    const QString headline = nominee->Name.LastName + QStringLiteral(" Wins Social Democrats Convention!");
    EXPECT_TRUE(Headlines().contains(headline));
    EXPECT_TRUE(NotesOf(0).contains(headline));
    // In every unit with the nominee's primary line, the party's general-election line is now his.
    for (int u = 0; u < game->RootUnit->GetFundamentalCount(); ++u) {
        const TPU* unit = game->RootUnit->GetFundamental(u);
        const TElection* primary = unit->FindElection(soc);
        if (!primary || !primary->Campaigns.FindById(nominee->Id))
            continue;
        EXPECT_NE(unit->FindElection(nullptr)->Campaigns.FindById(nominee->Id), nullptr) << u;
    }

    // Decided once; the next day changes nothing.
    const double settled = nominee->Funds.Funds;
    game->Calendar.CurrentDate += 1;
    game->Nomination.RunConventionDays();
    EXPECT_EQ(soc->GetNominee(), nominee);
    EXPECT_EQ(nominee->Funds.Funds, settled);

    // Nor does a reloaded game settle the grant a second time.
    QTemporaryDir documents;
    const TFolderRootsScope roots(FixturePath(QStringLiteral("../..")), documents.path());
    const TCampaignFolders folders{GetScenariosFolder(), QFileInfo(CreationFixture::TestCampaign()).path()};
    TLoadedGame loaded =
        TGameEngine::LoadGameBytes(game->SaveGameBytes({}), QStringLiteral("convention.sav"), folders);
    ASSERT_FALSE(loaded.Error) << loaded.Error->Message().toStdString();
    TParty* reloaded = loaded.Engine->Parties.FindPartyById(QStringLiteral("SOC"));
    TLeader* again = reloaded->GetNominee();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Funds.BlockGrantSettled);
    reloaded->MakeNominee(again, false);
    EXPECT_EQ(again->Funds.Funds, settled);
}

TEST_F(ElectionDays, TheWindowsListTheDaysAndTheLastTurnsPartyElections) {
    const TDateValue day = DateFromText(QString::fromLatin1(PrimaryDay));
    const TElectionDays days(*game);
    game->Calendar.CurrentDate = day;
    struct TTurnCase {
        int daysPerTurn;
        double before;
        bool inLastTurn;
    };
    const TTurnCase turns[] = {{7, 7, true},  {7, 1, true}, {7, 0, false},
                               {7, 8, false}, {1, 1, true}, {1, 2, false}};
    for (const TTurnCase& c : turns) {
        SCOPED_TRACE(testing::Message() << c.daysPerTurn << " days a turn, " << c.before << " before");
        game->Calendar.DaysPerTurn = c.daysPerTurn;
        EXPECT_EQ(days.IsInLastTurn(day - c.before), c.inLastTurn);
    }

    TElection* havnbyPrimary = havnby->FindElection(soc);
    TElection* fjellheimCaucus = fjellheim->FindElection(soc);
    TElection* elvdalPrimary = elvdal->FindElection(con);
    const auto on = [&](const TParty* party) {
        std::vector<TElection*> list;
        days.GetPartyElectionsOn(list, day, party);
        return list;
    };
    const auto recent = [&](const TParty* party) {
        std::vector<TElection*> list;
        days.GetRecentPartyElections(list, party);
        return list;
    };
    using TList = std::vector<TElection*>;
    EXPECT_EQ(on(nullptr), (TList{havnbyPrimary, fjellheimCaucus, elvdalPrimary}));
    EXPECT_EQ(on(con), TList{elvdalPrimary});
    EXPECT_TRUE(recent(nullptr).empty()) << "not before the current date";

    elvdalPrimary->Seats.TotalSeats = 0;
    game->Calendar.CurrentDate = day + 1;
    game->Calendar.DaysPerTurn = 7;
    EXPECT_EQ(recent(nullptr), (TList{havnbyPrimary, fjellheimCaucus}))
        << "no delegates at stake, not listed";
    EXPECT_EQ(on(nullptr).size(), 3u) << "listed on its day whatever its delegates";

    soc->GetCandidate(0)->Nominee = true;
    EXPECT_EQ(on(soc), TList{}) << "a party with a nominee has none left";
    EXPECT_EQ(on(nullptr), TList{elvdalPrimary});
}

TEST_F(ElectionDays, NoConventionDayActsOnceTheGeneralCampaignHasStarted) {
    game->Elections.GeneralElectionStarted = true;
    game->Calendar.CurrentDate = soc->Convention().EndDate;
    game->Nomination.RunConventionDays();
    EXPECT_FALSE(soc->HasNominee());
}

} // namespace

namespace {

// Every player a computer, the test campaign played to its end date: with primaries the conventions have
// chosen every party's nominee, and the general election is decided on the end date.
TEST(ElectionCalendar, AComputerOnlyGameDecidesItsGeneralElectionOnTheEndDate) {
    for (const bool primaries : {false, true}) {
        SCOPED_TRACE(primaries ? "with primaries" : "without primaries");
        TScriptedMessages messages;
        auto store = CreationFixture::LoadStore(CreationFixture::TestCampaign(), primaries);
        ASSERT_NE(store, nullptr);
        SeedRandom(20261217);
        std::unique_ptr<TGameEngine> game = std::move(TGameEngine::Create(store).Engine);
        ASSERT_NE(game, nullptr);
        game->Setup.StartPlay();
        TElection* general = game->RootUnit->FindElection(nullptr);
        ASSERT_NE(general, nullptr);
        for (int turns = 0; game->Calendar.CurrentDate <= game->Calendar.EndDate && turns < 400; ++turns) {
            EXPECT_FALSE(general->Decided) << "not before the end date";
            ASSERT_TRUE(game->ProcessTurns());
        }
        EXPECT_TRUE(general->Decided);
        EXPECT_NE(general->Seats.Perc.Placed(1), nullptr);
        for (int p = 0; primaries && p < game->Parties.GetPartyCount(); ++p)
            EXPECT_TRUE(game->Parties.GetParty(p)->HasNominee()) << p;
    }
}

} // namespace
