// The debates of a day on the test game: who qualifies, the cancellations, the three kinds of debate held
// with their notes and stories, and the countdown notes.

#include "../engine/Creation_fixture.h"
#include "../units/Vote_world.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Poll.h"
#include "Product.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Vice_leader.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// The test game on its first counted day. Three of its players lead one party each (the fourth is out of the
// race); every party debates. The
// national result gives them 40, 35 and 25 percent. The first party also holds primaries between its leader
// and two more candidates run by the other two players, whose own poll gives the three the same shares.
class DebateDay : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        players.clear();
        for (const char* id : {"CON_ABERNATHY", "GRN_OKAFOR", "SOC_HALVORSEN"})
            for (const auto& player : game->Players.List)
                if (player->Leader->Id == QLatin1String(id))
                    players.push_back(player.get());
        ASSERT_EQ(players.size(), 3u);
        // The party's second leader stays out of the race.
        for (const auto& player : game->Players.List)
            if (std::find(players.begin(), players.end(), player.get()) == players.end())
                player->Eliminated = true;
        CreationFixture::CountFirstDay(*game);
        nationalPoll = game->PollStore.National.Latest();
        national = TPoll::PercForUnit(nationalPoll, root);
        ASSERT_NE(national, nullptr);
        primaries = Leader(0)->Party;
        rivals.clear();
        for (int i = 1; i < 3; ++i) {
            auto candidate = std::make_unique<TLeader>();
            candidate->Id = QStringLiteral("RIVAL_%1").arg(i);
            candidate->Name.LastName = QStringLiteral("Rival%1").arg(i);
            candidate->Player = P(i);
            candidate->Party = primaries;
            rivals.push_back(primaries->AddCandidate(std::move(candidate)));
        }
        partyPoll = std::make_unique<TPoll>(nullptr, game.get(), game->Calendar.CurrentDate);
        nationalPoll->CopyTo(*partyPoll);
        Reset();
    }
    // Back to the world above, for the next case of a table.
    void Reset() {
        for (int i = 0; i < 3; ++i) {
            P(i)->Eliminated = false;
            Leader(i)->Party->InDebates = true;
            Leader(i)->Party->RegionalAllUnits = true;
        }
        for (TLeader* rival : rivals)
            rival->Status.Value = TLeader::TStatus::Official;
        if (game->PollStore.National.GetPollCount() == 0)
            game->PollStore.National.Add(nationalPoll);
        while (primaries->Polls.GetPollCount() > 0)
            primaries->Polls.Delete(0);
        primaries->Polls.Add(partyPoll.get());
        Shares(40, 35, 25);
    }

    TPlayer* P(int index) const { return players[static_cast<std::size_t>(index)]; }
    TLeader* Leader(int player) const { return P(player)->Leader; }
    void Shares(double first, double second, double third) {
        TVoteWorld::SetVotes(*national, {{Leader(0), first}, {Leader(1), second}, {Leader(2), third}});
        TVoteWorld::SetVotes(*TPoll::PercForUnit(partyPoll.get(), root),
                             {{Leader(0), first}, {rivals[0], second}, {rivals[1], third}});
    }
    void GiveRunningMates() {
        for (int i = 0; i < 3; ++i) {
            TPlayer& player = *P(i);
            player.RunningMate = player.Leader->MakeViceLeader();
            player.RunningMate->Player = &player;
            player.RunningMate->RunningMateOf = &player;
            player.RunningMate->Name.LastName = QStringLiteral("Mate%1").arg(i);
        }
    }
    // The players' indexes in the order the list holds them (general-election debaters come in the order of
    // the player list: 2, 0, 1).
    std::vector<int> Indexes(const TIntKeyList& list) const {
        std::vector<int> indexes;
        for (int i = 0; i < list.Count(); ++i)
            indexes.push_back(static_cast<int>(
                std::find(players.begin(), players.end(), static_cast<const TPlayer*>(list.DataAt(i))) -
                players.begin()));
        return indexes;
    }
    TDebate* DebateToday(std::vector<std::unique_ptr<TDebate>>& list, int percent) {
        list.push_back(std::make_unique<TDebate>());
        list.back()->Date = game->Calendar.CurrentDate;
        list.back()->PercentToQualify = percent;
        return list.back().get();
    }
    // The notes every player got since the mark, with their categories.
    QStringList NotesSince(qsizetype mark) const { return P(0)->Notes.mid(mark); }

    // The three players of the test: one for each party.
    std::vector<TPlayer*> players;
    TPoll* nationalPoll = nullptr;
    TPerc* national = nullptr;
    TParty* primaries = nullptr;
    std::unique_ptr<TPoll> partyPoll;
    std::vector<TLeader*> rivals;
};

