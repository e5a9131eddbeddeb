#include "Campaign_list.h"

#include "File_utilities.h"
#include "Folders.h"
#include "Message_service.h"
#include "Product.h"
#include "Text_decoding.h"
#include "Tx_functions.h"

#include <exception>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <tinyxml2.h>

namespace {
// A byte-order mark decides; without one the text is UTF-8, or Windows-1252 when it is not valid UTF-8.
QString DecodeTextFile(const QByteArray& bytes) {
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder(bytes);
    }
    return DecodeUtf8OrWindows1252(bytes);
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The official campaign folders the list file names, in its order, repeats kept.
QStringList ReadOfficialCampaignList(const QString& listFile) {
    if (!QFileInfo(listFile).isFile()) {
        ShowMessageBox(QStringLiteral("Official scenarios file doesn't exist."), nullptr, QString());
        return {};
    }
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(QStringLiteral("Error reading ") + Shown(listFile), nullptr,
                       QStringLiteral("File Error"));
        return {};
    }
    QStringList lines =
        DecodeTextFile(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    CleanTextLines(lines);
    const QString official = GetScenariosFolder();
    QStringList folders;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('/')))
            line.chop(1);
        // A name that would lead out of the official folder names no official campaign.
        const QString folder = ChildFolderPath(official, line);
        if (!folder.isEmpty())
            folders << folder;
    }
    return folders;
}

QString CanonicalFolder(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool SameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}
} // namespace

QString GetOfficialCampaignListPath() {
    return GetDataFolder() + QStringLiteral("text/specific/") + ProductInfo.LongProductName +
           QStringLiteral("/scenarios.txt");
}

void BuildCampaignList(QStringList& paths, const QString& listFile) {
    try {
        paths << ReadOfficialCampaignList(listFile);
    } catch (const std::exception&) {
        ShowMessageBox(QStringLiteral("Error reading ") + Shown(listFile), nullptr,
                       QStringLiteral("File Error"));
    }
    AddOfficialCampaignFolders(paths);
    AddUserCampaignFolders(paths);
    for (qsizetype i = 0; i < paths.size();) {
        if (ReadScenarioName(paths.at(i)).isEmpty())
            paths.removeAt(i);
        else
            ++i;
    }
}

void AddOfficialCampaignFolders(QStringList& list) {
    const QString official = GetScenariosFolder();
    if (!AddSubfolders(official, list))
        ShowMessageBox(QStringLiteral("Unable to read folder ") + Shown(official), nullptr,
                       QStringLiteral("File Error"));
}

void AddUserCampaignFolders(QStringList& list) {
    const QString user = GetUserScenariosFolder();
    if (!user.isEmpty() && !AddSubfolders(user, list))
        ShowMessageBox(QStringLiteral("Unable to read folder ") + Shown(user), nullptr,
                       QStringLiteral("File Error"));
}

QString ReadScenarioName(const QString& folder) {
    const QString path = JoinPath(folder, QStringLiteral("scenario.xml"));
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const auto failed = [&] {
        ShowMessageBox(QStringLiteral("Error reading scenario.xml\n") + Shown(path), nullptr,
                       QStringLiteral("Message"));
        return QString();
    };
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failed();
        // Decoded as the campaign store decodes it, so the list shows the name the campaign will have.
        const QByteArray bytes = Utf8OrWindows1252AsUtf8(file.readAll());
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        if (document.Parse(bytes.constData(), static_cast<size_t>(bytes.size())) != tinyxml2::XML_SUCCESS)
            return failed();
        const tinyxml2::XMLElement* scenario = document.FirstChildElement("scenario");
        return GetElementText(scenario ? scenario->FirstChildElement("name") : nullptr);
    } catch (const std::exception&) {
        return failed();
    }
}

void AddCampaignNames(const QStringList& paths, QStringList& names) {
    for (const QString& path : paths) {
        QString name = ReadScenarioName(path);
        if (!IsOfficialCampaignFolder(path))
            name += QStringLiteral(" (User)");
        names << name;
    }
}

bool IsOfficialCampaignFolder(const QString& path) {
    const QString official = GetScenariosFolder();
    if (path.isEmpty() || official.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    // The folder itself may be a link; what counts is where its name stands.
    const QString parent = QFileInfo(QDir::cleanPath(path)).path();
    return SameFolder(CanonicalFolder(parent), CanonicalFolder(official));
}
