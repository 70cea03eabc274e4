#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <chrono>

#include "ui/update/update_transport.h"

class QNetworkAccessManager;

namespace mavrel::ui {

// Qt Network over HTTPS only: the server's certificate is checked, a
// redirect may not leave HTTPS, a body above its limit is cut off unread and
// an answer that is not whole within the time-out is given up, however
// slowly it keeps coming.
class HttpsTransport : public QObject, public UpdateTransport {
    Q_OBJECT
public:
    explicit HttpsTransport(std::chrono::milliseconds timeout = std::chrono::seconds(20), QObject* parent = nullptr);
    ~HttpsTransport() override;
    // The certificates trusted (the system's unless set; tests add their own).
    void set_tls_configuration(const QSslConfiguration& configuration) { tls_ = configuration; }
    void fetch(const QUrl& url, qint64 max_bytes, std::function<void(const FetchResult&)> done) override;

private:
    QNetworkAccessManager* network_;
    std::chrono::milliseconds timeout_;
    QSslConfiguration tls_ = QSslConfiguration::defaultConfiguration();
};

}  // namespace mavrel::ui