TEST_F(DebateDay, WhoQualifies) {
    enum TKind { General, ViceLeaders, Primaries };
    struct TCase {
        const char* name;
        TKind kind;
        std::function<void(TDebate&)> set;
        std::vector<int> expected;
        // Of a primaries debate: how many qualified.
        int qualified = 0;
    };
    const auto percent = [](int value) { return [value](TDebate& d) { d.PercentToQualify = value; }; };
    const std::vector<TCase> cases = {
        {"general: all above the threshold", General, percent(20), {2, 0, 1}},
        {"general: a share equal to the threshold", General, percent(25), {2, 0, 1}},
        {"general: just above the third share", General, percent(26), {0, 1}},
        {"general: none", General, percent(41), {}},
        {"general: one", General, percent(36), {0}},
        {"general: a place limit", General, [](TDebate& d) { d.MaxCandidatesCount = 2; }, {0, 1}},
        {"general: a party out of the debates keeps its place",
         General,
         [this](TDebate& d) {
             d.MaxCandidatesCount = 2;
             Leader(0)->Party->InDebates = false;
         },
         {1}},
        {"general: a limit of 0", General, [](TDebate& d) { d.MaxCandidatesCount = 0; }, {}},
        {"general: invitations in any letter case",
         General,
         [this](TDebate& d) { d.InvitedPartyIds = {Leader(1)->Party->Id.toLower()}; },
         {1}},
        {"general: an eliminated player", General, [this](TDebate&) { P(1)->Eliminated = true; }, {2, 0}},
        {"general: no national poll",
         General,
         [this](TDebate&) {
             while (game->PollStore.National.GetPollCount() > 0)
                 game->PollStore.National.Delete(0);
         },
         {}},
        {"general: a party the result does not rank, under a limit",
         General,
         [this](TDebate& d) {
             TVoteWorld::SetVotes(*national, {{Leader(0), 60}, {Leader(1), 40}});
             d.MaxCandidatesCount = 3;
         },
         {0, 1}},
        {"general: the same without a limit",
         General,
         [this](TDebate&) {
             TVoteWorld::SetVotes(*national, {{Leader(0), 60}, {Leader(1), 40}});
         },
         {2, 0, 1}},
        {"running mates: all above the threshold", ViceLeaders, percent(20), {2, 0, 1}},
        {"running mates: a player without one",
         ViceLeaders,
         [this](TDebate&) { P(1)->RunningMate.reset(); },
         {2, 0}},
        {"running mates: a limit by the leader's place",
         ViceLeaders,
         [](TDebate& d) { d.MaxCandidatesCount = 1; },
         {0}},
        {"running mates: invitations play no part",
         ViceLeaders,
         [](TDebate& d) { d.InvitedPartyIds = {QStringLiteral("NONE")}; },
         {2, 0, 1}},
        {"running mates: one", ViceLeaders, percent(36), {0}},
        {"primaries: two", Primaries, percent(30), {0, 1}, 2},
        {"primaries: one", Primaries, percent(36), {0}, 1},
        {"primaries: none, so all", Primaries, percent(41), {0, 1, 2}, 0},
        {"primaries: an eliminated player",
         Primaries,
         [this](TDebate&) { P(1)->Eliminated = true; },
         {0, 2},
         2},
        {"primaries: places among all candidates",
         Primaries,
         [this](TDebate& d) {
             d.MaxCandidatesCount = 2;
             P(0)->Eliminated = true;
         },
         {1},
         1},
        {"primaries: a candidate not official",
         Primaries,
         [this](TDebate&) { rivals[0]->Status.Value = TLeader::TStatus::Undecided; },
         {0, 2},
         2},
        {"primaries: no party poll, so all",
         Primaries,
         [this](TDebate&) { primaries->Polls.Delete(0); },
         {0, 1, 2},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GiveRunningMates();
        TDebate debate;
        c.set(debate);
        TIntKeyList participants;
        switch (c.kind) {
        case General:
            game->Debates.CollectLeaderDebaters(debate, participants);
            break;
        case ViceLeaders:
            game->Debates.CollectViceLeaderDebaters(debate, participants);
            break;
        case Primaries: {
            const int qualified = game->Debates.CollectPrimariesDebaters(*primaries, debate, participants);
            EXPECT_EQ(qualified, c.qualified);
            break;
        }
        }
        EXPECT_EQ(Indexes(participants), c.expected);
        for (int i = 0; i < participants.Count(); ++i)
            EXPECT_EQ(participants.KeyAt(i), 0);
    }
}

// One day with a leaders', a running mates' and a primaries debate held and a leaders' debate cancelled.
TEST_F(DebateDay, EachKindIsHeldWithItsNoteAndItsStories) {
    GiveRunningMates();
    game->ViceLeadersEnabled = true;
    game->Debates.LeaderDebates.clear();
    DebateToday(game->Debates.LeaderDebates, 20);
    DebateToday(game->Debates.LeaderDebates, 90); // nobody qualifies
    DebateToday(game->Debates.ViceLeaderDebates, 20);
    auto primary = std::make_unique<TDebate>();
    primary->Date = game->Calendar.CurrentDate;
    primary->PercentToQualify = 30;
    primary->IsPrimaries = true;
    primary->PartyId = primaries->Id;
    primaries->AddDebate(std::move(primary));
    const qsizetype mark = P(0)->Notes.size();
    std::vector<double> mateEnergy;
    for (int i = 0; i < 3; ++i)
        mateEnergy.push_back(P(i)->RunningMate->EnergyPoints);
    SeedRandom(7);

    game->Debates.RunDebateDay();

    const QStringList notes = NotesSince(mark);
    ASSERT_EQ(notes.size(), 4) << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral("Debate results > "))) << notes[0].toStdString();
    EXPECT_EQ(notes[1], QStringLiteral("Debate canceled."));
    EXPECT_TRUE(notes[2].startsWith(QStringLiteral("Debate results: "))) << notes[2].toStdString();
    EXPECT_TRUE(notes[3].contains(QStringLiteral(" debate results > "))) << notes[3].toStdString();
    EXPECT_EQ(game->Debates.LeaderDebates[0]->Participants.size(), 3u);
    EXPECT_TRUE(game->Debates.LeaderDebates[1]->Participants.empty());
    EXPECT_EQ(game->Debates.ViceLeaderDebates[0]->Participants.size(), 3u);
    EXPECT_EQ(primaries->GetDebate(primaries->GetDebateCount() - 1)->Participants.size(), 2u);
    EXPECT_GE(game->News.Current()->GetStoryCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(P(i)->RunningMate->EnergyPoints,
                  std::max(0.0, mateEnergy[static_cast<std::size_t>(i)] - game->Debates.EnergyPoints));
}

