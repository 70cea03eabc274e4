#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace mavrel::ui {

// One finished download of the update check.
struct FetchResult {
    bool reached_server = false;  // an HTTP answer came back (the connection works)
    bool ok = false;              // status 200 and the whole body, within its limit
    QByteArray body;
    QString error;
};

// Fetches one file of the update server; `done` runs later on the UI
// thread, never inside fetch(). Tests replace it with a fake.
class UpdateTransport {
public:
    virtual ~UpdateTransport() = default;
    virtual void fetch(const QUrl& url, qint64 max_bytes, std::function<void(const FetchResult&)> done) = 0;
};

}  // namespace mavrel::ui
