#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// The platform's file dialog, owned by the window that asks, or by `owner`
// while that one is hidden.
class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    QString save_file_name(QWidget* window, const QString& caption, const QString& suggested_path,
                           const QString& filter) override;
    QString open_file_name(QWidget* window, const QString& caption, const QString& start_folder,
                           const QString& filter) override;
    QString folder_name(QWidget* window, const QString& caption, const QString& start_folder) override;

private:
    QWidget* owner_for(QWidget* window) const;
    QWidget* owner_;
};

// Answers from a list in turn (empty, as a cancel, when it runs out) and
// keeps what was asked and which window asked.
class ScriptedFileChooser : public FileChooser {
public:
    QString save_file_name(QWidget* window, const QString& caption, const QString& suggested_path,
                           const QString&) override {
        return next(window, caption, suggested_path);
    }
    QString open_file_name(QWidget* window, const QString& caption, const QString& start_folder,
                           const QString&) override {
        return next(window, caption, start_folder);
    }
    QString folder_name(QWidget* window, const QString& caption, const QString& start_folder) override {
        return next(window, caption, start_folder);
    }
    QStringList answers;
    QStringList asked;
    QList<QWidget*> asking_windows;

private:
    QString next(QWidget* window, const QString& caption, const QString& path) {
        asked << caption + ": " + path;
        asking_windows << window;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// A PDF file to print to, through the chooser; ".pdf" added to a name
// without extension. Empty when cancelled or when there is no chooser.
QString choose_pdf_file(FileChooser* chooser, QWidget* window, const QString& caption, const QString& suggested_path);

}  // namespace mavrel::ui
