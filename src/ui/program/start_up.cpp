/*
 * Fills the AppContext in the order its parts need: the documents folder, the data folder below
 * it, the access codes and defaults, then the version text. The caller's steps run at fixed points
 * between these, so each finds the earlier values set. Only a missing documents folder ends the
 * start-up; a data folder that cannot be made is logged and the rest still runs.
 */
#include "ui/program/start_up.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "design/disk_files.h"
#include "design/messages.h"
#include "files/calc_io.h"
#include "files/data_folder.h"
#include "ui/program/program_version.h"

namespace mavrel::ui {

bool start_up(AppContext& app, MessageSink& messages, const StartUpSteps& steps) {
    QCoreApplication::setApplicationName(QStringLiteral("Corvane® design program"));
    app.documents_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (app.documents_folder.isEmpty()) {
        messages.show("Error", "Could not find MyDocuments folder location.", MessageIcon::Error);
        return false;
    }
    const auto log = [&app](const QString& t) { app.log(t); };
    const auto step = [](const std::function<void()>& f) {
        // A step the caller left empty is skipped, since calling an empty std::function throws.
        if (f) f();
    };
    log("Searching for My Documents folder location");
    app.program_folder = QCoreApplication::applicationDirPath();
    // A folder the caller set beforehand is kept; otherwise it is worked out from the program
    // folder, which must be set first.
    if (app.installation_folder.isEmpty()) app.installation_folder = files::installation_folder(app.program_folder);
    app.data_folder = app.documents_folder + "/Mavrel software data";

    log("Checking if Data folder exists");
    if (QDir(app.data_folder).exists()) {
        log("    > Data folder: OK");
    } else if (QDir().mkpath(app.data_folder)) {
        log("    > Data folder created");
    } else {
        log("    > DATA FOLDER NOT CREATED");
    }
    if (files::check_essential_files(app.data_folder.toStdString(), (app.installation_folder + "/misc").toStdString(),
                                     [&](const std::string& line) { log(QString::fromStdString(line)); }))
        log("    >>> FILES OK");

    step(steps.create);
    log("Hide form in silent mode");
    log("Clearing holes (external window)");
    log("Assigning stud array file");
    log("Assigning rail array file");
    log("Assigning buffer file");
    log("Assigning version file");
    log("Assigning schedule files");
    log("Assigning defaults file");
    log("Assigning dbase.inf file");
    log("Checking projects folder path");
    app.access_codes = files::load_access_codes(app.installation_folder);
    read_defaults_file(app, messages, true);
    // Holds app and messages by reference, so both must outlive the last call of reload_settings.
    // It passes false where the start-up's own read passes true.
    app.reload_settings = [&app, &messages] { read_defaults_file(app, messages, false); };
    log("Show directories");
    step(steps.show_directories);
    log("Setting form1 colors");
    step(steps.set_start_conditions);
    log("Clearing Nicegrid1 (2)");
    log("Getting the program version number");
    app.version_text = QString::fromStdString(update::version_text(program_version()));
    log("Setting the logos");
    log("Setting main panels");
    log("Setting Pagecontrol1");
    // The caption follows the access code (set with the project windows).
    log("Check permisions");
    log("Check for parameters");
    step(steps.finish);
    log("Form1 created");
    return true;
}

}  // namespace mavrel::ui
