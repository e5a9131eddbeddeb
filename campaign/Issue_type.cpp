#include "Issue_type.h"

int ParseIssueType(const QString& typeText) {
    return typeText.toUpper() == QLatin1String("ATTRIBUTE") ? IssueKindAttribute : IssueKindPosition;
}
