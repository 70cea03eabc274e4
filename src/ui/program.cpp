/*
 * Starts the program and carries it to either a visible main window or a finished batch run.
 * start() finds the documents folder, runs form_create() with its log lines going to the splash
 * screen, then splits: a silent run works the batch file at once and leaves its result in
 * exit_code_, while any other run creates the info windows and starts the main timer.
 * form_create() takes both kinds of run through one sequence, with a null main_ marking the silent
 * one. The steps share app_, and several of them read what an earlier one stored there.
 */
#include "program.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "files/data_folder.h"
#include "main_form.h"
#include "design/messages.h"
#include "file_chooser.h"
#include "project_tree_page.h"
#include "project_windows.h"
#include "program_version.h"
#include "silent_run.h"
#include "qt_messages.h"
#include "server_message_download.h"
#include "update_check.h"
#include "update_transport.h"
#include "splash_screen.h"

namespace mavrel::ui {

Program::Program(const QStringList& arguments, MessageSink* messages)
    : arguments_(arguments), external_messages_(messages) {
    // Index 0 holds the program itself, so the switch is looked for at index 1. The flag is
    // settled here because messages() and start() both branch on it.
    app_.silent = arguments_.size() > 1 && arguments_[1] == "-fes";
    window_messages_ = std::make_unique<WindowMessages>();
    file_dialogs_ = std::make_unique<DialogFileChooser>();
    app_.file_chooser = file_dialogs_.get();
    batch_messages_ = std::make_unique<StderrMessages>();
}

Program::~Program() = default;

// The sink is chosen afresh on each call: one given by the caller wins, then batch_messages_ in a
// silent run, otherwise the window's.
MessageSink& Program::messages() {
    if (external_messages_) return *external_messages_;
    if (app_.silent) return *batch_messages_;
    return *window_messages_;
}

bool Program::start() {
    splash_ = std::make_unique<SplashScreen>(!app_.silent);
    if (!app_.silent) {
        splash_->show();
        splash_->repaint();
    }
    // Has to be set before form_create(), which calls app_.log without testing it; calling an
    // empty std::function throws.
    app_.log = [this](const QString& text) {
        if (splash_) splash_->ss_label(text);
    };
    QApplication::setApplicationName(QStringLiteral("Corvane® design program"));

    // writableLocation() returns an empty string when it finds no location. Going on would turn
    // the data folder into "/Mavrel software data", at the root of the file system.
    app_.documents_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (app_.documents_folder.isEmpty()) {
        messages().show("Error", "Could not find MyDocuments folder location.", MessageIcon::Error);
        exit_code_ = 1;
        return false;
    }
    form_create();

    // save_log() belongs to the splash screen, so the file has to be written before reset()
    // destroys it.
    splash_->save_log(app_.documents_folder + "/mavrel_Debug.txt");
    splash_->hide();
    splash_.reset();
    app_.log = nullptr;

    if (app_.silent) {
        // The run is the whole program: done before any event loop.
        exit_code_ = run_silent_batch(app_, std::move(*silent_start_), arguments_.value(2), messages());
        silent_start_.reset();
        return true;
    }
    info_ = std::make_unique<InfoWindows>(*main_, app_, messages(), info_services_);
    app_.first_tick = [this] { info_->first_tick(); };
    // Nothing reaches the window before the disclaimer is accepted.
    main_->setEnabled(false);
    main_->show();
    // Started last, once first_tick, info_ and the disabled window are in place for the first
    // tick.
    main_->main_timer->start();
    return true;
}

void Program::form_create() {
    const auto log = [this](const QString& t) { app_.log(t); };
    log("Searching for My Documents folder location");
    app_.program_folder = QCoreApplication::applicationDirPath();
    if (installation_folder_.isEmpty()) installation_folder_ = files::installation_folder(app_.program_folder);
    app_.data_folder = app_.documents_folder + "/Mavrel software data";

    log("Checking if Data folder exists");
    if (QDir(app_.data_folder).exists()) {
        log("    > Data folder: OK");
    } else if (QDir().mkpath(app_.data_folder)) {
        // mkpath() also makes missing parent folders. When it fails, that is only logged and
        // start-up goes on with the same path.
        log("    > Data folder created");
    } else {
        log("    > DATA FOLDER NOT CREATED");
    }
    if (files::check_essential_files(app_.data_folder.toStdString(), (installation_folder_ + "/misc").toStdString(),
                                     [&](const std::string& line) { log(QString::fromStdString(line)); }))
        log("    >>> FILES OK");

    // A run that shows nothing makes no window: the start conditions of the
    // input are kept as values (silent_start_) and the log is the same.
    if (!app_.silent) {
        main_ = std::make_unique<MainForm>(app_, messages());
        window_messages_->set_owner(main_.get());
        file_dialogs_->set_owner(main_.get());
    }
    // Null in a silent run: each form step below tests it, while the log lines are written either
    // way.
    MainForm* const form = main_.get();
    log("Hide form in silent mode");
    if (form) form->starting_up = true;
    log("Clearing holes (external window)");
    if (form) {
        form->calculation_modified = false;
        form->create_dxf_action->setEnabled(false);
        form->print_action->setEnabled(false);
    }
    log("Assigning stud array file");
    if (form) form->state().stud_record_file = (app_.data_folder + "/stud.arr").toStdString();
    log("Assigning rail array file");
    if (form) form->state().rail_record_file = (app_.data_folder + "/rail.arr").toStdString();
    log("Assigning buffer file");
    log("Assigning version file");
    log("Assigning schedule files");
    log("Assigning defaults file");
    if (form) {
        form->state().first_calculation = true;
        form->state().quiet_mode = true;
    }
    log("Assigning dbase.inf file");
    log("Checking projects folder path");
    // The codes come first, because read_defaults_file() looks up the role of the saved access
    // code in them.
    app_.access_codes = files::load_access_codes(installation_folder_);
    read_defaults_file(app_, messages(), true);
    // Later reads pass false: a file that cannot be read then leaves the settings in use as they
    // are, without a message, and the projects folder is not prepared again.
    app_.reload_settings = [this] { read_defaults_file(app_, messages(), false); };
    log("Show directories");
    if (form) {
        project_windows_ = new ProjectWindows(*form, app_, messages());
        project_windows_->tree_page().rebuild_project_tree();
        form->project_tree->setCurrentItem(nullptr);
    } else {
        rebuild_project_index(app_, messages());
    }
    log("Setting form1 colors");
    if (form) {
        form->state().layout_from_file = false;
        form->startup();
    } else {
        // start() dereferences silent_start_ once form_create() returns, so the silent branch has
        // to fill it here.
        silent_start_ = start_conditions(app_, log);
    }
    log("Clearing Nicegrid1 (2)");
    if (form) form->state().lines.clear_grid();
    log("Getting the program version number");
    app_.version_text = QString::fromStdString(update::version_text(program_version()));
    log("Setting the logos");
    log("Setting main panels");
    // Quiet mode was switched on before the defaults were read and ends only now, after the tree,
    // the start conditions and the grid.
    if (form) form->state().quiet_mode = false;
    log("Setting Pagecontrol1");
    if (form) {
        form->pages->setTabVisible(3, false);
        form->pages->setTabVisible(2, true);
        form->pages->setTabVisible(4, true);
        form->pages->setCurrentIndex(0);
    }
    log("Check permisions");
    // The caption follows the access code (set with the project windows).
    log("Check for parameters");
    if (form) {
        form->command_line = arguments_;
        // An empty first parameter counts as no command line.
        form->has_command_line = arguments_.size() > 1 && !arguments_[1].isEmpty();
    }
    app_.command_line_run = [this](const QStringList& args) { run_command_line(args); };
    if (!app_.silent)
        app_.disclaimer_continued = [this] {
            project_windows_->prompt_for_projects_folder();
            if (!message_transport_) message_transport_ = std::make_unique<HttpsTransport>(std::chrono::seconds(4));
            fetch_server_message(*message_transport_, update_addresses_from_settings().server, app_.data_folder,
                                 messages());
        };
    log("Form1 created");
}

void Program::run_command_line(const QStringList& args) {
    // value() gives an empty string for a missing index, where [] would be out of range.
    const QString first = args.value(1);
    main_->product_range_panel->setVisible(false);
    if (first == "-fen") {
        // The window stays open, so it starts as any start does.
        if (app_.first_tick) app_.first_tick();
        main_->run_batch_file(args.value(2), messages());
        return;
    }
    main_->open_calculation(first, 2);
    // The rest of the start-up (disclaimer, update check) follows the file.
    if (app_.first_tick) app_.first_tick();
}

}  // namespace mavrel::ui
