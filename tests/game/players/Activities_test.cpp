#include "Activities.h"

#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr TDateValue Day = 45000;
constexpr TDateValue NextDay = 45001;

class ActivitiesTest : public testing::Test {
protected:
    TActivity* Add(int kind, TDateValue date = Day, const char* unit = "", const char* headline = "") {
        TActivity* activity = list.AddActivity(date);
        activity->Kind = kind;
        activity->UnitName = QString::fromUtf8(unit);
        activity->StoryHeadline = QString::fromUtf8(headline);
        return activity;
    }

    TPlayersGame game;
    TActivities list{&game.engine, QStringLiteral("MARA")};
};

} // namespace

// Each kind answers to its own test alone; spin work is kind 7.
TEST(ActivityKinds, EachKindHasOneTest) {
    for (int kind = 0; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        TActivity activity(Day);
        activity.Kind = kind;
        const bool answers[] = {activity.IsIssueStudy(), activity.IsDebatePrep(), activity.IsPolicySpeech(),
                                activity.IsBarnstorm(),  activity.IsFundraiser(), activity.IsRally(),
                                activity.IsSpin()};
        for (int n = 0; n < 7; ++n)
            EXPECT_EQ(answers[n], kind == n + 1) << "test " << n + 1;
    }
}

TEST_F(ActivitiesTest, AnEmptyListAnswersNothing) {
    EXPECT_EQ(list.CountOnDate(Day), 0);
    EXPECT_EQ(list.CountForOnDate(1, Day), 0);
    EXPECT_EQ(list.FindSurrogateActivityOnDate(Day, QString()), nullptr);
    EXPECT_EQ(list.SummaryText(4, Day), QString());
    EXPECT_EQ(list.GetCommandPointsOnDate(Day), 0);
    list.RemoveLastOnDate(1, Day);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_THROW(list.GetActivity(0), std::out_of_range);
}

TEST_F(ActivitiesTest, CountsAndCommandPointsOfADay) {
    Add(4, Day, "Bay");
    Add(3, Day, "Cove");
    Add(6, Day, "Cove");
    Add(7, Day, "", "Scandal");
    Add(7, Day, "", "Other");
    Add(0);
    Add(4, NextDay, "Bay");
    Add(2, Day + 0.5);
    EXPECT_EQ(list.GetCommandPointsOnDate(Day), 1 + 2 + 2);
    EXPECT_EQ(list.CountOnDate(Day), 6);
    EXPECT_EQ(list.CountForOnDate(4, Day), 1);
    EXPECT_EQ(list.CountForOnDate(2, Day), 0); // dated half a day later
    EXPECT_EQ(list.GetCommandPointsOnDate(NextDay), 1);

    struct TCase {
        int kind;
        int cost;
    };
    const TCase costs[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 1}, {-1, 1}};
    for (const TCase& c : costs) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        EXPECT_EQ(TActivities::GetCommandPointCost(c.kind), c.cost);
    }
}

TEST_F(ActivitiesTest, RemovalsTakeTheRightRecord) {
    TActivity* earlier = Add(2);
    Add(2, NextDay);
    Add(2);
    Add(1);
    list.RemoveLastOnDate(2, Day);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetActivity(0), earlier);
    EXPECT_TRUE(list.GetActivity(2)->IsIssueStudy());
    list.RemoveLastOnDate(2, Day);
    EXPECT_EQ(list.CountForOnDate(2, Day), 0);
    EXPECT_EQ(list.CountForOnDate(2, NextDay), 1);

    TActivities other(&game.engine, QStringLiteral("OTTO"));
    const TActivity* foreign = other.AddActivity(Day);
    list.RemoveActivity(foreign);
    list.RemoveActivity(nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(other.GetCount(), 1);
    list.RemoveActivity(list.GetActivity(0));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.GetActivity(0)->IsIssueStudy());
}

TEST_F(ActivitiesTest, CollectAndFindMatchExactly) {
    TActivity* barnstorm = Add(4, Day, "Bay", "Scandal");
    Add(7, Day, "", "scandal");
    TActivity* spin = Add(7, Day, "", "Scandal");
    TActivity* second = Add(4, Day, "Cove");
    Add(4, NextDay, "Cove");
    EXPECT_EQ(list.FindSurrogateActivityOnDate(Day, QStringLiteral("Scandal")), spin);
    EXPECT_EQ(list.FindSurrogateActivityOnDate(NextDay, QStringLiteral("Scandal")), nullptr);

    TActivity kept(Day);
    std::vector<TActivity*> target{&kept};
    list.CollectOnDate(target, 4, Day);
    EXPECT_EQ(target, (std::vector<TActivity*>{&kept, barnstorm, second}));
    EXPECT_EQ(list.GetCount(), 5);
}

