#include "Brix_array.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
const QString BoundsTitle = QStringLiteral("error in BRIXintArray::isNumCellWithinBounds");

std::vector<qint32> Values(const BRIXintArray& array) {
    std::vector<qint32> values;
    for (qint32 i = 0; i < array.getNumCells(); ++i)
        values.push_back(array.getValue(i));
    return values;
}
} // namespace

TEST(BRIXintArray, NewCellsReadZeroAndStoredValuesReadBack) {
    TScriptedMessages messages;
    BRIXintArray array(3);
    EXPECT_EQ(Values(array), (std::vector<qint32>{0, 0, 0}));
    EXPECT_TRUE(array.setValue(2, 7));
    EXPECT_TRUE(array.setValue(0, std::numeric_limits<qint32>::min()));
    EXPECT_EQ(Values(array), (std::vector<qint32>{std::numeric_limits<qint32>::min(), 0, 7}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BRIXintArray, RefusedIndicesAreReportedAndTouchNothing) {
    const struct {
        qint32 numCells;
        qint32 index;
    } cases[] = {{3, 3},
                 {3, -1},
                 {3, std::numeric_limits<qint32>::max()},
                 {3, std::numeric_limits<qint32>::min()},
                 {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.numCells));
        TScriptedMessages messages;
        BRIXintArray array(c.numCells);
        if (c.numCells > 0)
            array.setValue(0, 5);
        EXPECT_EQ(array.getValue(c.index), 0);
        EXPECT_FALSE(array.setValue(c.index, 7));
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].title, BoundsTitle);
        EXPECT_EQ(messages.shown[0].text, "BRIXintArray::getValue");
        EXPECT_EQ(messages.shown[1].title, BoundsTitle);
        EXPECT_EQ(messages.shown[1].text, "BRIXintArray::setValue");
        if (c.numCells > 0) {
            EXPECT_EQ(Values(array), (std::vector<qint32>{5, 0, 0}));
        }
    }
}

TEST(BRIXintArray, ANegativeCountIsReportedAndLeavesNoCells) {
    TScriptedMessages messages;
    BRIXintArray array(-3);
    EXPECT_EQ(array.getNumCells(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "error in BRIXintArray::BRIXintArray");
    EXPECT_EQ(messages.shown[0].text, "couldn't allocate memory for array");
    EXPECT_FALSE(array.setValue(0, 1));
    EXPECT_EQ(array.getValue(0), 0);
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST(BRIXintArray, LimitsHoldStoredValuesAndTheUpperOneWinsWhenTheyCross) {
    const struct {
        const char* label;
        bool lowerOn;
        qint32 lower;
        bool upperOn;
        qint32 upper;
        qint32 value;
        qint32 stored;
    } cases[] = {
        {"below lower", true, 1, false, 0, -4, 1},   {"at lower", true, 1, false, 0, 1, 1},
        {"above upper", false, 0, true, 5, 9, 5},    {"within both", true, 1, true, 5, 3, 3},
        {"crossed limits", true, 10, true, 5, 7, 5}, {"crossed limits, low value", true, 10, true, 5, -7, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TScriptedMessages messages;
        BRIXintArray array(1);
        if (c.lowerOn)
            array.setLowerLimit(c.lower);
        if (c.upperOn)
            array.setUpperLimit(c.upper);
        EXPECT_EQ(array.getValue(0), 0) << "limits apply to stored values only";
        EXPECT_TRUE(array.setValue(0, c.value));
        EXPECT_EQ(array.getValue(0), c.stored);
    }
}
