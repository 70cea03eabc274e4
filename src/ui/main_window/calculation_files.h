#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "design/inputs.h"
#include "design/state.h"

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

struct AppContext;
class MainForm;

// The main window's calculation files: a file opened into the window and
// designed again, the open calculation saved, and the "-fen" batch runs.
class CalculationFiles : public QObject {
    Q_OBJECT
public:
    CalculationFiles(MainForm& form, AppContext& app, MessageSink& messages);

    // Opens a calculation file: source 0 (project tree) and 1 (open dialog)
    // start from New, 2 (command line) does not. A file that is not sound
    // changes nothing and gives "I/O Error"; true when it was loaded.
    bool open_calculation(const QString& path, int source);
    // Saves in mode ".jzq", ".prn" or "silent_mode" (beside `batch_file`); true when written,
    // else why not in `failure` when given.
    bool save_calculation(const std::string& mode, const QString& projects_root, const QString& batch_file,
                          std::string* failure);
    // "-fen": the batch input through the support buttons and the calculate
    // command, then the silent save. The run's exit code.
    int run_batch_file(const QString& batch_file, MessageSink& messages);

private:
    void draw_loaded_layout(const MainInputs& in);
    void minimum_layout_after_load(const MainInputs& in);
    DesignState& state();  // the window's one open calculation

    MainForm& form_;
    AppContext& app_;
    MessageSink& messages_;
};

}  // namespace mavrel::ui
