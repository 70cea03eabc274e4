// A calculation saved, the program's state thrown away and the file opened
// again, from the tree and from the command line: the same calculation as
// the one just designed, its layout, records and commands.

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "files/calc_file.h"
#include "files/calc_state.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/program/program_version.h"
#include "ui/project/project_windows.h"
#include "ui/project/save_calculation_window.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString calcs() { return QDir::homePath() + "/Projects/Calcs"; }

// One support of each position, designed with rails.
struct Support {
    const char* name;
    int shape;     // kSquare ... kWall
    int position;  // the position button: kInternal, kInternalCorner, kExternalCorner, kEdge
    const char *a, *b, *c, *d, *shear;
};

const Support kSupports[] = {
    {"internal", kSquare, kInternal, "400", "", "", "", "900"},
    {"internal_corner", kCircular, kInternalCorner, "400", "", "100", "120", "300"},
    {"external_corner", kRectangular, kExternalCorner, "400", "300", "100", "120", "600"},
    {"edge", kSquare, kEdge, "400", "", "150", "", "500"},
    {"wall_end", kWall, kInternal, "450", "220", "", "", "400"},
    {"wall_corner", kWall, kEdge, "450", "220", "", "", "250"},
    {"wall_edge", kWall, kInternalCorner, "450", "220", "150", "", "300"},
};

enum class Source { Tree, CommandLine };

struct OpenCase {
    Support support;
    Source source;
    bool with_void;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.support.name << (c.source == Source::Tree ? ", tree" : ", command line") << (c.with_void ? ", void" : "");
}

void enter(Window& w, const Support& k) {
    MainForm* f = w.form;
    f->choose_shape(k.shape);
    f->choose_position(k.position);
    w.type(child<QLineEdit>(f, "Edit27"), k.a);
    if (*k.b) w.type(child<QLineEdit>(f, "Edit28"), k.b);
    if (*k.c) w.type(child<QLineEdit>(f, "Edit39"), k.c);
    if (*k.d) w.type(child<QLineEdit>(f, "Edit40"), k.d);
    w.type(child<QLineEdit>(f, "Edit29"), "275");
    w.type(child<QLineEdit>(f, "Edit30"), "25");
    w.type(child<QLineEdit>(f, "Edit31"), "25");
    w.select(child<QComboBox>(f, "ComboBox3"), "16");
    w.select(child<QComboBox>(f, "ComboBox4"), "12");
    w.select(child<QComboBox>(f, "ComboBox2"), "35");
    child<QCheckBox>(f, "CheckBox7")->setChecked(true);
    w.type(child<QLineEdit>(f, "Edit34"), "1340");
    w.type(child<QLineEdit>(f, "Edit37"), "1130");
    w.type(child<QLineEdit>(f, "Edit26"), k.shear);
    w.tick();
}

// Void 1 on the Voids page beside the support (e, f, g, h), applied, and the
// design calculated with its reductions.
void apply_void(Window& w) {
    MainForm* f = w.form;
    child<QCheckBox>(f, "CheckBox3")->setChecked(true);
    child<QRadioButton>(f, "RadioButton14")->setChecked(true);
    const char* cells[4] = {"200", "300", "700", "0"};
    for (int c = 0; c < 4; ++c) child<QTableWidget>(f, "SortGrid1")->item(1, c + 1)->setText(cells[c]);
    child<QCheckBox>(f, "CheckBox8")->click();
    child<QAction>(f, "Calculate1")->trigger();
    w.tick();
}

void save_as(Window& w, const QString& column, const QString& revision) {
    child<QAction>(w.form, "Save1")->trigger();
    ui::SaveCalculationWindow& s = w.program.project_windows().save_window();
    child<QLineEdit>(&s, "Edit1")->setText("P1");
    child<QLineEdit>(&s, "Edit2")->setText("Job");
    child<QLineEdit>(&s, "Edit4")->setText(column);
    child<QLineEdit>(&s, "Edit5")->setText(revision);
    ASSERT_TRUE(child<QPushButton>(&s, "BitBtn1")->isEnabled());
    child<QPushButton>(&s, "BitBtn1")->click();
    w.tick();
}

const QString kJob = "/P1, Job.job/";

// What a calculation file would hold of the open calculation now.
std::string design_text(Window& w) {
    MainForm* f = w.form;
    return files::write_calc_file(files::calc_file_from_state(f->state(), f->file_inputs(), f->settings(), f->project,
                                                              program_version_number(w.program.context().version_text)));
}

