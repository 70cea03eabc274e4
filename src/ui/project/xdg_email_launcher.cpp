#include "ui/project/xdg_email_launcher.h"

#include <QProcess>
#include <QStandardPaths>

namespace mavrel::ui {

QStringList xdg_email_arguments(const MailMessage& m) {
    // Qt hands arguments over in UTF-8; xdg-email is told so.
    QStringList arguments{"--utf8"};
    for (const QString& cc : m.cc) arguments << "--cc" << cc;
    arguments << "--subject" << m.subject << "--body" << m.body;
    if (!m.attachment.isEmpty()) arguments << "--attach" << m.attachment;
    // The addresses last, after the options, so none is read as one.
    arguments << m.to;
    return arguments;
}

bool XdgEmailLauncher::compose(const MailMessage& message) {
    const QString program = QStandardPaths::findExecutable("xdg-email");
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, xdg_email_arguments(message));
}

}  // namespace mavrel::ui
