#pragma once
// Text read from outside: UTF-8 when it is valid UTF-8, otherwise the Windows code page that files written
// by older editions used.

#include <QByteArray>
#include <QString>

QString DecodeWindows1252(const QByteArray& bytes);
// UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);
bool IsValidUtf8(const QByteArray& bytes);
