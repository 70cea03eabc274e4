#include "splash_screen.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include "design/cp1252.h"
#include "design/disk_files.h"
#include "files/calc_io.h"
#include "picture_label.h"

namespace mavrel::ui {

SplashScreen::SplashScreen(bool with_window, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
    setObjectName("SplashScreen");
    setFixedSize(460, 300);
    if (!with_window) {
        ss_label(QStringLiteral("Starting the Corvane® Design Program"));
        return;
    }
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
    layout->addWidget(log_view, 1);
    ss_label(QStringLiteral("Starting the Corvane® Design Program"));
}

void SplashScreen::ss_label(const QString& text) {
    lines_.append(text + "...");
    if (log_view) log_view->append(lines_.back());
    if (isVisible()) repaint();
}

bool SplashScreen::save_log(const QString& path) const {
    std::string text;
    for (const QString& line : lines_) text += utf8_to_cp1252(line.toStdString()) + "\r\n";
    return replace_file(files::local_path(path), text).empty();
}

}  // namespace mavrel::ui