TEST_F(DebateDay, CancellationsAndTheEditionWithoutDebates) {
    GiveRunningMates();
    game->ViceLeadersEnabled = true;
    game->Debates.LeaderDebates.clear();
    DebateToday(game->Debates.LeaderDebates, 36);
    DebateToday(game->Debates.ViceLeaderDebates, 36);
    DebateToday(game->Debates.ViceLeaderDebates, 20); // not examined after a cancellation

    const qsizetype mark = P(0)->Notes.size();
    game->Debates.RunDebateDay(TProduct(1));
    EXPECT_TRUE(NotesSince(mark).isEmpty());

    game->Debates.RunDebateDay();
    EXPECT_EQ(NotesSince(mark),
              (QStringList{Leader(0)->Name.LastName +
                               QStringLiteral(" decides opponents not worth debating. Debate "
                                              "canceled!"),
                           QStringLiteral("Mate0 decides opponents not worth debating. Debate cancelled!")}));
    EXPECT_EQ(P(2)->NoteCategories.last(), TNotes::Alerts);
    EXPECT_TRUE(game->Debates.ViceLeaderDebates[1]->Participants.empty());

    // A primaries debate with one qualifier gives its alert and no debate.
    game->Debates.LeaderDebates.clear();
    game->Debates.ViceLeaderDebates.clear();
    auto primary = std::make_unique<TDebate>();
    primary->Date = game->Calendar.CurrentDate;
    primary->PercentToQualify = 36;
    primary->IsPrimaries = true;
    TDebate* held = primaries->AddDebate(std::move(primary));
    const qsizetype second = P(0)->Notes.size();
    game->Debates.RunDebateDay();
    EXPECT_EQ(NotesSince(second),
              QStringList{Leader(0)->Name.LastName + QStringLiteral(" decides opponents not "
                                                                    "worth debating. Debate "
                                                                    "cancelled!")});
    EXPECT_TRUE(held->Participants.empty());
}

