#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace mavrel::ui {

// Every choice of a file or folder the user makes, and showing a folder in
// the desktop's file manager, go through this interface: the windows use the
// desktop's dialogs, tests a scripted double.
class FileChoices {
public:
    virtual ~FileChoices() = default;
    // The chosen folder; empty when cancelled.
    virtual QString choose_folder(const QString& title, const QString& start) = 0;
    // The chosen file; empty when cancelled. `filter` as "Name (*.ext)".
    virtual QString choose_open_file(const QString& title, const QString& start, const QString& filter) = 0;
    virtual void show_folder(const QString& folder) = 0;
};

class DialogFileChoices : public FileChoices {
public:
    explicit DialogFileChoices(QWidget* owner = nullptr) : owner_(owner) {}
    void set_owner(QWidget* owner) { owner_ = owner; }
    QString choose_folder(const QString& title, const QString& start) override;
    QString choose_open_file(const QString& title, const QString& start, const QString& filter) override;
    void show_folder(const QString& folder) override;

private:
    QWidget* owner_;
};

// Answers from a queue (cancel when it runs out) and records each request.
class ScriptedFileChoices : public FileChoices {
public:
    QString choose_folder(const QString& title, const QString& start) override { return next("folder", title, start); }
    QString choose_open_file(const QString& title, const QString& start, const QString& filter) override {
        return next("file", title + " | " + filter, start);
    }
    void show_folder(const QString& folder) override { requests << "show: " + folder; }
    QStringList answers;
    QStringList requests;  // "folder: <title> @ <start>", "file: ...", "show: <folder>"

private:
    QString next(const QString& kind, const QString& title, const QString& start) {
        requests << kind + ": " + title + " @ " + start;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

}  // namespace mavrel::ui
