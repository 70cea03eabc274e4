/*
 * Fetches the server's version file, compares it with the running version and asks the user when
 * the server's is newer; a Yes fetches the change list and opens the download page. start() sets
 * this off. The answer and allow_question() may come in either order, and the later one raises the
 * question. A timer fetches the same file again, only to keep the connection state current. The
 * transport's callbacks capture this object, so it must outlive the requests it has sent.
 */
#include "ui/update/update_check.h"

#include <QDir>

#include "files/calc_io.h"
#include "ui/common/desktop.h"
#include "ui/update/update_transport.h"

namespace mavrel::ui {

namespace {
// How often the connection light is brought up to date.
constexpr std::chrono::seconds kConnectionCheckInterval(5);
}  // namespace

UpdateCheck::UpdateCheck(UpdateTransport& transport, MessageSink& messages, Desktop& desktop,
                         const update::Version& program, UpdateAddresses addresses, QString data_folder, QObject* parent)
    : QObject(parent),
      transport_(transport),
      messages_(messages),
      desktop_(desktop),
      program_(program),
      addresses_(std::move(addresses)),
      data_folder_(std::move(data_folder)),
      connection_timer_(new QTimer(this)) {
    connection_timer_->setInterval(kConnectionCheckInterval);
    connect(connection_timer_, &QTimer::timeout, this, &UpdateCheck::check_connection);
}

void UpdateCheck::set_connection_check_interval(std::chrono::milliseconds interval) {
    connection_timer_->setInterval(interval);
}

// Keeps a path the server address may have, without doubling the slash: "/app/" gives
// "/app/download/version.txt", and an empty path gives "/download/version.txt".
QUrl UpdateCheck::server_file(const QString& name) const {
    QUrl url = addresses_.server;
    QString path = url.path();
    if (path.endsWith('/')) path.chop(1);
    url.setPath(path + "/download/" + name);
    return url;
}

void UpdateCheck::start() {
    // With no server neither the download nor the timer starts, so connected() stays false.
    if (addresses_.server.isEmpty()) return;
    transport_.fetch(server_file("version.txt"), static_cast<qint64>(update::kMaxVersionFileBytes),
                     [this](const FetchResult& r) { version_arrived(r.reached_server, r.ok, r.body); });
    connection_timer_->start();
}

void UpdateCheck::check_connection() {
    // One request at a time, answered on the window's thread without waiting
    // for it: a slow network never holds the window.
    if (checking_connection_) return;
    // Set before the request goes out, so timer ticks that come before the answer return above.
    checking_connection_ = true;
    transport_.fetch(server_file("version.txt"), static_cast<qint64>(update::kMaxVersionFileBytes),
                     [this](const FetchResult& r) {
                         checking_connection_ = false;
                         // Listeners hear only of a change, not of every check. The body is
                         // ignored here, so a version published later is not noticed by this
                         // check.
                         if (r.reached_server == connected_) return;
                         connected_ = r.reached_server;
                         emit state_changed();
                     });
}

// Handles the one answer to the request made by start().
void UpdateCheck::version_arrived(bool reached, bool ok, const QByteArray& body) {
    connected_ = reached;
    // Cleared first, so a failed or unreadable answer leaves no version to compare.
    server_.reset();
    if (ok) server_ = update::read_version_file(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    emit state_changed();
    if (update::check_outcome(program_, server_) != update::CheckOutcome::Newer) return;
    // Noted even when the question may be asked now; check_for_update() clears it again. Otherwise
    // it waits for allow_question().
    question_pending_ = true;
    if (question_allowed_) check_for_update();
}

void UpdateCheck::allow_question() {
    question_allowed_ = true;
    // If the version has not arrived yet, nothing is pending and version_arrived() asks later.
    if (question_pending_) check_for_update();
}

void UpdateCheck::check_for_update() {
    question_pending_ = false;
    // A second call while a question is open or the change list is on its way does nothing.
    if (busy_) return;
    update_available_ = false;
    // Tested again because the caller may come here with no version found. Newer also guarantees
    // that server_ holds a value, which the question below dereferences.
    if (update::check_outcome(program_, server_) != update::CheckOutcome::Newer) {
        emit state_changed();
        return;
    }
    // Set before the question, so after a No the notice remains and the user can be asked again.
    update_available_ = true;
    emit state_changed();
    busy_ = true;
    const auto answer = messages_.question("Live update", update::update_question(program_, *server_),
                                           MessageSink::Buttons::YesNo, MessageIcon::Information);
    if (answer != MessageSink::Answer::Yes) {
        busy_ = false;
        return;
    }
    update_available_ = false;
    emit state_changed();
    // busy_ stays true from here until the change list's callback has finished.
    take_update();
}

void UpdateCheck::take_update() {
    transport_.fetch(server_file("changes.txt"), static_cast<qint64>(update::kMaxChangeListBytes),
                     [this](const FetchResult& r) {
                         bool saved = false;
                         if (r.ok) {
                             // An empty result from the write means success.
                             saved = files::write_file_atomically(QDir(data_folder_).filePath("changes.txt"),
                                                                  std::string_view(r.body.constData(),
                                                                                   static_cast<std::size_t>(r.body.size())))
                                         .empty();
                         }
                         // A missing change list is only reported; the download page is opened all
                         // the same.
                         if (!saved)
                             messages_.show("Live update",
                                            "The list of changes could not be fetched from the update server;\n"
                                            "the change list of this version is kept.",
                                            MessageIcon::Warning);
                         send_to_download_page();
                         // Cleared last, after the messages, so that no new question can start
                         // between them.
                         busy_ = false;
                     });
}

void UpdateCheck::send_to_download_page() {
    const std::string page = addresses_.download_page.toString().toStdString();
    messages_.show("Live update",
                   "The new version is installed from the download page, which opens now in your web browser:\n" + page,
                   MessageIcon::Information);
    if (!desktop_.open(addresses_.download_page))
        messages_.show("Live update", "The download page could not be opened. Please visit\n" + page,
                       MessageIcon::Warning);
}

}  // namespace mavrel::ui
