#pragma once

#include <QElapsedTimer>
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
    // Shows the window and paints it once the window system shows it (a
    // window is mapped some moments after it is asked for), waiting for that
    // at most `limit`: the start-up that follows processes no events.
    void show_painted(int limit_ms = 100);
    // Appends a line of the log (the log keeps it; this shows it). The
    // window is painted again at most every kRepaintMs: a paint a line would
    // cost more than the steps it shows, faster than an eye follows them.
    void show_line(const QString& line);
    static constexpr int kRepaintMs = 20;

private:
    QTextEdit* log_view_ = nullptr;
    QElapsedTimer painted_;
};

}  // namespace mavrel::ui
