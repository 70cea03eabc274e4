#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/program/app_context.h"
#include "design/inputs.h"
#include "design/messages.h"
#include "design/state.h"

namespace mavrel::ui {

// The input and the state of the open calculation as the main window holds
// them once it has started: a square internal column in design mode, every
// field empty, the lists at their first entries, the record files those of
// the data folder.
struct StartConditions {
    DesignState state;
    MainInputs inputs;
};
// `log` gets the start-up log's lines of the steps, as the window writes them.
StartConditions start_conditions(const AppContext& app, const std::function<void(const QString&)>& log = {});

// A "-fes" run without the main window: the batch file read, designed and
// saved on values exactly as the window's command-line run does it through
// its fields, with the layout's records written where a drawing writes them
// and nothing drawn. Returns the exit code (0 saved; 1 the batch file; 2 the
// calculation; 3 the save).
int run_silent_batch(AppContext& app, StartConditions start, const QString& batch_file, MessageSink& messages);

// The "-fes" program: the start-up steps without a window (the same log,
// the index), then the run of the batch file that follows "-fes" in
// `arguments`. False, with exit code 1, when the program could not start
// (the reason said); else `exit_code` is the run's.
bool run_batch_program(AppContext& app, const QStringList& arguments, MessageSink& messages, int& exit_code);

// The program's main() for "-fes": Qt Core alone, the messages on stderr.
int batch_main(int argc, char** argv);

}  // namespace mavrel::ui
