#pragma once

#include <QWidget>

class QTextEdit;

namespace mavrel::ui {

// The start-up window with its log of the start-up steps.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    // Without `with_window` (a batch run) only the log is kept: nothing is
    // built or drawn.
    explicit SplashScreen(bool with_window = true, QWidget* parent = nullptr);
    // Appends text + "..." as a new log line (also while hidden, so a silent
    // run keeps its log).
    void ss_label(const QString& text);
    QStringList log_lines() const { return lines_; }
    // Writes the log, one line a line, to `path`; false when it cannot.
    bool save_log(const QString& path) const;

    QTextEdit* log_view = nullptr;

private:
    QStringList lines_;
};

}  // namespace mavrel::ui
