#include "qt_messages.h"

#include <QMessageBox>
#include <cstdio>

namespace mavrel::ui {

namespace {
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void WindowMessages::show(const std::string& caption, const std::string& text, MessageIcon icon) {
    QMessageBox box(qt_icon(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    owner_);
    box.exec();
}

MessageSink::Answer WindowMessages::question(const std::string& caption, const std::string& text, Buttons kind) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (kind == Buttons::YesNoCancel) buttons |= QMessageBox::Cancel;
    if (kind == Buttons::OkCancel) buttons = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text), buttons,
                    owner_);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes || answer == QMessageBox::Ok) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

void StderrMessages::show(const std::string& caption, const std::string& text, MessageIcon icon) {
    const char* kind = icon == MessageIcon::Error     ? "error"
                       : icon == MessageIcon::Warning ? "warning"
                                                      : "note";
    // Input errors come with the warning icon and the caption "Error"; notices
    // ("Warning") do not fail the run.
    if (icon == MessageIcon::Error || caption.find("rror") != std::string::npos) failed_ = true;
    std::fprintf(stderr, "mavrel: %s: %s: %s\n", kind, caption.c_str(), text.c_str());
}

MessageSink::Answer StderrMessages::question(const std::string& caption, const std::string& text, Buttons) {
    std::fprintf(stderr, "mavrel: question answered Yes: %s: %s\n", caption.c_str(), text.c_str());
    return Answer::Yes;
}

}  // namespace mavrel::ui
