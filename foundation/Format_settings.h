#pragma once
// Process-wide number format: the decimal separator used for what the player sees. Files always use ".".

#include <QChar>

QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// Sets the separator for the life of the object and restores the previous one afterwards.
class TScopedDecimalSeparator {
public:
    explicit TScopedDecimalSeparator(QChar separator) : previous(DecimalSeparator()) {
        SetDecimalSeparator(separator);
    }
    ~TScopedDecimalSeparator() { SetDecimalSeparator(previous); }
    TScopedDecimalSeparator(const TScopedDecimalSeparator&) = delete;
    TScopedDecimalSeparator& operator=(const TScopedDecimalSeparator&) = delete;

private:
    QChar previous;
};
