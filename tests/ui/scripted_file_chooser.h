#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/common/file_chooser.h"

namespace mavrel::ui {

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

}  // namespace mavrel::ui
