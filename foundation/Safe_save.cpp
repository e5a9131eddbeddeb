#include "Safe_save.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <system_error>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace {

// Names no campaign or saved game uses: a leading dot and the program's name.
const QString WorkPrefix = QStringLiteral(".meridane-saving.");
const QString JournalName = QStringLiteral(".meridane-save-journal");
const QString JournalWorkName = JournalName + QStringLiteral(".new");
const QByteArray JournalHeader = "meridane save journal 1";
const QByteArray JournalEnd = "end";

TSaveFailurePoint& FailurePoint() {
    static TSaveFailurePoint point;
    return point;
}

// Thrown by a failure point that stops the save dead; caught only at the top of the save.
struct TStoppedDead {};

TStepOutcome Step(TSaveStep step, const QString& fileName) {
    const TSaveFailurePoint& point = FailurePoint();
    const TStepOutcome outcome = point ? point(step, fileName) : TStepOutcome::Go;
    if (outcome == TStepOutcome::Stop)
        throw TStoppedDead{};
    return outcome;
}

QString InFolder(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Replaces the target in one step (the rename the file system makes atomic).
bool ReplaceFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(FileSystemPath(from), FileSystemPath(to), error);
    return !error;
}

bool& DiskSyncOn() {
    static bool on = true;
    return on;
}

// Waits until the bytes are on the disk: a write is only known to have succeeded once this says so.
bool SyncToDisk(QFile& file) {
    if (!DiskSyncOn())
        return true;
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

// Waits until the bytes are on the disk; the system's reason when the disk did not confirm them, else empty.
QString SyncFailure(QFileDevice& file) {
    if (!DiskSyncOn())
        return QString();
#if defined(Q_OS_UNIX)
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
#elif defined(Q_OS_WIN)
    if (::_commit(file.handle()) != 0)
        return qt_error_string(errno);
#endif
    return QString();
}

// What the disk would say had it failed the step itself.
QString InjectedFailure(TSaveStep step) {
    switch (step) {
    case TSaveStep::OpenFile:
        return qt_error_string(EACCES);
    case TSaveStep::WriteFile:
        return qt_error_string(ENOSPC);
    default:
        return qt_error_string(EIO);
    }
}

bool Injected(TSaveStep step, const QString& fileName) {
    return Step(step, fileName) == TStepOutcome::Fail;
}

QString WriteThroughTemporary(const QString& path, const QByteArray& bytes) {
    const QString name = QFileInfo(path).fileName();
    // Until commit the bytes live in a temporary file that the destructor throws away on every early return.
    QSaveFile file(path);
    if (Injected(TSaveStep::OpenFile, name))
        return InjectedFailure(TSaveStep::OpenFile);
    // Unbuffered, so that a failed write shows at once, with its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (Injected(TSaveStep::WriteFile, name)) {
        file.write(bytes.left(bytes.size() / 2));
        return InjectedFailure(TSaveStep::WriteFile);
    }
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    // The rename must not put in place bytes the disk has not confirmed: that would trade the old save for a
    // damaged one at the next power cut.
    const QString notSynced =
        Injected(TSaveStep::FlushFile, name) ? InjectedFailure(TSaveStep::FlushFile) : SyncFailure(file);
    if (!notSynced.isEmpty())
        return QStringLiteral("the disk did not confirm the write: ") + notSynced;
    if (Injected(TSaveStep::SwitchFile, name))
        return InjectedFailure(TSaveStep::SwitchFile);
    if (!file.commit())
        return file.errorString();
    return QString();
}

// Makes the renames in a folder last across a power cut; there is nothing to do where it fails.
void SyncFolder(const QString& folder) {
#if defined(Q_OS_UNIX)
    if (!DiskSyncOn())
        return;
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(folder);
#endif
}

// Writes unbuffered, so that a short write shows at once, and checks the flush to the disk.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& name) {
    QFile file(path);
    if (Step(TSaveStep::OpenFile, name) == TStepOutcome::Fail ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    if (Step(TSaveStep::WriteFile, name) == TStepOutcome::Fail) {
        // As a full disk does: part of the bytes, then the failure.
        file.write(bytes.left(bytes.size() / 2));
        return false;
    }
    if (file.write(bytes) != bytes.size())
        return false;
    if (Step(TSaveStep::FlushFile, name) == TStepOutcome::Fail)
        return false;
    if (!file.flush() || !SyncToDisk(file))
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

void RemoveWorkFiles(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral(".meridane-sav*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (IsSaveWorkFile(name) && name != JournalName)
            QFile::remove(dir.filePath(name));
}

// The file names a journal records, or nothing when it is not a whole journal of ours.
std::optional<QStringList> ReadJournal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The journal ends with a line feed, so its last piece is empty.
    if (lines.size() < 3 || lines.first() != JournalHeader || lines.at(lines.size() - 2) != JournalEnd ||
        !lines.last().isEmpty())
        return std::nullopt;
    QStringList names;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QString name = QString::fromUtf8(lines.at(i));
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String(".") || name == QLatin1String(".."))
            return std::nullopt;
        names << name;
    }
    return names;
}

