#pragma once

#include <QWidget>

class QTextEdit;

namespace mavrel::ui {

class StartUpLog;

// The start-up window with its log of the start-up steps.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    // Shows the lines the log holds so far.
    explicit SplashScreen(const StartUpLog& log, QWidget* parent = nullptr);
    // Appends a line of the log (the log keeps it; this shows it).
    void show_line(const QString& line);

    QTextEdit* log_view = nullptr;
};

}  // namespace mavrel::ui
