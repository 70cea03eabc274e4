// The update check, the disclaimer, the about box, the change list, the
// manual and the certificate, driven through the program's windows.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>

#include "test_server.h"
#include "ui/common/desktop.h"
#include "ui/info/about_window.h"
#include "ui/info/change_list_window.h"
#include "ui/info/disclaimer_window.h"
#include "ui/info/info_windows.h"
#include "ui/update/https_transport.h"
#include "ui/update/update_transport.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::test;

namespace {

// Answers the update check's downloads from a table; an answer can be held
// back as a slow server would.
class FakeTransport : public UpdateTransport {
public:
    void fetch(const QUrl& url, qint64 max_bytes, std::function<void(const FetchResult&)> done) override {
        requests << url.path();
        limits << max_bytes;
        pending.push_back({url.path(), std::move(done)});
        if (!hold) deliver();
    }
    // Runs the held answers.
    void deliver() {
        while (!pending.empty()) {
            auto [path, done] = std::move(pending.front());
            pending.pop_front();
            const auto it = answers.constFind(path);
            FetchResult r;
            if (it != answers.constEnd()) r = *it;
            done(r);
        }
    }
    static FetchResult file(const QByteArray& body) { return FetchResult{true, true, body, {}}; }
    static FetchResult status(int code) { return FetchResult{true, false, {}, "HTTP status " + QString::number(code)}; }

    QMap<QString, FetchResult> answers;  // no entry: no network
    bool hold = false;
    QStringList requests;
    QList<qint64> limits;
    std::deque<std::pair<QString, std::function<void(const FetchResult&)>>> pending;
};

class FakeDesktop : public Desktop {
public:
    bool open(const QUrl& url) override {
        opened << url;
        return opens;
    }
    QList<QUrl> opened;
    bool opens = true;
};

const QUrl kServer("https://updates.test");
const QUrl kDownloadPage("https://updates.test/download/");

// A started program with fake network and desktop, before the first tick.
struct Started {
    RecordingMessages messages;
    FakeTransport transport;
    FakeDesktop desktop;
    Program program;
    MainForm* form = nullptr;

    explicit Started(const QStringList& arguments = {"mavrel"}, UpdateTransport* real_transport = nullptr,
                 const QUrl& server = kServer)
        : program(arguments, &messages) {
        program.use_services({real_transport ? real_transport : &transport, &desktop,
                              UpdateAddresses{server, kDownloadPage}});
        EXPECT_TRUE(program.start());
        form = &program.main_form();
        form->stop_timer();
    }
    InfoWindows& info() { return *program.info_windows(); }
    DisclaimerWindow& disclaimer() { return info().disclaimer(); }
    void first_tick() { form->refresh_controls(); }
    void accept() {
        child<QPushButton>(&disclaimer(), "disclaimer_continue")->click();
        form->stop_timer();
        form->refresh_controls();
    }
    QString notice() const { return child<QLabel>(form, "status_panel_1")->text(); }
    QStringList captions() const {
        QStringList out;
        for (const auto& m : messages.messages) out << QString::fromStdString(m.caption);
        return out;
    }
};

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

}  // namespace

