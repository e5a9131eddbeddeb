#include "Format_settings.h"

#include <QLocale>

namespace {
QChar& Separator() {
    static QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.size() == 1 ? point.at(0) : QChar('.');
    }();
    return separator;
}
} // namespace

QChar DecimalSeparator() { return Separator(); }

void SetDecimalSeparator(QChar separator) { Separator() = separator; }
