#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "design/inputs.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "files/project.h"

namespace mavrel::files {

// What the calculate command leaves: both empty when the design stands and
// its working files of the data folder (the calculation lines, the records)
// were written.
struct Calculated {
    std::string failure;        // why no design stands
    std::string write_failure;  // the working file that could not be written, and why
};
// The calculate command on values, both passes, as the window runs it.
using CalculateCommand = std::function<Calculated(DesignState&, MainInputs&)>;
// Presses the window's support buttons by number (see support_button_clicks)
// and leaves the window's values in the two arguments; run before the
// batch's values are put in. May be empty where no window exists.
using SupportButtons = std::function<void(const std::vector<int>&, DesignState&, MainInputs&)>;

struct BatchRun {
    int exit_code = 1;  // 0 saved; 1 the batch file; 2 the calculation; 3 the save (or the data folder)
    QString calc_file;  // the calculation file written, when saved
};

// "-fes"/"-fen" on values: reads and checks the batch input, puts it into the
// window's values, calculates, and writes the calculation file beside the
// batch file ("silent_mode"). Every failure is a message and a non-zero
// exit code, and then no calculation file is written; a data folder that
// takes no working file fails the run as a save does, and says so.
BatchRun run_batch(const QString& batch_file, const QString& data_folder, DesignState& state, MainInputs& inputs,
                   const Settings& settings, ProjectStrings& project, double program_version,
                   const SupportButtons& press_buttons, const CalculateCommand& calculate, MessageSink& messages);

// Reads a batch input file whole (at most kMaxFileBytes); empty text on
// success, else why it cannot be read.
std::string read_small_file(const QString& path, std::string& bytes);

}  // namespace mavrel::files
