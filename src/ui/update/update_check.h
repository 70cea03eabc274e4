#pragma once

#include <QObject>
#include <QTimer>
#include <QString>
#include <chrono>
#include <optional>

#include "design/messages.h"
#include "ui/update/update_addresses.h"
#include "ui/update/update_rules.h"

namespace mavrel::ui {

class Desktop;
class UpdateTransport;

// The update check: the version file of the server against the program's
// version. A newer version is asked about (with its changes); Yes fetches
// the change list into the data folder and opens the download page, where
// the user installs it: nothing downloaded is ever run. No network, a
// server error or an answer that is no version file show nothing.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    UpdateCheck(UpdateTransport& transport, MessageSink& messages, Desktop& desktop, const update::Version& program,
                UpdateAddresses addresses, QString data_folder, QObject* parent = nullptr);

    // Starts the version download and returns at once; from then on the
    // connection is checked again in the background every five seconds (the
    // light follows, nothing is asked).
    void start();
    void set_connection_check_interval(std::chrono::milliseconds interval);
    // The question waits until the user may be asked (the disclaimer is accepted).
    void allow_question();
    // Asks again about the version found (the status bar's notice).
    void check_for_update();

    bool connected() const { return connected_; }
    // A newer version was found and the user has not taken it.
    bool update_available() const { return update_available_; }
    bool busy() const { return busy_; }

signals:
    // The connection or the notice changed.
    void state_changed();

private:
    void version_arrived(bool reached, bool ok, const QByteArray& body);
    void check_connection();
    void take_update();
    void send_to_download_page();
    QUrl server_file(const QString& name) const;

    UpdateTransport& transport_;
    MessageSink& messages_;
    Desktop& desktop_;
    update::Version program_;
    UpdateAddresses addresses_;
    QString data_folder_;
    std::optional<update::VersionFile> server_;
    bool question_allowed_ = false;
    bool question_pending_ = false;
    bool connected_ = false;
    bool update_available_ = false;
    bool busy_ = false;  // a question or the change-list download is under way
    QTimer* connection_timer_ = nullptr;
    bool checking_connection_ = false;  // a request of the connection check is out
};

}  // namespace mavrel::ui
