#include "File_utilities.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <utility>
#include <vector>

namespace {
bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

bool IsSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Characters that Windows refuses in a file name; the game keeps campaign folders portable.
bool IsForbiddenInName(QChar c) {
    return c.unicode() < 32 || QStringLiteral("\"*/:<>?\\|").contains(c);
}

bool IsReservedDeviceName(const QString& name) {
    // Windows ignores the extension and blanks before it: "con.txt" and "NUL .x" name devices too.
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    while (!stem.isEmpty() && stem.back() == QLatin1Char(' '))
        stem.chop(1);
    stem = stem.toUpper();
    if (stem == QLatin1String("CON") || stem == QLatin1String("PRN") || stem == QLatin1String("AUX") ||
        stem == QLatin1String("NUL"))
        return true;
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

Qt::CaseSensitivity PathCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool IsSameOrInside(const QString& outer, const QString& inner) {
    if (inner.compare(outer, PathCase()) == 0)
        return true;
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.startsWith(prefix, PathCase());
}

// The canonical form of a path that may not exist yet: its nearest existing ancestor resolved, with the
// missing part appended.
QString CanonicalPath(const QString& path) {
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        missing.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = existing;
    for (const QString& part : missing)
        canonical = JoinPath(canonical, part);
    return canonical;
}

bool IsLink(const QFileInfo& info) {
    return info.isSymbolicLink() || info.isJunction();
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Everything one copy changed in the destination, so that a failed copy can be undone.
class TCopyJournal {
public:
    bool MakeFolder(const QString& path) {
        if (QFileInfo(path).isDir())
            return true;
        const QString parent = QFileInfo(path).path();
        if (parent != path && !MakeFolder(parent))
            return false;
        if (!QDir().mkdir(path))
            return false;
        madeFolders.push_back(path);
        return true;
    }

    QString CopyFile(const QString& source, const QString& target) {
        const QFileInfo existing(target);
        QString backup;
        if (existing.exists() || existing.isSymLink()) {
            if (existing.isDir() && !existing.isSymLink())
                return QStringLiteral("Unable to copy %1: a folder of that name is in the way.")
                    .arg(Shown(target));
            backup = FreeBackupName(target);
            if (backup.isEmpty() || !QFile::rename(target, backup))
                return QStringLiteral("Unable to replace %1.").arg(Shown(target));
            replaced.emplace_back(target, backup);
        }
        QFile file(source);
        if (!file.copy(target))
            return QStringLiteral("Unable to copy %1 to %2: %3")
                .arg(Shown(source), Shown(target), file.errorString());
        // The copy belongs to the user now, even when the original was read-only.
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        if (backup.isEmpty())
            copiedFiles.push_back(target);
        return {};
    }

    void Undo() {
        for (auto it = copiedFiles.rbegin(); it != copiedFiles.rend(); ++it)
            QFile::remove(*it);
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
            QFile::remove(it->first);
            QFile::rename(it->second, it->first);
        }
        for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it)
            QDir().rmdir(*it);
    }

    void Commit() {
        for (const auto& [target, backup] : replaced)
            QFile::remove(backup);
    }

private:
    // A name no source file will hold, so that the copy cannot land on a backup.
    static QString FreeBackupName(const QString& target) {
        const QString candidate = target + QLatin1Char('.') +
                                  QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".old");
        const QFileInfo info(candidate);
        return info.exists() || info.isSymLink() ? QString() : candidate;
    }

    std::vector<QString> madeFolders;
    std::vector<QString> copiedFiles;
    std::vector<std::pair<QString, QString>> replaced;
};

// Depth first; returns the reason of the first failure, empty when all went well.
QString CopyTree(const QString& source, const QString& target, TCopyJournal& journal) {
    if (!QFileInfo(source).isReadable())
        return QStringLiteral("Unable to read folder %1.").arg(Shown(source));
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (IsLink(entry))
            continue;
        const QString to = JoinPath(target, entry.fileName());
        if (entry.isDir()) {
            // A link in the destination would carry the copy out of it.
            const QFileInfo existing(to);
            if (existing.isSymLink() || (existing.exists() && !existing.isDir()))
                return QStringLiteral(
                           "Unable to create folder %1: a file or link of that name is in the way.")
                    .arg(Shown(to));
            if (!journal.MakeFolder(to))
                return QStringLiteral("Unable to create folder %1.").arg(Shown(to));
            const QString failure = CopyTree(entry.filePath(), to, journal);
            if (!failure.isEmpty())
                return failure;
        } else if (entry.isFile()) {
            const QString failure = journal.CopyFile(entry.filePath(), to);
            if (!failure.isEmpty())
                return failure;
        }
    }
    return {};
}

