/*
 * Puts the program's questions for a file or folder to Qt's ready-made dialogs, each with owner_
 * as parent, and builds the choice of a PDF file on the save question.
 */
#include "ui/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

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

QString choose_pdf_file(FileChooser* chooser, const QString& caption, const QString& suggested_path) {
    if (!chooser) return {};
    QString file = chooser->save_file_name(caption, suggested_path, "PDF files (*.pdf)");
    // "plan" becomes "plan.pdf", while "plan.v2" has the suffix "v2" and stays as typed. The empty
    // answer of a cancelled dialog must stay empty, or callers would get a file called ".pdf".
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += ".pdf";
    return file;
}

}  // namespace mavrel::ui
