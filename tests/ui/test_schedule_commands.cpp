// The schedule commands of the project tree, as a user works them: the print
// settings window, the PDF, the export file and the mail program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "files/defaults_file.h"
#include "files/schedule_tree.h"
#include "report/results_print_setup.h"
#include "scripted_file_chooser.h"
#include "ui/common/file_chooser.h"
#include "ui/program/app_context.h"
#include "ui/project/mail_launcher.h"
#include "ui/project/project_page.h"
#include "ui/project/project_windows.h"
#include "ui/project/save_calculation_window.h"
#include "ui/project/schedule_commands.h"
#include "ui/project/xdg_email_launcher.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using mavrel::test::child;
using mavrel::test::choose_pdf_file;

namespace {

// The program reaches this folder through the projects folder that the first test writes into the
// defaults, which is the "Projects" part of this path. The two must change together, or the
// project tree will not show the files written here.
QString calcs() { return QDir::homePath() + "/Projects/Calcs"; }

// Stands in for the mail program. With available set to false, compose refuses and records
// nothing, so sent holds accepted messages only, in order.
class RecordingMail : public MailLauncher {
public:
    bool available = true;
    std::vector<MailMessage> sent;
    bool compose(const MailMessage& m) override {
        if (!available) return false;
        sent.push_back(m);
        return true;
    }
};

// The -layout option pads columns with runs of spaces, so runs of spaces and tabs are cut to one
// and a test can look for "Floor: 2" whatever the column widths. Line ends stay, so a phrase is
// found only when it stands on one line. Without pdftotext on the machine the text comes back
// empty and the searches fail.
QString pdf_text(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression("[ \\t]+"), " ");
}

// Starts the program, puts the scripted file chooser and the recording mail in place of the real
// ones, and writes three calculations into one floor folder. The base window is built first, which
// is why its program can be used in the initialiser list. The context gets plain pointers to
// members of this fixture, which keeps ownership of both.
struct Schedules : test::Window {
    ScriptedFileChooser choices;
    RecordingMail mail;
    ProjectWindows& windows;
    QString floor = calcs() + "/P300, Depot.job/Building B.job/Floor 2.job";

    Schedules() : windows(program.project_windows()) {
        program.context().file_chooser = &choices;
        program.context().mail_launcher = &mail;
        for (int i = 1; i <= 3; ++i) {
            files::testing::ScheduleCalc c;
            c.column = "D" + std::to_string(i);
            // D1 and D2 share a rail code and D3 has another, so the schedule has to deal with
            // more than one kind of rail.
            c.rail_code = i == 3 ? "S5F" : "S3D";
            EXPECT_TRUE(files::testing::write_schedule_calc(floor, QString("D%1.jzq").arg(i),
                                                            files::testing::schedule_calc_bytes(c, "P300", "Depot", "")));
        }
    }
    // The open calculation saved under another job, building and floor.
    void save_open_calculation() {
        // The values must differ from those of the scheduled folder: this calculation lies in
        // building A, the folder in building B. An ASSERT that fails here leaves only this helper,
        // so the test checks the saved building itself before it goes on.
        child<QAction>(form, "Save1")->trigger();
        SaveCalculationWindow& s = windows.save_window();
        ASSERT_TRUE(s.isVisible());
        child<QLineEdit>(&s, "Edit1")->setText("P100");
        child<QLineEdit>(&s, "Edit2")->setText("Tower");
        child<QLineEdit>(&s, "Edit4")->setText("C12");
        child<QLineEdit>(&s, "Edit6")->setText("A");
        child<QLineEdit>(&s, "Edit7")->setText("3");
        child<QPushButton>(&s, "BitBtn1")->click();
        tick();
    }
    // Makes a folder of the tree the one the schedule commands act on, as a right click would. The
    // tree is rebuilt first, so items found before this call must not be used after it. The text
    // is the folder name without its ending: "Floor 2" for "Floor 2.job". Folders lie inside each
    // other, hence the recursive search; of several matches the last is taken.
    void choose(const QString& text) {
        windows.project_page().rebuild_project_tree();
        mavrel::test::open_every_folder(child<QTreeWidget>(form, "TreeView1"));
        const auto found = child<QTreeWidget>(form, "TreeView1")->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        ASSERT_TRUE(windows.project_page().prepare_popup(found.back()));
    }
};

}  // namespace

