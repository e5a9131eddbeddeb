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
// What the new-game set-up writes on the scenario's root before a game is created, with the campaign's own
// default start of the phase the game begins in.
inline void WriteNewGameOptions(TCampaignTx& store, bool primaries, const char* persons = "1000") {
    const std::pair<const char*, const char*> options[] = {{"spies_on", "1"},
                                                           {"fogofwar_on", "0"},
                                                           {"primaries_on", primaries ? "1" : "0"},
                                                           {"computer_difficulty", "2"},
                                                           {"persons_count", persons}};
    for (const auto& [name, value] : options)
        store.SetScenarioAttribute(QString::fromUtf8(name), QString::fromUtf8(value));
    const tinyxml2::XMLElement* phase =
        store.Root(TCampaignFile::Scenario)->FirstChildElement(primaries ? "primaries" : "general_election");
    for (const tinyxml2::XMLElement* date = phase ? phase->FirstChildElement("start_date") : nullptr; date;
         date = date->NextSiblingElement("start_date"))
        if (date->Attribute("default", "true"))
            store.SetScenarioAttribute(QStringLiteral("start_date"), QString::fromUtf8(date->GetText()));
}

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
        WriteNewGameOptions(store, false);
        engine.CampaignStore = BorrowStore(store);
        engine.CampaignFolder = folder.path();
        engine.Elections.GeneralElectionStarted = true;
    }

    QStringList Report() const { return engine.Setup.Report.Texts(); }
};
