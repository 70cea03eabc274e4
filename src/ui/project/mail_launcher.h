#pragma once

#include <QString>
#include <QStringList>

namespace mavrel::ui {

// A message for the user's own mail program to open, to see, edit and send.
struct MailMessage {
    QStringList to, cc;
    QString subject, body;
    QString attachment;  // a file path
};

// Hands a message to the desktop's mail program. Tests record it.
class MailLauncher {
public:
    virtual ~MailLauncher() = default;
    // False when the desktop has no mail program to take it.
    virtual bool compose(const MailMessage& message) = 0;
};

}  // namespace mavrel::ui
