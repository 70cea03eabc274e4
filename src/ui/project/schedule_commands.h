#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "report/schedule_print_setup.h"
#include "report/schedule_sheets.h"

class QWidget;

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

struct AppContext;
class MailLauncher;

// The e-mail addresses of the schedule export: settings (QSettings
// "Halvorn"/"Mavrel", keys schedule/order_desk and schedule/technical_desk).
struct ScheduleAddresses {
    QString order_desk, technical_desk;
};
ScheduleAddresses schedule_addresses_from_settings();

// The message that carries an exported schedule.
struct ScheduleMail {
    QString subject, body;
};
ScheduleMail schedule_mail(const files::ScheduleExport& exported, const files::FolderPlace& place);

// The project tree's schedule commands on one folder: "Print schedule"
// (the print settings window, then the overview and take-off to a printer
// or a PDF file) and "Export schedule file" ("schedule.sch" in the folder,
// then the user's mail program). Nothing of the open calculation is read
// or changed.
class ScheduleCommands : public QObject {
    Q_OBJECT
public:
    ScheduleCommands(AppContext& app, MessageSink& messages, QWidget* window);
    ~ScheduleCommands() override;

    void print_schedule(const QString& folder);
    void export_schedule(const QString& folder);

    // The print run of the window's Print button, for the folder collected last.
    void print(const report::SchedulePrintRequest& request);

    report::SchedulePrintSetup* print_setup() const { return setup_; }
    const report::ScheduleSource& collected() const { return source_; }
    ScheduleAddresses addresses;

private:
    MailLauncher& mail();

    AppContext& app_;
    MessageSink& messages_;
    QWidget* window_;
    report::SchedulePrintSetup* setup_ = nullptr;
    report::ScheduleSource source_;
    QString folder_;
    std::unique_ptr<MailLauncher> system_mail_;
};

}  // namespace mavrel::ui
