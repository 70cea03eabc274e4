#pragma once

#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace mavrel {
class MessageSink;
}

namespace mavrel::report {
class ResultsPrintSetup;
struct PrintRequest;
}

namespace mavrel::ui {

struct AppContext;
class MainForm;

// The print and DXF commands of the main window's open calculation.
class OutputCommands : public QObject {
    Q_OBJECT
public:
    OutputCommands(MainForm& form, AppContext& app, MessageSink& messages);

    // The print command: shows the results print settings window.
    void show_print_settings();
    // The report as the settings window asks for it, then the ".prn" copy and the DXF.
    void print_report(const report::PrintRequest& request);
    report::ResultsPrintSetup* print_setup() { return print_setup_; }

    // "Create dxf file": the layout with its title block into the job's DXF
    // folder below the projects folder, then the ".prn" copy. Silent (after a
    // print): no success and no missing-reference message. The file
    // written, empty when none was.
    QString create_dxf_file(bool silent);
    // "Go to dxf folder": the job's DXF folder in the file manager.
    void go_to_dxf_folder();
    // The Voids page's "Create dxf": the typed support, its slab edges and
    // seven perimeters into a file the user chooses.
    void create_generic_dxf();
    // The studs editor's "Create dxf": the layout without its title block
    // into a file the user chooses, the questions owned by the editor.
    void create_studs_editor_dxf(QWidget* editor, MessageSink& editor_messages);

private:
    void write_dxf_after_print(const std::string& projects_folder);

    MainForm& form_;
    AppContext& app_;
    MessageSink& messages_;
    report::ResultsPrintSetup* print_setup_ = nullptr;  // made at the first print command
};

}  // namespace mavrel::ui