// The program is 1.0.0 (the build's version); the server offers versions
// around it. Only a newer one is asked about, and only once the disclaimer
// is accepted.
TEST(UpdateCheck, OnlyANewerVersionIsAskedAbout) {
    struct Case {
        const char* name;
        FetchResult version_file;
        bool asked;
    } cases[] = {
        {"newer", FakeTransport::file("1.001\r\nStud rails along wall edges\r\n"), true},
        {"newer in the long form", FakeTransport::file("1.0.0.10\r\n"), true},
        {"same", FakeTransport::file("1.000\r\nNothing new\r\n"), false},
        {"older", FakeTransport::file("0.999\r\n"), false},
        {"server error", FakeTransport::status(500), false},
        {"an error page", FakeTransport::file("<html><body>Service unavailable</body></html>"), false},
        {"no network", FetchResult{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started run;
        if (c.version_file.reached_server || c.version_file.ok) run.transport.answers["/download/version.txt"] = c.version_file;
        run.messages.answers = {MessageSink::Answer::No};
        run.first_tick();
        EXPECT_EQ(run.transport.requests, QStringList{"/download/version.txt"});
        // The answer is in, but the disclaimer comes first.
        EXPECT_TRUE(run.messages.messages.empty());
        EXPECT_TRUE(run.disclaimer().isVisible());
        EXPECT_FALSE(run.form->isEnabled());
        run.accept();
        EXPECT_TRUE(run.form->isEnabled());
        ASSERT_EQ(run.messages.messages.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(run.notice(), c.asked ? "New version available online" : "");
        EXPECT_EQ(child<QLabel>(run.form, "status_panel_4")->toolTip(), c.version_file.reached_server ? "Internet status: Connected"
                                                                                        : "Internet status: Disconnected");
        if (c.asked) {
            EXPECT_EQ(run.messages.messages[0].caption, "Live update");
            EXPECT_EQ(run.messages.messages[0].icon, MessageIcon::Information);
        }
        EXPECT_TRUE(run.desktop.opened.isEmpty());
    }
}

TEST(UpdateCheck, TheQuestionListsTheChanges) {
    Started run;
    run.transport.answers["/download/version.txt"] =
        FakeTransport::file("1.001\r\nStud rails along wall edges\r\n<b>Faster</b> layouts\r\n");
    run.messages.answers = {MessageSink::Answer::No};
    run.first_tick();
    run.accept();
    ASSERT_EQ(run.messages.messages.size(), 1u);
    EXPECT_EQ(run.messages.messages[0].text,
              " An update is available. Would you like to download it ?\r\n\r\n Your version: 1.000\r\n"
              " Version on the Internet: 1.001\r\n\r\n* Stud rails along wall edges\r\n* <b>Faster</b> layouts\r\n");
    EXPECT_EQ(run.transport.limits.value(0), 16 * 1024);
}

// No: the notice stays on the status bar; a click on it asks again. Yes:
// the change list comes into the data folder and the download page opens;
// nothing is installed or run.
TEST(UpdateCheck, YesOpensTheDownloadPageWithTheNewChangeList) {
    Started run;
    run.transport.answers["/download/version.txt"] = FakeTransport::file("1.001\r\nWall edges\r\n");
    run.transport.answers["/download/changes.txt"] = FakeTransport::file("Version 1.0.0.1\r\n  - Wall edges\r\n");
    run.messages.answers = {MessageSink::Answer::No, MessageSink::Answer::Yes};
    run.first_tick();
    run.accept();
    EXPECT_EQ(run.notice(), "New version available online");
    EXPECT_EQ(child<QLabel>(run.form, "status_panel_1")->frameShadow(), QFrame::Raised);

    click(child<QLabel>(run.form, "status_panel_1"));
    QTest::qWait(20);
    run.form->refresh_controls();
    ASSERT_EQ(run.captions(), (QStringList{"Live update", "Live update", "Live update"}));
    EXPECT_EQ(run.transport.requests, (QStringList{"/download/version.txt", "/download/changes.txt"}));
    EXPECT_EQ(read_all(data_folder() + "/changes.txt"), "Version 1.0.0.1\r\n  - Wall edges\r\n");
    EXPECT_NE(run.messages.messages[2].text.find(kDownloadPage.toString().toStdString()), std::string::npos);
    EXPECT_EQ(run.desktop.opened, QList<QUrl>{kDownloadPage});
    EXPECT_EQ(run.notice(), "");
    EXPECT_EQ(run.form->windowTitle(), "Corvane\u00ae Design Program");
    EXPECT_FALSE(QFile::exists(data_folder() + "/mavrel_setup.exe"));
}

// A change list that does not come is said in a message, the old list is
// kept and the caption (and with it the master-copy mode) is left alone.
TEST(UpdateCheck, AChangeListErrorKeepsTheOldListAndTheCaption) {
    Started run;
    const QByteArray before = read_all(data_folder() + "/changes.txt");
    ASSERT_FALSE(before.isEmpty());
    run.transport.answers["/download/version.txt"] = FakeTransport::file("1.001\r\n");
    run.transport.answers["/download/changes.txt"] = FakeTransport::status(404);
    run.messages.answers = {MessageSink::Answer::Yes};
    run.first_tick();
    run.accept();
    ASSERT_EQ(run.messages.messages.size(), 3u);
    EXPECT_NE(run.messages.messages[1].text.find("could not be fetched"), std::string::npos);
    EXPECT_EQ(read_all(data_folder() + "/changes.txt"), before);
    EXPECT_EQ(run.form->windowTitle(), "Corvane\u00ae Design Program");
    EXPECT_EQ(run.desktop.opened, QList<QUrl>{kDownloadPage});
}

// A server that takes its time holds up nothing: the first tick returns at
// once, the disclaimer is there and the window is usable after Continue.
// An answer that comes later still asks.
TEST(UpdateCheck, ASlowServerDoesNotDelayTheStart) {
    Started run;
    run.transport.hold = true;
    run.transport.answers["/download/version.txt"] = FakeTransport::file("1.001\r\n");
    run.messages.answers = {MessageSink::Answer::No};
    QElapsedTimer clock;
    clock.start();
    run.first_tick();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(run.disclaimer().isVisible());
    run.accept();
    EXPECT_TRUE(run.form->isEnabled());
    EXPECT_TRUE(run.messages.messages.empty());
    run.transport.deliver();
    EXPECT_EQ(run.captions(), QStringList{"Live update"});
}

// The disclaimer comes before anything else: until "Continue" the main
// window takes no typing, no click and no shortcut, and its timer stands.
TEST(Disclaimer, NoInputReachesTheMainWindowBeforeContinue) {
    Started run;
    QDir(data_folder()).remove("changes.txt");
    run.form->show();
    run.first_tick();
    DisclaimerWindow& d = run.disclaimer();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Xqj Disclaimer");
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(child<QTimer>(run.form, "Timer1")->isActive());

    QTest::keyClicks(child<QLineEdit>(run.form, "Edit27"), "600");
    click(child<QToolButton>(run.form, "BitBtnNew2"));
    for (auto key : {QKeySequence(Qt::Key_F1), QKeySequence("Ctrl+N"), QKeySequence(Qt::Key_F5)})
        QTest::keySequence(run.form, key);
    click(run.form->findChild<QToolButton*>("SpeedButton20"));
    EXPECT_EQ(child<QLineEdit>(run.form, "Edit27")->text(), "");
    EXPECT_EQ(run.form->state().column_shape, 0);
    EXPECT_TRUE(run.desktop.opened.isEmpty());
    EXPECT_TRUE(run.messages.messages.empty());

    int continued = 0;
    run.program.context().disclaimer_continued = [&] { ++continued; };
    run.accept();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(run.form->isEnabled());
    QTest::keyClicks(child<QLineEdit>(run.form, "Edit27"), "600");
    EXPECT_EQ(child<QLineEdit>(run.form, "Edit27")->text(), "600");
    // Shown once a run: a later first tick does not bring it back.
    run.info().first_tick();
    EXPECT_FALSE(d.isVisible());
}

TEST(Disclaimer, CloseEndsTheProgram) {
    for (bool by_button : {true, false}) {
        SCOPED_TRACE(by_button ? "Close" : "window closed");
        Started run;
        run.first_tick();
        ASSERT_TRUE(run.form->isVisible());
        if (by_button)
            child<QPushButton>(&run.disclaimer(), "disclaimer_close")->click();
        else
            run.disclaimer().close();
        EXPECT_FALSE(run.disclaimer().isVisible());
        EXPECT_FALSE(run.form->isVisible());
        EXPECT_FALSE(run.info().disclaimer_accepted());
    }
}

// A main window that will not close yet (an unsaved calculation the user
// wants to keep) keeps the disclaimer too.
TEST(Disclaimer, StaysWhileTheMainWindowStays) {
    Started run;
    run.first_tick();
    run.form->set_calculation_modified(true);
    child<QAction>(run.form, "Save1")->setEnabled(true);
    run.messages.answers = {MessageSink::Answer::Yes};
    child<QPushButton>(&run.disclaimer(), "disclaimer_close")->click();
    EXPECT_TRUE(run.form->isVisible());
    EXPECT_TRUE(run.disclaimer().isVisible());
    EXPECT_EQ(run.captions().value(0), "Save calculation ?");
}

TEST(Disclaimer, SaysWhatTheProgramIsFor) {
    Started run;
    run.first_tick();
    const QString text = run.disclaimer().text();
    for (const char* words : {"BS 8110 Part 1", "free of charge", "qualified person", "full responsibility",
                              "good faith", "no responsibility", "Corvane\u00ae rails"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    EXPECT_EQ(run.disclaimer().findChild<QLabel*>("disclaimer_version")->text(), "Version 1.0.0.0");
}

// A calculation file on the command line is opened first; the disclaimer
// follows it.
TEST(Disclaimer, FollowsACalculationOpenedFromTheCommandLine) {
    Started run({"mavrel", "/no/such/file.jzq"});
    run.first_tick();
    EXPECT_TRUE(run.disclaimer().isVisible());
    EXPECT_FALSE(run.form->isEnabled());
    EXPECT_EQ(run.captions(), QStringList{"I/O Error"});
    EXPECT_EQ(run.transport.requests, QStringList{"/download/version.txt"});
}

TEST(About, ShowsTheVersionAndTheChangeList) {
    Started run;
    run.first_tick();
    run.accept();
    child<QAction>(run.form, "About1")->trigger();
    AboutWindow& about = run.info().about();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "About...");
    EXPECT_TRUE(about.text().startsWith(QStringLiteral("Corvane\u00ae Design Program (version 1.000)\n")));
    EXPECT_EQ(about.findChild<QWidget*>("about_band")->palette().color(QPalette::Window), QColor(128, 128, 128));

    QFile list(data_folder() + "/changes.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Version 1.0.0.0\r\n  - First version, <i>plain</i>\r\n");
    list.close();
    child<QPushButton>(&about, "about_update_log")->click();
    ChangeListWindow& window = run.info().change_list();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.text(), "Version 1.0.0.0\n  - First version, <i>plain</i>\n");
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>()->isReadOnly());

    child<QPushButton>(&about, "about_ok")->click();
    EXPECT_FALSE(about.isVisible());

    QDir(data_folder()).remove("changes.txt");
    window.hide();
    child<QPushButton>(&about, "about_update_log")->click();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(run.captions(), QStringList{"File not found"});
    EXPECT_NE(run.messages.messages[0].text.find("changes.txt"), std::string::npos);
}

// F1, the menu and the toolbar open the manual; the hidden entry opens the
// certificate; a missing file is said, naming it.
TEST(HelpDocuments, OpenFromTheDataFolderOrSayTheyAreMissing) {
    Started run;
    run.first_tick();
    run.accept();
    run.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.form));
    const QString manual = data_folder() + "/Mavrel Help Manual.pdf";
    const QString certificate = data_folder() + "/Corvane_kestrow_cert.pdf";
    ASSERT_TRUE(QFile::exists(manual));

    QTest::keyClick(run.form, Qt::Key_F1);
    child<QAction>(run.form, "Help2")->trigger();
    click(run.form->findChild<QToolButton*>("SpeedButton20"));
    QAction* cert = run.form->findChild<QAction*>("certificate_action");
    ASSERT_NE(cert, nullptr);
    EXPECT_FALSE(cert->isVisible());
    cert->trigger();
    EXPECT_EQ(run.desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(manual), QUrl::fromLocalFile(manual),
                                               QUrl::fromLocalFile(manual), QUrl::fromLocalFile(certificate)}));
    EXPECT_TRUE(run.messages.messages.empty());

    run.desktop.opened.clear();
    QFile::remove(manual);
    QFile::remove(certificate);
    child<QAction>(run.form, "Help2")->trigger();
    cert->trigger();
    EXPECT_TRUE(run.desktop.opened.isEmpty());
    ASSERT_EQ(run.captions(), (QStringList{"File not found", "File not found"}));
    EXPECT_NE(run.messages.messages[0].text.find("Mavrel Help Manual.pdf"), std::string::npos);
    EXPECT_NE(run.messages.messages[1].text.find("Corvane_kestrow_cert.pdf"), std::string::npos);
}

