// An engineer's session with one internal column, end to end: the screen,
// the printed report, the saved file, the DXF drawing, the holes window and
// a batch run of the same input must all tell the same design.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "files/defaults_file.h"
#include "holes/holes_window.h"
#include "report/results_print_setup.h"
#include "scripted_file_chooser.h"
#include "ui/common/file_chooser.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/layout/studs_editor_window.h"
#include "ui/main_window/output_commands.h"
#include "ui/program/app_context.h"
#include "ui/project/project_windows.h"
#include "ui/project/save_calculation_window.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// The column checked by hand: 400 mm internal, 250 mm slab, 25 mm covers,
// fcu 35, T16 at 150 both ways, 600 kN with the factor 1.15.
void hand_checked_column(Window& w, bool bar_spacings = true) {
    w.type(child<QLineEdit>(w.form, "Edit27"), "400");
    w.type(child<QLineEdit>(w.form, "Edit29"), "250");
    w.type(child<QLineEdit>(w.form, "Edit30"), "25");
    w.type(child<QLineEdit>(w.form, "Edit31"), "25");
    w.select(child<QComboBox>(w.form, "ComboBox2"), "35");
    w.select(child<QComboBox>(w.form, "ComboBox3"), "16");
    w.select(child<QComboBox>(w.form, "ComboBox4"), "16");
    if (bar_spacings) {
        w.type(child<QLineEdit>(w.form, "Edit33"), "150");
        w.type(child<QLineEdit>(w.form, "Edit36"), "150");
    } else {
        child<QCheckBox>(w.form, "CheckBox7")->setChecked(true);
        w.type(child<QLineEdit>(w.form, "Edit34"), "1340");
        w.type(child<QLineEdit>(w.form, "Edit37"), "1340");
    }
    w.type(child<QLineEdit>(w.form, "Edit26"), "600");
    w.select(child<QComboBox>(w.form, "ComboBox1"), "1.15");
    w.tick();
}

// The figures worked by hand from the code of practice (d, Veff, u0 and its
// stress against 0.8 sqrt(fcu), vc, u1 at 1.5 d, the minimum Asv, u2 at 0.75 d
// further out where v falls below vc).
const std::vector<std::pair<QString, QString>> kHandFigures = {
    {"d = 250 - 25 - 16/2 - 16/2", "209.0 mm"},
    {"Veff = 1.15 x 600", "690.00 kN"},
    {"u0 = 4 x 400", "1600.0 mm"},
    {"v = 690.00 x 10 ³ / ( 1600.0 x 209.0 )", "2.063 N/mm ²"},
    {"0.8 x 35^ ½", "4.73 N/mm ²"},
    {"vc = [0.79 x (0.642^ 1/3 x 1.18) / 1.25] * (35/25)^1/3", "0.717 N/mm ²"},
    {"u1 = 4 x 400 + 12.0 x 209.0", "4108.0 mm"},
    {"v = (690.00 x 10 ³) / ( 4108.0 x 209.0 )", "0.804 N/mm ²"},
    {"Asv(min) = (0.4 x 4108.0 x 209.0) / (0.87 x 500)", "789.49 mm ²"},
    {"u2 = 4 x 400 + 18.0 x 209.0", "5362.0 mm"},
    {"v = (690.00 x 10 ³) / ( 5362.0 x 209.0 )", "0.616 N/mm ²"},
};

