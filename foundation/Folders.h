#pragma once
// Where the program finds what it ships with and keeps what the user makes, and folders and file names that
// are not taken yet.
//
// Two roots: the program folder (the executable's folder, with data/ beside the executable holding
// scenarios, graphics, sounds and text) and the documents data folder (the user's documents folder plus the
// edition's long product name, holding user_scenarios, savegames and options). Every path is full: nothing
// is resolved against the current folder, and nothing is made at the root of a drive.

#include <functional>
#include <QString>

// The roots can be moved, for tests above all; an empty text puts the platform's own back.
void SetProgramFolder(const QString& folder);
void SetDocumentsFolder(const QString& folder);

// Moves both roots for the life of the object, then puts the previous ones back.
class TFolderRootsScope {
public:
    TFolderRootsScope(const QString& programFolder, const QString& documentsFolder);
    ~TFolderRootsScope();
    TFolderRootsScope(const TFolderRootsScope&) = delete;
    TFolderRootsScope& operator=(const TFolderRootsScope&) = delete;

private:
    QString previousProgram;
    QString previousDocuments;
};

// The executable's folder, ending with "/".
QString GetProgramFolder();
// The folder of what ships with the program (scenarios, graphics, sounds, text), ending with "/".
QString GetDataFolder();
// The official campaigns; neither made nor tested here.
QString GetScenariosFolder();

// The user's folders, made when missing. When the documents folder cannot be found or a folder cannot be
// made, a "File Error" message says so and the result is empty text.
QString GetDocumentsDataFolder();
QString GetUserScenariosFolder();
QString GetSaveGamesFolder();
QString GetOptionsFolder();

// Makes the folder and its missing parents; true when it exists afterwards, else a "File Error" message and
// false. The same as EnsureFolder, with the message.
bool CreateFolder(const QString& path);

// Makes sure a folder exists at a full path, making it and its missing parents; shows nothing.
bool EnsureFolder(const QString& path);

// The names a unique folder or file is chosen from, in order: the name itself, then the name followed
// directly by 2, 3 and so on up to this number.
constexpr int LastUniqueNumber = 99999;
// The first candidate for which taken gives false; empty text when every candidate is taken.
QString FirstFreeName(const QString& name, const std::function<bool(const QString& candidate)>& taken);

// Makes a new folder parent/name (or name2, name3 ...) where nothing stands yet and returns its path; empty
// text when the name is not a valid folder name, every candidate is taken or the folder cannot be made.
// Shows nothing.
QString CreateUniqueFolder(const QString& parent, const QString& name);
// The same, for the temporary folders of the program: a failure other than every name being taken shows
// "Error creating temporary folder.".
QString CreateUniqueTempFolder(const QString& parent, const QString& name);

inline const QString UniqueFileNameError = QStringLiteral("error");
// The first of base, base2, base3 ... (the number after the whole text, extension included) under which
// nothing stands, neither a file nor a folder; UniqueFileNameError when all are taken or base is not a full
// path. Makes nothing.
QString UniqueFileName(const QString& base);