TEST(MenuCommands, ProductRangeLeavesTheModifiedMark) {
    Started run;
    run.first_tick();
    run.accept();
    run.form->set_calculation_modified(true);
    child<QAction>(run.form, "Showproductrange1")->trigger();
    EXPECT_TRUE(run.form->calculation_modified());
}

// The master-copy tools follow the setting, whatever the caption reads.
TEST(MenuCommands, MasterCopyModeComesFromItsSetting) {
    for (bool master : {false, true}) {
        SCOPED_TRACE(master ? "master copy" : "ordinary");
        Started run;
        run.first_tick();
        run.accept();
        run.program.context().settings.master_copy_mode = master;
        run.form->setWindowTitle(master ? "Error" : "Corvane\u00ae Design Program - MASTER COPY");
        run.form->mark_changed();
        run.form->refresh_controls();
        EXPECT_EQ(child<QAction>(run.form, "Minimumlayout1")->isVisible(), master);
        EXPECT_EQ(!child<QCheckBox>(run.form, "CheckBox11")->isHidden(), master);
    }
}

// The connection light is checked again in the background: it goes out
// when the server no longer answers and comes on again when it does, and the
// window answers all the while.
TEST(UpdateCheck, TheConnectionLightFollowsTheServerInTheBackground) {
    TestServer server;
    server.routes["/download/version.txt"] = {200, "1.000\r\n", false};
    HttpsTransport transport(std::chrono::seconds(1));
    transport.set_tls_configuration(trusting_test_server());
    Started run({"mavrel"}, &transport, server.url());
    run.info().update_check().set_connection_check_interval(std::chrono::milliseconds(50));
    run.first_tick();
    run.accept();
    QLabel* light = child<QLabel>(run.form, "status_panel_4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return light->toolTip() == "Internet status: Connected"; }, 10000));
    const qsizetype asked = server.requests.size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests.size() > asked + 2; }, 10000));
    server.routes["/download/version.txt"].never_answer = true;
    // While the checks wait for the silent server the window goes on: each
    // of these returns at once.
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer tick;
        tick.start();
        run.form->refresh_controls();
        QApplication::processEvents();
        EXPECT_LT(tick.elapsed(), 200);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return light->toolTip() == "Internet status: Disconnected"; }, 10000));
    server.routes["/download/version.txt"].never_answer = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return light->toolTip() == "Internet status: Connected"; }, 10000));
    // The light alone: nothing is asked.
    EXPECT_EQ(run.captions(), QStringList{});
}