QString pdf_text(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user's projects folder in the defaults, before the program starts.
struct ProjectsFolderChosen {
    explicit ProjectsFolderChosen(const QString& folder) {
        QDir(folder).mkpath("Calcs");
        files::Defaults d;
        d.projects_folder = folder.toStdString();
        EXPECT_EQ(files::write_defaults(data_folder(), d), "");
    }
};

// A started program filing into a projects folder of its own.
struct Session : ProjectsFolderChosen, Window {
    ScriptedFileChooser files;
    QString projects;
    explicit Session(const QString& projects_folder) : ProjectsFolderChosen(projects_folder), projects(projects_folder) {
        program.context().file_chooser = &files;
    }
    ~Session() {
        files::Defaults d;
        d.projects_folder = (QDir::homePath() + "/Projects").toStdString();
        files::write_defaults(data_folder(), d);
    }
    void save_as(const QString& reference, const QString& name, const QString& column) {
        child<QAction>(form, "Save1")->trigger();
        ui::SaveCalculationWindow& s = program.project_windows().save_window();
        child<QLineEdit>(&s, "Edit1")->setText(reference);
        child<QLineEdit>(&s, "Edit2")->setText(name);
        child<QLineEdit>(&s, "Edit4")->setText(column);
        child<QPushButton>(&s, "BitBtn1")->click();
        tick();
    }
    QString print_to_pdf(const QString& path) {
        child<QAction>(form, "Print1")->trigger();
        report::ResultsPrintSetup* settings = form->output_commands().print_setup();
        choose_pdf_file(settings);
        files.answers << path;
        child<QPushButton>(settings, "BitBtn1")->click();
        return pdf_text(path);
    }
    holes::HolesWindow* open_holes() {
        child<QAction>(form, "holes_action")->trigger();
        return form->findChild<holes::HolesWindow*>("TForm12");
    }
    QStringList area_rows() const {
        QStringList rows;
        for (int r = 1; r < child<AreaGrid>(form, "Mgrid1")->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < child<AreaGrid>(form, "Mgrid1")->columnCount(); ++c)
                row << (child<AreaGrid>(form, "Mgrid1")->item(r, c) ? child<AreaGrid>(form, "Mgrid1")->item(r, c)->text() : QString());
            if (!row.join("").isEmpty()) rows << row.join(" ");
        }
        return rows;
    }
};

}  // namespace

TEST(Walkthrough, HandCheckedFiguresOnTheScreenAndInTheReport) {
    QTemporaryDir dir;
    Session w(dir.filePath("projects"));
    hand_checked_column(w);
    w.press_f5();
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit34")->text(), "1340.41");
    const QStringList grid = w.grid();
    for (const auto& [label, value] : kHandFigures) EXPECT_TRUE(grid.contains(label + " | " + value)) << label.toStdString();
    EXPECT_EQ(w.area_rows(), (QStringList{"0.5d 8 628.32 315.80", "U1 8 + 16 = 24 1884.96 789.49"}));
    EXPECT_EQ(w.form->state().rail_code, "ESV78673A2CA");
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(3).left(2), "12");

    const QString report = w.print_to_pdf(dir.filePath("report.pdf"));
    for (const auto& [label, value] : kHandFigures)
        EXPECT_TRUE(report.contains(label + " = " + value)) << label.toStdString();
    EXPECT_TRUE(report.contains("0.5d 8 628.32 315.80"));
    EXPECT_TRUE(report.contains("U1 8 + 16 = 24 1884.96 789.49"));
    EXPECT_TRUE(report.contains("12 rails per location"));
    EXPECT_TRUE(report.contains("Rail code: ESV78673A2CA"));
}

// Saved, then straight to the holes window: it shows the rails on the screen.
TEST(Walkthrough, HolesWindowShowsTheRailsOfACalculationJustSaved) {
    QTemporaryDir dir;
    Session w(dir.filePath("projects"));
    hand_checked_column(w);
    w.press_f5();
    w.save_as("J1", "Hall", "C7");
    ASSERT_EQ(w.texts(), std::vector<std::string>{"Calculation saved..."});
    holes::HolesWindow* h = w.open_holes();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->lists().rails.size(), 12u);
    EXPECT_EQ(h->lists().studs.size(), 24u);
}

