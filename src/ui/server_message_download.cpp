/*
 * Fetches a small message file in the background and shows it if it is due. fetch_server_message
 * builds the address and passes a callback to TextDownload::get; HttpsDownload answers that
 * callback with the bytes or with nothing, and failures end there silently.
 */
#include "server_message_download.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include "files/server_message.h"

namespace mavrel::ui {

void HttpsDownload::get(const QUrl& url, qsizetype max_bytes, Done done) {
    if (url.scheme() != QStringLiteral("https")) {
        done(std::nullopt);
        return;
    }
    QNetworkRequest request(url);
    // The limit counts time without any data moving, so a slow but steady transfer is not cut off
    // by it.
    request.setTransferTimeout(timeout_ms_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_.get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, max_bytes](qint64 received, qint64) {
        // abort() still leads to finished, with an error set, so `done` is called from one place
        // only.
        if (received > max_bytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, max_bytes, done = std::move(done)] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(std::nullopt);
            return;
        }
        // One byte more than allowed is asked for, so that an oversized body shows: with a limit
        // of 10, reading 11 bytes means too long.
        const QByteArray bytes = reply->read(max_bytes + 1);
        if (bytes.size() > max_bytes) done(std::nullopt);
        else done(bytes);
    });
}

void fetch_server_message(TextDownload& download, const QString& server, const QString& data_folder,
                          MessageSink& messages) {
    if (server.isEmpty()) return;
    // resolved() replaces whatever follows the last slash: "/a" would lose its "a", while "/a/"
    // gives "/a/download/info.sr1".
    const QUrl base(server.endsWith('/') ? server : server + '/');
    const QUrl url = base.resolved(QUrl(QStringLiteral("download/info.sr1")));
    // The folder is copied, but `messages` is held by reference and must outlive the fetch.
    download.get(url, files::kMaxServerMessageBytes, [data_folder, &messages](std::optional<QByteArray> bytes) {
        if (!bytes) return;
        const auto message = files::server_message_to_show(
            std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), data_folder);
        if (!message) return;
        messages.show(message->caption, message->body, MessageIcon::Information);
        // A list that cannot be written shows the message again next time; nothing worse.
        files::record_message_shown(data_folder, message->number);
    });
}

}  // namespace mavrel::ui