bool WriteJournal(const QString& folder, const std::vector<TFileContent>& files) {
    QByteArray journal = JournalHeader + '\n';
    for (const TFileContent& file : files)
        journal += file.name.toUtf8() + '\n';
    journal += JournalEnd + '\n';
    const QString work = InFolder(folder, JournalWorkName);
    if (!WriteWholeFile(work, journal, QString()) ||
        Step(TSaveStep::WriteJournal, QString()) == TStepOutcome::Fail ||
        !ReplaceFile(work, InFolder(folder, JournalName))) {
        QFile::remove(work);
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace

TDiskSyncOffScope::TDiskSyncOffScope() : previous(std::exchange(DiskSyncOn(), false)) {}

TDiskSyncOffScope::~TDiskSyncOffScope() {
    DiskSyncOn() = previous;
}

TSaveFailurePointScope::TSaveFailurePointScope(TSaveFailurePoint point)
    : previous(std::exchange(FailurePoint(), std::move(point))) {}

TSaveFailurePointScope::~TSaveFailurePointScope() {
    FailurePoint() = std::move(previous);
}

bool IsSaveWorkFile(const QString& fileName) {
    return fileName.startsWith(WorkPrefix) || fileName == JournalName || fileName == JournalWorkName;
}

bool FinishInterruptedSave(const QString& folder) {
    const QString journal = InFolder(folder, JournalName);
    if (QFileInfo(journal).isFile()) {
        // A whole journal means the save was made: finish its switch. Anything else was never made.
        if (const auto names = ReadJournal(journal)) {
            for (const QString& name : *names) {
                const QString work = InFolder(folder, WorkPrefix + name);
                if (QFileInfo(work).isFile() && !ReplaceFile(work, InFolder(folder, name)))
                    return false;
            }
            SyncFolder(folder);
        }
        QFile::remove(journal);
    }
    RemoveWorkFiles(folder);
    return true;
}

TSaveOutcome SaveFilesTogether(const QString& folder, const std::vector<TFileContent>& files) {
    try {
        // A save cut off earlier is finished first, so that this one starts from one whole set of files.
        if (!FinishInterruptedSave(folder))
            return {TSaveOutcome::NotSaved, QString()};
        for (const TFileContent& file : files) {
            // A folder standing where a file belongs could never be replaced by the switch.
            if (QFileInfo(InFolder(folder, file.name)).isDir() ||
                !WriteWholeFile(InFolder(folder, WorkPrefix + file.name), file.bytes, file.name)) {
                RemoveWorkFiles(folder);
                return {TSaveOutcome::NotSaved, file.name};
            }
        }
        if (!WriteJournal(folder, files)) {
            RemoveWorkFiles(folder);
            return {TSaveOutcome::NotSaved, QString()};
        }
        for (const TFileContent& file : files) {
            if (Step(TSaveStep::SwitchFile, file.name) == TStepOutcome::Fail ||
                !ReplaceFile(InFolder(folder, WorkPrefix + file.name), InFolder(folder, file.name)))
                return {TSaveOutcome::Unfinished, file.name};
        }
        SyncFolder(folder);
        if (Step(TSaveStep::RemoveJournal, QString()) == TStepOutcome::Go)
            QFile::remove(InFolder(folder, JournalName));
        return {TSaveOutcome::Saved, QString()};
    } catch (const TStoppedDead&) {
        return {TSaveOutcome::Stopped, QString()};
    }
}

QString ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    RemoveStaleTemporaries(path);
    try {
        const QString failure = WriteThroughTemporary(path, bytes);
        if (!failure.isEmpty())
            return failure;
    } catch (const TStoppedDead&) {
        return QStringLiteral("the save was stopped");
    }
    SyncFolder(QFileInfo(path).absolutePath());
    return QString();
}

void RemoveStaleTemporaries(const QString& path) {
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (name.isEmpty())
        return;
    // The temporary form: the file's whole name, a dot and six letters or digits.
    const QRegularExpression own(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                     QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& candidate : names)
        if (own.match(candidate).hasMatch())
            QFile::remove(folder.filePath(candidate));
}
