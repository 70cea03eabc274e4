// The print and DXF commands of the open calculation: the results print
// settings window, the report to a printer or a PDF file with its ".prn"
// copy and DXF, and the DXF drawings into the job's folder or a chosen file.

#include "ui/main_window/output_commands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "design/buffer_file.h"
#include "design/design.h"
#include "drawing/preview_paint.h"
#include "files/defaults_file.h"
#include "files/dxf_export.h"
#include "files/path_names.h"
#include "files/project.h"
#include "report/report_driver.h"
#include "report/results_print_setup.h"
#include "ui/common/desktop.h"
#include "ui/common/dialog_file_chooser.h"
#include "ui/common/file_chooser.h"
#include "ui/common/owned_messages.h"
#include "ui/common/system_desktop.h"
#include "ui/main_window/main_form.h"
#include "ui/pictures/pictures.h"
#include "ui/program/app_context.h"

namespace mavrel::ui {

OutputCommands::OutputCommands(MainForm& form, AppContext& app, MessageSink& messages)
    : QObject(&form), form_(form), app_(app), messages_(messages) {}

void OutputCommands::show_print_settings() {
    if (!print_setup_) {
        auto* own = new OwnedMessages(messages_);
        print_setup_ = new report::ResultsPrintSetup(*own, &form_);
        own->belong_to(print_setup_);
        print_setup_->on_print = [this](const report::PrintRequest& request) { print_report(request); };
    }
    print_setup_->show_for({form_.settings().master_copy_mode, form_.settings().extra_dimensions_mode, form_.state().studs_per_rail});
}

void OutputCommands::print_report(const report::PrintRequest& request) {
    form_.mark_changed();
    // With the voids table: the plan draws the void the screen shows.
    const MainInputs inputs = form_.file_inputs();
    report::ReportSource source;
    source.state = &form_.state();
    source.inputs = &inputs;
    source.project = form_.project;
    // The company details as last saved, not as the defaults window may hold
    // them unsaved; a file that cannot be read is reported and the report printed all the same.
    const files::DefaultsRead defaults = files::read_defaults(app_.data_folder);
    if (!defaults.problem.empty()) messages_.show("I/O Error", defaults.problem, MessageIcon::Error);
    source.company = report::company_details(defaults.values);
    source.options = request.options;
    source.fyv = form_.settings().fyv;
    source.master_copy_mode = form_.settings().master_copy_mode;
    source.extra_dimensions_mode = form_.settings().extra_dimensions_mode;
    source.plain_rail_code = form_.settings().plain_rail_code;
    source.version_text = app_.version_text.toStdString();
    source.printed_at = QDateTime::currentDateTime();
    source.builtin_logo = picture(u"logo_print").toImage();
    source.results = read_results_buffer(form_.state().lines.buffer());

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
        if (files::is_safe_path_name(form_.project.column_reference) && !form_.project.column_reference.empty())
            name = QString::fromStdString(form_.project.column_reference);
        else if (!form_.calc_file_name().isEmpty())
            name = QFileInfo(form_.calc_file_name()).completeBaseName();
        const QString folder = form_.calculation_folder();
        const QString suggested = QDir(folder.isEmpty() ? app_.documents_folder : folder).filePath(name + ".pdf");
        target.pdf_file = choose_pdf_file(app_.file_chooser, &form_, "Save the report as PDF", suggested);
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
    if (!files::files_under_a_project(form_.project)) return;
    const files::ProjectsRoot root = files::prepare_projects_root(defaults.values.projects_folder);
    std::string failure;
    if (root.state == files::ProjectsRoot::State::NotDefined)
        failure = "no projects folder is chosen in the default values";
    else if (root.state == files::ProjectsRoot::State::Missing)
        failure = "the projects folder " + root.folder.toStdString() + " cannot be used";
    if (!failure.empty() || !form_.save_calculation(".prn", root.calcs, {}, &failure))
        messages_.show("I/O Error", "The printed calculation was not saved as \".prn\"...\n\r" + failure + ".",
                       MessageIcon::Warning);
    if (form_.dxf_allowed()) write_dxf_after_print(defaults.values.projects_folder);
}

// The DXF drawing of the printed layout, without the messages of the DXF
// command (a file that cannot be written is still reported).
void OutputCommands::write_dxf_after_print(const std::string& projects_folder) {
    files::DxfSetup setup;
    setup.projects_folder = QString::fromStdString(projects_folder);
    setup.data_folder = app_.data_folder;
    setup.silent = true;
    setup.master_copy_mode = form_.settings().master_copy_mode;
    setup.plain_rail_code = form_.settings().plain_rail_code;
    files::create_dxf_file(setup, form_.state(), form_.project, messages_);
}


namespace {

// A name without an extension gets ".dxf", as the save dialog's default extension.
QString with_dxf_suffix(const QString& path) {
    return path.isEmpty() || !QFileInfo(path).suffix().isEmpty() ? path : path + ".dxf";
}

}  // namespace

QString OutputCommands::create_dxf_file(bool silent) {
    const files::DxfSetup setup{app_.projects_folder, app_.data_folder, silent, form_.settings().master_copy_mode,
                                form_.settings().plain_rail_code};
    const QString path = files::create_dxf_file(setup, form_.state(), form_.project, messages_);
    // The calculation as drawn is kept beside its file, without questions or messages.
    if (!path.isEmpty() && !app_.projects_root.isEmpty()) form_.save_calculation(".prn", app_.projects_root);
    return path;
}

void OutputCommands::go_to_dxf_folder() {
    if (form_.project.project_reference.empty()) {
        messages_.show("Dxf error", "Dxf folder not defined.\n\rProject reference not defined.", MessageIcon::Error);
        return;
    }
    const files::DxfFolder folder = files::dxf_folder(app_.projects_folder, form_.project, false);
    if (!folder.fault.empty() || !QFileInfo(folder.path).isDir()) {
        const std::string why = folder.fault.empty()
                                    ? QDir::toNativeSeparators(folder.path).toStdString() + " does not exist yet"
                                    : folder.fault;
        messages_.show("Dxf error", "Dxf folder not found.\n\r" + why, MessageIcon::Error);
        return;
    }
    SystemDesktop system;
    Desktop& desktop = app_.desktop ? *app_.desktop : system;
    if (!desktop.open(QUrl::fromLocalFile(folder.path)))
        messages_.show("Dxf error", "Dxf folder not opened.\n\r" + QDir::toNativeSeparators(folder.path).toStdString(),
                       MessageIcon::Error);
}

namespace {

QString chosen_dxf_file(AppContext& app, QWidget* window) {
    DialogFileChooser dialogs(window);
    FileChooser& chooser = app.file_chooser ? *app.file_chooser : dialogs;
    return with_dxf_suffix(chooser.save_file_name(window, "Create dxf", {}, "DXF files (*.dxf)"));
}

}  // namespace

void OutputCommands::create_generic_dxf() {
    const QString path = chosen_dxf_file(app_, &form_);
    if (path.isEmpty()) return;
    // The support as typed, with the depth of the slab fields: no calculation needed.
    const MainInputs in = form_.snapshot();
    const PreviewSupport typed =
        preview_support(in, form_.state().column_shape, form_.state().column_position, form_.settings().limit_wall_return);
    DesignState support = form_.state();
    support.column_size_x = typed.a;
    support.column_size_y = form_.state().column_position >= kWallEnd || form_.state().column_shape == kRectangular ? typed.b : 0;
    support.edge_distance_x = typed.c;
    support.edge_distance_y = typed.d;
    try {
        read_slab_depths(support, in);
    } catch (const DesignFault&) {
        messages_.show("Error", "Dxf file not created", MessageIcon::Error);
        return;
    }
    files::create_generic_dxf(path, app_.data_folder, support, messages_);
}

void OutputCommands::create_studs_editor_dxf(QWidget* editor, MessageSink& editor_messages) {
    const QString path = chosen_dxf_file(app_, editor);
    if (path.isEmpty()) return;
    files::create_layout_dxf(path, app_.data_folder, form_.state(), form_.settings().master_copy_mode, editor_messages);
}

}  // namespace mavrel::ui
