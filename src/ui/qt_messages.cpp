/*
 * Shows the program's messages and questions as modal Qt boxes and translates icons, buttons and
 * answers between MessageSink and QMessageBox. Both calls block until the box is closed.
 */
#include "qt_messages.h"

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

// Captions and texts pass through here, so printable_text is applied to both before the UTF-8
// becomes a QString.
QString shown(const std::string& text) { return QString::fromStdString(printable_text(text)); }
}  // namespace

void WindowMessages::show(const std::string& caption, const std::string& text, MessageIcon icon) {
    QMessageBox box(qt_icon(icon), shown(caption), shown(text), QMessageBox::Ok, owner_);
    // Texts are the program's own or a server's; never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageSink::Answer WindowMessages::question(const std::string& caption, const std::string& text, Buttons kind,
                                             MessageIcon icon) {
    // Yes and No are the default pair; YesNoCancel adds a button, while OkCancel replaces the
    // pair.
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (kind == Buttons::YesNoCancel) buttons |= QMessageBox::Cancel;
    if (kind == Buttons::OkCancel) buttons = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(qt_icon(icon), shown(caption), shown(text), buttons, owner_);
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    // OK counts as Yes, so callers test one value for either button pair. What is neither Yes, OK
    // nor No ends as Cancel.
    if (answer == QMessageBox::Yes || answer == QMessageBox::Ok) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

}  // namespace mavrel::ui
