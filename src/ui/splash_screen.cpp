/*
 * Builds the start-up window in its constructor, filling the log view with the lines logged so
 * far; later lines come in one by one through show_line().
 */
#include "splash_screen.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include "picture_label.h"
#include "start_up.h"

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
    log_view = new QTextEdit(this);
    log_view->setObjectName("RichEdit1");
    log_view->setReadOnly(true);
    layout->addWidget(logo);
    layout->addWidget(title);
    // The stretch of 1 gives the log view the height that the logo and title leave over.
    layout->addWidget(log_view, 1);
    for (const QString& line : log.lines()) log_view->append(line);
}

void SplashScreen::show_line(const QString& line) {
    log_view->append(line);
    // repaint() draws at once instead of waiting for the event loop, so the line appears even
    // while the caller keeps the thread busy.
    if (isVisible()) repaint();
}

}  // namespace mavrel::ui
