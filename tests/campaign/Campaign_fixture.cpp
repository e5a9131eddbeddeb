#include "Campaign_fixture.h"

#include "Test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>

QString FixtureCampaignFolder(const QString& campaign) {
    return FixturePath(QStringLiteral("campaigns/") + campaign);
}

TCampaignCopy::TCampaignCopy(const QString& campaign, const QString& folderName)
    : folder(root.path() + QLatin1Char('/') + folderName) {
    EXPECT_TRUE(root.isValid());
    EXPECT_TRUE(QDir().mkpath(folder));
    const QDir source(FixtureCampaignFolder(campaign));
    EXPECT_TRUE(source.exists()) << source.path().toStdString();
    for (const QString& name : source.entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(source.filePath(name), FilePath(name))) << name.toStdString();
}

QString TCampaignCopy::FilePath(const QString& fileName) const {
    return folder + QLatin1Char('/') + fileName;
}

QByteArray TCampaignCopy::Read(const QString& fileName) const {
    QFile file(FilePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

void TCampaignCopy::Write(const QString& fileName, const QByteArray& bytes) const {
    QFile file(FilePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fileName.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
}

void TCampaignCopy::Remove(const QString& fileName) const {
    EXPECT_TRUE(QFile::remove(FilePath(fileName))) << fileName.toStdString();
}

QMap<QString, QByteArray> TCampaignCopy::Snapshot() const {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not a file>"));
    }
    return files;
}

QString PrintedXml(const tinyxml2::XMLDocument* document) {
    if (!document)
        return QStringLiteral("<no document>");
    tinyxml2::XMLPrinter printer;
    document->Print(&printer);
    return QString::fromUtf8(printer.CStr());
}

QString CompactXml(const tinyxml2::XMLNode* node) {
    if (!node)
        return QStringLiteral("<no node>");
    tinyxml2::XMLPrinter printer(nullptr, true);
    node->Accept(&printer);
    return QString::fromUtf8(printer.CStr());
}