// The notes of the days before a debate, on the last day of a turn only.
TEST_F(DebateDay, CountdownNotes) {
    GiveRunningMates();
    game->ViceLeadersEnabled = true;
    game->Calendar.DaysPerTurn = 7;
    game->Calendar.DayOfTurn = 6;
    struct TCase {
        int days;
        const char* leaders;   // to every player of a party in the debates
        const char* primaries; // to every player
    };
    const std::vector<TCase> cases = {
        {15, nullptr, nullptr},
        {14, nullptr, "primaries debate in 13 days."},
        {9, nullptr, "primaries debate in 8 days."},
        {8, "Debate in one week!", "primaries debate in 7 days."},
        {4, "Debate in 3 days.", "primaries debate in 3 days."},
        {3, "Debate in 2 days.", "primaries debate in 2 days."},
        {2, "Debate is tomorrow!", "primaries debate tomorrow."},
        {1, "Debate is tonight!", "primaries debate tonight!"},
    };
    game->Debates.LeaderDebates.clear();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.days);
        game->Debates.LeaderDebates.clear();
        game->Debates.ViceLeaderDebates.clear();
        TDebate* leaders = DebateToday(game->Debates.LeaderDebates, 0);
        leaders->Date += c.days;
        DebateToday(game->Debates.ViceLeaderDebates, 0)->Date += c.days;
        auto primary = std::make_unique<TDebate>();
        primary->Date = game->Calendar.CurrentDate + c.days;
        primary->IsPrimaries = true;
        TDebate* added = primaries->AddDebate(std::move(primary));
        Leader(2)->Party->InDebates = false;

        const qsizetype mark0 = P(0)->Notes.size();
        const qsizetype mark2 = P(2)->Notes.size();
        game->Debates.AnnounceUpcomingDebates();
        game->Debates.DoPrimariesDebates();
        added->Date = 0; // held nowhere again

        QStringList forFirst;
        QStringList forThird;
        if (c.leaders) {
            forFirst.append(QString::fromUtf8(c.leaders));
            forFirst.append(QStringLiteral("Vice-Leader ") + QString::fromUtf8(c.leaders));
            forThird.append(QStringLiteral("Vice-Leader ") + QString::fromUtf8(c.leaders));
        }
        if (c.primaries) {
            forFirst.append(primaries->Abbreviation + QLatin1Char(' ') + QString::fromUtf8(c.primaries));
            forThird.append(primaries->Abbreviation + QLatin1Char(' ') + QString::fromUtf8(c.primaries));
        }
        EXPECT_EQ(P(0)->Notes.mid(mark0), forFirst);
        EXPECT_EQ(P(2)->Notes.mid(mark2), forThird);
    }

    // Not the last day of the turn: nothing; a French debate says so.
    game->Debates.LeaderDebates.clear();
    game->Debates.ViceLeaderDebates.clear();
    DebateToday(game->Debates.LeaderDebates, 0)->Date += 3;
    game->Debates.LeaderDebates.back()->Language = 1;
    game->GameSettings.FrenchDebates = true;
    game->Calendar.DayOfTurn = 5;
    const qsizetype mark = P(0)->Notes.size();
    game->Debates.AnnounceUpcomingDebates();
    EXPECT_EQ(P(0)->Notes.size(), mark);
    game->Calendar.DayOfTurn = 6;
    game->Debates.AnnounceUpcomingDebates();
    EXPECT_EQ(P(0)->Notes.mid(mark), QStringList{QStringLiteral("Debate in 2 days. (French debate.)")});
    game->Debates.AnnounceUpcomingDebates(TProduct(1));
    EXPECT_EQ(P(0)->Notes.size(), mark + 1);
}

} // namespace
