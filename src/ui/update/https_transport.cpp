/*
 * Each fetch turns one GET request into one FetchResult for the caller's callback. A deadline, the
 * announced length and the bytes really received can each stop it early: they set a shared flag
 * and abort the reply, and the finished handler reads the flags to choose the error text. Flags
 * and body sit in shared pointers because the handlers run after fetch() has returned.
 */
#include "ui/update/https_transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace mavrel::ui {

HttpsTransport::HttpsTransport(std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), timeout_(timeout) {}

HttpsTransport::~HttpsTransport() = default;

void HttpsTransport::fetch(const QUrl& url, qint64 max_bytes, std::function<void(const FetchResult&)> done) {
    if (url.scheme() != QLatin1String("https") || !url.isValid()) {
        FetchResult refused;
        refused.error = "not an https address: " + url.toString();
        // The refusal goes through the event loop, so the callback runs after fetch() has
        // returned, as it does for a real request.
        QTimer::singleShot(0, this, [done, refused] { done(refused); });
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mavrel update check"));
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Cache-Control", "no-cache");
    // Qt's own cache is passed over here, while the header above asks caches on the way for a
    // fresh copy; an old version file would hide an update.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    // Read anew for each request, so a changed TLS configuration applies from the next fetch on.
    request.setSslConfiguration(tls_);
    QNetworkReply* reply = network_->get(request);

    // The time-out of the request counts silence only: a server that sends
    // a byte now and then would hold it open for ever. The whole answer has
    // the same time.
    auto out_of_time = std::make_shared<bool>(false);
    // A child of the reply, so it goes away with it and cannot fire on a deleted reply.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, out_of_time] {
        *out_of_time = true;
        reply->abort();
    });
    deadline->start(timeout_);

    auto body = std::make_shared<QByteArray>();
    auto too_large = std::make_shared<bool>(false);
    const auto over_limit = [reply, too_large] {
        *too_large = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, max_bytes, over_limit] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Stops a large answer before its body is read. Without a length header the value is
        // invalid, and the count in readyRead decides.
        if (length.isValid() && length.toLongLong() > max_bytes) over_limit();
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, max_bytes, over_limit] {
        // Counts the waiting bytes before taking them: with a limit of 16384, 16000 held and 400
        // waiting make 16400 and abort. Exactly 16384 is still accepted.
        if (body->size() + reply->bytesAvailable() > max_bytes) {
            over_limit();
            return;
        }
        body->append(reply->readAll());
    });
    // An aborted reply finishes too, so success, failure and all early stops end here.
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, max_bytes, too_large, out_of_time, done] {
        reply->deleteLater();
        FetchResult result;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The status is 0 when no HTTP answer came. An error page such as 404 still counts as
        // having reached the server.
        result.reached_server = status > 0;
        if (!*too_large && reply->error() == QNetworkReply::NoError) {
            if (body->size() + reply->bytesAvailable() > max_bytes)
                *too_large = true;
            else
                body->append(reply->readAll());
        }
        // The flags are looked at before error(), because abort() leaves only a general
        // "cancelled" error that would hide the real reason.
        if (*out_of_time) {
            result.error = "no whole answer within " + QString::number(timeout_.count()) + " ms";
        } else if (*too_large) {
            result.error = "the answer is larger than " + QString::number(max_bytes) + " bytes";
        } else if (reply->error() != QNetworkReply::NoError) {
            result.error = reply->errorString();
        } else if (status != 200) {
            result.error = "HTTP status " + QString::number(status);
        } else {
            result.ok = true;
            result.body = *body;
        }
        done(result);
    });
}

}  // namespace mavrel::ui
