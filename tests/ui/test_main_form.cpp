/*
 * Builds the main window as the program does at start and checks what a user would see and what is
 * left on disk: the data folder, the log, the splash window, the results, the layout picture with
 * its records, and the rules that enable commands. Inputs go through the fixture's fields, F5 runs
 * the calculation and tick() brings the controls up to date. The start-up tests share the data
 * folder on disk with other tests, so they put back what they change there. The timer tests call
 * the refresh directly and compare complete lists of control states.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <ctime>
#include <functional>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include "design/messages.h"
#include "ui/commands/command_rules.h"
#include "ui/layout/layout_image.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"
#include "ui/program/splash_screen.h"
#include "ui/program/start_up_log.h"
#include "ui/results/area_grid.h"
#include "ui/results/results_grid.h"
#include "ui/results/status_panel.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::test;


TEST(StartUp, EmptyHomeGetsTheDataFolderAndTheLog) {
    // The test's home comes with a projects folder chosen; this one starts empty.
    const QByteArray kept_defaults = [] {
        // Read before the folder is deleted and written back at the end, because other tests count
        // on the projects folder recorded in it. If the file cannot be opened, the copy is empty.
        QFile f(data_folder() + "/defaults.cfg");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QDir(data_folder()).removeRecursively();
    // Building the window is the start-up itself: the folder, its files and the log exist once
    // this line is done.
    Window w;
    for (const char* f : {"Mavrel Help Manual.pdf", "Corvane_kestrow_cert.pdf", "defaults.cfg", "jzq_file.ico",
                          "dbase.inf", "changes.txt", "dxf.xqj", "messages.inf"})
        EXPECT_TRUE(QFile::exists(data_folder() + "/" + f)) << f;
    QFile log(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/mavrel_Debug.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The log is read as bytes and not in text mode, so the CR LF at the end of each line is
    // checked too.
    EXPECT_TRUE(text.contains("Checking if Data folder exists...\r\n"));
    EXPECT_TRUE(text.contains("    > Data folder created...\r\n"));
    EXPECT_TRUE(text.contains("    >>> FILES OK...\r\n"));
    EXPECT_TRUE(text.endsWith("Form1 created...\r\n"));
    // The start state: square internal column, Design, first page, nothing to calculate.
    EXPECT_EQ(w.form->state().column_shape, kSquare);
    EXPECT_EQ(w.form->state().column_position, kInternal);
    EXPECT_TRUE(child<QRadioButton>(w.form, "RadioButton2")->isChecked());
    EXPECT_EQ(child<QTabWidget>(w.form, "Pagecontrol1")->currentIndex(), 0);
    EXPECT_FALSE(child<QAction>(w.form, "Calculate1")->isEnabled());
    EXPECT_FALSE(w.form->calculation_modified());
    // After the disclaimer the projects folder is asked for, once.
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "No project folder defined");
    QFile f(data_folder() + "/defaults.cfg");
    // Truncating keeps no tail of the newly made file behind the restored text.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(kept_defaults);
}

// The start-up processes no events, so the splash window waits until the
// window system shows it before it paints (on X that is some moments after
// it is asked for; else it would be hidden again before it was ever on the
// screen), and briefly. Its lines follow without events.
TEST(StartUp, SplashWindowIsOnTheScreenBeforeTheStepsRun) {
    StartUpLog log;
    SplashScreen splash(log);
    QElapsedTimer took;
    took.start();
    // Has to return with the window exposed, since the test itself handles no events before it
    // looks.
    splash.show_painted();
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
    // The wait for the window system holds up the start of the program, so it is kept under 100
    // ms.
    EXPECT_LT(took.elapsed(), 100);
    for (int i = 0; i < 40; ++i) {
        log.add(QString("Step %1").arg(i));
        splash.show_line(log.lines().back());
    }
    const QString shown = child<QTextEdit>(&splash, "RichEdit1")->toPlainText();
    // Forty steps were added and 41 lines are shown. As the text ends with the last step, the
    // extra line is not an empty one at the end.
    EXPECT_EQ(shown.split('\n').size(), 41);
    // The three dots are not in the text passed to add(); they are put on along the way.
    EXPECT_TRUE(shown.endsWith("Step 39..."));
}

// A data folder that cannot be made is logged as such, never as created.
TEST(StartUp, DataFolderThatCannotBeMade) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder must exist, since both the log and the file that blocks the data folder
    // are written there.
    ASSERT_TRUE(QDir().mkpath(documents));
    // An existing data folder is left alone. The blocking file is then not made, and the test
    // checks only that the log can be read.
    const bool had_folder = QDir(data_folder()).exists();
    if (!had_folder) {
        // A folder cannot be created where a file of the same name stands, which makes the failure
        // happen without touching any permissions.
        QFile in_the_way(data_folder());  // a file where the folder should be
        ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
    }
    QByteArray text;
    {
        // The inner block ends the window before the blocking file is removed, and the log is read
        // while the window still exists.
        Window w;
        QFile log(documents + "/mavrel_Debug.txt");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        text = log.readAll();
    }
    if (!had_folder) {
        // Removed before the checks, so that a later start can make its folder whatever they find.
        QFile::remove(data_folder());
        EXPECT_TRUE(text.contains("    > DATA FOLDER NOT CREATED...\r\n"));
        EXPECT_FALSE(text.contains("Data folder created"));
        EXPECT_FALSE(text.contains("FILES OK"));
    }
}

// A toolbar button is its menu entry's action (a press triggers it): found
// by its control name, enabled and disabled with the action.
TEST(MainWindow, ToolbarButtonsAreTheMenuActions) {
    Window w;
    MainForm& f = *w.form;
    // Each pair names a tool button and the action it must carry.
    const std::pair<const char*, QAction*> buttons[] = {
        {"SpeedButton23", child<QAction>(f, "New1")},         {"SpeedButton1", child<QAction>(f, "Open1")},      {"SpeedButton19", child<QAction>(f, "Save1")},
        {"SpeedButton18", child<QAction>(f, "Print1")},       {"SpeedButton9", child<QAction>(f, "Calculate1")}, {"SpeedButton17", child<QAction>(f, "Createdxffile1")},
        {"SpeedButton32", child<QAction>(f, "Minimumlayout1")}, {"SpeedButton24", child<QAction>(f, "Search1")}, {"SpeedButton20", child<QAction>(f, "Help2")},
        {"SpeedButton33", child<QAction>(f, "worst_case_action")},  {"SpeedButton29", child<QAction>(f, "holes_action")},    {"SpeedButton31", child<QAction>(f, "records_action")}};
    for (const auto& [name, action] : buttons) {
        auto* button = f.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        // Comparing the pointers shows that the button holds the very action of the menu, not a
        // second one with the same effect.
        EXPECT_EQ(button->defaultAction(), action) << name;
        // Some actions are hidden in the start state, and a hidden action does not count as
        // enabled in Qt, so each is shown first. Switching it on and then off shows that the
        // button follows both ways.
        action->setVisible(true);
        action->setEnabled(true);
        EXPECT_TRUE(button->isEnabled()) << name;
        action->setEnabled(false);
        EXPECT_FALSE(button->isEnabled()) << name;
    }
}

TEST(MainWindow, CalculatesAnInternalColumn) {
    Window w;
    w.internal_column();
    ASSERT_TRUE(child<QAction>(w.form, "Calculate1")->isEnabled());
    w.press_f5();
    EXPECT_TRUE(w.messages.messages.empty());
    const QStringList rows = w.grid();
    ASSERT_GE(rows.size(), 35);
    // 300 less 30 of cover and two halves of 16 mm bars leaves 254; the spacings and the largest
    // rail distance below come from this d.
    EXPECT_EQ(rows[0], "d = 300 - 30 - 16/2 - 16/2 | 254.0 mm");
    EXPECT_EQ(rows[4], "4.53 < 5.00        PASS");
    EXPECT_EQ(rows[34], "v < vc   therefore no more punching shear reinforcement is required");
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->rgb(), QColor(250, 225, 100));
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(0), "No of rails:");
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(1), "Rail code:");
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(2), "Spacing:");
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(4), QString::fromStdString(w.form->state().rail_code));
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(5), "125/190");
    EXPECT_TRUE(child<StatusPanel>(w.form, "Panel12")->line(3).contains("Locations: 1"));
    // Area table: titles, and the rows 0.5d to U4.
    EXPECT_EQ(child<AreaGrid>(w.form, "Mgrid1")->item(0, 1)->text(), "  No. of studs");
    EXPECT_EQ(child<AreaGrid>(w.form, "Mgrid1")->item(1, 0)->text(), "0.5d");
    EXPECT_EQ(child<AreaGrid>(w.form, "Mgrid1")->item(5, 0)->text(), "U4");
    EXPECT_EQ(child<AreaGrid>(w.form, "Mgrid1")->item(2, 3)->text(), "5694.72");
    EXPECT_EQ(child<AreaGrid>(w.form, "Mgrid1")->item(2, 2)->foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(child<QAction>(w.form, "Print1")->isEnabled());
    EXPECT_TRUE(child<QAction>(w.form, "Createdxffile1")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(w.form, "CheckBox2")->isChecked());  // "Auto" on the first outcome
    // The buffer file was written for the report.
    EXPECT_TRUE(QFile::exists(data_folder() + "/buffer.prt"));

    // Typing into a field withdraws the result.
    w.type(child<QLineEdit>(w.form, "Edit26"), "2500");
    // The status and the commands change on the tick after the typing.
    w.tick();
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Neutral);
    // A grid of one row is the empty grid; results would add rows.
    EXPECT_EQ(child<ResultsGrid>(w.form, "NiceGrid1")->rowCount(), 1);
    EXPECT_FALSE(child<QAction>(w.form, "Print1")->isEnabled());
}

TEST(MainWindow, CalculationDrawsTheLayoutAndRecordsIt) {
    Window w;
    DesignState& s = w.form->state();
    QTemporaryDir folder;  // its own, so parallel runs never share the records
    ASSERT_TRUE(folder.isValid());
    const QString records = folder.path();
    // The paths must be set before F5, because the calculation writes the records while it draws
    // the layout.
    s.stud_record_file = (records + "/stud.arr").toStdString();
    s.rail_record_file = (records + "/rail.arr").toStdString();
    w.internal_column();
    w.press_f5();
    ASSERT_TRUE(s.layout_drawable);

    // The support in the middle of the picture, rails round it.
    const QImage image = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    // The middle of the picture must have the grey of the support, so the drawing is centred and
    // not merely present.
    EXPECT_EQ(image.pixelColor(184, 184), QColor(230, 230, 230));
    // Counts the black pixels over the whole picture. The bound of 500 only tells a drawn layout
    // from a nearly empty one and fixes no exact drawing.
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) black += image.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
    EXPECT_GT(black, 500);
    EXPECT_EQ(child<QLabel>(w.form, "Label49")->text(), "Maximum spacing: 381 mm");  // 1.5 x 254

    // One record per rail, one per stud, each line ending in CR LF.
    QFile rails(records + "/rail.arr"), studs(records + "/stud.arr");
    ASSERT_TRUE(rails.open(QIODevice::ReadOnly));
    ASSERT_TRUE(studs.open(QIODevice::ReadOnly));
    // Splitting at LF leaves an empty piece after the last line, hence the + 1 in both counts, and
    // leaves the CR at the end of each piece.
    const QList<QByteArray> rail_lines = rails.readAll().split('\n');
    const QList<QByteArray> stud_lines = studs.readAll().split('\n');
    const int n = s.studs_per_rail;
    // With 3 studs per rail and 4 rails on each side this gives 12 + 16 = 28 rail records, and 28
    // * 3 = 84 stud records.
    const int expected_rails = 4 * n + s.rails_top + s.rails_bottom + s.rails_left + s.rails_right;
    ASSERT_EQ(rail_lines.size(), expected_rails + 1);
    EXPECT_EQ(stud_lines.size(), expected_rails * n + 1);
    EXPECT_TRUE(rail_lines[0].endsWith("0 1 1\r"));
}

TEST(MainWindow, EnablingRuleOnIncompleteInputs) {
    Window w;
    w.internal_column();
    EXPECT_TRUE(child<QAction>(w.form, "Calculate1")->isEnabled());
    // The cases run in order on one window. Each entry that blocks the calculation is followed by
    // a good one in the same field, so that only one field is wrong at a time.
    struct Case {
        QLineEdit* field;
        const char* text;
        bool allowed;
        const char* says = "";
    } cases[] = {
        {child<QLineEdit>(w.form, "Edit31"), "", false},
        {child<QLineEdit>(w.form, "Edit31"), "30", true},
        // A number that is not whole is told so, not that it is no number.
        {child<QLineEdit>(w.form, "Edit29"), "300.5", false, kWholeNumbersOnly},
        {child<QLineEdit>(w.form, "Edit29"), "300", true},
        {child<QLineEdit>(w.form, "Edit26"), "", false},
        {child<QLineEdit>(w.form, "Edit26"), "2400.5", true},
        {child<QLineEdit>(w.form, "Edit27"), "6e2", false, kWholeNumbersOnly},
        {child<QLineEdit>(w.form, "Edit27"), "600", true},
        {child<QLineEdit>(w.form, "Edit29"), "30x", false, "Numerical values only"},
        {child<QLineEdit>(w.form, "Edit29"), "300", true},
        {child<QLineEdit>(w.form, "Edit34"), "abc", false, "Numerical values only"},
        {child<QLineEdit>(w.form, "Edit34"), "5000", true},
    };
    for (const auto& c : cases) {
        w.messages.messages.clear();
        w.type(c.field, c.text);
        w.tick();
        EXPECT_EQ(child<QAction>(w.form, "Calculate1")->isEnabled(), c.allowed) << c.field->objectName().toStdString() << " " << c.text;
        // The toolbar button is the same command as the menu entry.
        const auto* button = w.form->findChild<QToolButton*>("SpeedButton9");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.allowed);
        // An empty field blocks the calculation but is neither marked red nor reported; only text
        // that cannot be used is.
        const bool bad = *c.text && !c.allowed;
        EXPECT_EQ(MainForm::is_red(c.field), bad) << c.text;
        if (bad) {
            // Stops the test before back() is called on an empty list.
            ASSERT_FALSE(w.texts().empty());
            EXPECT_EQ(w.texts().back(), c.says);
        }
    }
    // F5 while the rule fails does nothing at all.
    w.type(child<QLineEdit>(w.form, "Edit31"), "");
    w.tick();
    w.messages.messages.clear();
    // The message list was cleared just before, so a message from this press would be seen.
    w.press_f5();
    EXPECT_TRUE(w.messages.messages.empty());
    EXPECT_EQ(child<ResultsGrid>(w.form, "NiceGrid1")->rowCount(), 1);
}

TEST(MainWindow, TwoFailingChecksGiveTwoMessagesOnOnePress) {
    Window w;
    w.internal_column();
    // The position comes first, since the edge distance typed into Edit39 belongs to a support at
    // an edge.
    w.form->choose_position(kEdge);  // edge column
    w.type(child<QLineEdit>(w.form, "Edit29"), "199");
    w.type(child<QLineEdit>(w.form, "Edit30"), "14");
    w.type(child<QLineEdit>(w.form, "Edit31"), "14");
    // With a depth of 199 and 14 of cover d is 199 - 14 - 8 - 8 = 169, so the limit is 3 * 169 =
    // 507 and 900 is well over it.
    w.type(child<QLineEdit>(w.form, "Edit39"), "900");
    w.tick();
    w.messages.messages.clear();
    w.press_f5();
    // The first failing check does not end the checking: both messages come from one press, in
    // this order, and no result is written.
    EXPECT_EQ(w.texts(), (std::vector<std::string>{"Slab depth must be greater than or equal to 200 mm.",
                                                    "Distance to edge too big (max 3*effective depth - 507 mm)"}));
    EXPECT_EQ(child<ResultsGrid>(w.form, "NiceGrid1")->rowCount(), 1);
}

TEST(MainWindow, StudLengthCases) {
    struct Case {
        // The covers sit on the limits: 161 leaves 109 mm and no solution, 160 leaves exactly 110
        // mm and studs up to 10 mm, and 101 leaves 169 mm and studs up to 16 mm.
        const char* cover;  // h 300, Ct 30: L = 270 - Cb
        std::vector<std::string> messages;
        bool result;
        bool d20;
    } cases[] = {
        {"161", {"Due to the stud length being lower than 110 mm no Corvane® solution is available !"}, false, false},
        {"160", {"Please be aware, that due to the stud length maximum allowed stud diameter is 10 mm"}, true, false},
        {"101", {"Please be aware, that due to the stud length maximum allowed stud diameter is 16 mm"}, true, false},
    };
    for (const auto& c : cases) {
        // A new window for each case, so that no button state or result of the case before is
        // carried over.
        Window w;
        w.internal_column();
        w.type(child<QLineEdit>(w.form, "Edit31"), c.cover);
        w.tick();
        w.messages.messages.clear();
        w.press_f5();
        EXPECT_EQ(w.texts(), c.messages) << "L = " << 270 - std::atoi(c.cover);
        // More than one row means that results were written; the notice about the largest diameter
        // does not prevent them.
        EXPECT_EQ(child<ResultsGrid>(w.form, "NiceGrid1")->rowCount() > 1, c.result);
        // The buttons are counted from 0, so 5 is the 20 mm stud and 6 the 25 mm one. Neither may
        // be enabled at these stud lengths.
        EXPECT_EQ(stud_button(w.form, 5)->isEnabled(), c.d20);  // "20"
        EXPECT_FALSE(stud_button(w.form, 6)->isEnabled());      // "25"
    }
}

TEST(MainWindow, Screenshot) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    // Reported as skipped, not as passed, when no folder is given.
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    Window w;
    w.internal_column();
    w.press_f5();
    w.form->resize(w.form->sizeHint());
    w.form->show();
    QApplication::processEvents();
    w.form->grab().save(QString::fromLocal8Bit(dir) + "/main_window.png");
}

namespace {

// What the timer's refresh decides, control by control: shown, enabled,
// texts, ticks and colours, the pages that open and the commands.
QStringList refreshed_states(MainForm& form) {
    QStringList out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // findChildren also returns the widgets of further windows that belong to the form; only
        // those inside the form itself are listed.
        if (w->window() != &form) continue;
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // a control on a page that is not in front.
        QString line = w->objectName() + (w->isHidden() ? " hidden" : " shown") + (w->isEnabled() ? " on" : " off");
        if (auto* l = qobject_cast<QLabel*>(w)) line += " '" + l->text() + "'";
        if (auto* e = qobject_cast<QLineEdit*>(w)) line += " '" + e->text() + "'";
        if (auto* b = qobject_cast<QAbstractButton*>(w)) line += b->isChecked() ? " ticked" : " unticked";
        line += " " + w->palette().color(QPalette::Base).name() + " " + w->palette().color(QPalette::Text).name() + " " +
                w->palette().color(QPalette::WindowText).name();
        out << line;
    }
    auto* pages = child<QTabWidget>(form, "Pagecontrol1");
    // Whether a page can be opened is kept by the tab widget, and actions are no widgets, so both
    // are listed apart from the controls.
    for (int i = 0; i < pages->count(); ++i) out << QString("tab %1 %2").arg(i).arg(pages->isTabEnabled(i));
    for (QAction* a : form.findChildren<QAction*>())
        out << a->objectName() + (a->isEnabled() ? " on" : " off") + (a->isVisible() ? " shown" : " hidden");
    return out;
}

QStringList one_tick(MainForm& form) {
    // Marks the form and refreshes it by direct call, so that exactly one refresh lies between two
    // lists, whatever the timer does.
    form.mark_changed();
    form.refresh_controls();
    return refreshed_states(form);
}

}  // namespace

// One tick of the main timer settles what a change left: a second tick finds
// nothing more to do.
TEST(MainTimer, OneTickSettlesEveryControl) {
    // Each change is made on a freshly filled window, either in the state directly, through the
    // form's own functions or by a mouse event.
    const struct {
        const char* name;
        std::function<void(Window&)> change;
    } cases[] = {
        {"the design moves the support to an edge", [](Window& w) { w.form->state().column_position = kEdge; }},
        {"an internal corner with a Vt load", [](Window& w) { w.form->choose_position(kInternalCorner); }},
        {"a rectangular column", [](Window& w) { w.form->choose_shape(kRectangular); }},
        {"the logo's test input in link conversion",
         [](Window& w) { QTest::mouseDClick(child<QWidget>(w.form, "Image1"), Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to any failure below.
        SCOPED_TRACE(c.name);
        Window w;
        w.internal_column();
        c.change(w);
        const QStringList first = one_tick(*w.form);
        const QStringList second = one_tick(*w.form);
        // The lists are compared line by line, so a different length has to stop the test before
        // the second one is indexed.
        ASSERT_EQ(second.size(), first.size());
        QStringList changed;
        for (qsizetype i = 0; i < first.size(); ++i)
            if (first[i] != second[i]) changed << first[i] + "  ->  " + second[i];
        // Prints the lines that differ as before and after, which names the control that needed a
        // second tick.
        EXPECT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
    }
}

// A support the design moved shows its edge distance in the same tick, that
// field's colour says it is missing, and the pages after General close.
TEST(MainTimer, TheTabsFollowAFieldShownInTheSameTick) {
    Window w;
    w.internal_column();
    auto* pages = child<QTabWidget>(w.form, "Pagecontrol1");
    // The page must be open beforehand; otherwise finding it closed at the end would show nothing.
    ASSERT_TRUE(pages->isTabEnabled(2));
    // Written to the state directly, as when the design moves the support, so no handler of the
    // position controls has a part in it.
    w.form->state().column_position = kEdge;
    w.form->mark_changed();
    // One refresh has to do three things in the right order: show the field, colour it as empty,
    // and then close the pages that depend on it.
    w.form->refresh_controls();
    QLineEdit* edge_distance = child<QLineEdit>(w.form, "Edit39");
    EXPECT_FALSE(edge_distance->isHidden());
    // This light blue marks a field that still needs a value, unlike the red of a bad entry.
    EXPECT_EQ(edge_distance->palette().color(QPalette::Base), QColor(202, 231, 250));
    EXPECT_FALSE(pages->isTabEnabled(2));
}
