#pragma once

#include <QString>

class QWidget;

namespace mavrel::ui {

// Every file and folder choice of the program goes through this interface:
// the windows show the platform's dialog, tests answer from a script. The
// dialog is owned by `window`, the window that asks (the main window when
// none), and shows in front of it.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to write; empty when the user cancels. `filter` as Qt's file
    // dialogs take it ("PDF files (*.pdf)").
    virtual QString save_file_name(QWidget* window, const QString& caption, const QString& suggested_path,
                                   const QString& filter) = 0;
    // A file to read, or a folder; empty when the user cancels.
    virtual QString open_file_name(QWidget* window, const QString& caption, const QString& start_folder,
                                   const QString& filter) = 0;
    virtual QString folder_name(QWidget* window, const QString& caption, const QString& start_folder) = 0;
};

// A PDF file to print to, through the chooser; ".pdf" added to a name
// without extension. Empty when cancelled or when there is no chooser.
QString choose_pdf_file(FileChooser* chooser, QWidget* window, const QString& caption, const QString& suggested_path);

}  // namespace mavrel::ui
