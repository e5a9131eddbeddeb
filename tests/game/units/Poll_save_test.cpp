#include "Poll.h"

#include "Round_trip.h"
#include "Unit_tree.h"

#include <gtest/gtest.h>

namespace {

// A game with polls to save: an unfilled one, the general elections and B's caucus, and the national list
// holding the general poll twice.
class PollBlocks : public testing::Test {
protected:
    static void Fill(TUnitTree& tree) {
        tree.Count(tree.n1, tree.n1->FindElection(nullptr), {{tree.a1, {50, 10, 5}}, {tree.b1, {30, 5, 0}}});
        tree.nation->TallyVotes(false);
        tree.nation->SeatsP.AllocateAll();
    }
    void SetUp() override {
        Fill(tree);
        TGameEngine::TPollStore& store = tree.engine.PollStore;
        empty = store.CreatePoll(nullptr, nullptr, true, 45000.75, "empty\nline");
        general = store.CreatePoll(tree.a1->Player, nullptr, true, 45001, QString());
        store.TakeElectionResults(nullptr, *general);
        caucus = store.CreatePoll(nullptr, tree.b, false, 45002, QString());
        store.TakeElectionResults(tree.b, *caucus);
        for (TPoll* poll : {empty, general, caucus, general})
            store.National.Add(poll);
    }
    // Reads the polls into a second game of the same shape.
    static void Load(TUnitTree& into, TSaveReader& reader) {
        into.engine.PollStore.LoadPolls(reader);
        into.engine.PollStore.ResolveLoaded();
    }

    TUnitTree tree;
    TPoll* empty = nullptr;
    TPoll* general = nullptr;
    TPoll* caucus = nullptr;
};

} // namespace

TEST_F(PollBlocks, PollsAndTheNationalListRoundTripWithTheirLinks) {
    TUnitTree other;
    Fill(other);
    // B's list, read with the parties earlier in the body, is linked with the store's.
    other.b->Polls.PendingIds = {caucus->Id, general->Id};
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { tree.engine.PollStore.SavePolls(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                Load(other, r);
                                                other.engine.PollStore.SavePolls(w);
                                            });
    EXPECT_TRUE(written.startsWith("3\nempty\\nline\nNULL\n0\n45000\n")) << "a poll never filled, day only";
    EXPECT_TRUE(written.endsWith(QString("4\nempty\\nline\n%1\n%2\n%1\n").arg(general->Id, caucus->Id)));

    const TGameEngine::TPollStore& store = other.engine.PollStore;
    ASSERT_EQ(store.Polls.size(), 3u);
    const TPoll* loadedGeneral = store.FindPoll(general->Id);
    const TPoll* loadedCaucus = store.FindPoll(caucus->Id);
    ASSERT_TRUE(loadedGeneral && loadedCaucus);
    EXPECT_FALSE(store.FindPoll("empty\nline")->HasResults());
    EXPECT_EQ(store.FindPoll("empty\nline")->Date, 45000);
    EXPECT_EQ(loadedGeneral->Owner, nullptr);
    EXPECT_EQ(loadedGeneral->Engine, &other.engine);
    EXPECT_EQ(loadedGeneral->Taken, 1);

    // The national list holds the very polls of the store, the general one twice.
    ASSERT_EQ(store.National.GetPollCount(), 4);
    EXPECT_EQ(store.National.GetPoll(1), loadedGeneral);
    EXPECT_EQ(store.National.GetPoll(3), loadedGeneral);
    EXPECT_EQ(store.National.GetPoll(2), loadedCaucus);
    EXPECT_TRUE(store.National.PendingIds.isEmpty());
    EXPECT_EQ(other.b->Polls.GetPoll(0), loadedCaucus);
    EXPECT_EQ(other.b->Polls.GetPoll(1), loadedGeneral);

    // The records are linked to the other game's elections and to each other as before.
    EXPECT_EQ(TPoll::ResultForUnit(loadedGeneral, other.n1)->Election, other.n1->FindElection(nullptr));
    EXPECT_EQ(TPoll::ResultForUnit(loadedGeneral, other.nation)->Children,
              (std::vector<TSeats*>{TPoll::ResultForUnit(loadedGeneral, other.north),
                                    TPoll::ResultForUnit(loadedGeneral, other.south)}));
    EXPECT_EQ(TPoll::ResultForUnit(loadedGeneral, nullptr)->GetCandidateSeats(other.a1), 1);
    ASSERT_EQ(loadedCaucus->GetResultCount(), 3) << "S1, SOUTH and the nation hold B's caucus";
    EXPECT_EQ(TPoll::ResultForUnit(loadedCaucus, other.s1)->Election, other.s1->FindElection(other.b));

    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TUnitTree fresh;
        fresh.engine.PollStore.LoadPolls(r);
    });
}

