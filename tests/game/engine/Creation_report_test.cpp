#include "Creation_report.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(CreationRead, ConvertsOrStopsCreationNamingFileAndElement) {
    EXPECT_EQ(CreationRead::Whole("scenario.xml", "scenario_settings/persons_count", " 1200"), 1200);
    EXPECT_DOUBLE_EQ(CreationRead::Real("scenario.xml", "x", "1,5"), 1.5);
    EXPECT_DOUBLE_EQ(CreationRead::Real("scenario.xml", "x", "1.5"), 1.5);
    EXPECT_GT(CreationRead::Date("scenario.xml", "x", "07/04/2016"), 0);

    struct TCase {
        const char* name;
        std::function<void()> read;
        const char* message;
    };
    const TCase cases[] = {
        {"whole", [] { CreationRead::Whole("a.xml", "r/n", "1.5"); },
         "a.xml, r/n: '1.5' is not a whole number"},
        {"empty whole", [] { CreationRead::Whole("a.xml", "r/n", ""); },
         "a.xml, r/n: '' is not a whole number"},
        {"real", [] { CreationRead::Real("b.xml", "r/x", "one"); }, "b.xml, r/x: 'one' is not a number"},
        {"date", [] { CreationRead::Date("c.xml", "r/d", "13/40/2016"); },
         "c.xml, r/d: '13/40/2016' is not a date"},
        {"missing", [] { CreationRead::Missing("d.xml", "r/m"); }, "d.xml, r/m: is missing"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            ADD_FAILURE() << "no error";
        } catch (const ECreationError& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(c.message));
            EXPECT_EQ(QString::fromStdString(error.what()), error.Message());
        }
    }
}

TEST(CreationReport, KeepsLinesInOrderFound) {
    TCreationReport report;
    EXPECT_TRUE(report.IsEmpty());
    report.Add("parties.xml", "party/picture", "no picture");
    report.Add("issues.xml", "issue", "skipped");
    EXPECT_EQ(report.Texts(),
              QStringList({"parties.xml, party/picture: no picture", "issues.xml, issue: skipped"}));
}

} // namespace
