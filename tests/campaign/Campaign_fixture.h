#pragma once
// Test campaigns copied into temporary folders, so tests can change, break and save them freely.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <tinyxml2.h>

// The folder of a campaign under tests/fixtures/campaigns/.
QString FixtureCampaignFolder(const QString& campaign = QStringLiteral("rivira-mini"));

class TCampaignCopy {
public:
    // Copies the fixture campaign's files into a new temporary folder named folderName.
    explicit TCampaignCopy(const QString& campaign = QStringLiteral("rivira-mini"),
                           const QString& folderName = QStringLiteral("campaign"));
    const QString& Folder() const { return folder; }
    QString FilePath(const QString& fileName) const;
    QByteArray Read(const QString& fileName) const;
    void Write(const QString& fileName, const QByteArray& bytes) const;
    void Remove(const QString& fileName) const;
    // Every file of the folder with its bytes, to show that nothing changed.
    QMap<QString, QByteArray> Snapshot() const;

private:
    QTemporaryDir root;
    QString folder;
};

// The document as the store writes it, for comparing documents.
QString PrintedXml(const tinyxml2::XMLDocument* document);

// The node printed on one line without indents, for comparing fragments of a document.
QString CompactXml(const tinyxml2::XMLNode* node);
