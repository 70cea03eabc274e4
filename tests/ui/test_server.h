/*
 * Answers HTTP requests from a table of routes and records what was asked, so that a test can
 * check both sides of an exchange. The constructor starts a TLS or a plain server behind one
 * pointer; each accepted socket then feeds read_request, which collects bytes until the request
 * head is complete, notes the path and replies. All of it runs on the event loop, so a test in the
 * same thread must let events run before an answer can come. Routes are looked up per request and
 * may be changed between requests.
 */
#pragma once

// A small web server on 127.0.0.1 for the update tests: HTTPS with the
// tests' own certificate (made for these tests only), or plain HTTP.

#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace mavrel::test {

// The server presents this certificate and the client takes the same one as its authority, which
// is what lets the check succeed.
inline QSslCertificate test_certificate() {
    QFile f(QStringLiteral(MAVREL_TEST_DATA "/test_server.crt"));
    f.open(QIODevice::ReadOnly);
    return QSslCertificate(f.readAll(), QSsl::Pem);
}

// Trusts the test server's certificate (and nothing else).
inline QSslConfiguration trusting_test_server() {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setCaCertificates({test_certificate()});
    return c;
}

class TestServer : public QObject {
public:
    // Tests fill this by position, as in {200, "", false, 50}, so a new field belongs at the end.
    // never_answer wins over trickle_ms.
    struct Route {
        int status = 200;
        QByteArray body;
        bool never_answer = false;  // a server that takes the request and stays silent
        int trickle_ms = 0;         // > 0: the body comes one byte every so many ms, without end
    };

    explicit TestServer(bool tls = true) : tls_(tls) {
        if (tls) {
            auto* server = new QSslServer(this);
            QFile key_file(QStringLiteral(MAVREL_TEST_DATA "/test_server.key"));
            key_file.open(QIODevice::ReadOnly);
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            c.setLocalCertificate(test_certificate());
            c.setPrivateKey(QSslKey(key_file.readAll(), QSsl::Rsa, QSsl::Pem));
            c.setPeerVerifyMode(QSslSocket::VerifyNone);
            server->setSslConfiguration(c);
            server_ = server;
        } else {
            server_ = new QTcpServer(this);
        }
        // No port is given, so the system picks a free one and several servers can run side by
        // side; url() reports it.
        server_->listen(QHostAddress::LocalHost);
        connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read_request(s); });
            }
        });
    }

    QUrl url() const {
        return QUrl(QString(tls_ ? "https" : "http") + "://127.0.0.1:" + QString::number(server_->serverPort()));
    }
    QMap<QString, Route> routes;  // by path; others get 404
    QStringList requests;         // the paths asked for, in order
    // Request heads as received, at the same index as their path in requests.
    QList<QByteArray> request_heads;
    int connections = 0;

private:
    void read_request(QTcpSocket* s) {
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        // A head may come in pieces; what has arrived stays in the socket's buffer until the blank
        // line is there.
        if (end < 0) return;
        const QByteArray head = buffer.left(end);
        buffer.clear();
        request_heads << head;
        // "GET /a HTTP/1.1" gives "/a", the second word of the first line.
        const QList<QByteArray> first = head.split('\r').value(0).split(' ');
        const QString path = QString::fromLatin1(first.value(1));
        requests << path;
        const auto it = routes.constFind(path);
        const Route route = it == routes.constEnd() ? Route{404, "not found", false} : *it;
        if (route.never_answer) return;
        if (route.trickle_ms > 0) {
            // The length promised is far beyond what is sent: at 50 ms a byte it would take almost
            // 14 hours, so the client has to give up first.
            s->write("HTTP/1.1 200 X\r\nContent-Type: text/plain\r\nContent-Length: 1000000\r\n\r\n");
            // Owned by the socket, so the dripping ends with it.
            auto* drip = new QTimer(s);
            connect(drip, &QTimer::timeout, s, [s] { s->write("1"); });
            drip->start(route.trickle_ms);
            return;
        }
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\nContent-Type: text/plain\r\n" +
                            "Content-Length: " + QByteArray::number(route.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + route.body;
        s->write(answer);
        // Closes only after the answer still waiting has been written.
        s->disconnectFromHost();
    }

    bool tls_;
    QTcpServer* server_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace mavrel::test
