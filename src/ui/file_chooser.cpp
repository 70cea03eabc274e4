#include "ui/file_chooser.h"

#include <QFileDialog>

namespace mavrel::ui {

QString DialogFileChooser::save_file_name(const QString& caption, const QString& suggested_path, const QString& filter) {
    return QFileDialog::getSaveFileName(owner_, caption, suggested_path, filter);
}

}  // namespace mavrel::ui
