/*
 * Runs one batch design in a fixed order: read the file, parse it, press the support buttons,
 * apply the values, calculate, save. A step that fails shows its message, sets an exit code and
 * returns, so the save is reached only with a calculated design whose working files were written.
 * The caller's state and inputs are changed in place along the way and keep those changes when a
 * later step fails.
 */
#include "batch_run.h"

#include <QDir>
#include <QFile>
#include <iostream>

#include "files/batch_input.h"
#include "files/calc_io.h"

namespace mavrel::files {

std::string read_small_file(const QString& path, std::string& bytes) {
    QByteArray data;
    QString why;
    // Calls the four-argument overload, which takes the size limit, not itself. `bytes` is left
    // untouched on failure.
    if (!read_small_file(path, kMaxFileBytes, data, &why)) return why.toStdString();
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return {};
}

BatchRun run_batch(const QString& batch_file, const QString& data_folder, DesignState& state, MainInputs& inputs,
                   const Settings& settings, ProjectStrings& project, double program_version,
                   const SupportButtons& press_buttons, const CalculateCommand& calculate, MessageSink& messages) {
    BatchRun run;
    const std::string path = batch_file.toStdString();
    std::string bytes;
    if (std::string why = read_small_file(batch_file, bytes); !why.empty()) {
        messages.show("Error", batch_problem_message(path, {0, "the file " + why}), MessageIcon::Warning);
        run.exit_code = 1;
        return run;
    }
    const BatchInputParse parsed = parse_batch_input(bytes, settings);
    if (!parsed.input) {
        messages.show("Error", batch_problem_message(path, parsed.problem), MessageIcon::Warning);
        run.exit_code = 1;
        return run;
    }

    // The buttons first; the batch's values then go on top of what they set.
    if (press_buttons) press_buttons(batch_button_clicks(*parsed.input), state, inputs);
    // Built whole from the state and inputs as the buttons left them, before either is replaced
    // below.
    AppliedBatch applied = apply_batch_input(*parsed.input, inputs, state, settings);
    state = std::move(applied.state);
    inputs = std::move(applied.inputs);

    const Calculated calculated = calculate(state, inputs);
    if (!calculated.failure.empty()) {
        messages.show("Error", "The design of " + path + " could not be calculated: " + calculated.failure,
                      MessageIcon::Warning);
        run.exit_code = 2;
        return run;
    }
    // The design stands here but its working files do not, so the save is not tried; the exit code
    // is the one of a failed save.
    if (!calculated.write_failure.empty()) {
        messages.show("I/O Error",
                      "Calculation not saved...\n\rThe data folder " + data_folder.toStdString() +
                          " cannot be written: " + calculated.write_failure,
                      MessageIcon::Error);
        run.exit_code = 3;
        return run;
    }

    SaveSetup setup;
    setup.mode = std::string(kSilentMode);
    setup.batch_file = batch_file;
    setup.program_version = program_version;
    const SaveResult saved = save_calculation(setup, state, inputs, settings, project, messages);
    if (saved.outcome != SaveResult::Outcome::Saved) {
        messages.show("I/O Error", "Calculation not saved...\n\r" + saved.failure, MessageIcon::Error);
        run.exit_code = 3;
        return run;
    }
    run.exit_code = 0;
    // The folder and name come from the save's result, as save_calculation settles both.
    run.calc_file = QDir(saved.folder).filePath(saved.file_name);
    return run;
}

}  // namespace mavrel::files