TEST(ScheduleCommands, PrintAndExportOfAFolderLeaveTheOpenCalculationAsItWas) {
    // Both the clearing and the defaults come before the fixture: its constructor writes the
    // calculations into this folder and starts the program, which is to find the defaults in
    // place.
    QDir(calcs()).removeRecursively();
    // A user with a projects folder, whatever an earlier test left.
    files::Defaults defaults;
    defaults.projects_folder = (QDir::homePath() + "/Projects").toStdString();
    ASSERT_EQ(files::write_defaults(test::data_folder(), defaults), "");
    Schedules w;
    w.internal_column();
    w.press_f5();
    w.save_open_calculation();
    ASSERT_FALSE(w.form->calculation_modified());
    // A copy, not a reference, so that a change made by printing or exporting shows up in the
    // comparisons below.
    const files::ProjectStrings before = w.form->project;
    ASSERT_EQ(before.building, "A");

    w.choose("Floor 2");
    ProjectPage& page = w.windows.project_page();
    ASSERT_TRUE(child<QAction>(&page, "Createschedule1")->isEnabled());
    child<QAction>(&page, "Createschedule1")->trigger();
    report::SchedulePrintSetup* setup = page.schedules().print_setup();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible());
    choose_pdf_file(setup);
    const QString pdf = QDir::homePath() + "/schedule.pdf";
    // The answer is queued before the click, because the file name is asked for while the click is
    // being handled.
    w.choices.answers << pdf;
    child<QPushButton>(setup, "BitBtn1")->click();
    EXPECT_FALSE(setup->isVisible());
    ASSERT_TRUE(QFile::exists(pdf)) << w.texts().size();
    const QString text = pdf_text(pdf);
    // Building and floor come from the scheduled folder, "Building B.job/Floor 2.job". Headings
    // taken from the open calculation would read A here.
    EXPECT_TRUE(text.contains("Block/Building: B")) << text.toStdString();
    EXPECT_TRUE(text.contains("Floor: 2"));
    EXPECT_TRUE(text.contains("Project Ref: P300"));
    EXPECT_TRUE(text.contains("D3"));
    EXPECT_TRUE(text.contains("TOTAL NUMBER OF RAILS: 24"));

    // The open calculation keeps its own project, building and floor.
    EXPECT_EQ(w.form->project, before);
    EXPECT_FALSE(w.form->calculation_modified());
    EXPECT_EQ(child<QLabel>(w.form, "building_value")->text(), "A");

    w.messages.messages.clear();
    child<QAction>(&page, "Exportschedulefile1")->trigger();
    const QString sch = w.floor + "/schedule.sch";
    ASSERT_TRUE(QFile::exists(sch));
    ASSERT_EQ(w.mail.sent.size(), 1u);
    const MailMessage& m = w.mail.sent.front();
    EXPECT_EQ(m.subject, QString::fromUtf8("Corvane\u00ae Design Program schedule file"));
    // The comparison is exact, including the two spaces before the bracket.
    EXPECT_EQ(m.body, "Please find attached schedule file for project: P300, Depot,  (Building: B, Floor: 2).");
    EXPECT_EQ(m.attachment, sch);
    EXPECT_EQ(m.to, QStringList{page.schedules().addresses.order_desk});
    ASSERT_FALSE(w.messages.messages.empty());
    EXPECT_EQ(w.messages.messages.front().caption, "Schedule export successful");
    EXPECT_EQ(w.form->project, before);

    // No mail program: said, with where the file is.
    w.mail.available = false;
    // Cleared again so that the count of two covers this export alone; the last message is the one
    // that must name the file.
    w.messages.messages.clear();
    child<QAction>(&page, "Exportschedulefile1")->trigger();
    ASSERT_EQ(w.messages.messages.size(), 2u);
    EXPECT_EQ(w.messages.messages.back().caption, "No mail program");
    EXPECT_NE(w.messages.messages.back().text.find(sch.toStdString()), std::string::npos);

    // A job folder whose files lie in its building: nothing to schedule.
    w.messages.messages.clear();
    // The calculations lie two levels further down, in Building B and then Floor 2, so this also
    // shows that the command does not search subfolders.
    w.choose("P300, Depot");
    child<QAction>(&page, "Createschedule1")->trigger();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages.front().caption, "No files");
}

TEST(ScheduleCommands, XdgEmailGetsAnArgumentListWithTheFileAttached) {
    MailMessage m;
    m.to = QStringList{"orders@example.com"};
    m.cc = QStringList{"tech@example.com"};
    m.subject = "S; rm -rf ~";
    m.body = "B $(x) \"q\"";
    m.attachment = "/home/u/P1, Job.job/schedule.sch";
    // Each value is a list element of its own, so spaces, quotes and "$(x)" need no escaping. The
    // receiver's address goes last, without an option before it.
    EXPECT_EQ(xdg_email_arguments(m),
              (QStringList{"--utf8", "--cc", "tech@example.com", "--subject", "S; rm -rf ~", "--body", "B $(x) \"q\"", "--attach",
                           "/home/u/P1, Job.job/schedule.sch", "orders@example.com"}));
}

