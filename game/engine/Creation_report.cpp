#include "Creation_report.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Number_text.h"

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
    try {
        return TextToDouble(text);
    } catch (const EConvertError&) {
        throw ECreationError(file, element, text, QStringLiteral("is not a number"));
    }
}

TDateValue Date(const QString& file, const QString& element, const QString& text) {
    try {
        return DateFromText(text);
    } catch (const EConvertError&) {
        throw ECreationError(file, element, text, QStringLiteral("is not a date"));
    }
}

void Missing(const QString& file, const QString& element) {
    throw ECreationError(file, element, QString(), QStringLiteral("is missing"));
}

} // namespace CreationRead
