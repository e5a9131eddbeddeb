#include "Creation_report.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Number_text.h"

#include <cmath>

void TCreationReport::Add(const QString& file, const QString& element, const QString& message) {
    lines.push_back({file, element, message});
}

QStringList TCreationReport::Texts() const {
    QStringList texts;
    for (const TCreationReportLine& line : lines)
        texts.append(QStringLiteral("%1, %2: %3").arg(line.File, line.Element, line.Message));
    return texts;
}

namespace {

QString ErrorText(const QString& file, const QString& element, const QString& text, const QString& problem) {
    return text.isNull() ? QStringLiteral("%1, %2: %3").arg(file, element, problem)
                         : QStringLiteral("%1, %2: '%3' %4").arg(file, element, text, problem);
}

} // namespace

ECreationError::ECreationError(const QString& file, const QString& element, const QString& text,
                               const QString& problem)
    : std::runtime_error(ErrorText(file, element, text, problem).toStdString()), file(file), element(element),
      text(text), message(ErrorText(file, element, text, problem)) {}

namespace CreationRead {

int Whole(const QString& file, const QString& element, const QString& text) {
    try {
        return WholeTextToInt(text);
    } catch (const EConvertError&) {
        throw ECreationError(file, element, text, QStringLiteral("is not a whole number"));
    }
}

double Real(const QString& file, const QString& element, const QString& text) {
    // 2^53: past it a double no longer holds every whole number, and no figure of a campaign lies there.
    constexpr double largest = 9007199254740992.0;
    double value = 0;
    try {
        value = TextToDouble(text);
    } catch (const EConvertError&) {
        throw ECreationError(file, element, text, QStringLiteral("is not a number"));
    }
    if (!std::isfinite(value) || std::abs(value) > largest)
        throw ECreationError(file, element, text, QStringLiteral("is no number the game can use"));
    return value;
}

TDateValue Date(const QString& file, const QString& element, const QString& text) {
    try {
        return DateFromText(text);
    } catch (const EConvertError&) {
        throw ECreationError(file, element, text, QStringLiteral("is not a date"));
    }
}

int WholeIn(const QString& file, const QString& element, const QString& text, int lo, int hi) {
    const int value = Whole(file, element, text);
    if (value < lo || value > hi)
        throw ECreationError(file, element, text, QStringLiteral("is outside %1 to %2").arg(lo).arg(hi));
    return value;
}

double RealIn(const QString& file, const QString& element, const QString& text, double lo, double hi) {
    const double value = Real(file, element, text);
    if (value < lo || value > hi)
        throw ECreationError(file, element, text,
                             QStringLiteral("is outside %1 to %2").arg(RealToText(lo), RealToText(hi)));
    return value;
}

void Missing(const QString& file, const QString& element) {
    throw ECreationError(file, element, QString(), QStringLiteral("is missing"));
}

} // namespace CreationRead