TEST(ScheduleCommands, PrintSettingsWindowRules) {
    RecordingMessages messages;
    report::SchedulePrintSetup setup(messages);
    QCheckBox* overview = child<QCheckBox>(&setup, "CheckBox1");
    QCheckBox* ignore_failed = child<QCheckBox>(&setup, "CheckBox2");
    QCheckBox* ignore_not_required = child<QCheckBox>(&setup, "CheckBox3");
    QCheckBox* take_off = child<QCheckBox>(&setup, "CheckBox4");
    QCheckBox* standard_code = child<QCheckBox>(&setup, "CheckBox5");
    QLineEdit* copies = child<QLineEdit>(&setup, "Edit1");
    QPushButton* print = child<QPushButton>(&setup, "BitBtn1");
    setup.show_for(false);
    EXPECT_FALSE(standard_code->isVisibleTo(&setup));
    EXPECT_TRUE(print->isEnabled());
    // Print needs the overview or the take-off ticked. Clearing the overview disables its two
    // "ignore" boxes but leaves Print enabled through the take-off; clearing both disables Print,
    // and ticking either one is enough again.
    overview->setChecked(false);
    EXPECT_FALSE(ignore_failed->isEnabled());
    EXPECT_FALSE(ignore_not_required->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    take_off->setChecked(false);
    EXPECT_FALSE(print->isEnabled());
    overview->setChecked(true);
    EXPECT_TRUE(print->isEnabled());
    setup.show_for(true);
    EXPECT_TRUE(standard_code->isVisibleTo(&setup));
    EXPECT_FALSE(take_off->isChecked());  // the ticks stay from the last use

    // Copies that are no whole number 1 to 100: a message, nothing printed.
    bool printed = false;
    setup.on_print = [&](const report::SchedulePrintRequest&) { printed = true; };
    // 0 is just below the range and gives the message without calling on_print; 3 lies inside it
    // and reaches on_print before print_clicked returns.
    copies->setText("0");
    setup.print_clicked();
    EXPECT_FALSE(printed);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages.front().text, "Numerical values only");
    copies->setText("3");
    setup.print_clicked();
    EXPECT_TRUE(printed);
}

// The real launcher against a stand-in xdg-email on PATH: every argument
// arrives as given, none through a shell; without one on PATH, none is said.
TEST(ScheduleCommands, XdgEmailLauncherStartsTheProgramOnPathWithTheArguments) {
    QTemporaryDir bin;
    const QByteArray old_path = qgetenv("PATH");
    const QString record = bin.filePath("arguments.txt");
    {
        QFile script(bin.filePath("xdg-email"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // "$@" in quotes keeps an argument with spaces whole, and each one is written on a line of
        // its own. The shell is named by its full path because PATH will hold nothing but this
        // folder.
        script.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH is replaced, not extended, so an xdg-email installed on the machine cannot be started
    // by the test.
    qputenv("PATH", bin.path().toLocal8Bit());
    MailMessage m;
    m.to = QStringList{"orders@example.com"};
    m.subject = "Corvane\u00ae; $(touch x)";
    m.body = "body `id`";
    m.attachment = bin.filePath("schedule.sch");
    XdgEmailLauncher launcher;
    const bool started = launcher.compose(m);
    EXPECT_TRUE(started);
    // The stand-in writes line by line: read until every line has come.
    const QStringList expected = xdg_email_arguments(m);
    QStringList received;
    // The script may still be running when compose returns, so the file is read again every 20 ms,
    // up to 250 times or about 5 seconds. Splitting at line ends works because no argument here
    // contains one; an empty argument would be lost.
    for (int i = 0; i < 250 && received.size() < expected.size(); ++i) {
        QTest::qWait(20);
        QFile f(record);
        if (f.open(QIODevice::ReadOnly)) received = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(received, expected);
    EXPECT_FALSE(QFile::exists(bin.filePath("x")));

    // The temporary folder is deleted at the end of this statement, so PATH names a folder that no
    // longer exists and the lookup finds nothing.
    qputenv("PATH", QTemporaryDir().path().toLocal8Bit());
    EXPECT_FALSE(launcher.compose(m));
    // The environment belongs to the whole process, so later tests need the old PATH back.
    qputenv("PATH", old_path);
}