TFileOutcome Failed(const QString& message) {
    return {false, message};
}
} // namespace

QString JoinPath(const QString& folder, const QString& name) {
    if (!folder.isEmpty() && IsSeparator(folder.back()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

TFileOutcome CopyFolder(const QString& source, const QString& destination) {
    if (source.isEmpty() || !QDir::isAbsolutePath(source) || !QFileInfo(source).isDir())
        return Failed(QStringLiteral("The folder %1 does not exist.").arg(Shown(source)));
    if (destination.isEmpty() || !QDir::isAbsolutePath(destination))
        return Failed(QStringLiteral("%1 is not a full folder path.").arg(Shown(destination)));
    const QString from = QFileInfo(source).canonicalFilePath();
    const QString to = CanonicalPath(destination);
    if (IsSameOrInside(from, to) || IsSameOrInside(to, from))
        return Failed(QStringLiteral("The folder %1 cannot be copied to %2, since one lies inside the other.")
                          .arg(Shown(source), Shown(destination)));

    TCopyJournal journal;
    QString failure;
    if (QFileInfo(destination).exists() && !QFileInfo(destination).isDir())
        failure = QStringLiteral("Unable to create folder %1: a file of that name is in the way.")
                      .arg(Shown(destination));
    else if (!journal.MakeFolder(QDir::cleanPath(destination)))
        failure = QStringLiteral("Unable to create folder %1.").arg(Shown(destination));
    else
        failure = CopyTree(from, QDir::cleanPath(destination), journal);
    if (!failure.isEmpty()) {
        journal.Undo();
        return Failed(failure);
    }
    journal.Commit();
    return {};
}

bool AddSubfolders(const QString& folder, QStringList& list) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = JoinPath(folder, name);
        if (!list.contains(path, Qt::CaseInsensitive))
            list << path;
    }
    return true;
}

void CleanTextLines(QStringList& lines) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString& line = lines.at(i);
        qsizetype first = 0;
        while (first < line.size() && IsBlank(line.at(first)))
            ++first;
        if (first == line.size() || QStringView(line).mid(first).startsWith(QLatin1String("//")))
            lines.removeAt(i);
    }
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString& line = lines.at(i);
        qsizetype first = 0;
        qsizetype end = line.size();
        while (first < end && IsBlank(line.at(first)))
            ++first;
        while (end > first && IsBlank(line.at(end - 1)))
            --end;
        lines[i] = line.mid(first, end - first);
    }
}

bool IsValidFolderName(const QString& name) {
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (IsForbiddenInName(c))
            return false;
    // Windows drops trailing dots and blanks, so "a." would become "a"; "." and ".." end in a dot too.
    const QChar last = name.back();
    if (last == QLatin1Char('.') || last == QLatin1Char(' '))
        return false;
    return !IsReservedDeviceName(name);
}

QString ChildFolderPath(const QString& parent, const QString& name) {
    if (parent.isEmpty() || !IsValidFolderName(name))
        return {};
    const QString path = JoinPath(parent, name);
    if (QDir::cleanPath(QFileInfo(path).path()) != QDir::cleanPath(parent))
        return {};
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        const QString real = info.canonicalFilePath();
        const QString realParent = QFileInfo(parent).canonicalFilePath();
        if (real.isEmpty() || realParent.isEmpty() ||
            QFileInfo(real).path().compare(realParent, PathCase()) != 0)
            return {};
    }
    return path;
}

bool ListFiles(const QString& folder, const QString& pattern, QStringList& list) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    bool blank = true;
    for (const QChar c : pattern) {
        if (c != QLatin1Char('*') && c != QLatin1Char('?') && IsForbiddenInName(c))
            return false;
        blank = blank && IsBlank(c);
    }
    if (blank)
        return false;
    const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {filter}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        if (entry.isFile())
            list << entry.fileName();
    return true;
}

QString ExtractLastPathPart(const QString& path) {
    const qsizetype last = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(last + 1);
}
