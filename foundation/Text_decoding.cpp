#include "Text_decoding.h"

#include <array>
#include <cstring>
#include <QStringDecoder>

namespace {
// Bytes 0x80 to 0x9F of Windows-1252; the other bytes are their own code points. The five bytes it leaves
// undefined stay as the control code of the same number, as Windows itself reads them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += (code >= 0x80 && code <= 0x9F) ? QChar(Windows1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

bool IsValidUtf8(const char* data, qsizetype size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* const end = p + size;
    while (p < end) {
        // Runs of ASCII are the bulk of every campaign file: take them eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;  // the range of the second byte, which rules out overlong forms,
        unsigned char high = 0xBF; // surrogates and code points above U+10FFFF
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

bool IsValidUtf8(const QByteArray& bytes) {
    return IsValidUtf8(bytes.constData(), bytes.size());
}

QString DecodeUtf8OrWindows1252(const QByteArray& bytes, TByteOrderMark mark) {
    if (!IsValidUtf8(bytes))
        return DecodeWindows1252(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, mark == TByteOrderMark::Keep
                                                    ? QStringConverter::Flag::ConvertInitialBom
                                                    : QStringConverter::Flag::Default);
    return utf8(bytes);
}

QByteArray Utf8OrWindows1252AsUtf8(const QByteArray& bytes) {
    if (IsValidUtf8(bytes))
        return bytes;
    return DecodeWindows1252(bytes).toUtf8();
}

QByteArray MendedUtf8(const QByteArray& bytes) {
    if (IsValidUtf8(bytes))
        return bytes;
    return QString::fromUtf8(bytes).toUtf8();
}
