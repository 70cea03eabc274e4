#include "ui/file_chooser.h"

#include <QFileDialog>

namespace mavrel::ui {

QString DialogFileChooser::save_file_name(const QString& caption, const QString& suggested_path, const QString& filter) {
    return QFileDialog::getSaveFileName(owner_, caption, suggested_path, filter);
}

QString DialogFileChooser::open_file_name(const QString& caption, const QString& start_folder, const QString& filter) {
    return QFileDialog::getOpenFileName(owner_, caption, start_folder, filter);
}

QString DialogFileChooser::folder_name(const QString& caption, const QString& start_folder) {
    return QFileDialog::getExistingDirectory(owner_, caption, start_folder, QFileDialog::ShowDirsOnly);
}

}  // namespace mavrel::ui
