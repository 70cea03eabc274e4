#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "design/settings.h"
#include "files/access_codes.h"
#include "files/defaults_file.h"
#include "files/project_tree.h"

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

class FileChooser;
class Desktop;
class MailLauncher;

// What the windows share for the program's run: the folders, the settings
// from the defaults file and the start-up log.
struct AppContext {
    QString documents_folder;  // the user's documents folder
    QString data_folder;       // documents folder + "/Mavrel software data"
    QString program_folder;    // where the program is
    // Where the program's own files are (the misc folder, the access codes);
    // found from the program's folder unless set before the start-up (tests).
    QString installation_folder;
    Settings settings;
    // "defaults.cfg" as last read or saved, and the role of its access code.
    files::Defaults defaults;
    files::AccessCodes access_codes;
    files::AccessRole access_role = files::AccessRole::None;
    // Why the settings in force are not the file's (unreadable, or an fyv
    // that is no number); empty when they are. A batch run designs nothing
    // on values the user did not set.
    std::string defaults_fault;
    // The projects folder chosen in the defaults window (line 10 as written;
    // empty when none was chosen) and its "Calcs" folder, the root of the
    // project tree (empty unless the folder exists).
    QString projects_folder;
    QString projects_root;
    files::ProjectsRoot::State projects_state = files::ProjectsRoot::State::NotDefined;
    QString version_text = "Version 1.0.0.0";
    QStringList startup_log;   // the splash window's lines
    bool silent = false;       // a "-fes" run: no window is ever shown
    FileChooser* file_chooser = nullptr;  // every file choice of the windows
    Desktop* desktop = nullptr;  // opens folders in the file manager; the system's when not set
    MailLauncher* mail_launcher = nullptr;  // the desktop's mail program (xdg-email) when not set
    // Re-reads the defaults file into the settings (before each calculation).
    std::function<void()> reload_settings;
    // Shows the save-calculation window.
    std::function<void()> show_save_window;
    // After "Continue" on the disclaimer: the projects folder asked for when
    // there is none, and the maker's numbered message. Empty in a batch run.
    std::function<void()> disclaimer_continued;
    // Appends a line to the start-up log (adds "...").
    std::function<void(const QString&)> log;
    // The first tick of the main timer: connectivity, disclaimer.
    std::function<void()> first_tick;
    // A run from the command line: a calculation file, or "-fes"/"-fen" and a batch file.
    std::function<void(const QStringList&)> command_line_run;
};

// Reads "defaults.cfg" into the settings and the access role. At start-up
// and when the defaults window closes (`startup`) also the projects folder
// (its "Calcs" and "Dxf" made when missing), and a file that cannot be read
// is reported; a later read that fails keeps the values in use.
void read_defaults_file(AppContext& app, MessageSink& messages, bool startup);

// "dbase.inf" from the jobs on disk below the projects root; false after a
// message when it could not be written.
bool rebuild_project_index(const AppContext& app, MessageSink& messages);
// The same from the tree as just read from the disk.
bool save_project_index(const files::ProjectNode& disk, const AppContext& app, MessageSink& messages);

}  // namespace mavrel::ui
