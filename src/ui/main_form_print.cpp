// The main window's print command: the results print settings window, the
// report to a printer or a PDF file, then the ".prn" copy and the DXF.

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "app_context.h"
#include "design/buffer_file.h"
#include "files/defaults_file.h"
#include "files/dxf_export.h"
#include "files/path_names.h"
#include "files/project.h"
#include "file_chooser.h"
#include "qt_messages.h"
#include "main_form.h"
#include "pictures.h"
#include "report/report_driver.h"
#include "report/results_print_setup.h"

namespace mavrel::ui {

void MainForm::show_print_settings() {
    if (!print_setup_) {
        auto* own = new OwnedMessages(messages_);
        print_setup_ = new report::ResultsPrintSetup(*own, this);
        own->belong_to(print_setup_);
        print_setup_->on_print = [this](const report::PrintRequest& request) { print_report(request); };
    }
    print_setup_->show_for({settings().master_copy_mode, settings().extra_dimensions_mode, state_.studs_per_rail});
}

void MainForm::print_report(const report::PrintRequest& request) {
    mark_changed();
    // With the voids table: the plan draws the void the screen shows.
    const MainInputs inputs = file_inputs();
    report::ReportSource source;
    source.state = &state_;
    source.inputs = &inputs;
    source.project = project;
    // The company details as last saved, not as the defaults window may hold
    // them unsaved; a file that cannot be read is reported and the report printed all the same.
    const files::DefaultsRead defaults = files::read_defaults(app_.data_folder);
    if (!defaults.problem.empty()) messages_.show("I/O Error", defaults.problem, MessageIcon::Error);
    source.company = report::company_details(defaults.values);
    source.options = request.options;
    source.fyv = settings().fyv;
    source.master_copy_mode = settings().master_copy_mode;
    source.extra_dimensions_mode = settings().extra_dimensions_mode;
    source.plain_rail_code = settings().plain_rail_code;
    source.version_text = app_.version_text.toStdString();
    source.printed_at = QDateTime::currentDateTime();
    source.builtin_logo = picture(u"logo_print").toImage();
    source.results = read_results_buffer(state_.lines.buffer());

    const report::ReportPlan plan = report::plan_report(source);
    if (plan.sheets.empty()) {
        messages_.show("Nothing to print", report::nothing_to_print_text(source), MessageIcon::Information);
        return;
    }
    report::ReportTarget target;
    if (request.to_pdf_file) {
        // The column's name beside its calculation file (a batch run's "N/A"
        // names no file: the calculation's own name then).
        QString name = QStringLiteral("report");
        if (files::is_safe_path_name(project.column_reference) && !project.column_reference.empty())
            name = QString::fromStdString(project.column_reference);
        else if (!calc_file_name.isEmpty())
            name = QFileInfo(calc_file_name).completeBaseName();
        const QString folder = calculation_folder();
        const QString suggested = QDir(folder.isEmpty() ? app_.documents_folder : folder).filePath(name + ".pdf");
        target.pdf_file = choose_pdf_file(app_.file_chooser, this, "Save the report as PDF", suggested);
        if (target.pdf_file.isEmpty()) return;
    } else {
        target.printer_name = request.printer_name;
    }
    if (const std::string error = report::print_report(source, plan, target); !error.empty()) {
        messages_.show("Print error", "The report was not printed...\n\r" + error + ".", MessageIcon::Warning);
        return;
    }

    // Without a project to file under there is nowhere for the copies: the
    // DXF command itself says why.
    if (!files::files_under_a_project(project)) return;
    const files::ProjectsRoot root = files::prepare_projects_root(defaults.values.projects_folder);
    std::string failure;
    if (root.state == files::ProjectsRoot::State::NotDefined)
        failure = "no projects folder is chosen in the default values";
    else if (root.state == files::ProjectsRoot::State::Missing)
        failure = "the projects folder " + root.folder.toStdString() + " cannot be used";
    if (!failure.empty() || !save_calculation(".prn", root.calcs, {}, &failure))
        messages_.show("I/O Error", "The printed calculation was not saved as \".prn\"...\n\r" + failure + ".",
                       MessageIcon::Warning);
    if (create_dxf_action->isEnabled()) write_dxf_after_print(defaults.values.projects_folder);
}

// The DXF drawing of the printed layout, without the messages of the DXF
// command (a file that cannot be written is still reported).
void MainForm::write_dxf_after_print(const std::string& projects_folder) {
    files::DxfSetup setup;
    setup.projects_folder = QString::fromStdString(projects_folder);
    setup.data_folder = app_.data_folder;
    setup.silent = true;
    setup.master_copy_mode = settings().master_copy_mode;
    setup.plain_rail_code = settings().plain_rail_code;
    files::create_dxf_file(setup, state_, project, messages_);
}

}  // namespace mavrel::ui
