#pragma once

#include <QStringList>
#include <memory>

#include "ui/info/info_windows.h"
#include "ui/program/app_context.h"
#include "ui/program/start_up_log.h"

namespace mavrel {
class MessageSink;
class StderrMessages;
}

namespace mavrel::ui {

class MainForm;
class SplashScreen;
class HttpsTransport;
class ProjectWindows;
class WindowMessages;
class DialogFileChooser;

// The main window as it first shows: maximized on a screen it would nearly fill.
void show_main_window(QWidget& window);

// The program's run: the start-up steps with their log, the windows, and a
// command-line run. A "-fes" run makes no window: start() runs it whole
// (run_batch_program, as the program's main runs it) and leaves its exit code.
class Program {
public:
    // `messages` replaces the message boxes (tests answer and record them).
    explicit Program(const QStringList& arguments, MessageSink* messages = nullptr);
    ~Program();

    // The start-up steps; false when the program cannot start (the reason
    // has been shown).
    bool start();
    // Not in a "-fes" run.
    MainForm& main_form() { return *main_; }
    AppContext& context() { return app_; }
    MessageSink& messages();
    int exit_code() const { return exit_code_; }
    bool silent() const { return app_.silent; }
    // The defaults, save and search windows and the project tree.
    ProjectWindows& project_windows() { return *project_windows_; }
    // What the disclaimer, about and update windows reach the outside
    // through; set before start() (tests give fakes).
    void use_services(const InfoServices& services) { info_services_ = services; }
    // Nothing in a "-fes" run, which shows no window.
    InfoWindows* info_windows() { return info_.get(); }
    // Where the program's own files are (the misc folder, the access codes);
    // found from the program's folder unless set before start() (tests).
    void use_installation_folder(const QString& folder) { app_.installation_folder = folder; }

private:
    void create_main_form();
    void finish_main_form();
    void run_command_line(const QStringList& args);

    QStringList arguments_;
    AppContext app_;
    std::unique_ptr<WindowMessages> window_messages_;
    std::unique_ptr<DialogFileChooser> file_dialogs_;
    std::unique_ptr<StderrMessages> batch_messages_;
    StartUpLog log_;
    std::unique_ptr<SplashScreen> splash_;
    std::unique_ptr<MainForm> main_;
    std::unique_ptr<HttpsTransport> message_transport_;
    ProjectWindows* project_windows_ = nullptr;  // owned by the main window
    InfoServices info_services_;
    std::unique_ptr<InfoWindows> info_;
    MessageSink* external_messages_ = nullptr;
    int exit_code_ = 0;
};

}  // namespace mavrel::ui
