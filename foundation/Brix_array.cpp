#include "Brix_array.h"

#include "Message_service.h"

#include <new>

BRIXintArray::BRIXintArray(qint32 numCells) {
    allocate(numCells);
}

void BRIXintArray::allocate(qint32 count) {
    numCells = 0;
    if (count >= 0) {
        try {
            cells.assign(static_cast<std::size_t>(count), lowerLimitOn ? lowerLimit : 0);
            numCells = count;
        } catch (const std::bad_alloc&) {
            cells.clear();
        }
    }
    if (numCells != count)
        ShowMessageBox(QStringLiteral("couldn't allocate memory for array"), nullptr,
                       QStringLiteral("error in BRIXintArray::BRIXintArray"));
}

bool BRIXintArray::isNumCellWithinBounds(qint32 numCell, const char* caller) const {
    if (numCell >= 0 && numCell < numCells)
        return true;
    ShowMessageBox(QString::fromLatin1(caller), nullptr,
                   QStringLiteral("error in BRIXintArray::isNumCellWithinBounds"));
    return false;
}

qint32 BRIXintArray::getValue(qint32 numCell) const {
    if (!isNumCellWithinBounds(numCell, "BRIXintArray::getValue"))
        return 0;
    return cells[static_cast<std::size_t>(numCell)];
}

bool BRIXintArray::setValue(qint32 numCell, qint32 value) {
    if (!isNumCellWithinBounds(numCell, "BRIXintArray::setValue"))
        return false;
    cells[static_cast<std::size_t>(numCell)] = value;
    applyLimits(numCell);
    return true;
}

void BRIXintArray::setLowerLimit(qint32 limit) {
    lowerLimit = limit;
    lowerLimitOn = true;
}

void BRIXintArray::setUpperLimit(qint32 limit) {
    upperLimit = limit;
    upperLimitOn = true;
}

void BRIXintArray::applyLimits(qint32 numCell) {
    qint32& cell = cells[static_cast<std::size_t>(numCell)];
    if (lowerLimitOn && cell < lowerLimit)
        cell = lowerLimit;
    if (upperLimitOn && cell > upperLimit)
        cell = upperLimit;
}
