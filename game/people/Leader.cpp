#include "Leader.h"

#include "Message_service.h"

#include <array>

int TLeader::TAttributes::KindFromText(const QString& text) {
    struct TName {
        const char* word;
        int kind;
    };
    constexpr std::array<TName, 5> Names{{{"LEADERSHIP", 0},
                                          {"INTEGRITY", 1},
                                          {"EXPERIENCE", 2},
                                          {"ISSUE FAMILIARITY", 3},
                                          {"ISSUE_FAMILIARITY", 3}}};
    const QString upper = text.toUpper();
    for (const TName& name : Names)
        if (upper == QLatin1String(name.word))
            return name.kind;
    return -1;
}

double TLeader::TAttributes::GetStrength(int kind) const {
    switch (kind) {
    case 0:
        return leadership;
    case 1:
        return integrity;
    case 2:
        return experience;
    case 3:
        return issue_familiarity;
    default:
        ShowMessageBox(QStringLiteral("Error in TLeader::TAttributes::GetStrength"));
        return 5;
    }
}