// The real transport against a server on this machine: HTTPS with the
// certificate checked, nothing over plain HTTP, bodies within their limit.
TEST(HttpsTransport, ChecksTheCertificateAndTheSize) {
    TestServer server;
    server.routes["/download/version.txt"] = {200, "1.001\r\nWall edges\r\n", false};
    server.routes["/download/big.txt"] = {200, QByteArray(20000, 'x'), false};
    server.routes["/download/error.txt"] = {500, "oops", false};
    TestServer plain(false);
    plain.routes["/download/version.txt"] = {200, "1.001\r\n", false};

    struct Case {
        const char* name;
        QUrl url;
        bool trusted;
        bool reached;
        bool ok;
    } cases[] = {
        {"trusted", server.url().resolved(QUrl("/download/version.txt")), true, true, true},
        {"untrusted certificate", server.url().resolved(QUrl("/download/version.txt")), false, false, false},
        {"server error", server.url().resolved(QUrl("/download/error.txt")), true, true, false},
        {"not found", server.url().resolved(QUrl("/download/none.txt")), true, true, false},
        {"too large", server.url().resolved(QUrl("/download/big.txt")), true, true, false},
        {"plain http", plain.url().resolved(QUrl("/download/version.txt")), true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpsTransport transport;
        if (c.trusted) transport.set_tls_configuration(trusting_test_server());
        std::optional<FetchResult> result;
        transport.fetch(c.url, 16 * 1024, [&](const FetchResult& r) { result = r; });
        EXPECT_FALSE(result.has_value());
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        EXPECT_EQ(result->reached_server, c.reached) << result->error.toStdString();
        EXPECT_EQ(result->ok, c.ok) << result->error.toStdString();
        if (c.ok) {
            EXPECT_EQ(result->body, "1.001\r\nWall edges\r\n");
        }
    }
    EXPECT_EQ(plain.connections, 0);
    ASSERT_FALSE(server.request_heads.isEmpty());
    const QByteArray head = server.request_heads.front().toLower();
    EXPECT_TRUE(head.contains("accept: */*"));
    EXPECT_TRUE(head.contains("cache-control: no-cache"));
    EXPECT_TRUE(head.contains("user-agent: mavrel update check"));
}

TEST(HttpsTransport, GivesUpOnAServerThatDoesNotAnswer) {
    TestServer server;
    server.routes["/download/version.txt"] = {200, "", true};
    HttpsTransport transport(std::chrono::milliseconds(300));
    transport.set_tls_configuration(trusting_test_server());
    std::optional<FetchResult> result;
    QElapsedTimer clock;
    clock.start();
    transport.fetch(server.url().resolved(QUrl("/download/version.txt")), 1024, [&](const FetchResult& r) { result = r; });
    EXPECT_LT(clock.elapsed(), 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(server.requests, QStringList{"/download/version.txt"});
}

// A server that keeps sending a byte now and then is given up on when the
// whole answer's time is over, as one that sends nothing is.
TEST(HttpsTransport, GivesUpOnAServerThatTricklesWithinTheTotalTime) {
    TestServer server;
    server.routes["/download/info.sr1"] = {200, "", false, 50};
    HttpsTransport transport(std::chrono::milliseconds(400));
    transport.set_tls_configuration(trusting_test_server());
    std::optional<FetchResult> result;
    QElapsedTimer clock;
    clock.start();
    transport.fetch(server.url().resolved(QUrl("/download/info.sr1")), 1 << 20, [&](const FetchResult& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    const qint64 took = clock.elapsed();
    EXPECT_GE(took, 350);  // a coarse timer may end 5 % early
    EXPECT_LT(took, 1400);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->error, "no whole answer within 400 ms");
    std::printf("a server sending a byte every 50 ms: given up after %lld ms (time-out 400 ms)\n",
                static_cast<long long>(took));
}

// The whole way through Qt Network to a local HTTPS server: only a newer
// version asks; a server error, no server at all or a silent one show
// nothing and hold up nothing, and a request still open at the end is no harm.
TEST(UpdateCheck, ThroughQtNetworkToALocalServer) {
    struct Case {
        const char* name;
        TestServer::Route route;
        bool server_up;
        bool asked;
        bool connected;
    } cases[] = {
        {"newer", {200, "1.001\r\nWall edges\r\n", false}, true, true, true},
        {"same", {200, "1.000\r\n", false}, true, false, true},
        {"server error", {500, "oops", false}, true, false, true},
        {"no server", {}, false, false, false},
        {"silent server", {200, "", true}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto server = std::make_unique<TestServer>();
        server->routes["/download/version.txt"] = c.route;
        const QUrl url = server->url();
        if (!c.server_up) server.reset();  // the port is closed: connection refused
        HttpsTransport transport;
        transport.set_tls_configuration(trusting_test_server());
        Started run({"mavrel"}, &transport, url);
        run.messages.answers = {MessageSink::Answer::No};
        QElapsedTimer clock;
        clock.start();
        run.first_tick();
        EXPECT_LT(clock.elapsed(), 500);
        run.accept();
        if (c.asked) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return run.captions() == QStringList{"Live update"}; }, 10000));
        } else if (c.server_up && !c.route.never_answer) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return child<QLabel>(run.form, "status_panel_4")->toolTip() == "Internet status: Connected"; }, 10000));
        } else {
            QTest::qWait(300);
        }
        run.form->refresh_controls();
        EXPECT_EQ(run.captions().size(), c.asked ? 1 : 0);
        EXPECT_EQ(run.notice(), c.asked ? "New version available online" : "");
        EXPECT_EQ(child<QLabel>(run.form, "status_panel_4")->toolTip(),
                  c.connected ? "Internet status: Connected" : "Internet status: Disconnected");
        EXPECT_TRUE(run.form->isEnabled());
    }
}

