// Copies of a campaign: the whole folder under a new name in the user campaigns folder.

#include "Campaign_tx.h"

#include "File_utilities.h"
#include "Folders.h"
#include "Message_service.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString InvalidFolderNameText =
    QStringLiteral("Invalid folder name! Characters such as *, ?, <, >, /, \\, "
                   "|, \", and : are not valid for folder names.");

// A broken link counts: nothing can be made under its name either.
bool Occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void ShowFolderError(const QString& text) {
    ShowMessageBox(text, nullptr, QStringLiteral("File Error"));
}

QString WithoutTrailingSeparators(QString path) {
    while (!path.isEmpty() && (path.back() == QLatin1Char('/') || path.back() == QLatin1Char('\\')))
        path.chop(1);
    return path;
}

bool IsInside(const QString& inner, const QString& outer) {
    const QString innerPath = QFileInfo(inner).canonicalFilePath();
    const QString outerPath = QFileInfo(outer).canonicalFilePath();
    return !innerPath.isEmpty() && !outerPath.isEmpty() && innerPath.startsWith(outerPath + QLatin1Char('/'));
}

// Links are removed, never followed, so a link in the tree cannot take a folder elsewhere with it.
bool RemoveTree(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    return !info.exists() || QDir(path).removeRecursively();
}

// The copy is made beside the target and put in its place only when it is whole; the folder it replaces is
// moved aside first and comes back when the swap fails. So the target holds either its old files or exactly
// the source's, and a failed copy leaves nothing behind.
bool CopyIntoPlace(const QString& source, const QString& userFolder, const QString& name,
                   const QString& target) {
    if (IsInside(source, target)) {
        ShowFolderError(
            QStringLiteral("The folder %1 cannot be replaced by a folder inside it.").arg(Shown(target)));
        return false;
    }
    const QString staging = CreateUniqueFolder(userFolder, name + QStringLiteral(".saving"));
    if (staging.isEmpty()) {
        ShowFolderError(QStringLiteral("Unable to create a folder in %1.").arg(Shown(userFolder)));
        return false;
    }
    const TFileOutcome copied = CopyFolder(source, staging);
    if (!copied) {
        RemoveTree(staging);
        ShowFolderError(copied.message);
        return false;
    }
    QString aside;
    if (Occupied(target)) {
        aside = FirstFreeName(target + QStringLiteral(".old"), Occupied);
        if (aside.isEmpty() || !QDir().rename(target, aside)) {
            RemoveTree(staging);
            ShowFolderError(QStringLiteral("Unable to replace the folder %1.").arg(Shown(target)));
            return false;
        }
    }
    if (!QDir().rename(staging, target)) {
        if (!aside.isEmpty())
            QDir().rename(aside, target);
        RemoveTree(staging);
        ShowFolderError(QStringLiteral("Unable to create the folder %1.").arg(Shown(target)));
        return false;
    }
    if (!aside.isEmpty() && !RemoveTree(aside))
        ShowFolderError(
            QStringLiteral("The scenario was copied, but its old folder could not be removed from %1.")
                .arg(Shown(aside)));
    return true;
}

} // namespace

QString TCampaignTx::MakeUniqueFolderName(const QString& path) {
    QString candidate = path;
    for (qint64 number = 2; Occupied(candidate); ++number)
        candidate = path + QLatin1Char(' ') + QString::number(number);
    return candidate;
}

QString TCampaignTx::SaveAsFolder(const QString& sourceFolder) {
    const auto userScenariosFolder = [] {
        const QString folder = GetUserScenariosFolder();
        if (folder.isEmpty())
            ShowMessageBox(QStringLiteral("Error finding user campaigns folder."));
        return folder;
    };
    QString userFolder = userScenariosFolder();
    if (userFolder.isEmpty())
        return {};
    const QString sourceName = ExtractLastPathPart(WithoutTrailingSeparators(sourceFolder));
    QString name = sourceName.isEmpty()
                       ? QString()
                       : ExtractLastPathPart(MakeUniqueFolderName(JoinPath(userFolder, sourceName)));

    for (;;) {
        TTextPromptRequest request;
        request.caption = QStringLiteral("Scenario Folder Name");
        request.prompt = QStringLiteral("Enter the new folder name of your scenario.");
        request.value = name;
        QString typed;
        if (!MessageService().PromptText(request, typed))
            return {};
        name = typed;

        userFolder = userScenariosFolder();
        if (userFolder.isEmpty())
            return {};
        const QString target = ChildFolderPath(userFolder, name);
        if (target.isEmpty()) {
            ShowMessageBox(InvalidFolderNameText, nullptr, QStringLiteral("Error"));
            continue;
        }
        const QFileInfo existing(target);
        if (existing.exists()) {
            // The campaign's own folder: the caller's save writes into it, and a copy onto itself would only
            // fail.
            if (existing == QFileInfo(sourceFolder))
                return target;
            if (!existing.isDir()) {
                ShowMessageBox(
                    QStringLiteral("A file of that name is in the way. Please choose another name."), nullptr,
                    QStringLiteral("Error"));
                continue;
            }
            if (!AskYesNo(QStringLiteral("This scenario already exists. Overwrite?"), nullptr,
                          QStringLiteral("Message")))
                continue;
        }
        return CopyIntoPlace(sourceFolder, userFolder, name, target) ? target : QString();
    }
}
