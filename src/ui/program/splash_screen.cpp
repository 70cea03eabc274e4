/*
 * Shows the start-up log in a window that stays on top of the others while the program starts. The
 * constructor takes over the lines logged so far, show_painted brings the window to the screen and
 * starts the repaint clock, and show_line then appends each later line and paints it directly,
 * without waiting for the event loop.
 */
#include "ui/program/splash_screen.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/pictures/picture_label.h"
#include "ui/program/start_up_log.h"

namespace mavrel::ui {

SplashScreen::SplashScreen(const StartUpLog& log, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
    setObjectName("SplashScreen");
    setFixedSize(460, 300);
    auto* layout = new QVBoxLayout(this);
    auto* logo = new PictureLabel(this);
    logo->setMinimumSize(140, 100);
    logo->show_picture(QStringLiteral("logo_print"), QSize(140, 100));
    logo->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Corvane® Design Program"), this);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    log_view_ = new QTextEdit(this);
    log_view_->setObjectName("RichEdit1");
    log_view_->setReadOnly(true);
    layout->addWidget(logo);
    layout->addWidget(title);
    layout->addWidget(log_view_, 1);
    for (const QString& line : log.lines()) log_view_->append(line);
}

namespace {

// Ends an event loop when the window is shown on the screen.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, QEventLoop& loop) : window_(window), loop_(loop) { window_->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // The zero timer puts off the quit until this Expose event has gone on to the window,
        // which the filter's false lets it do.
        if (event->type() == QEvent::Expose && window_->isExposed()) QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        return false;
    }

private:
    QWindow* window_;
    QEventLoop& loop_;
};

}  // namespace

void SplashScreen::show_painted(int limit_ms) {
    show();
    QWindow* window = windowHandle();
    if (window && !window->isExposed()) {
        QEventLoop loop;
        ExposeWatch watch(window, loop);
        // Ends the wait when no Expose event comes in time.
        QTimer::singleShot(limit_ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    painted_.start();
}

void SplashScreen::show_line(const QString& line) {
    log_view_->append(line);
    // A line that comes 5 ms after a paint is only appended; it shows with the next paint, once 20
    // ms have passed.
    if (!isVisible() || (painted_.isValid() && painted_.elapsed() < kRepaintMs)) return;
    log_view_->repaint();
    painted_.start();
}

}  // namespace mavrel::ui