// A silent batch run shows nothing and asks no server anything, even with
// the update server set.
TEST(BatchRun, SilentRunMakesNoConnection) {
    TestServer server;
    server.routes["/download/version.txt"] = {200, "9.999\r\n", false};
    QSettings settings("Halvorn", "Mavrel");
    settings.setValue("update/server", server.url().toString());
    settings.sync();
    QTemporaryDir dir;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    program.setProcessEnvironment(env);
    program.start(MAVREL_PROGRAM, {"-fes", dir.filePath("none.txt")});
    // Served while the run goes on, so that a request would be seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
    settings.setValue("update/server", QString());
    settings.sync();
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(server.connections, 0);
}

// The same in the program's own terms: no window, no update check.
TEST(BatchRun, SilentRunHasNoWindowsAndNoUpdateCheck) {
    QTemporaryDir dir;
    RecordingMessages messages;
    Program program({"mavrel", "-fes", dir.filePath("none.txt")}, &messages);
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.info_windows(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(program.exit_code(), 1);
}

// "-fen" shows the window with its result; the disclaimer comes over it.
TEST(BatchRun, OpenRunShowsTheDisclaimerOverTheResult) {
    Started run({"mavrel", "-fen", "/no/such/batch.txt"});
    run.first_tick();
    EXPECT_TRUE(run.form->isVisible());
    EXPECT_TRUE(run.disclaimer().isVisible());
    EXPECT_FALSE(run.form->isEnabled());
    EXPECT_EQ(run.transport.requests, QStringList{"/download/version.txt"});
}

// Pictures of the disclaimer, the about box and the notice on the status
// bar, to look at.
TEST(UpdateCheck, Screenshots) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    const QString out = QString::fromLocal8Bit(dir);
    Started run;
    run.transport.answers["/download/version.txt"] = FakeTransport::file("1.001\r\nStud rails along wall edges\r\n");
    run.messages.answers = {MessageSink::Answer::No};
    run.form->show();
    run.first_tick();
    QApplication::processEvents();
    EXPECT_TRUE(run.disclaimer().grab().save(out + "/disclaimer.png"));
    run.accept();
    child<QAction>(run.form, "About1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(run.info().about().grab().save(out + "/about.png"));
    run.info().about().hide();
    run.form->refresh_controls();
    QApplication::processEvents();
    EXPECT_TRUE(run.form->statusBar()->grab().save(out + "/update_notice.png"));
    // The question as the window's message box shows it.
    QMessageBox box(QMessageBox::Question, "Live update", QString::fromStdString(run.messages.messages.at(0).text),
                    QMessageBox::Yes | QMessageBox::No, run.form);
    box.setTextFormat(Qt::PlainText);
    box.show();
    QApplication::processEvents();
    EXPECT_TRUE(box.grab().save(out + "/update_question.png"));
}
