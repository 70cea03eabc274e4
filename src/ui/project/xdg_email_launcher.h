#pragma once

#include <QStringList>

#include "ui/project/mail_launcher.h"

namespace mavrel::ui {

// xdg-email, started with an argument list (no shell between).
class XdgEmailLauncher : public MailLauncher {
public:
    bool compose(const MailMessage& message) override;
};

// The arguments xdg-email is given for the message.
QStringList xdg_email_arguments(const MailMessage& message);

}  // namespace mavrel::ui
