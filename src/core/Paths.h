#pragma once
// Where the program keeps its files. The Preferences folder is the platform's
// configuration folder (KD_PREFS_DIR overrides it, for tests and portable runs); the
// Resources folder is "Resources" beside the executable's folder (KD_RESOURCES_DIR
// overrides it). Folder paths end with "/" so a file name can be appended directly.

#include <QString>

namespace NewRejModule {
QString app_Pref_Path();   // the Preferences folder, ending with "/"
QString FILE_SEP();        // "/"
QString PREFER_FOLDER();   // app_Pref_Path() + "Kestle Dorran Editor" + FILE_SEP()
}

namespace Additions_Module {
// The program's folder inside Preferences, created when missing; empty when it cannot be
// made (then nothing is read from or written to it).
QString Path_Pref_Folder();
// The working bank file inside the program's folder; empty when the folder is unusable.
QString Path_EditorData();
}

namespace KD_Paths {
inline const QString ProgramFolderName = QStringLiteral("Kestle Dorran Editor");
// The Resources folder, ending with "/"; empty when it cannot be found.
QString resourcesFolder();
// The user's Documents folder, ending with "/" (KD_DOCUMENTS_DIR overrides it); relative
// export paths are placed there.
QString documentsFolder();
}