// The record files of the open calculation and the calculation lines.
QByteArray records(const Window& w) {
    const DesignState& s = w.form->state();
    return bytes_of(QString::fromStdString(s.stud_record_file)) + "|" + bytes_of(QString::fromStdString(s.rail_record_file));
}

// The colours the results grid draws its lines in.
QStringList grid_colours(const Window& w) {
    QStringList out;
    for (int r = 0; r < child<ResultsGrid>(w.form, "NiceGrid1")->rowCount() - 1; ++r)
        if (const QTableWidgetItem* item = child<ResultsGrid>(w.form, "NiceGrid1")->item(r, 0)) out << item->foreground().color().name();
    return out;
}

// A layout command pressed as a user presses it: it changes the design (or
// the view), or it is refused where the user sees it (the control blocked,
// or a message).
void press_and_check(Window& w, QAbstractButton* button, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_NE(button, nullptr);
    if (!button->isVisibleTo(w.form)) return;  // not offered for this support
    if (!button->isEnabled()) return;  // blocked, and seen to be: the control is grey
    DesignState& s = w.form->state();
    const std::string before = design_text(w);
    const double zoom = s.zoom_factor, x = s.drawing_origin_x, y = s.drawing_origin_y;
    const QImage picture = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    w.messages.messages.clear();
    button->click();
    w.tick();
    const bool view_changed = s.zoom_factor != zoom || s.drawing_origin_x != x || s.drawing_origin_y != y;
    const bool design_changed = design_text(w) != before;
    const bool said = !w.messages.messages.empty();
    EXPECT_TRUE(view_changed || design_changed || said) << "nothing happened";
    if (view_changed) {
        EXPECT_NE(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), picture);
    }
    // The chosen stud button is the design's diameter.
    for (std::size_t i = 0; i < LayoutPanel::kStudButtonNames.size(); ++i)
        EXPECT_EQ(stud_button(w.form, i)->isChecked(), kStudDiameters[i] == s.stud_diameter) << kStudDiameters[i];
    // A forced spacing box is never ticked over empty fields.
    if (child<QCheckBox>(w.form, "CheckBox1")->isChecked()) {
        EXPECT_FALSE(child<QLineEdit>(w.form, "Edit41")->text().isEmpty());
        EXPECT_FALSE(child<QLineEdit>(w.form, "Edit42")->text().isEmpty());
    }
}

class OpenedCalculation : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenedCalculation, BehavesAsTheOneJustDesigned) {
    const OpenCase& c = GetParam();
    const QString folder = calcs() + kJob;
    const QString file = folder + "C1 (A).jzq";
    QByteArray saved, designed_records, designed_lines;
    QStringList designed_colours;
    {
        Window w;
        enter(w, c.support);
        w.press_f5();
        if (c.with_void) apply_void(w);
        ASSERT_EQ(w.form->state().result_status, 1) << ::testing::PrintToString(w.texts());
        w.messages.messages.clear();
        save_as(w, "C1", "A");
        ASSERT_EQ(w.texts(), std::vector<std::string>{"Calculation saved..."});
        saved = bytes_of(file);
        // The records beside the file are its own, under the file's name.
        EXPECT_EQ(w.form->state().stud_record_file, (folder + "C1 (A).asr").toStdString());
        designed_records = records(w);
        designed_lines = bytes_of(data_folder() + "/buffer.prt");
        designed_colours = grid_colours(w);
    }
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_GT(designed_records.size(), 1);
    // The state thrown away: the records and the lines come only from the opening.
    for (const QString& gone : QDir(folder).entryList({"*.asr", "*.arr"}, QDir::Files)) QFile::remove(folder + gone);
    QFile::remove(data_folder() + "/buffer.prt");