namespace {
QStringList shown_result(const Session& w) {
    QStringList out = w.grid();
    for (int i = 0; i < 6; ++i) out << child<StatusPanel>(w.form, "Panel12")->line(i);
    out << w.area_rows();
    for (QLineEdit* e : reduction_fields(w.form)) out << e->text();
    out << QString::fromStdString(w.form->state().rail_code);
    return out;
}
QTreeWidgetItem* tree_node(const Session& w, const QString& text) {
    mavrel::test::open_every_folder(child<QTreeWidget>(w.form, "TreeView1"));
    const auto found = child<QTreeWidget>(w.form, "TreeView1")->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.back();
}
// The report's text without its date line.
QString undated(QString text) { return text.remove(QRegularExpression("Date: \\S+ \\(\\S+\\)")); }
}  // namespace

// A void beside the column, a rail added by hand: the perimeters are shorter
// by the reductions on the screen and in the report, and the file opened from
// the tree after a restart shows the same and saves the same bytes.
TEST(Walkthrough, VoidAndHandRailSurviveTheFileAndAgreeWithTheReport) {
    QTemporaryDir dir;
    const QString projects = dir.filePath("projects");
    QStringList result;
    QString report;
    QImage layout;
    {
        Session w(projects);
        hand_checked_column(w);
        w.press_f5();
        holes::HolesWindow* h = w.open_holes();
        ASSERT_NE(h, nullptr);
        // 600 wide, 300 deep, centred 550 mm right of the column's centre:
        // the radial lines through its near corners have the slope 150/250.
        const QStringList cells{"300", "600", "550", "0"};
        enter_void(h, 0, cells);
        h->findChild<QPushButton*>("BitBtn2")->click();
        h->findChild<QPushButton*>("BitBtn1")->click();
        ASSERT_EQ(w.texts(), std::vector<std::string>{});
        child<QAction>(w.form, "Calculate1")->trigger();
        w.tick();
        const QStringList grid = w.grid();
        // 2 x 0.6 x the half side of each perimeter: 200, 513.5, 670.25, 827.
        EXPECT_TRUE(grid.contains("u0 = (4 x 400) - 240 | 1360.0 mm")) << grid.join("\n").toStdString();
        EXPECT_TRUE(grid.contains("u1 = (4 x 400 + 12.0 x 209.0) - 616.2 | 3491.8 mm"));
        EXPECT_TRUE(grid.contains("u2 = (4 x 400 + 18.0 x 209.0) - 804.3 | 4557.7 mm"));
        EXPECT_TRUE(grid.contains("u3 = (4 x 400 + 24.0 x 209.0) - 992.4 | 5623.6 mm"));
        w.form->findChild<QToolButton*>("SpeedButton6")->click();  // a rail more at the top
        w.tick();
        const QStringList areas = w.area_rows();
        w.save_as("J1", "Hall", "C7");
        ASSERT_EQ(w.texts(), std::vector<std::string>{"Calculation saved..."});
        result = shown_result(w);
        layout = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
        report = undated(w.print_to_pdf(dir.filePath("before.pdf")));
        EXPECT_TRUE(report.contains("u1 = (4 x 400 + 12.0 x 209.0) - 616.2 = 3491.8 mm"));
        EXPECT_TRUE(report.contains("Perimeter reductions applied."));
        EXPECT_TRUE(report.contains(areas[1].simplified())) << areas[1].toStdString();
        EXPECT_TRUE(report.contains(QString("%1 rails per location").arg(child<StatusPanel>(w.form, "Panel12")->line(3).left(2))));
    }
    const QString file = projects + "/Calcs/J1, Hall.job/C7.jzq";
    const QByteArray saved = bytes_of(file);
    ASSERT_FALSE(saved.isEmpty());

    Session again(projects);
    QTreeWidgetItem* item = tree_node(again, "C7");
    ASSERT_NE(item, nullptr);
    child<QTreeWidget>(again.form, "TreeView1")->setCurrentItem(item);
    emit child<QTreeWidget>(again.form, "TreeView1")->itemDoubleClicked(item, 0);
    again.tick();
    EXPECT_EQ(again.texts(), std::vector<std::string>{});
    EXPECT_EQ(shown_result(again), result);
    EXPECT_EQ(child<LayoutImage>(again.form, "Image_canvas")->canvas().toImage(), layout);
    EXPECT_EQ(undated(again.print_to_pdf(dir.filePath("after.pdf"))), report);
    again.messages.answers = {MessageSink::Answer::Yes};
    again.save_as("J1", "Hall", "C7");
    EXPECT_EQ(bytes_of(file), saved);
}

