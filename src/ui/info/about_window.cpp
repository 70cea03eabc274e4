/*
 * Builds the about box once, with a logo band at the left and the version, maker's lines and
 * buttons beside it, and shows it centred over another window on request. "OK" only hides it, so
 * the same object serves each later call. "Update log" is passed on as a signal, which leaves the
 * opening of the change list to the receiver.
 */
#include "ui/info/about_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/maker.h"
#include "ui/pictures/picture_label.h"

namespace mavrel::ui {

AboutWindow::AboutWindow(const QString& version, QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName("Form7");
    setWindowTitle("About...");

    // The grey band down the left with the logo.
    auto* band = new QFrame(this);
    band->setObjectName("about_band");
    // A child widget does not normally paint its own background, so the grey set in the palette
    // below would not show without this.
    band->setAutoFillBackground(true);
    QPalette grey = band->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    band->setPalette(grey);
    auto* logo = new PictureLabel(band);
    logo->setMinimumSize(101, 74);
    logo->show_picture(QStringLiteral("logo_print"), QSize(101, 74));
    auto* band_layout = new QVBoxLayout(band);
    band_layout->addWidget(logo);
    // The stretch takes the height left over and keeps the logo at the top of the band.
    band_layout->addStretch();

    program_line_ = new QLabel(QStringLiteral("Corvane\u00ae Design Program (version ") + version + ")", this);
    program_line_->setObjectName("about_program");
    // Plain text keeps QLabel from guessing the format, so a "<" in the version is shown as it is
    // and not read as markup.
    program_line_->setTextFormat(Qt::PlainText);
    QFont bold = program_line_->font();
    bold.setBold(true);
    program_line_->setFont(bold);
    maker_lines_ = new QLabel(this);
    maker_lines_->setObjectName("about_maker");
    maker_lines_->setTextFormat(Qt::PlainText);
    maker_lines_->setText(QString::fromLatin1(kMakerName) +
                          "\nStructural reinforcement products\n"
                          "Technical department\n"
                          "Design queries: " + QString::fromLatin1(kMakerWebAddress));

    update_log_button_ = new QPushButton("Update log", this);
    update_log_button_->setObjectName("about_update_log");
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("about_ok");
    ok_button_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(update_log_button_);
    buttons->addStretch();
    buttons->addWidget(ok_button_);
    auto* content = new QVBoxLayout;
    content->addWidget(program_line_);
    content->addSpacing(12);
    content->addWidget(maker_lines_);
    content->addStretch();
    content->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(band);
    layout->addLayout(content, 1);

    connect(ok_button_, &QPushButton::clicked, this, &QWidget::hide);
    connect(update_log_button_, &QPushButton::clicked, this, &AboutWindow::show_change_list);
}

QString AboutWindow::text() const { return program_line_->text() + "\n" + maker_lines_->text(); }

// Without an owner the position is left to the window system.
void AboutWindow::show_over(const QWidget* owner) {
    // The size has to be settled first, because the centring below works from the window's width
    // and height.
    adjustSize();
    if (owner) {
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        move(r.topLeft());
    }
    show();
    // The box may already be open behind another window, where show() alone would change nothing.
    raise();
    activateWindow();
}

}  // namespace mavrel::ui
