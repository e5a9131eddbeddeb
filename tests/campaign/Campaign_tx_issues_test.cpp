#include "Campaign_tx.h"
#include "Issue_type.h"

#include <gtest/gtest.h>

TEST(IssueType, OnlyTheWordAttributeInAnyCaseMarksAnAttributeIssue) {
    struct TCase {
        const char* text;
        int kind;
    };
    const TCase cases[] = {
        {"ATTRIBUTE", IssueKindAttribute}, {"attribute", IssueKindAttribute},
        {"Attribute", IssueKindAttribute}, {" ATTRIBUTE", IssueKindPosition},
        {"ATTRIBUTE ", IssueKindPosition}, {"", IssueKindPosition},
        {"POSITION", IssueKindPosition},   {"ATTRIBUTES", IssueKindPosition},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseIssueType(QString::fromUtf8(c.text)), c.kind);
    }
}
