#include "Political_unit.h"

#include <gtest/gtest.h>

TEST(PoliticalUnitKind, FundamentalByValueUniversalByPlace) {
    struct TCase {
        const char* name;
        int value;
        bool hasParent;
        bool fundamental, universal, intermediate;
    };
    const TCase cases[] = {
        {"the nation", 1, false, false, true, false},
        {"a region", 1, true, false, false, true},
        {"a riding", 0, true, true, false, false},
        {"a tree of one unit", 0, false, true, true, false},
        {"a damaged kind under a parent", 7, true, false, false, false},
        {"a damaged kind at the root", -1, false, false, true, false},
    };
    TPU root(nullptr, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPU unit(nullptr, c.hasParent ? &root : nullptr);
        unit.Kind.Value = c.value;
        EXPECT_EQ(unit.Kind.Owner, &unit);
        EXPECT_EQ(unit.Kind.IsFundamental(), c.fundamental);
        EXPECT_EQ(unit.Kind.IsUniversal(), c.universal);
        EXPECT_EQ(unit.Kind.IsIntermediate(), c.intermediate);
    }
}
