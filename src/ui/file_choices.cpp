/*
 * Forwards each request to Qt: the static dialog functions, with owner_ as parent, block until the
 * user answers and return an empty string on cancel.
 */
#include "file_choices.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace mavrel::ui {

QString DialogFileChoices::choose_folder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(owner_, title, start, QFileDialog::ShowDirsOnly);
}

QString DialogFileChoices::choose_open_file(const QString& title, const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(owner_, title, start, filter);
}

// fromLocalFile() makes the file URL that openUrl() needs from a plain path.
void DialogFileChoices::show_folder(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

}  // namespace mavrel::ui
