/*
 * Asks the transport for the message file and does the rest in the callback: the message is
 * chosen, shown and then recorded by its number. The callback copies the folder but keeps a
 * reference to the message sink, which must therefore outlive the request.
 */
#include "ui/update/server_message_download.h"

#include "files/server_message.h"
#include "ui/update/update_transport.h"

namespace mavrel::ui {

void fetch_server_message(UpdateTransport& transport, const QUrl& server, const QString& data_folder,
                          MessageSink& messages) {
    if (!server.isValid() || server.host().isEmpty()) return;
    const QUrl base(server.toString().endsWith('/') ? server.toString() : server.toString() + '/');
    const QUrl url = base.resolved(QUrl(QStringLiteral("download/info.sr1")));
    transport.fetch(url, files::kMaxServerMessageBytes, [data_folder, &messages](const FetchResult& result) {
        if (!result.ok) return;
        const auto message = files::server_message_to_show(
            std::string_view(result.body.constData(), static_cast<std::size_t>(result.body.size())), data_folder);
        if (!message) return;
        messages.show(message->caption, message->body, MessageIcon::Information);
        // A list that cannot be written shows the message again next time; nothing worse.
        files::record_message_shown(data_folder, message->number);
    });
}

}  // namespace mavrel::ui
