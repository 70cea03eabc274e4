/*
 * Connects the disclaimer, about box, change list, documents and update check to the main window.
 * The constructor creates them all and links their signals, and first_tick() then starts the
 * update check and shows the disclaimer. While that is open the main form is disabled and its
 * timer stopped, and accept_disclaimer() undoes both before it lets the update check ask its
 * question. Changes in the update state arrive by signal and are copied to the form's connection
 * light and version notice.
 */
#include "ui/info/info_windows.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "ui/common/desktop.h"
#include "ui/common/system_desktop.h"
#include "ui/info/about_window.h"
#include "ui/info/change_list_window.h"
#include "ui/info/disclaimer_window.h"
#include "ui/main_window/main_form.h"
#include "ui/program/app_context.h"
#include "ui/program/program_version.h"
#include "ui/update/https_transport.h"
#include "ui/update/update_transport.h"

namespace mavrel::ui {

namespace {
const QString kManual = QStringLiteral("Mavrel Help Manual.pdf");
const QString kCertificate = QStringLiteral("Corvane_kestrow_cert.pdf");
}  // namespace

InfoWindows::InfoWindows(MainForm& form, AppContext& app, MessageSink& messages, InfoServices services)
    : form_(form), app_(app), messages_(messages) {
    // A transport or desktop passed in is used but not owned, so it has to outlive this object.
    // One made here is kept in an own_ member; these are declared before update_, so the update
    // check is destroyed before the services it was given.
    UpdateTransport* transport = services.transport;
    if (!transport) {
        own_transport_ = std::make_unique<HttpsTransport>();
        transport = own_transport_.get();
    }
    desktop_ = services.desktop;
    if (!desktop_) {
        own_desktop_ = std::make_unique<SystemDesktop>();
        desktop_ = own_desktop_.get();
    }
    const UpdateAddresses addresses = services.addresses ? *services.addresses : update_addresses_from_settings();
    update_ = std::make_unique<UpdateCheck>(*transport, messages_, *desktop_, program_version(), addresses,
                                            app_.data_folder);
    connect(update_.get(), &UpdateCheck::state_changed, this, &InfoWindows::show_update_state);

    // Created without a parent widget on purpose of use: as a child of the form it would be
    // disabled together with it in show_disclaimer().
    disclaimer_ = std::make_unique<DisclaimerWindow>(app_.version_text);
    connect(disclaimer_.get(), &DisclaimerWindow::continued, this, &InfoWindows::accept_disclaimer);
    connect(disclaimer_.get(), &DisclaimerWindow::close_program, this, [this] {
        // Should the main window stay (a calculation to save first), the
        // disclaimer stays too, or nothing would be usable.
        if (form_.close()) disclaimer_->hide();
    });
    about_ = std::make_unique<AboutWindow>(QString::fromStdString(update::format_version(program_version())));
    connect(about_.get(), &AboutWindow::show_change_list, this, &InfoWindows::show_change_list);
    change_list_ = std::make_unique<ChangeListWindow>();

    connect(&form_, &MainForm::manual_wanted, this, &InfoWindows::open_manual);
    connect(&form_, &MainForm::about_wanted, this, &InfoWindows::show_about);
    // The certificate's entry is hidden in the Help menu, above "About...".
    certificate_action_ = new QAction("Kestrow Certification", this);
    certificate_action_->setObjectName("certificate_action");
    certificate_action_->setVisible(false);
    form_.add_help_entry(certificate_action_);
    connect(certificate_action_, &QAction::triggered, this, &InfoWindows::open_certificate);
    // Without a connection a click does nothing. The update check is also the timer's context
    // object, so a call still waiting is dropped if the check is destroyed first.
    connect(&form_, &MainForm::version_notice_clicked, this, [this] {
        // Asked after the click is done with, not inside its event.
        if (update_->connected()) QTimer::singleShot(0, update_.get(), [this] { update_->check_for_update(); });
    });
    // Sets the light and the notice once by hand, as no signal has come yet.
    show_update_state();
}

// Defined here because the header only declares the window classes, and unique_ptr needs the
// complete types to delete them.
InfoWindows::~InfoWindows() = default;

// The check starts first and runs on behind the disclaimer; its question waits for
// allow_question().
void InfoWindows::first_tick() {
    update_->start();
    if (!disclaimer_accepted_) show_disclaimer();
}

// Each step taken on the form here is reversed in accept_disclaimer(), so the two have to be
// changed together.
void InfoWindows::show_disclaimer() {
    form_.stop_timer();
    form_.setEnabled(false);
    disclaimer_->show_centred();
}

// The form is enabled before it is given the focus, since a disabled widget does not accept it.
// The flag keeps a later first_tick() from showing the disclaimer again.
void InfoWindows::accept_disclaimer() {
    disclaimer_accepted_ = true;
    form_.setEnabled(true);
    form_.start_timer();
    form_.mark_changed();
    form_.activateWindow();
    form_.setFocus();
    // What the start-up does next (the projects folder, the server's message).
    if (app_.disclaimer_continued) app_.disclaimer_continued();
    // An update found meanwhile is asked about only now, over a usable window.
    update_->allow_question();
}

void InfoWindows::open_manual() { open_data_document(*desktop_, messages_, app_.data_folder, kManual, "The manual"); }

void InfoWindows::open_certificate() {
    open_data_document(*desktop_, messages_, app_.data_folder, kCertificate, "The certificate");
}

void InfoWindows::show_about() { about_->show_over(&form_); }

// The file is read again on each call, so a list replaced while the program runs shows its new
// text. If reading fails, the user gets a warning and the window is not opened or raised.
void InfoWindows::show_change_list() {
    const QString path = QDir(app_.data_folder).filePath("changes.txt");
    if (!change_list_->load(path)) {
        messages_.show("File not found",
                       ("The change list cannot be shown: the file \"changes.txt\" is not in the data folder\n" +
                        QDir::toNativeSeparators(app_.data_folder) + ".")
                           .toStdString(),
                       MessageIcon::Warning);
        return;
    }
    change_list_->show();
    change_list_->raise();
    change_list_->activateWindow();
}

// The light is set on every signal, but the form is marked as changed only when the notice flips.
// If only the connection drops, the light follows and mark_changed() is not called.
void InfoWindows::show_update_state() {
    form_.show_connection_light(update_->connected());
    if (form_.new_version_available() != update_->update_available()) {
        form_.set_new_version_available(update_->update_available());
        form_.mark_changed();
    }
}

}  // namespace mavrel::ui
