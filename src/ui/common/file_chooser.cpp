/*
 * Asks the chooser for a PDF's path and completes the name.
 */
#include "ui/common/file_chooser.h"

#include <QFileInfo>

namespace mavrel::ui {

QString choose_pdf_file(FileChooser* chooser, QWidget* window, const QString& caption, const QString& suggested_path) {
    if (!chooser) return {};
    QString file = chooser->save_file_name(window, caption, suggested_path, "PDF files (*.pdf)");
    // Only the part after the last dot counts: "plan" becomes "plan.pdf", "plan.v2" stays.
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += ".pdf";
    return file;
}

}  // namespace mavrel::ui
