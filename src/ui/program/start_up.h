#pragma once

#include <functional>

#include "ui/program/app_context.h"

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

// The steps of the start-up that the main window takes; a "-fes" run makes
// no window and takes its own (or none).
struct StartUpSteps {
    // After the data folder's files are checked: the window made and its
    // working files bound.
    std::function<void()> create;
    // "Show directories": the project tree, and with it the index.
    std::function<void()> show_directories;
    // "Setting form1 colors": the start conditions of the input.
    std::function<void()> set_start_conditions;
    // After "Check for parameters": the pages and the command line.
    std::function<void()> finish;
};

// The program's start-up up to its windows: the application's name, the
// documents folder, then the main window's creation step by step with the
// log lines through app.log: the data folder and its files, the access
// codes and defaults, the projects folder, the version. False, after the
// message, when there is no documents folder.
bool start_up(AppContext& app, MessageSink& messages, const StartUpSteps& steps);

}  // namespace mavrel::ui
