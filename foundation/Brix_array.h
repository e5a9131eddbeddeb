#pragma once
// A fixed number of whole numbers whose every access is tested against the bounds: a refused index is
// reported in a message box and touches nothing. Stored values can be kept between optional limits.

#include <QtGlobal>
#include <vector>

class BRIXintArray {
public:
    // A count that cannot be met (negative, or no memory for it) is reported and leaves no cells.
    explicit BRIXintArray(qint32 numCells);

    qint32 getNumCells() const { return numCells; }
    // 0 for a refused index.
    qint32 getValue(qint32 numCell) const;
    // False, with nothing stored, for a refused index; otherwise the value is stored within the limits.
    bool setValue(qint32 numCell, qint32 value);

    // Limits apply to values stored from then on; the upper limit is applied last, so it wins when the
    // two cross.
    void setLowerLimit(qint32 limit);
    void setUpperLimit(qint32 limit);

private:
    void allocate(qint32 count);
    bool isNumCellWithinBounds(qint32 numCell, const char* caller) const;
    void applyLimits(qint32 numCell);

    std::vector<qint32> cells;
    qint32 numCells = 0;
    qint32 lowerLimit = 0;
    qint32 upperLimit = 0;
    bool lowerLimitOn = false;
    bool upperLimitOn = false;
};
