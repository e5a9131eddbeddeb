#pragma once
// The check every saved block of the game gets: save, load into a fresh object, save again, and the two texts
// are equal; and a block cut short anywhere fails as a damaged save instead of loading half.

#include "Qt_printers.h"
#include "Save_lines.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <QByteArray>
#include <QString>
#include <utility>

// save writes the block; reload reads it into a fresh object from the reader and saves that object to the
// writer. Expects equal texts and a load that took every line. Returns the text first written.
template <typename Save, typename Reload> QString ExpectRoundTrip(Save&& save, Reload&& reload) {
    TSaveWriter first;
    save(first);
    const QString written = QString::fromUtf8(first.Bytes());
    TSaveReader reader(first.Bytes(), QStringLiteral("round trip"));
    TSaveWriter second;
    try {
        reload(reader, second);
    } catch (const EDamagedSave& e) {
        ADD_FAILURE() << "the block does not load back: " << e.Message().toStdString() << "\n"
                      << written.toStdString();
        return written;
    }
    EXPECT_TRUE(reader.AtEnd()) << "the load left " << reader.LinesLeft() << " lines unread";
    EXPECT_EQ(QString::fromUtf8(second.Bytes()), written);
    return written;
}

// Loads every copy of the block cut after each of its lines but the last (the empty copy included); each must
// stop with the damaged-save error.
template <typename Load> void ExpectEveryCutFails(const QString& written, Load&& load) {
    const QByteArray bytes = written.toUtf8();
    qsizetype end = 0;
    int lines = 0;
    while (end < bytes.size()) {
        const QByteArray cut = bytes.left(end);
        SCOPED_TRACE(testing::Message() << "cut after " << lines << " lines");
        TSaveReader reader(cut, QStringLiteral("cut"));
        EXPECT_THROW(load(reader), EDamagedSave);
        end = bytes.indexOf('\n', end) + 1;
        if (end == 0)
            break;
        ++lines;
    }
}

// Loads a copy of the block for each (from, to) pair with the first occurrence of from replaced by to; each
// must stop with the damaged-save error. Used for references that name nothing of the game.
template <typename Load>
void ExpectEachEditFails(const QString& written, std::initializer_list<std::pair<QString, QString>> edits,
                         Load&& load) {
    for (const auto& [from, to] : edits) {
        SCOPED_TRACE(to.toStdString());
        QString text = written;
        ASSERT_TRUE(text.contains(from));
        text.replace(text.indexOf(from), from.size(), to);
        TSaveReader reader(text.toUtf8(), QStringLiteral("x.sav"));
        EXPECT_THROW(load(reader), EDamagedSave);
    }
}
