/*
 * Turns messages and questions into QMessageBox dialogs. Both kinds take the same path: pick a
 * visible owner, build the box from converted icon and texts, copy the owner's stay-on-top flag,
 * then block in exec() until the user answers. A question also maps its kind to buttons and the
 * pressed button back to an answer.
 */
#include "ui/common/window_messages.h"

#include <QMessageBox>

namespace mavrel::ui {

namespace {
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString shown(const std::string& text) { return QString::fromStdString(printable_text(text)); }
}  // namespace

// Call it before the dialog is shown, since changing a window flag hides a visible widget. The
// flag is read from the owner's top-level window, as the owner may be a child widget; without an
// owner nothing changes.
void keep_in_front_of_owner(QWidget* dialog, const QWidget* owner) {
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

QWidget* WindowMessages::owner_for(QWidget* window) const {
    // A hidden window cannot hold a box in front of the user.
    return window && window->isVisible() ? window->window() : owner_;
}

void WindowMessages::show_for(QWidget* window, const std::string& caption, const std::string& text,
                              MessageIcon icon) {
    QWidget* owner = owner_for(window);
    QMessageBox box(qt_icon(icon), shown(caption), shown(text), QMessageBox::Ok, owner);
    // Texts are the program's own or a server's; never markup.
    box.setTextFormat(Qt::PlainText);
    keep_in_front_of_owner(&box, owner);
    box.exec();
}

MessageSink::Answer WindowMessages::ask_for(QWidget* window, const std::string& caption, const std::string& text,
                                            Buttons kind, MessageIcon icon) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    // YesNoCancel adds to the Yes/No pair, while OkCancel replaces it.
    if (kind == Buttons::YesNoCancel) buttons |= QMessageBox::Cancel;
    if (kind == Buttons::OkCancel) buttons = QMessageBox::Ok | QMessageBox::Cancel;
    QWidget* owner = owner_for(window);
    QMessageBox box(qt_icon(icon), shown(caption), shown(text), buttons, owner);
    box.setTextFormat(Qt::PlainText);
    keep_in_front_of_owner(&box, owner);
    const int answer = box.exec();
    // OK counts as Yes, so callers test one answer for either pair of buttons.
    if (answer == QMessageBox::Yes || answer == QMessageBox::Ok) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

}  // namespace mavrel::ui
