#pragma once
// Writing a set of files into one folder all or nothing, even across a crash or a full disk.
//
// Every file is first written beside its target under a work name of ours, flushed and checked; a short or
// failed write ends the save there and removes the work files, so the targets are untouched. Only then is
// a small journal naming the files put in place by one atomic rename: from that moment the save counts as
// made. The work files are renamed over their targets and the journal is removed last. A save cut off
// anywhere is settled by FinishInterruptedSave, which the next load runs: with a journal the switch is
// finished, without one the work files are thrown away. Either way the folder then holds every file of
// one save and none of our work files.

#include <functional>
#include <QByteArray>
#include <QString>
#include <vector>

struct TFileContent {
    QString name; // a plain file name inside the folder
    QByteArray bytes;
};

// The steps of a save, in the order a save takes them: OpenFile, WriteFile and FlushFile for each file;
// the same three for the journal (with no file name), then WriteJournal, its rename into place; SwitchFile
// for each file; RemoveJournal. ReplaceFileContents takes OpenFile, WriteFile, FlushFile (the wait for the
// disk) and SwitchFile for its one file.
enum class TSaveStep { OpenFile, WriteFile, FlushFile, WriteJournal, SwitchFile, RemoveJournal };

// What an injected failure point makes of a step: go on, fail as the disk would (the save reports it and
// cleans up), or stop dead as a killed program would (nothing after it happens, nothing is cleaned up).
enum class TStepOutcome { Go, Fail, Stop };

// Asked before every step; the file name is empty for the journal steps. For tests only.
using TSaveFailurePoint = std::function<TStepOutcome(TSaveStep step, const QString& fileName)>;

// Installs a failure point for the life of the object, then puts the previous one back.
class TSaveFailurePointScope {
public:
    explicit TSaveFailurePointScope(TSaveFailurePoint point);
    ~TSaveFailurePointScope();
    TSaveFailurePointScope(const TSaveFailurePointScope&) = delete;
    TSaveFailurePointScope& operator=(const TSaveFailurePointScope&) = delete;

private:
    TSaveFailurePoint previous;
};

// Waiting for the disk after each write (on by default) is what makes a save last across a power cut; a
// killed program needs none of it. Tests that save thousands of times turn it off for their run.
class TDiskSyncOffScope {
public:
    TDiskSyncOffScope();
    ~TDiskSyncOffScope();
    TDiskSyncOffScope(const TDiskSyncOffScope&) = delete;
    TDiskSyncOffScope& operator=(const TDiskSyncOffScope&) = delete;

private:
    bool previous;
};

struct TSaveOutcome {
    enum TKind {
        Saved,      // every file holds its new content
        NotSaved,   // nothing was replaced; failedFile names the file that could not be written
        Unfinished, // the save was made but a rename failed; the next FinishInterruptedSave completes it
        Stopped,    // an injected failure point stopped the save dead
    };
    TKind kind = NotSaved;
    QString failedFile;
};

TSaveOutcome SaveFilesTogether(const QString& folder, const std::vector<TFileContent>& files);

// Settles a save that was cut off in the folder (see above). Returns false when a recorded switch could
// not be finished (the journal then stays for the next attempt).
bool FinishInterruptedSave(const QString& folder);

// Whether a name in a folder is one of the save's own work files (the journal or a file being written).
bool IsSaveWorkFile(const QString& fileName);

// Replaces one file all or nothing: the bytes go to a temporary file beside it, which must reach the disk
// before it is renamed over the file. Returns an empty text when the file holds the new bytes; otherwise the
// old file is untouched and the text gives the reason in the system's own words. An injected failure
// reports what the disk would: no space left for WriteFile, an input/output error for FlushFile and
// SwitchFile, no permission for OpenFile.
QString ReplaceFileContents(const QString& path, const QByteArray& bytes);

// Removes the temporary files that replacing this file left beside it when the program was killed. Only
// one copy of the program writes into a data folder, so any such file is a dead one's; names that are not
// exactly the file's own temporary form are left alone.
void RemoveStaleTemporaries(const QString& path);