// "-fes" on a batch file of the same column writes a file that opens to the
// result the window gives for the same input.
TEST(Walkthrough, BatchRunOpensToTheWindowsResult) {
    QTemporaryDir dir;
    const QString input = dir.filePath("col1.txt");
    {
        QFile f(input);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Lines 6 to 25: square, internal, a = 400, h 250, covers 25, fcu 35,
        // T16 1340 mm²/m both ways, 600 kN, Vt, factor 1.15, no moments, no reduction.
        f.write("\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n400\r\n\r\n\r\n\r\n250\r\n25\r\n25\r\n35\r\n16\r\n1340\r\n16\r\n1340\r\n"
                "600\r\n0\r\n1.15\r\n\r\n\r\n0\r\n");
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.start(MAVREL_PROGRAM, {"-fes", input});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    Session by_hand(dir.filePath("projects"));
    hand_checked_column(by_hand, false);
    by_hand.press_f5();
    const QStringList expected = shown_result(by_hand);
    const QImage layout = child<LayoutImage>(by_hand.form, "Image_canvas")->canvas().toImage();

    Session opened(dir.filePath("projects"));
    ASSERT_TRUE(opened.form->open_calculation(dir.filePath("col1.jzq"), 1));
    opened.tick();
    EXPECT_EQ(opened.texts(), std::vector<std::string>{});
    EXPECT_EQ(shown_result(opened), expected);
    EXPECT_EQ(child<LayoutImage>(opened.form, "Image_canvas")->canvas().toImage(), layout);
}

// Studs taken off in the studs editor (a 10 % reduction of every perimeter):
// the area table counts what is left, on the screen, in the report and in the
// file opened again, which saves the same bytes.
TEST(Walkthrough, StudsTakenOffByHandOpenAsTheyWereSaved) {
    QTemporaryDir dir;
    const QString projects = dir.filePath("projects");
    QStringList areas, result;
    {
        Session w(projects);
        hand_checked_column(w);
        child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(4);
        w.type(child<QLineEdit>(w.form, "Edit69"), "10");
        w.tick();
        w.press_f5();
        ui::StudsEditorWindow& editor = w.form->layout_editing().studs_editor();
        ASSERT_TRUE(editor.isVisible());
        EXPECT_EQ(child<QLineEdit>(&editor, "Edit1")->text(), "1");  // 10 % of 8, rounded up
        EXPECT_EQ(child<QLineEdit>(&editor, "Edit2")->text(), "2");  // of 16
        child<QPushButton>(&editor, "ok_button")->click();
        w.tick();
        areas = w.area_rows();
        EXPECT_EQ(areas, (QStringList{"0.5d 7 549.78 284.28", "U1 7 + 14 = 21 1649.34 710.70"}));
        const QString report = w.print_to_pdf(dir.filePath("report.pdf"));
        EXPECT_TRUE(report.contains("0.5d 7 549.78 284.28"));
        EXPECT_TRUE(report.contains("U1 7 + 14 = 21 1649.34 710.70"));
        w.messages.messages.clear();
        w.save_as("J1", "Hall", "C8");
        ASSERT_EQ(w.texts(), std::vector<std::string>{"Calculation saved..."});
        result = shown_result(w);
    }
    const QString file = projects + "/Calcs/J1, Hall.job/C8.jzq";
    const QByteArray saved = bytes_of(file);
    Session again(projects);
    ASSERT_TRUE(again.form->open_calculation(file, 1));
    again.tick();
    EXPECT_EQ(again.area_rows(), areas);
    EXPECT_EQ(shown_result(again), result);
    EXPECT_TRUE(child<QLabel>(again.form, "Label60")->isVisible());
    again.messages.answers = {MessageSink::Answer::Yes};
    again.save_as("J1", "Hall", "C8");
    EXPECT_EQ(bytes_of(file), saved);
}

// A changed calculation printed (and so copied as ".prn") is still unsaved:
// closing asks, so that the ".jzq" the tree opens is not left behind.
TEST(Walkthrough, PrintingAChangedCalculationLeavesItUnsaved) {
    QTemporaryDir dir;
    Session w(dir.filePath("projects"));
    hand_checked_column(w);
    w.press_f5();
    w.save_as("J1", "Hall", "C7");
    ASSERT_FALSE(w.form->calculation_modified());
    w.type(child<QLineEdit>(w.form, "Edit26"), "700");
    w.tick();
    w.press_f5();
    ASSERT_TRUE(w.form->calculation_modified());
    w.messages.messages.clear();
    const QString report = w.print_to_pdf(dir.filePath("report.pdf"));
    EXPECT_TRUE(report.contains("Veff = 1.15 x 700 = 805.00 kN"));
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(w.projects + "/Calcs/J1, Hall.job/C7.prn"));
    EXPECT_TRUE(w.form->calculation_modified());
    child<QAction>(w.form, "Createdxffile1")->trigger();
    EXPECT_TRUE(w.form->calculation_modified());
    w.messages.answers = {MessageSink::Answer::No};
    w.form->close();
    ASSERT_FALSE(w.messages.messages.empty());
    EXPECT_EQ(w.messages.messages.back().caption, "Save calculation ?");
}

