#pragma once

#include <QObject>
#include <memory>

#include "design/messages.h"
#include "ui/info/info_services.h"
#include "ui/update/update_check.h"

class QAction;

namespace mavrel::ui {

struct AppContext;
class AboutWindow;
class ChangeListWindow;
class Desktop;
class DisclaimerWindow;
class MainForm;
class UpdateTransport;

// The windows and commands round the main window: the disclaimer before any
// work, the about box with the change list, the manual and the certificate,
// and the update check with its notice on the status bar.
class InfoWindows : public QObject {
    Q_OBJECT
public:
    InfoWindows(MainForm& form, AppContext& app, MessageSink& messages, InfoServices services = {});
    ~InfoWindows() override;

    // The main window's first tick: the update check starts (and returns at
    // once) and the disclaimer shows unless it was accepted.
    void first_tick();
    bool disclaimer_accepted() const { return disclaimer_accepted_; }

    void open_manual();
    void open_certificate();
    void show_about();
    void show_change_list();

    DisclaimerWindow& disclaimer() { return *disclaimer_; }
    AboutWindow& about() { return *about_; }
    ChangeListWindow& change_list() { return *change_list_; }
    UpdateCheck& update_check() { return *update_; }

private:
    void show_disclaimer();
    void accept_disclaimer();
    void show_update_state();

    MainForm& form_;
    AppContext& app_;
    MessageSink& messages_;
    std::unique_ptr<UpdateTransport> own_transport_;
    std::unique_ptr<Desktop> own_desktop_;
    Desktop* desktop_ = nullptr;
    std::unique_ptr<DisclaimerWindow> disclaimer_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<ChangeListWindow> change_list_;
    std::unique_ptr<UpdateCheck> update_;
    QAction* certificate_action_ = nullptr;
    bool disclaimer_accepted_ = false;
};

}  // namespace mavrel::ui
