#include "Folders.h"

#include "File_utilities.h"
#include "Message_service.h"
#include "Product.h"

#include <exception>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& ProgramFolderOverride() {
    static QString folder;
    return folder;
}

QString& DocumentsFolderOverride() {
    static QString folder;
    return folder;
}

QString DocumentsFolder() {
    if (!DocumentsFolderOverride().isEmpty())
        return DocumentsFolderOverride();
    // Qt's test mode moves the data and configuration locations but not the documents folder; a test that
    // forgot to move the roots still must not write into the real one.
    if (QStandardPaths::isTestModeEnabled())
        return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                        QStringLiteral("Documents"));
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void ShowFileError(const QString& text) {
    ShowMessageBox(text, nullptr, QStringLiteral("File Error"));
}

// A broken link counts as taken too: nothing can be made under its name.
bool Occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString UserFolder(const QString& name) {
    const QString data = GetDocumentsDataFolder();
    if (data.isEmpty())
        return {};
    const QString path = JoinPath(data, name);
    return CreateFolder(path) ? path : QString();
}

enum class TUniqueFolderOutcome { Made, AllTaken, Failed };

TUniqueFolderOutcome MakeUniqueFolder(const QString& parent, const QString& name, QString& made) {
    if (parent.isEmpty() || !QDir::isAbsolutePath(parent) || !IsValidFolderName(name))
        return TUniqueFolderOutcome::Failed;
    try {
        if (!EnsureFolder(parent))
            return TUniqueFolderOutcome::Failed;
        bool failed = false;
        const QString chosen = FirstFreeName(name, [&](const QString& candidate) {
            if (!IsValidFolderName(candidate)) // "LPT" is a fine name, "LPT2" a device
                return true;
            const QString path = JoinPath(parent, candidate);
            if (Occupied(path))
                return true;
            if (QDir().mkdir(path) && QFileInfo(path).isDir())
                return false;
            if (Occupied(path)) // made by someone else in the meantime
                return true;
            failed = true;
            return false;
        });
        if (failed)
            return TUniqueFolderOutcome::Failed;
        if (chosen.isEmpty())
            return TUniqueFolderOutcome::AllTaken;
        made = JoinPath(parent, chosen);
        return TUniqueFolderOutcome::Made;
    } catch (const std::exception&) {
        return TUniqueFolderOutcome::Failed;
    }
}
} // namespace

void SetProgramFolder(const QString& folder) {
    ProgramFolderOverride() = folder;
}

void SetDocumentsFolder(const QString& folder) {
    DocumentsFolderOverride() = folder;
}

TFolderRootsScope::TFolderRootsScope(const QString& programFolder, const QString& documentsFolder)
    : previousProgram(ProgramFolderOverride()), previousDocuments(DocumentsFolderOverride()) {
    SetProgramFolder(programFolder);
    SetDocumentsFolder(documentsFolder);
}

TFolderRootsScope::~TFolderRootsScope() {
    SetProgramFolder(previousProgram);
    SetDocumentsFolder(previousDocuments);
}

QString GetProgramFolder() {
    QString folder = ProgramFolderOverride();
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        return {};
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString GetDataFolder() {
    const QString program = GetProgramFolder();
    return program.isEmpty() ? QString() : program + QStringLiteral("data/");
}

QString GetScenariosFolder() {
    const QString data = GetDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("scenarios");
}

QString GetDocumentsDataFolder() {
    const QString documents = DocumentsFolder();
    if (documents.isEmpty() || !QDir::isAbsolutePath(documents)) {
        ShowFileError(QStringLiteral("Unable to find the documents folder."));
        return {};
    }
    const QString path = JoinPath(documents, ProductInfo.LongProductName);
    if (EnsureFolder(path))
        return path;
    ShowFileError(QStringLiteral("Unable to create folder ") + Shown(path));
    return {};
}

QString GetUserScenariosFolder() {
    return UserFolder(QStringLiteral("user_scenarios"));
}

QString GetSaveGamesFolder() {
    return UserFolder(QStringLiteral("savegames"));
}

QString GetOptionsFolder() {
    const QString data = GetDocumentsDataFolder();
    if (data.isEmpty())
        return {};
    const QString path = JoinPath(data, QStringLiteral("options"));
    if (EnsureFolder(path))
        return path;
    ShowFileError(QStringLiteral("Unable to create folder ") + Shown(path));
    return {};
}

bool CreateFolder(const QString& path) {
    if (EnsureFolder(path))
        return true;
    ShowFileError(QStringLiteral("Unable to create ") + Shown(path) + QStringLiteral(" folder."));
    return false;
}

bool EnsureFolder(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    if (QFileInfo(path).isDir())
        return true;
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

QString FirstFreeName(const QString& name, const std::function<bool(const QString& candidate)>& taken) {
    for (int number = 1; number <= LastUniqueNumber; ++number) {
        const QString candidate = number == 1 ? name : name + QString::number(number);
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

QString CreateUniqueFolder(const QString& parent, const QString& name) {
    QString made;
    MakeUniqueFolder(parent, name, made);
    return made;
}

QString CreateUniqueTempFolder(const QString& parent, const QString& name) {
    QString made;
    if (MakeUniqueFolder(parent, name, made) == TUniqueFolderOutcome::Failed)
        ShowMessageBox(QStringLiteral("Error creating temporary folder."), nullptr, QString());
    return made;
}

QString UniqueFileName(const QString& base) {
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return UniqueFileNameError;
    const QString free = FirstFreeName(base, Occupied);
    return free.isEmpty() ? UniqueFileNameError : free;
}