// With the void shown on the layout, a rail added by hand is drawn with the
// void's marks of the new layout at once, as any later redraw draws it.
TEST(Walkthrough, VoidOverlayFollowsARailAddedByHand) {
    QTemporaryDir dir;
    Session w(dir.filePath("projects"));
    hand_checked_column(w);
    w.press_f5();
    child<QCheckBox>(w.form, "CheckBox3")->setChecked(true);
    child<QRadioButton>(w.form, "RadioButton14")->setChecked(true);
    const QStringList cells{"300", "600", "550", "0"};
    for (int c = 0; c < 4; ++c) child<QTableWidget>(w.form, "SortGrid1")->item(1, c + 1)->setText(cells[c]);
    child<QCheckBox>(w.form, "CheckBox8")->click();
    ASSERT_EQ(w.texts(), std::vector<std::string>{});
    child<QAction>(w.form, "Calculate1")->trigger();
    w.tick();
    QApplication::processEvents();
    w.form->findChild<QToolButton*>("SpeedButton13")->click();  // a rail more on the right, through the void
    w.tick();
    const QImage shown = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    QApplication::processEvents();
    w.form->window_hooks().redraw_layout();
    w.form->window_hooks().draw_holes_overlay();
    EXPECT_EQ(shown, child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage());
}

// Saved, the calculation's record files beside it hold the layout on show at
// once (the layout overlay and the holes window read them before any redraw).
TEST(Walkthrough, SavedCalculationKeepsTheRecordsOfItsLayout) {
    QTemporaryDir dir;
    Session w(dir.filePath("projects"));
    hand_checked_column(w);
    w.press_f5();
    const QByteArray studs = bytes_of(QString::fromStdString(w.form->state().stud_record_file));
    const QByteArray rails = bytes_of(QString::fromStdString(w.form->state().rail_record_file));
    ASSERT_EQ(studs.count("\r\n"), 24);
    w.save_as("J1", "Hall", "C7");
    const QString job = w.projects + "/Calcs/J1, Hall.job/";
    EXPECT_EQ(w.form->state().stud_record_file, (job + "C7.asr").toStdString());
    EXPECT_EQ(bytes_of(job + "C7.asr"), studs);
    EXPECT_EQ(bytes_of(job + "C7.arr"), rails);
}
