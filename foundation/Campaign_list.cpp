#include "Campaign_list.h"

#include "File_utilities.h"
#include "Folders.h"
#include "Message_service.h"
#include "Product.h"
#include "Tx_functions.h"

#include <array>
#include <exception>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <tinyxml2.h>

namespace {
// Bytes 0x80 to 0x9F of Windows-1252; the other bytes are their own code points.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A byte-order mark decides; without one the text is UTF-8, or Windows-1252 when it is not valid UTF-8.
QString DecodeTextFile(const QByteArray& bytes) {
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QString latin;
    latin.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        latin += (code >= 0x80 && code <= 0x9F) ? QChar(Windows1252High[code - 0x80]) : QChar(code);
    }
    return latin;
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
        const QByteArray bytes = file.readAll();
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
