#pragma once
// The test campaign copied to a folder of its own with edits to the text of its files, loaded into a store
// that an engine borrows: the ground for creation tests of broken or unusual values.

#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <map>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

// Each edit replaces the first occurrence of its first text with its second, in the order given.
using TTextEdits = std::vector<std::pair<QString, QString>>;
// Keyed by file name ("parties.xml").
using TFileEdits = std::map<QString, TTextEdits>;

// Prints every document of the store, so a test can tell that creation wrote nothing into it.
inline QString StoreText(const TCampaignTx& store) {
    QString text;
    for (TCampaignFile file : CampaignFiles)
        if (const tinyxml2::XMLDocument* document = store.Document(file)) {
            tinyxml2::XMLPrinter printer;
            document->Print(&printer);
            text += QString::fromUtf8(printer.CStr());
        }
    return text;
}

struct TCampaignCopy {
    QTemporaryDir folder;
    TCampaignTx store;
    TGameEngine engine;

    // A game without primaries unless the test says otherwise; an edit whose text is not found fails the
    // test.
    explicit TCampaignCopy(const TFileEdits& edits = {}) {
        EXPECT_TRUE(folder.isValid());
        const QDir source(FixturePath(QStringLiteral("campaigns/rivira-mini")));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile in(source.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
            QString text = QString::fromUtf8(in.readAll());
            const auto found = edits.find(name);
            for (const auto& [from, to] : found != edits.end() ? found->second : TTextEdits{}) {
                const qsizetype at = text.indexOf(from);
                EXPECT_GE(at, 0) << name.toStdString() << ": " << from.toStdString();
                if (at >= 0)
                    text.replace(at, from.size(), to);
            }
            QFile out(QDir(folder.path()).filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text.toUtf8());
        }
        EXPECT_TRUE(store.LoadFolder(folder.path()));
        engine.CampaignStore = BorrowStore(store);
        engine.CampaignFolder = folder.path();
        engine.Elections.GeneralElectionStarted = true;
    }

    QStringList Report() const { return engine.Setup.Report.Texts(); }
};
