/*
 * Shows the disclaimer and reports the user's answer through two signals, without acting on the
 * program itself. "Continue" hides the window and emits continued(). "Close" and a close request
 * from the window system both emit close_program() and leave the window open, so the receiver
 * decides whether it goes.
 */
#include "ui/info/disclaimer_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/pictures/picture_label.h"

namespace mavrel::ui {

namespace {
// Each entry becomes one justified paragraph, in this order. The texts are decoded as UTF-8, which
// the registered sign in the last one depends on.
const char* const kParagraphs[] = {
    "The designs of this program follow BS 8110 Part 1. None of the values or spacings given there has been "
    "increased.",
    "The program is given free of charge. It is meant for use by a suitably qualified person, who takes full "
    "responsibility for the structural design and for checking every result before it is used.",
    "Halvorn gives the program in good faith and takes no responsibility for any damage, loss or defect that "
    "arises from its use.",
    "All designs made with the program relate only to Corvane\u00ae rails made by Halvorn.",
};
}

DisclaimerWindow::DisclaimerWindow(const QString& version_text, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Form13");
    setWindowTitle("Xqj Disclaimer");

    auto* logo = new PictureLabel(this);
    logo->setObjectName("disclaimer_logo");
    logo->setMinimumSize(101, 74);
    logo->show_picture(QStringLiteral("logo_print"), QSize(101, 74));
    auto* program = new QLabel(QStringLiteral("Corvane\u00ae Design Program"), this);
    QFont bold = program->font();
    bold.setBold(true);
    // Scales the system's font instead of fixing a size: 10 points become 13.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    program->setFont(bold);
    version_label_ = new QLabel(version_text, this);
    version_label_->setObjectName("disclaimer_version");

    text_ = new QTextEdit(this);
    text_->setObjectName("disclaimer_text");
    text_->setReadOnly(true);
    text_->setMinimumSize(460, 190);
    QTextCursor cursor(text_->document());
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    justified.setBottomMargin(8);
    bool first = true;
    for (const char* p : kParagraphs) {
        // A new document already holds one empty block, which takes the first paragraph. A block
        // inserted before that one too would leave a blank paragraph at the top, so four
        // paragraphs need three insertions.
        if (!first) cursor.insertBlock();
        first = false;
        // Set for each block, because the first one was not made by insertBlock() and would
        // otherwise keep the default alignment and margin.
        cursor.setBlockFormat(justified);
        cursor.insertText(QString::fromUtf8(p));
    }

    close_button_ = new QPushButton("Close", this);
    close_button_->setObjectName("disclaimer_close");
    continue_button_ = new QPushButton("Continue", this);
    continue_button_->setObjectName("disclaimer_continue");
    continue_button_->setDefault(true);

    auto* heading = new QVBoxLayout;
    heading->addWidget(program);
    heading->addWidget(version_label_);
    heading->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addLayout(heading, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_button_);
    buttons->addWidget(continue_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);

    // Hidden before the signal goes out: the receiver brings the main window forward, and this
    // window would still lie over it as it stays on top.
    connect(continue_button_, &QPushButton::clicked, this, [this] {
        hide();
        emit continued();
    });
    connect(close_button_, &QPushButton::clicked, this, &DisclaimerWindow::close_program);
}

QString DisclaimerWindow::text() const { return text_->toPlainText(); }

void DisclaimerWindow::show_centred() {
    adjustSize();
    // The available area leaves out task bars and docks, so the window is centred in the part of
    // the screen that can be used. With no screen known, the position is left to the system.
    if (const QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    show();
    raise();
    activateWindow();
    // Gives the keyboard to "Continue" and not to the text box, so the space bar accepts.
    continue_button_->setFocus();
}

void DisclaimerWindow::closeEvent(QCloseEvent* event) {
    // The window has no close button; Alt+F4 or the window manager asks to
    // end the program as "Close" does, and the program decides.
    event->ignore();
    // The ignored event keeps the window open. hide() sends no close event, so neither "Continue"
    // nor a receiver that hides the window comes through here.
    emit close_program();
}

}  // namespace mavrel::ui
