/*
 * Runs Qt's file dialog for a file to save, a file to open or a folder. The three requests differ
 * only in how they set up the dialog; each picks the owner first, then leaves running the dialog
 * and reading the result to one shared helper.
 */
#include "ui/common/dialog_file_chooser.h"

#include <QFileDialog>

#include "ui/common/window_messages.h"

namespace mavrel::ui {

namespace {

QString chosen(QFileDialog& dialog, const QWidget* owner) {
    // Done before exec(), which does not return until the dialog is closed.
    keep_in_front_of_owner(&dialog, owner);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    return dialog.selectedFiles().value(0);
}

}  // namespace

QWidget* DialogFileChooser::owner_for(QWidget* window) const {
    // A child widget may ask too: window() climbs to its top-level window.
    return window && window->isVisible() ? window->window() : owner_;
}

QString DialogFileChooser::save_file_name(QWidget* window, const QString& caption, const QString& suggested_path,
                                          const QString& filter) {
    QWidget* owner = owner_for(window);
    QFileDialog dialog(owner, caption, suggested_path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosen(dialog, owner);
}

QString DialogFileChooser::open_file_name(QWidget* window, const QString& caption, const QString& start_folder,
                                          const QString& filter) {
    QWidget* owner = owner_for(window);
    QFileDialog dialog(owner, caption, start_folder, filter);
    // Without this mode the dialog would also accept a name that does not exist.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog, owner);
}

QString DialogFileChooser::folder_name(QWidget* window, const QString& caption, const QString& start_folder) {
    QWidget* owner = owner_for(window);
    QFileDialog dialog(owner, caption, start_folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen(dialog, owner);
}

}  // namespace mavrel::ui
