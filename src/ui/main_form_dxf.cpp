// The main window's DXF commands and the input preview on its layout image.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QUrl>

#include "app_context.h"
#include "design/design.h"
#include "desktop.h"
#include "drawing/preview_paint.h"
#include "file_chooser.h"
#include "files/dxf_export.h"
#include "layout_panel.h"
#include "main_form.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

// A name without an extension gets ".dxf", as the save dialog's default extension.
QString with_dxf_suffix(const QString& path) {
    return path.isEmpty() || !QFileInfo(path).suffix().isEmpty() ? path : path + ".dxf";
}

}  // namespace

QString MainForm::create_dxf_file(bool silent) {
    const files::DxfSetup setup{app_.projects_folder, app_.data_folder, silent, settings().master_copy_mode,
                                settings().plain_rail_code};
    const QString path = files::create_dxf_file(setup, state_, project, messages_);
    // The calculation as drawn is kept beside its file, without questions or messages.
    if (!path.isEmpty() && !app_.projects_root.isEmpty()) save_calculation(".prn", app_.projects_root);
    return path;
}

void MainForm::go_to_dxf_folder() {
    if (project.project_reference.empty()) {
        messages_.show("Dxf error", "Dxf folder not defined.\n\rProject reference not defined.", MessageIcon::Error);
        return;
    }
    const files::DxfFolder folder = files::dxf_folder(app_.projects_folder, project, false);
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

void MainForm::create_generic_dxf() {
    const QString path = chosen_dxf_file(app_, this);
    if (path.isEmpty()) return;
    // The support as typed, with the depth of the slab fields: no calculation needed.
    const MainInputs in = snapshot();
    const PreviewSupport typed =
        preview_support(in, state_.column_shape, state_.column_position, settings().limit_wall_return);
    DesignState support = state_;
    support.column_size_x = typed.a;
    support.column_size_y = state_.column_position >= kWallEnd || state_.column_shape == kRectangular ? typed.b : 0;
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

void MainForm::create_studs_editor_dxf(QWidget* editor, MessageSink& editor_messages) {
    const QString path = chosen_dxf_file(app_, editor);
    if (path.isEmpty()) return;
    files::create_layout_dxf(path, app_.data_folder, state_, settings().master_copy_mode, editor_messages);
}

void MainForm::draw_input_preview() {
    // Nothing while a file is read.
    if (state_.quiet_mode) return;
    layout_panel_->clear_picture();
    layout_panel_->show_preview_caption();
    const PreviewSupport typed =
        preview_support(snapshot(), state_.column_shape, state_.column_position, settings().limit_wall_return);
    ::mavrel::draw_input_preview(layout_panel_->picture(), typed, state_.column_shape, state_.column_position,
                                 layout_panel_->picture_background());
    layout_panel_->update_picture();
}

}  // namespace mavrel::ui