// What resolves to nothing is a damaged save, reported at the line that names it.
TEST_F(PollBlocks, UnknownUnitsPartiesAndPollsAreDamagedSaves) {
    TSaveWriter writer;
    tree.engine.PollStore.SavePolls(writer);
    const QString written = QString::fromUtf8(writer.Bytes());
    // Each failure names the first line the edit puts in, or the one after it.
    struct TCase {
        const char* name;
        QString from, to;
        int lineAfterEdit;
    };
    const TCase cases[] = {
        {"a unit the tree lacks", "\nN2\n", "\nNOWHERE\n", 0},
        {"a party the game lacks", "\nS1\nB\n", "\nS1\nQ\n", 0},
        {"a poll the list names and the store lacks", QString("\n%1\n%2\n%1\n").arg(general->Id, caucus->Id),
         QString("\n%1\nmissing\n%1\n").arg(general->Id), 1},
        {"two polls under one id", QString("\n%1\n").arg(caucus->Id), QString("\n%1\n").arg(general->Id), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString edited = written;
        const qsizetype at = edited.indexOf(c.from);
        ASSERT_GE(at, 0);
        edited.replace(at, c.from.size(), c.to);
        const int editLine = static_cast<int>(edited.left(at + 1).count('\n')) + 1;
        TUnitTree other;
        TSaveReader reader(edited.toUtf8(), "game.sav");
        try {
            Load(other, reader);
            ADD_FAILURE() << "loaded";
        } catch (const EDamagedSave& e) {
            EXPECT_EQ(e.Line(), editLine + c.lineAfterEdit) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith("The saved game \"game.sav\" is damaged at line"));
        }
    }
}

TEST(PollList, HistoryFromTheLatestBack) {
    TPoll p1(nullptr, nullptr, 1), p2(nullptr, nullptr, 2), p3(nullptr, nullptr, 3);
    TPolls list;
    EXPECT_EQ(list.Latest(), nullptr);
    EXPECT_EQ(list.GetFromEnd(0), nullptr);
    EXPECT_EQ(list.GetFromEnd(5), nullptr);
    EXPECT_EQ(list.GetPoll(0), nullptr);
    TSaveWriter writer;
    list.Save(writer);
    EXPECT_EQ(writer.Bytes(), "0\n");

    EXPECT_EQ(list.Add(nullptr), -1);
    for (TPoll* poll : {&p1, &p2, &p3})
        list.Add(poll);
    struct TCase {
        int n;
        const TPoll* poll;
    };
    const TCase cases[] = {{0, &p3}, {1, &p2}, {2, &p1}, {3, &p1}, {100, &p1}, {-1, nullptr}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(list.GetFromEnd(c.n), c.poll);
    }
    EXPECT_EQ(list.Latest(), &p3);
    EXPECT_EQ(list.GetPoll(3), nullptr);
    EXPECT_EQ(list.GetPoll(-1), nullptr);
    list.Delete(1);
    list.Delete(7);
    EXPECT_EQ(list.GetPollCount(), 2);
    EXPECT_EQ(list.GetPoll(1), &p3);
}
