#pragma once
// Text read from outside: UTF-8 when it is valid UTF-8, otherwise the Windows code page that files written
// by older editions used.

#include <QByteArray>
#include <QString>

// What a decoder does with a UTF-8 byte-order mark at the very start.
enum class TByteOrderMark { Drop, Keep };

QString DecodeWindows1252(const QByteArray& bytes);
// UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes, TByteOrderMark mark = TByteOrderMark::Drop);
// The same text as UTF-8 bytes: the bytes themselves when they are valid UTF-8 (no copy is made), else
// their Windows-1252 reading in UTF-8. Every reader of campaign files goes through this one decision.
QByteArray Utf8OrWindows1252AsUtf8(const QByteArray& bytes);
// Strict UTF-8: no overlong forms, no surrogate code points, nothing above U+10FFFF, no cut sequence.
// Checks in place, without decoding into a copy.
bool IsValidUtf8(const char* data, qsizetype size);
bool IsValidUtf8(const QByteArray& bytes);
// Valid UTF-8 with every unusable sequence replaced by U+FFFD.
QByteArray MendedUtf8(const QByteArray& bytes);
