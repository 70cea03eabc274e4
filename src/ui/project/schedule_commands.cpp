/*
 * Prints or exports the rail schedule of one folder of calculations. Both commands collect the
 * folder's calculation files, read a row from each and work out the building and floor, and both
 * stop with a message when there are no files. Printing is in two steps: the rows are kept in
 * source_ while the setup window is open, and its callback then does the printing. Export runs
 * straight through: it writes the file, reports it and prepares a mail with the file attached.
 * Files that cannot be read do not stop either command but are listed afterwards.
 */
#include "ui/project/schedule_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "design/messages.h"
#include "files/maker.h"
#include "report/report_pages.h"
#include "ui/common/file_chooser.h"
#include "ui/common/owned_messages.h"
#include "ui/pictures/pictures.h"
#include "ui/program/app_context.h"
#include "ui/project/mail_launcher.h"
#include "ui/project/xdg_email_launcher.h"

namespace mavrel::ui {

namespace {

std::string s(const QString& text) { return text.toStdString(); }

// Rows that could not be read, named for the message after a run.
std::string unread_files_note(const std::vector<files::ScheduleRow>& rows) {
    std::string names;
    int count = 0;
    for (const files::ScheduleRow& r : rows) {
        // A row that was read but has no quantity is reported as well, since it adds no rails
        // either.
        if (r.read && r.has_quantity()) continue;
        // All such rows are counted but just the first five are named: with 7 of them the note
        // says 7, lists five files and ends with "...".
        if (++count <= 5) names += "\n\r" + s(QFileInfo(r.path).fileName()) + ": " + r.problem;
    }
    if (count == 0) return {};
    if (count > 5) names += "\n\r...";
    return std::to_string(count) + " calculation file(s) could not be read and add no rails:" + names;
}

}  // namespace

// The built-in addresses stand in only for keys that are absent. A key stored with an empty value
// stays empty, which for the technical desk means that no copy is sent.
ScheduleAddresses schedule_addresses_from_settings() {
    QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Mavrel"));
    return {settings.value("schedule/order_desk", QString::fromLatin1(kMakerOrderDesk)).toString(),
            settings.value("schedule/technical_desk", QString::fromLatin1(kMakerTechnicalDesk)).toString()};
}

ScheduleMail schedule_mail(const files::ScheduleExport& e, const files::FolderPlace& place) {
    ScheduleMail m;
    m.subject = QString::fromUtf8("Corvane\u00ae Design Program schedule file");
    m.body = QString::fromStdString("Please find attached schedule file for project: " + e.project_reference + ", " +
                                    e.project_name + ", " + e.project_name_2 + " (Building: " + place.building +
                                    ", Floor: " + place.floor + ").");
    return m;
}

// The addresses are read once, here, so a later change in the stored settings does not reach this
// object by itself.
ScheduleCommands::ScheduleCommands(AppContext& app, MessageSink& messages, QWidget* window)
    : QObject(window), addresses(schedule_addresses_from_settings()), app_(app), messages_(messages), window_(window) {}

ScheduleCommands::~ScheduleCommands() = default;

// A launcher supplied by the application comes first and is looked for at each call; the system
// one is made when first needed and then kept.
MailLauncher& ScheduleCommands::mail() {
    if (app_.mail_launcher) return *app_.mail_launcher;
    if (!system_mail_) system_mail_ = std::make_unique<XdgEmailLauncher>();
    return *system_mail_;
}

// Gathers the data and opens the setup window; nothing is printed until that window calls back.
void ScheduleCommands::print_schedule(const QString& folder) {
    const QStringList list = files::collect_calculation_files(folder);
    if (list.isEmpty()) {
        messages_.show("No files", "Schedule can not be created.\n\rNo calculation files found within this folder.",
                       MessageIcon::Information);
        return;
    }
    // The folder's own values, never the open calculation's.
    folder_ = folder;
    // Emptied first, so nothing of a folder chosen earlier remains. The rows must be in place
    // before the project values are taken from them.
    source_ = {};
    source_.rows = files::read_schedule_rows(list);
    source_.place = files::building_and_floor(folder, app_.projects_root);
    report::take_project_from_rows(source_);
    if (!setup_) {
        // The setup window needs its message sink when it is constructed, and the sink needs the
        // window as owner, so the sink is made first and told its owner afterwards.
        auto* own = new OwnedMessages(messages_);
        setup_ = new report::SchedulePrintSetup(*own, window_);
        own->belong_to(setup_);
        // The callback works from source_ as it stands when called, so this one window serves
        // whichever folder was chosen last.
        setup_->on_print = [this](const report::SchedulePrintRequest& request) { print(request); };
    }
    setup_->show_for(app_.settings.master_copy_mode);
}

void ScheduleCommands::print(const report::SchedulePrintRequest& request) {
    // A copy takes the options of this run, leaving source_ as it was read for another print from
    // the same setup window. Settings and time are those of the moment of printing, not of the
    // opening of the window.
    report::ScheduleSource source = source_;
    source.options = request.options;
    source.master_copy_mode = app_.settings.master_copy_mode;
    source.plain_rail_code = app_.settings.plain_rail_code;
    source.version_text = s(app_.version_text);
    source.printed_at = QDateTime::currentDateTime();
    report::CompanyDetails company = report::company_details(app_.defaults);
    source.logo = report::logo_picture(company, picture(u"logo_print").toImage());

    report::ReportTarget target;
    if (request.to_pdf_file) {
        const QString suggested = QDir(app_.documents_folder).filePath("schedule.pdf");
        target.pdf_file = choose_pdf_file(app_.file_chooser, window_, "Save the schedule as PDF", suggested);
        // An empty path means no file was chosen, so the run ends without a message.
        if (target.pdf_file.isEmpty()) return;
    } else {
        target.printer_name = request.printer_name;
    }
    if (const std::string error = report::print_schedule(source, target); !error.empty()) {
        messages_.show("Print error", "The schedule was not printed...\n\r" + error + ".", MessageIcon::Warning);
        return;
    }
    // Reached only after a successful print, so the user hears of files missing from a schedule
    // that did come out.
    if (const std::string note = unread_files_note(source.rows); !note.empty())
        messages_.show("Schedule", note, MessageIcon::Warning);
}

void ScheduleCommands::export_schedule(const QString& folder) {
    const QStringList list = files::collect_calculation_files(folder);
    if (list.isEmpty()) {
        messages_.show("No files", "Schedule can not be exported.\n\rNo calculation files found within this folder.",
                       MessageIcon::Information);
        return;
    }
    const std::vector<files::ScheduleRow> rows = files::read_schedule_rows(list);
    const files::FolderPlace place = files::building_and_floor(folder, app_.projects_root);
    const files::ScheduleExport exported = files::schedule_export_text(rows, place);
    // A failed write ends the command here, so no mail is prepared without its file.
    if (const std::string why = files::write_schedule_export(folder, exported.text); !why.empty()) {
        messages_.show("I/O Error", "Schedule file error - fail to complete\n\r" + why + ".", MessageIcon::Error);
        return;
    }
    // Built from the folder and the fixed name for both the message and the attachment, so it has
    // to agree with the place write_schedule_export writes to.
    const QString file = QDir(folder).filePath(files::kScheduleExportFileName);
    std::string text = "Schedule file exported.\n\r" + s(QDir::toNativeSeparators(file));
    if (const std::string note = unread_files_note(rows); !note.empty()) text += "\n\r\n\r" + note;
    messages_.show("Schedule export successful", text, MessageIcon::Information);

    const ScheduleMail m = schedule_mail(exported, place);
    MailMessage message;
    message.to = QStringList{addresses.order_desk};
    if (!addresses.technical_desk.isEmpty()) message.cc = QStringList{addresses.technical_desk};
    message.subject = m.subject;
    message.body = m.body;
    message.attachment = file;
    // The export itself is already complete and stays on disk; the message gives the path and the
    // address so the file can be sent by hand.
    if (!mail().compose(message))
        messages_.show("No mail program",
                       "No mail program was found to send the schedule file.\n\rThe file is " +
                           s(QDir::toNativeSeparators(file)) + "; please send it to " + s(addresses.order_desk) + ".",
                       MessageIcon::Information);
}

}  // namespace mavrel::ui
