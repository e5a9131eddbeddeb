#include "Value_ranges.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Save_steps.h"

namespace ValueRanges {

int ReadWhole(TSaveReader& reader, const TRange& range) {
    return ReadIntInRange(reader, range.WholeLo(), range.WholeHi());
}

double ReadReal(TSaveReader& reader, const TRange& range) {
    return ReadRealInRange(reader, range.Lo, range.Hi);
}

QString GoalValueProblem(const QString& name, const QString& value) {
    const bool percentage = name == QLatin1String("percentage");
    if (!percentage && name != QLatin1String("seats"))
        return QString();
    if (value == QLatin1String("-1"))
        return QString();
    // Read as the goal texts and the strategy read it.
    int number = 0;
    try {
        number = WholeTextToInt(value);
    } catch (const EConvertError&) {
        return QStringLiteral("is not a whole number");
    }
    const int most = percentage ? 100 : static_cast<int>(Rule.Hi);
    if (number < 0 || number > most)
        return QStringLiteral("is outside 0 to %1").arg(most);
    return QString();
}

} // namespace ValueRanges
