#pragma once

#include <QString>
#include <QUrl>

#include "design/messages.h"

namespace mavrel::ui {

class UpdateTransport;

// Fetches "/download/info.sr1" from the maker's server and shows its message
// once, as plain text; anything else (no network, an error page, a file too
// large) shows nothing. The transport gives up after its timeout; nothing
// waits for it.
void fetch_server_message(UpdateTransport& transport, const QUrl& server, const QString& data_folder,
                          MessageSink& messages);

}  // namespace mavrel::ui
