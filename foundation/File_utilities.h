#pragma once
// Small file and folder chores: copying a campaign folder, listing folders and files, checking a folder name
// that came from a user or a file, and cleaning the lines of a text file. Nothing here shows a message:
// results say what went wrong and the caller decides what to show.

#include <QString>
#include <QStringList>

struct TFileOutcome {
    bool ok = true;
    // Why it failed, ready to show; empty on success.
    QString message;
    explicit operator bool() const { return ok; }
};

// folder + "/" + name, without doubling a separator the folder already ends with.
QString JoinPath(const QString& folder, const QString& name);

// Copies the tree of an existing source folder into the destination, which is created when missing: files
// of the same name are replaced, other files in the destination stay. Both paths must be full paths; a
// destination inside the source (or the reverse, or the same folder) is refused. Links inside the source are
// neither followed nor copied. On failure the destination is put back as it was (copied files and made
// folders removed, replaced files restored) and the outcome says why.
[[nodiscard]] TFileOutcome CopyFolder(const QString& source, const QString& destination);

// Appends JoinPath(folder, name) for every immediate subfolder whose path the list does not hold yet
// (letter case ignored). False, with nothing added, when the folder cannot be read.
bool AddSubfolders(const QString& folder, QStringList& list);

// Drops empty and blank lines and lines whose first non-blank characters are "//", then trims the rest.
// Blanks are the characters of code 0 to 32.
void CleanTextLines(QStringList& lines);

// True when the name can be made into one folder on any system the game runs on: not empty, not "." or
// "..", no character that paths or file names may not hold (separators among them), no dot or blank at the
// end, and no reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension).
bool IsValidFolderName(const QString& name);

// The path of the folder called name directly under parent, or empty text when the name is not a valid
// folder name or the path would lead anywhere else (an existing link pointing outside the parent included).
QString ChildFolderPath(const QString& parent, const QString& name);

// Appends the bare names of the files directly in the folder whose names match the pattern ("*" any run of
// characters, "?" one character, letter case ignored; "*.*" matches every name). Folders are skipped.
// False, with nothing added, when the folder cannot be read or the pattern is blank or holds a character
// that file names may not hold.
bool ListFiles(const QString& folder, const QString& pattern, QStringList& list);

// What follows the last slash or backslash; the whole path when it holds neither.
QString ExtractLastPathPart(const QString& path);