    std::unique_ptr<Window> opened;
    if (c.source == Source::CommandLine) {
        opened = std::make_unique<Window>(QStringList{"mavrel", file});
    } else {
        opened = std::make_unique<Window>();
        QTreeWidget* tree = child<QTreeWidget>(opened->form, "TreeView1");
        mavrel::test::open_every_folder(tree);
        const auto found = tree->findItems("C1 (A)", Qt::MatchFixedString | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tree->setCurrentItem(found.front());
        emit tree->itemClicked(found.front(), 0);
        child<QPushButton>(opened->form, "ColorButton1")->click();
        opened->tick();
    }
    Window& w = *opened;
    MainForm* f = w.form;
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_EQ(f->calc_file_path(), file);
    EXPECT_EQ(child<QCheckBox>(f, "CheckBox8")->isChecked(), c.with_void);

    // The records and the lines are those the calculation gave; the grid looks the same.
    EXPECT_EQ(records(w), designed_records);
    EXPECT_EQ(bytes_of(data_folder() + "/buffer.prt"), designed_lines);
    EXPECT_EQ(grid_colours(w), designed_colours);
    // The picture right after the opening is the one any redraw draws.
    const QImage shown = child<LayoutImage>(f, "Image_canvas")->canvas().toImage();
    f->layout_editing().redraw_view();
    EXPECT_EQ(child<LayoutImage>(f, "Image_canvas")->canvas().toImage(), shown);

    // Nothing changed: saved again, the same bytes.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes};
    save_as(w, "C1", "A");
    EXPECT_EQ(w.texts(), (std::vector<std::string>{"Calculation file already exists.\n\rDo you want to overwrite file ?",
                                                   "Calculation saved..."}));
    EXPECT_EQ(bytes_of(file), saved);

    // Every layout command works on it as on one just calculated.
    // (view_buttons: zoom in, zoom out, left, right, up, down, reset)
    for (int i : {0, 1, 2, 4, 6, 3, 5}) {
        static const char* views[7] = {"zoom in", "zoom out", "left", "right", "up", "down", "reset"};
        press_and_check(w, view_button(f, i), views[i]);
    }
    for (std::size_t i = 0; i < LayoutPanel::kStudButtonNames.size(); ++i) {
        if (kStudDiameters[i] != f->state().stud_diameter)
            press_and_check(w, stud_button(f, i), ("stud " + std::to_string(kStudDiameters[i])).c_str());
    }
    press_and_check(w, child<QCheckBox>(f, "CheckBox2"), "Auto");
    press_and_check(w, child<QCheckBox>(f, "CheckBox1"), "forced spacings");
    static const char* rails[8] = {"add top",  "remove top",  "add bottom", "remove bottom",
                                   "add left", "remove left", "add right",  "remove right"};
    for (std::size_t i = 0; i < LayoutPanel::kRailButtonNames.size(); ++i) press_and_check(w, rail_button(f, i), rails[i]);
    for (std::size_t i = 0; i < LayoutPanel::kCornerButtonNames.size(); ++i)
        press_and_check(w, corner_button(f, i), ("corner " + std::to_string(i)).c_str());

    // What the commands made is saved as it stands, and opens again.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes};
    save_as(w, "C1", "A");
    ASSERT_FALSE(w.messages.messages.empty());
    EXPECT_EQ(w.texts().back(), "Calculation saved...");
    EXPECT_EQ(bytes_of(file).toStdString(), design_text(w));
    w.messages.messages.clear();
    EXPECT_TRUE(f->open_calculation(file, 1));
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
}

std::vector<OpenCase> open_cases() {
    std::vector<OpenCase> out;
    for (const Support& k : kSupports)
        for (Source source : {Source::Tree, Source::CommandLine})
            for (bool with_void : {false, true}) out.push_back({k, source, with_void});
    return out;
}

std::string case_name(const ::testing::TestParamInfo<OpenCase>& info) {
    return std::string(info.param.support.name) + (info.param.source == Source::Tree ? "_tree" : "_command_line") +
           (info.param.with_void ? "_void" : "");
}

INSTANTIATE_TEST_SUITE_P(Supports, OpenedCalculation, ::testing::ValuesIn(open_cases()), case_name);

}  // namespace

namespace {

// The records beside a saved calculation are its own: a calculation designed
// after a New and saved under another name takes none of the first one's
// rails, and the first one's records are left as they were.
TEST(OpenedCalculation, RecordsBesideEachFileAreItsOwn) {
    const QString folder = calcs() + kJob;
    Window w;
    enter(w, kSupports[0]);
    w.press_f5();
    save_as(w, "C1", "");
    const QByteArray c1_rails = bytes_of(folder + "C1.arr");
    ASSERT_FALSE(c1_rails.isEmpty());
    w.messages.answers = {MessageSink::Answer::Yes};  // clear all the values
    w.form->new_calculation();
    enter(w, {"light", kWall, kInternal, "450", "220", "", "", "30"});
    w.press_f5();
    ASSERT_EQ(w.form->state().result_status, 0) << ::testing::PrintToString(w.texts());
    save_as(w, "W1", "");
    EXPECT_EQ(bytes_of(folder + "W1.arr"), "");
    EXPECT_EQ(bytes_of(folder + "W1.asr"), "");
    EXPECT_EQ(bytes_of(folder + "C1.arr"), c1_rails);
}

}  // namespace
