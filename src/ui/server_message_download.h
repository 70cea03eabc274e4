#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QUrl>
#include <functional>
#include <optional>

#include "design/messages.h"

namespace mavrel::ui {

// A small text fetched from the maker's server; `done` gets the bytes, or
// nothing when the fetch failed, timed out or grew beyond `max_bytes`.
class TextDownload {
public:
    virtual ~TextDownload() = default;
    using Done = std::function<void(std::optional<QByteArray>)>;
    virtual void get(const QUrl& url, qsizetype max_bytes, Done done) = 0;
};

// Over HTTPS only (no redirect to anything less safe), given up after a few
// seconds; the program never waits on it.
class HttpsDownload : public TextDownload {
public:
    explicit HttpsDownload(int timeout_ms = 4000) : timeout_ms_(timeout_ms) {}
    void get(const QUrl& url, qsizetype max_bytes, Done done) override;

private:
    QNetworkAccessManager manager_;
    int timeout_ms_;
};

// Fetches "/download/info.sr1" from `server` and shows its message once, as
// plain text; anything else (no network, an error page) shows nothing.
void fetch_server_message(TextDownload& download, const QString& server, const QString& data_folder,
                          MessageSink& messages);

}  // namespace mavrel::ui
