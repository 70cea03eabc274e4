/*
 * Runs the program's start-up, either as a batch run without windows or as a main window built in
 * steps. start() hands a silent run to run_batch_program(); otherwise it packs the window's work
 * into StartUpSteps callbacks, lets start_up() call them, and then adds the info windows and the
 * timer. Later actions come back through callbacks stored in app_, such as first_tick and
 * command_line_run.
 */
#include "ui/program/program.h"

#include <QAction>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "design/messages.h"
#include "ui/common/dialog_file_chooser.h"
#include "ui/common/window_messages.h"
#include "ui/main_window/main_form.h"
#include "ui/program/silent_run.h"
#include "ui/program/splash_screen.h"
#include "ui/program/start_up.h"
#include "ui/project/project_page.h"
#include "ui/project/project_windows.h"
#include "ui/update/https_transport.h"
#include "ui/update/server_message_download.h"
#include "ui/update/update_check.h"

namespace mavrel::ui {

Program::Program(const QStringList& arguments, MessageSink* messages)
    : arguments_(arguments), external_messages_(messages) {
    app_.silent = arguments_.size() > 1 && arguments_[1] == "-fes";
    window_messages_ = std::make_unique<WindowMessages>();
    file_dialogs_ = std::make_unique<DialogFileChooser>();
    app_.file_chooser = file_dialogs_.get();
    batch_messages_ = std::make_unique<StderrMessages>();
}

Program::~Program() = default;

MessageSink& Program::messages() {
    if (external_messages_) return *external_messages_;
    if (app_.silent) return *batch_messages_;
    return *window_messages_;
}

void show_main_window(QWidget& window) {
    // On a screen the window nearly fills (a laptop's), it takes all of it:
    // the layout, the help pictures and the results need every line.
    const QScreen* screen = window.screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize();
    const QSize wanted = window.sizeHint();
    // Needing more than three quarters of the room in either direction maximizes the window. With
    // 1280 by 720 available, a wanted width of 1000 gives 4000 > 3840 and maximizes; 960 gives
    // 3840 > 3840, which is false, and leaves the choice to the height. Without a screen the room
    // is invalid and the window is simply shown.
    if (room.isValid() && (wanted.width() * 4 > room.width() * 3 || wanted.height() * 4 > room.height() * 3))
        window.showMaximized();
    else
        window.show();
}

bool Program::start() {
    // Branches off before a splash screen or form is made; run_batch_program() sets exit_code_
    // whether or not the start succeeds.
    if (app_.silent) return run_batch_program(app_, arguments_, messages(), exit_code_);
    splash_ = std::make_unique<SplashScreen>(log_);
    splash_->show_painted();
    app_.log = [this](const QString& text) {
        log_.add(text);
        // The line is taken back from log_, so the splash screen shows it as the log keeps it.
        if (splash_) splash_->show_line(log_.lines().back());
    };
    // These callbacks are only stored here and run inside start_up(). The other three dereference
    // main_, so create has to come before them.
    StartUpSteps steps;
    steps.create = [this] { create_main_form(); };
    steps.show_directories = [this] {
        project_windows_ = new ProjectWindows(*main_, app_, messages());
        project_windows_->project_page().rebuild_project_tree();
        main_->project_page().clear_choice();
    };
    steps.set_start_conditions = [this] {
        main_->state().layout_from_file = false;
        main_->startup();
    };
    steps.finish = [this] { finish_main_form(); };
    const bool started = start_up(app_, messages(), steps);
    // A failed start leaves no log file.
    if (started) log_.save(app_.documents_folder + "/" + kStartUpLogFileName);
    splash_->hide();
    splash_.reset();
    app_.log = nullptr;
    if (!started) {
        exit_code_ = 1;
        return false;
    }

    info_ = std::make_unique<InfoWindows>(*main_, app_, messages(), info_services_);
    app_.first_tick = [this] { info_->first_tick(); };
    // Nothing reaches the window before the disclaimer is accepted.
    main_->setEnabled(false);
    show_main_window(*main_);
    main_->start_timer();
    return true;
}

void Program::create_main_form() {
    main_ = std::make_unique<MainForm>(app_, messages());
    window_messages_->set_owner(main_.get());
    file_dialogs_->set_owner(main_.get());
    MainForm& form = *main_;
    form.set_calculation_modified(false);
    form.block_output_commands();
    form.state().stud_record_file = (app_.data_folder + "/stud.arr").toStdString();
    form.state().rail_record_file = (app_.data_folder + "/rail.arr").toStdString();
    form.state().first_calculation = true;
    // Stays on until finish_main_form() clears it, so the steps between the two run in quiet mode.
    form.state().quiet_mode = true;
}

void Program::finish_main_form() {
    MainForm& form = *main_;
    form.state().lines.clear_grid();
    form.state().quiet_mode = false;
    form.show_design_mode_pages();
    form.take_command_line(arguments_);
    // This callback and the next capture this and stay in app_ after start() returns, so the
    // Program object has to outlive their use.
    app_.command_line_run = [this](const QStringList& args) { run_command_line(args); };
    app_.disclaimer_continued = [this] {
        project_windows_->prompt_for_projects_folder();
        // Made when first needed and then kept for later calls.
        if (!message_transport_) message_transport_ = std::make_unique<HttpsTransport>(std::chrono::seconds(4));
        fetch_server_message(*message_transport_, update_addresses_from_settings().server, app_.data_folder,
                             messages());
    };
}

void Program::run_command_line(const QStringList& args) {
    const QString first = args.value(1);
    main_->hide_product_range();
    if (first == "-fen") main_->run_batch_file(args.value(2), messages());
    else main_->open_calculation(first, 2);
    // The rest of the start-up (disclaimer, update check) follows the run,
    // whose messages stand in front of the window only while no disclaimer
    // stays on top of it.
    if (app_.first_tick) app_.first_tick();
}

}  // namespace mavrel::ui