TEST_F(ActivitiesTest, SummaryNamesUnitsInTheOrderTheyFirstAppear) {
    struct TCase {
        const char* what;
        std::vector<const char*> units;
        const char* text;
    };
    const TCase cases[] = {
        {"one rally", {"Cove"}, "CO"},
        {"a unit twice", {"Cove", "Bay", "Cove"}, "COx2, BA"},
        {"ten times", {"Bay", "Bay", "Bay", "Bay", "Bay", "Bay", "Bay", "Bay", "Bay", "Bay"}, "BAx10"},
        {"an abstract unit and the nation", {"North", "Rivira", "North"}, "NOx2, RV"},
        {"a unit the game does not know", {"Atlantis", "Bay"}, "BA"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        list.Clear();
        for (const char* unit : c.units)
            Add(6, Day, unit);
        Add(4, Day, "Ashford");
        Add(6, NextDay, "Ashford");
        EXPECT_EQ(list.SummaryText(6, Day), QString::fromUtf8(c.text));
    }
}

TEST_F(ActivitiesTest, BlockRoundTripsTextsAndWholeDays) {
    TSaveWriter empty;
    list.Save(empty);
    EXPECT_EQ(empty.Bytes(), QByteArray("0\n"));

    TActivity* speech = Add(3, Day + 0.75, "Bay");
    speech->IssueName = QStringLiteral("Logement abordable");
    speech->LeaderName = QStringLiteral("MARA");
    Add(7, NextDay, "", "Mayor's \"secret\"\nfund, part 2");
    Add(0);
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { list.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TActivities loaded(&game.engine, QStringLiteral("VICE"));
                                                loaded.AddActivity(NextDay); // replaced by the load
                                                loaded.Load(r);
                                                ASSERT_EQ(loaded.GetCount(), 3);
                                                EXPECT_EQ(loaded.OwnerName, QStringLiteral("VICE"));
                                                EXPECT_EQ(loaded.GetActivity(0)->Date, Day);
                                                EXPECT_EQ(loaded.GetActivity(1)->StoryHeadline,
                                                          list.GetActivity(1)->StoryHeadline);
                                                loaded.Save(w);
                                            });
    EXPECT_TRUE(
        written.startsWith(QStringLiteral("3\n45000\n3\nLogement abordable\nMARA\nBay\n\n45001\n7\n")));
    EXPECT_TRUE(written.endsWith(QStringLiteral("\n45000\n0\n\n\n\n\n")));
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TActivities(&game.engine, QString()).Load(r); });

    const char* damaged[] = {"-1\n", "1\n45000\nrally\n\n\n\n\n", "2\n45000\n1\n\n\n\n\n"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TSaveReader reader{QByteArray(text), QStringLiteral("test.sav")};
        EXPECT_THROW(TActivities(&game.engine, QString()).Load(reader), EDamagedSave);
    }
}

TEST_F(ActivitiesTest, ARunningMatesListStandsBehindItsMarker) {
    Add(1);
    TSaveWriter writer;
    SaveRunningMateActivities(writer, nullptr);
    SaveRunningMateActivities(writer, &list);
    WriteLine(writer, QStringLiteral("next"));
    EXPECT_EQ(writer.Bytes(), QByteArray("NULL\nACTIVITIES\n1\n45000\n1\n\n\n\n\nnext\n"));

    TSaveReader reader(writer.Bytes(), QStringLiteral("test.sav"));
    EXPECT_EQ(LoadRunningMateActivities(reader, &game.engine, QStringLiteral("VICE")), nullptr);
    const auto loaded = LoadRunningMateActivities(reader, &game.engine, QStringLiteral("VICE"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->OwnerName, QStringLiteral("VICE"));
    EXPECT_EQ(loaded->GetCount(), 1);
    EXPECT_EQ(reader.ReadText(), QStringLiteral("next"));

    TSaveReader wrong(QByteArray("activities\n0\n"), QStringLiteral("test.sav"));
    EXPECT_THROW(LoadRunningMateActivities(wrong, &game.engine, QString()), EDamagedSave);
}
