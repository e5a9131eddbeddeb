#include "Game_engine.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

TEST(Interviewer, LevelWordsOnTheirTwoScales) {
    struct TCase {
        const char* text;
        int visibility, contentiousness;
    };
    const TCase cases[] = {{"LOW", 0, 1},    {"Med", 1, 2}, {"high", 2, 3}, {"HIGH", 2, 3},
                           {"Medium", 0, 1}, {"", 0, 1},    {" LOW", 0, 1}, {"high ", 0, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TInterviewer::ParseLevel(QString::fromUtf8(c.text)), c.visibility);
        EXPECT_EQ(TInterviewer::ParseLevelAnsi(QString::fromUtf8(c.text)), c.contentiousness);
    }
}

TEST(Interviewer, RecordsRoundTrip) {
    TInterviewer fresh;
    TInterviewer unknownStance;
    unknownStance.Name = QString();
    unknownStance.Stance = TIssue::Parse(QStringLiteral("moderate"));
    unknownStance.Visibility = 0;
    TInterviewer loud;
    loud.Name = QStringLiteral("Rosa \"Hard Questions\" Díaz");
    loud.Stance = 7;
    loud.Visibility = 2;
    loud.Contentiousness = 3;

    struct TCase {
        const char* name;
        const TInterviewer* record;
        const char* lines;
    };
    const TCase cases[] = {
        {"fresh", &fresh, "None\n4\n1\n1\n"},
        {"no name, unknown stance", &unknownStance, "\n-1\n0\n1\n"},
        {"all high", &loud, "Rosa \"Hard Questions\" Díaz\n7\n2\n3\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { c.record->Save(writer); },
                                                [](TSaveReader& reader, TSaveWriter& writer) {
                                                    TInterviewer loaded;
                                                    loaded.Load(reader);
                                                    loaded.Save(writer);
                                                });
        EXPECT_EQ(written, QString::fromUtf8(c.lines));
        ExpectEveryCutFails(written, [](TSaveReader& reader) { TInterviewer().Load(reader); });
    }
}

TEST(Interviewer, TheEnginesListComesBackInOrder) {
    TGameEngine engine;
    for (const char* name : {"Ann", "Bea", "Cy"}) {
        auto interviewer = std::make_unique<TInterviewer>();
        interviewer->Name = QString::fromUtf8(name);
        engine.Interviews.Interviewers.push_back(std::move(interviewer));
    }
    const QString written =
        ExpectRoundTrip([&](TSaveWriter& writer) { engine.Interviews.Save(writer); },
                        [](TSaveReader& reader, TSaveWriter& writer) {
                            TGameEngine loaded;
                            loaded.Interviews.Load(reader);
                            ASSERT_EQ(loaded.Interviews.Interviewers.size(), 3u);
                            EXPECT_EQ(loaded.Interviews.Interviewers[2]->Name, QStringLiteral("Cy"));
                            loaded.Interviews.Save(writer);
                        });
    ExpectEveryCutFails(written, [](TSaveReader& reader) { TGameEngine().Interviews.Load(reader); });
}
