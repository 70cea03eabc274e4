// Calculation files through the main window: open from the command line,
// save, and the batch runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "design/layout.h"
#include "design/messages.h"
#include "design/rail_code.h"
#include "ui/program/app_context.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"
#include "ui/results/area_grid.h"
#include "ui/results/results_grid.h"
#include "ui/results/status_panel.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using mavrel::test::child;
using mavrel::test::link_field;
using mavrel::test::reduction_field;

namespace {

QString data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Mavrel software data";
}

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList lines_of(const QByteArray& bytes) { return QString::fromLatin1(bytes).split("\r\n"); }

// The wall-return option of the defaults file (its line 22).
void set_limit_wall_return(bool on) {
    QStringList lines = lines_of(bytes_of(data_folder() + "/defaults.cfg"));
    ASSERT_GT(lines.size(), 22);
    lines[21] = on ? "1" : "0";
    write_bytes(data_folder() + "/defaults.cfg", lines.join("\r\n").toLatin1());
}

// A started program, messages recorded; the first tick (with its
// command-line run) has been run.
struct Started {
    RecordingMessages messages;
    Program program;
    MainForm* form = nullptr;

    explicit Started(const QStringList& arguments = {"mavrel"}, const std::function<void(Program&)>& before_tick = {})
        : program(arguments, &messages) {
        EXPECT_TRUE(program.start());
        if (program.silent()) return;  // the run is over and made no window
        form = &program.main_form();
        form->stop_timer();  // ticks are driven by the test
        if (before_tick) before_tick(program);
        form->refresh_controls();
        form->refresh_controls();
        mavrel::test::accept_disclaimer(program);
    }
    void type(QLineEdit* e, const QString& text) {
        e->clear();
        e->setText(text);
    }
    void select(QComboBox* c, const QString& text) {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
    void tick(int n = 2) {
        for (int i = 0; i < n; ++i) form->refresh_controls();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages.messages) out.push_back(m.caption + ": " + m.text);
        return out;
    }
    // What the window shows of the result.
    QStringList shown_result() const {
        QStringList out;
        out << QString::number(static_cast<int>(child<StatusPanel>(form, "Panel12")->colour()));
        for (int i = 0; i < 6; ++i) out << child<StatusPanel>(form, "Panel12")->line(i);
        for (int r = 0; r < child<ResultsGrid>(form, "NiceGrid1")->rowCount() - 1; ++r) out << child<ResultsGrid>(form, "NiceGrid1")->line_text(r);
        for (int r = 0; r < child<AreaGrid>(form, "Mgrid1")->rowCount(); ++r)
            for (int c = 0; c < child<AreaGrid>(form, "Mgrid1")->columnCount(); ++c)
                if (const auto* item = child<AreaGrid>(form, "Mgrid1")->item(r, c)) out << item->text();
        return out;
    }
};

// One design entered through the window as a user would.
struct DesignCase {
    const char* name;
    int shape;     // 1 square, 2 circular, 3 rectangular, 4 wall (the shape buttons)
    int position;  // 5 to 8, the position buttons
    bool design_mode = true;
    const char* a = "400";
    const char* b = "";
    const char* c = "";
    const char* d = "";
    const char* shear = "900";
    bool reductions = false;
    bool moments = false;
    bool forced = false;
    bool limit_wall_return = false;
    int status = 1;  // the result status the design gives
    bool veff = false;  // the load given as Veff
    bool spacings = false;  // the reinforcement by bar spacings, not by area
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

void press(MainForm* f, int button) {
    switch (button) {
    case 1: f->choose_shape(kSquare); break;
    case 2: f->choose_shape(kCircular); break;
    case 3: f->choose_shape(kRectangular); break;
    case 4: f->choose_shape(kWall); break;
    case 5: f->choose_position(kInternal); break;
    case 6: f->choose_position(kInternalCorner); break;
    case 7: f->choose_position(kExternalCorner); break;
    case 8: f->choose_position(kEdge); break;
    default: FAIL() << "no support button " << button;
    }
}

void enter(Started& w, const DesignCase& c) {
    MainForm* f = w.form;
    if (!c.design_mode) child<QRadioButton>(f, "RadioButton1")->setChecked(true);
    press(f, c.shape);
    press(f, c.position);
    w.type(child<QLineEdit>(f, "Edit27"), c.a);
    if (*c.b) w.type(child<QLineEdit>(f, "Edit28"), c.b);
    if (*c.c) w.type(child<QLineEdit>(f, "Edit39"), c.c);
    if (*c.d) w.type(child<QLineEdit>(f, "Edit40"), c.d);
    w.type(child<QLineEdit>(f, "Edit29"), "275");
    w.type(child<QLineEdit>(f, "Edit30"), "25");
    w.type(child<QLineEdit>(f, "Edit31"), "25");
    w.select(child<QComboBox>(f, "ComboBox3"), "16");
    w.select(child<QComboBox>(f, "ComboBox4"), "12");
    if (c.design_mode) {
        w.select(child<QComboBox>(f, "ComboBox2"), "35");
        if (c.spacings) {
            w.type(child<QLineEdit>(f, "Edit33"), "150");
            w.type(child<QLineEdit>(f, "Edit36"), "100");
        } else {
            child<QCheckBox>(f, "CheckBox7")->setChecked(true);
            w.type(child<QLineEdit>(f, "Edit34"), "1340");
            w.type(child<QLineEdit>(f, "Edit37"), "1130");
        }
        w.type(child<QLineEdit>(f, "Edit26"), c.shear);
        if (c.veff) child<QRadioButton>(f, "RadioButton11")->setChecked(true);
        if (c.moments) {
            child<QRadioButton>(f, "RadioButton13")->setChecked(true);
            w.type(child<QLineEdit>(f, "Edit43"), "40");
            w.type(child<QLineEdit>(f, "Edit44"), "25.5");
        }
        if (c.reductions) {
            child<QCheckBox>(f, "CheckBox3")->setChecked(true);
            const char* r[4] = {"50", "120.5", "130", "140"};
            for (int i = 0; i < 4; ++i) w.type(reduction_field(f, i), r[i]);
        }
    } else {
        const char* dia[4] = {"10", "10", "10", "10"};
        const char* count[4] = {"8", "8", "8", "8"};
        child<QCheckBox>(f, "CheckBox5")->setChecked(false);
        for (int k = 0; k < 4; ++k) {
            w.type(link_field(f, 3 * k), dia[k]);
            w.type(link_field(f, 3 * k + 1), count[k]);
        }
    }
    w.tick();
    f->check_calc_button();  // the link areas came with the tick
    if (c.forced) {
        child<QCheckBox>(f, "CheckBox1")->setChecked(true);
        w.type(child<QLineEdit>(f, "Edit41"), "100");
        w.type(child<QLineEdit>(f, "Edit42"), "150");
    }
}

const DesignCase kDesigns[] = {
    {"square internal", 1, 5},
    {"square internal, moments", 1, 5, true, "400", "", "", "", "700", false, true},
    {"square internal, reductions", 1, 5, true, "400", "", "", "", "900", true},
    {"square internal, no studs", 1, 5, true, "400", "", "", "", "150", false, false, false, false, 0},
    {"square internal, fails at the face", 1, 5, true, "200", "", "", "", "850", false, false, false, false, 2},
    {"square internal, v over 2 vc", 1, 5, true, "400", "", "", "", "1300", false, false, false, false, 3},
    {"square internal, fails throughout", 1, 5, true, "250", "", "", "", "2500", false, false, false, false, 9},
    {"circular internal corner", 2, 6, true, "400", "", "100", "120", "300"},
    {"rectangular external corner", 3, 7, true, "400", "300", "100", "120", "600"},
    {"square edge, forced spacings", 1, 8, true, "400", "", "150", "", "500", false, false, true},
    {"rectangular edge, reductions", 3, 8, true, "400", "300", "150", "", "500", true},
    {"wall end", 4, 5, true, "450", "220", "", "", "400"},
    {"wall end, return limited", 4, 5, true, "220", "", "", "", "400", false, false, false, true},
    {"wall corner", 4, 8, true, "450", "220", "", "", "250"},
    {"wall edge", 4, 6, true, "450", "220", "150", "", "300"},
    {"wall edge, Veff", 4, 6, true, "450", "220", "150", "", "400", false, false, false, false, 1, true},
    {"square edge, bar spacings", 1, 8, true, "400", "", "150", "", "500", false, false, false, false, 1, false, true},
    {"wall edge, return limited, reductions", 4, 6, true, "220", "", "150", "", "200", true, false, false, true},
    {"links: square internal", 1, 5, false},
    {"links: square edge", 1, 8, false, "400", "", "150"},
    {"links: wall end", 4, 5, false, "450", "220"},
};

class WindowRoundTrip : public ::testing::TestWithParam<DesignCase> {};

// Calculate in the window, save silently, open the file from the command line
// into a fresh window and save again: the same bytes, the same result shown.
TEST_P(WindowRoundTrip, CalculateSaveOpenSaveGivesTheSameBytes) {
    const DesignCase c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList result;
    {
        Started w;
        set_limit_wall_return(c.limit_wall_return);
        w.program.context().reload_settings();
        enter(w, c);
        w.messages.messages.clear();
        child<QAction>(w.form, "Calculate1")->trigger();
        w.tick();
        ASSERT_TRUE(w.form->state().status.enabled) << ::testing::PrintToString(w.texts()) << " calc enabled "
                                                    << child<QAction>(w.form, "Calculate1")->isEnabled();
        EXPECT_EQ(w.form->state().result_status, c.status);
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("first.txt")));
        EXPECT_FALSE(w.form->calculation_modified());
        // A batch save names no companion files: the records stay in the data folder.
        EXPECT_EQ(w.form->state().stud_record_file, (data_folder() + "/stud.arr").toStdString());
        result = w.shown_result();
    }
    const QByteArray first = bytes_of(dir.filePath("first.jzq"));
    ASSERT_FALSE(first.isEmpty());

    Started opened({"mavrel", dir.filePath("first.jzq")});
    EXPECT_EQ(opened.texts(), std::vector<std::string>{});
    EXPECT_FALSE(opened.form->calculation_modified());
    EXPECT_FALSE(opened.form->state().quiet_mode);
    // The layout drawn after the load is recorded beside the file.
    EXPECT_EQ(opened.form->state().stud_record_file, dir.filePath("first.asr").toStdString());
    EXPECT_EQ(opened.form->state().rail_record_file, dir.filePath("first.arr").toStdString());
    // It holds rails only where a layout is drawn: a design without one has none.
    EXPECT_TRUE(QFile::exists(dir.filePath("first.arr")));
    EXPECT_EQ(!bytes_of(dir.filePath("first.arr")).isEmpty(), c.status == 1 || c.status == 2);
    ASSERT_TRUE(opened.form->save_calculation("silent_mode", {}, dir.filePath("second.txt")));
    const QByteArray second = bytes_of(dir.filePath("second.jzq"));
    const QStringList a = lines_of(first), b = lines_of(second);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].toStdString(), b[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(first, second);
    EXPECT_EQ(opened.shown_result(), result);
    set_limit_wall_return(false);
}

std::string case_name(const ::testing::TestParamInfo<DesignCase>& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Designs, WindowRoundTrip, ::testing::ValuesIn(kDesigns), case_name);


QStringList lines_with(const QByteArray& bytes, int number, const QString& text) {
    QStringList lines = lines_of(bytes);
    lines[number - 1] = text;
    return lines;
}

// A file opened over another calculation replaces it whole; a truncated,
// corrupt, foreign or crafted file changes nothing and names the file and
// the line.
TEST(OpenCalculation, OverAnotherCalculationAndBadFiles) {
    QTemporaryDir dir;
    QString good;
    {
        Started w;
        enter(w, kDesigns[0]);
        child<QAction>(w.form, "Calculate1")->trigger();
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("good.txt")));
        good = dir.filePath("good.jzq");
    }
    const QByteArray good_bytes = bytes_of(good);

    Started w;
    enter(w, kDesigns[14]);  // a wall edge
    child<QAction>(w.form, "Calculate1")->trigger();
    w.tick();
    w.messages.messages.clear();
    ASSERT_TRUE(w.form->open_calculation(good, 1));
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("again.txt")));
    EXPECT_EQ(bytes_of(dir.filePath("again.jzq")), good_bytes);
    w.form->set_calculation_modified(true);
    const QStringList shown = w.shown_result();
    const MainInputs fields = w.form->file_inputs();
    const QString file_path = w.form->calc_file_path();

    struct Bad {
        const char* name;
        QByteArray bytes;  // empty: no file at all
        int line;          // the line the message names; 0 none
    };
    const QStringList lines = lines_of(good_bytes);
    const Bad bad[] = {
        {"corrupt.jzq", lines_with(good_bytes, 22, "27x").join("\r\n").toLatin1(), 22},
        {"truncated.jzq", (lines.mid(0, 100).join("\r\n") + "\r\n").toLatin1(), 101},
        {"cut inside a line.jzq", good_bytes.left(good_bytes.indexOf("*** Details ***") + 7), 0},
        {"crafted.jzq", lines_with(good_bytes, 6, "..\\..\\Windows\\evil").join("\r\n").toLatin1(), 6},
        {"foreign.jzq", "GIF89a\x01\x00\x01\x00\x80\x00\x00", 1},
        {"empty.jzq", QByteArray(""), 0},
        {"missing.jzq", QByteArray(), 0},
    };
    for (const Bad& b : bad) {
        const QString path = dir.filePath(b.name);
        if (!b.bytes.isNull()) write_bytes(path, b.bytes);
        w.messages.messages.clear();
        EXPECT_FALSE(w.form->open_calculation(path, 1)) << b.name;
        ASSERT_EQ(w.messages.messages.size(), 1u) << b.name;
        const auto& m = w.messages.messages[0];
        EXPECT_EQ(m.caption, "I/O Error");
        EXPECT_EQ(m.text.rfind("Calculation file corrupted...\n\r" + path.toStdString(), 0), 0u) << m.text;
        if (b.line > 0) {
            EXPECT_NE(m.text.find(", line " + std::to_string(b.line) + ":"), std::string::npos) << b.name << ": " << m.text;
        }
        EXPECT_EQ(w.shown_result(), shown) << b.name;
        EXPECT_EQ(w.form->file_inputs().size_a, fields.size_a);
        EXPECT_EQ(w.form->file_inputs().shear_load, fields.shear_load);
        EXPECT_TRUE(w.form->calculation_modified()) << b.name;
        EXPECT_FALSE(w.form->state().quiet_mode) << b.name;
        EXPECT_EQ(w.form->calc_file_path().toStdString(), file_path.toStdString()) << b.name;
    }
    ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("after.txt")));
    EXPECT_EQ(bytes_of(dir.filePath("after.jzq")), good_bytes);
}

// One design as a batch input file: the lines of the batch format.
struct BatchCase {
    const char* name;
    int shape, position_code;  // lines 6 and 7
    int shape_button, position_button;  // the same support in the window
    const char *a, *b, *c, *d, *shear, *factor;
};

QByteArray batch_file(const BatchCase& k) {
    const QStringList lines = {"job", "name", "", "", "",
                               QString::number(k.shape), QString::number(k.position_code),
                               k.a, k.b, k.c, k.d, "275", "25", "25", "35", "16", "1340", "12", "1130",
                               k.shear, "0", k.factor, "", "", "0"};
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

const BatchCase kBatches[] = {
    {"square internal", 0, 0, 1, 5, "400", "", "", "", "900", "1.15"},
    {"circular edge", 1, 3, 2, 8, "400", "", "150", "", "500", "1.40"},
    {"rectangular internal corner", 2, 1, 3, 6, "400", "300", "100", "120", "300", "1.25"},
    {"square external corner", 0, 2, 1, 7, "400", "", "100", "120", "400", "1.25"},
    {"wall end", 3, 0, 4, 5, "450", "220", "", "", "400", "1.15"},
    {"wall edge", 3, 1, 4, 6, "450", "220", "150", "", "300", "1.25"},
    {"wall corner", 3, 3, 4, 8, "450", "220", "", "", "250", "1.25"},
};

// "-fes" on a batch file gives, beside it, the calculation file of the same
// design entered in the window: its status and rail code; no window is shown.
TEST(BatchRun, SilentRunMatchesTheDesignEnteredInTheWindow) {
    for (const BatchCase& k : kBatches) {
        SCOPED_TRACE(k.name);
        QTemporaryDir dir;
        const QString input = dir.filePath("col 7.txt");
        write_bytes(input, batch_file(k));
        Started run({"mavrel", "-fes", input});
        EXPECT_EQ(run.program.exit_code(), 0) << ::testing::PrintToString(run.texts());
        EXPECT_TRUE(run.program.silent());
        EXPECT_EQ(run.form, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        const QStringList saved = lines_of(bytes_of(dir.filePath("col 7.jzq")));
        ASSERT_GT(saved.size(), 13);
        for (int line = 3; line <= 9; ++line) EXPECT_EQ(saved[line - 1], "N/A");

        Started w;
        press(w.form, k.shape_button);
        press(w.form, k.position_button);
        w.type(child<QLineEdit>(w.form, "Edit27"), k.a);
        if (*k.b) w.type(child<QLineEdit>(w.form, "Edit28"), k.b);
        if (*k.c) w.type(child<QLineEdit>(w.form, "Edit39"), k.c);
        if (*k.d) w.type(child<QLineEdit>(w.form, "Edit40"), k.d);
        w.type(child<QLineEdit>(w.form, "Edit29"), "275");
        w.type(child<QLineEdit>(w.form, "Edit30"), "25");
        w.type(child<QLineEdit>(w.form, "Edit31"), "25");
        w.select(child<QComboBox>(w.form, "ComboBox2"), "35");
        w.select(child<QComboBox>(w.form, "ComboBox3"), "16");
        w.select(child<QComboBox>(w.form, "ComboBox4"), "12");
        child<QCheckBox>(w.form, "CheckBox7")->setChecked(true);
        w.type(child<QLineEdit>(w.form, "Edit34"), "1340");
        w.type(child<QLineEdit>(w.form, "Edit37"), "1130");
        w.type(child<QLineEdit>(w.form, "Edit26"), k.shear);
        w.select(child<QComboBox>(w.form, "ComboBox1"), k.factor);
        w.tick();
        child<QAction>(w.form, "Calculate1")->trigger();
        ASSERT_TRUE(w.form->state().status.enabled) << ::testing::PrintToString(w.texts());
        EXPECT_EQ(saved[1].toStdString(), std::to_string(w.form->state().result_status));
        EXPECT_EQ(saved[10].toStdString(), w.form->state().rail_code);
        EXPECT_EQ(saved[11].toStdString(), w.form->state().spacing_text);
    }
}

// Every failure of a batch run is a message and a non-zero exit code, and no
// calculation file is written.
TEST(BatchRun, FailuresWriteNothing) {
    QTemporaryDir dir;
    QByteArray good = batch_file(kBatches[0]);
    QStringList lines = lines_of(good);
    lines[11] = "150";  // a slab the design refuses
    const QByteArray thin = lines.join("\r\n").toLatin1();
    lines = lines_of(good);
    lines[14] = "thirty";
    const QByteArray word = lines.join("\r\n").toLatin1();
    struct Case {
        const char* name;
        QByteArray bytes;  // null: no file
        int exit_code;
        const char* says;
    } cases[] = {
        {"missing", QByteArray(), 1, "the file does not exist"},
        {"word", word, 1, ", line 15"},
        {"thin", thin, 2, "could not be calculated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = dir.filePath(QString(c.name) + ".txt");
        if (!c.bytes.isNull()) write_bytes(input, c.bytes);
        Started run({"mavrel", "-fes", input});
        EXPECT_EQ(run.program.exit_code(), c.exit_code);
        EXPECT_FALSE(QFile::exists(dir.filePath(QString(c.name) + ".jzq")));
        ASSERT_FALSE(run.messages.messages.empty());
        const auto& last = run.messages.messages.back();
        EXPECT_NE(last.text.find(c.says), std::string::npos) << last.text;
        EXPECT_NE(last.text.find(input.toStdString()), std::string::npos) << last.text;
    }
}

// A support without a size (a rectangular column of a = 0 among them, which
// a batch run once designed and saved, and its file then did not open) is
// refused alike by the batch run and the calculate command; a calculation
// file holding one is refused at its line, so what is saved always opens.
TEST(BatchRun, SupportWithoutASizeIsRefusedAsByTheCalculateCommand) {
    QTemporaryDir dir;
    struct Case {
        BatchCase batch;
        const char* says;
        int file_line;  // the calculation file's line of the size
    };
    const Case cases[] = {
        {{"rectangular a = 0", 2, 0, 3, 5, "0", "300", "", "", "900", "1.15"}, "\"a\" must be greater than 0 mm.", 18},
        {{"rectangular b = 0", 2, 0, 3, 5, "400", "0", "", "", "900", "1.15"}, "\"b\" must be greater than 0 mm.", 19},
        {{"square a = 0", 0, 0, 1, 5, "0", "", "", "", "900", "1.15"}, "\"a\" must be greater than 0 mm.", 18},
        {{"rectangular a < 0", 2, 0, 3, 5, "-400", "300", "", "", "900", "1.15"}, "\"a\" must be greater than 0 mm.", 18},
        {{"wall of no thickness", 3, 0, 4, 5, "450", "0", "", "", "400", "1.15"}, "\"b\" must be greater than 0 mm.", 19},
    };
    // A sound file of each support, to write the size into.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batch.name);
        const QString input = dir.filePath("sized.txt");
        write_bytes(input, batch_file(c.batch));
        for (const char* mode : {"-fes", "-fen"}) {
            SCOPED_TRACE(mode);
            Started run({"mavrel", mode, input});
            EXPECT_EQ(run.program.exit_code(), run.form ? 0 : 2);
            EXPECT_FALSE(QFile::exists(dir.filePath("sized.jzq")));
            ASSERT_FALSE(run.messages.messages.empty());
            const std::string said = run.messages.messages.back().text;
            EXPECT_NE(said.find(std::string("could not be calculated: ") + c.says), std::string::npos) << said;
        }
        // The same support typed into the window.
        Started w;
        press(w.form, c.batch.shape_button);
        press(w.form, c.batch.position_button);
        enter(w, {"sized", c.batch.shape_button, c.batch.position_button, true, c.batch.a, c.batch.b});
        w.messages.messages.clear();
        child<QAction>(w.form, "Calculate1")->trigger();
        EXPECT_EQ(w.texts(), std::vector<std::string>{"Error: " + std::string(c.says)});
        EXPECT_FALSE(w.form->state().status.enabled);
    }
    // A file that holds such a size: refused at its line, nothing opened.
    {
        Started w;
        enter(w, {"rectangular", 3, 5, true, "400", "300"});
        child<QAction>(w.form, "Calculate1")->trigger();
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("good.txt")));
    }
    const QByteArray good = bytes_of(dir.filePath("good.jzq"));
    for (const auto& [line, text] : {std::pair{18, "0"}, std::pair{19, "0"}, std::pair{19, "-300"}}) {
        SCOPED_TRACE(line);
        write_bytes(dir.filePath("sized.jzq"), lines_with(good, line, text).join("\r\n").toLatin1());
        Started w;
        w.messages.messages.clear();
        EXPECT_FALSE(w.form->open_calculation(dir.filePath("sized.jzq"), 1));
        ASSERT_EQ(w.messages.messages.size(), 1u);
        EXPECT_NE(w.messages.messages[0].text.find(", line " + std::to_string(line) + ": "), std::string::npos)
            << w.messages.messages[0].text;
        EXPECT_NE(w.messages.messages[0].text.find("should be greater than 0"), std::string::npos);
    }
}

// Batch designs found by random runs whose files did not open as they were
// saved: the lines the opened design writes, the file it saves again and its
// messages are the batch run's; a design whose rails come too close has no
// result and is saved by neither.
TEST(BatchRun, FoundDesignsOpenAsTheyWereSaved) {
    QTemporaryDir dir;
    struct Found {
        const char* name;
        const char* lines;  // lines 6 to 25 of the batch file
        int exit_code;
    } found[] = {
        // Factors off the list ("1.3", "2") were written to the lines as typed, the file keeps "1.30".
        {"factor 1.3", "0,0,420,350,259,444,493,12,60,40,14,3081.69,20,4064,2654,0,1.3,182.67,-242,7", 0},
        {"factor 2", "2,0,765,490,676,701,407,36,43,44,6,3368.14,20,1886,3464.35,0,2,-187,-16.3,0", 0},
        // More than eight perimeters at an internal corner: the opening placed rails the design has not.
        {"eight perimeters", "0,1,854,554,113,144,210,34,43,20,25,4037.0,32,3567,569e0,0,1.25,-154.3,-123e0,0", 0},
        // Rails too close: saved as status 5, the file then opened with "No layout possible".
        {"rails too close, wall edge", "3,1,166,716,46,370,442,17,27,40,10,828,32,656,380,0,1.3,-183,-76,18", 2},
        {"rails too close, external corner", "2,2,220,663,-88,493,392,40,22,35,25,370,20,1549,1306,1,1.3,-103,-12,12", 2},
    };
    for (const Found& f : found) {
        SCOPED_TRACE(f.name);
        const QString input = dir.filePath("found.txt"), calc = dir.filePath("found.jzq");
        QFile::remove(calc);
        write_bytes(input, ("job\r\nname\r\n\r\n\r\n\r\n" + QString(f.lines).split(',').join("\r\n") + "\r\n").toLatin1());
        QByteArray lines;
        {
            Started run({"mavrel", "-fes", input});
            ASSERT_EQ(run.program.exit_code(), f.exit_code) << ::testing::PrintToString(run.texts());
            if (f.exit_code != 0) {
                EXPECT_FALSE(QFile::exists(calc));
                EXPECT_NE(run.messages.messages.back().text.find("No layout possible due to rails being too close"),
                          std::string::npos);
                continue;
            }
            lines = bytes_of(data_folder() + "/buffer.prt");
        }
        const QByteArray saved = bytes_of(calc);
        QFile::remove(data_folder() + "/buffer.prt");
        Started opened({"mavrel", calc});
        EXPECT_EQ(opened.texts(), std::vector<std::string>{});
        EXPECT_EQ(bytes_of(data_folder() + "/buffer.prt"), lines);
        ASSERT_TRUE(opened.form->save_calculation("silent_mode", {}, dir.filePath("again.txt")));
        EXPECT_EQ(bytes_of(dir.filePath("again.jzq")), saved);
    }
}

// A design that an error message ends without a result (here the defaults
// allow no stud diameter: "No solution possible  !") fails the run and
// writes no file; the window of "-fen" shows no verdict for it.
TEST(BatchRun, DesignEndedByAnErrorFails) {
    QTemporaryDir dir;
    { Started first; }  // the data folder with its defaults
    const QString defaults = data_folder() + "/defaults.cfg";
    const QByteArray kept = bytes_of(defaults);
    QStringList lines = lines_of(kept);
    for (int i = 0; i < 7; ++i) lines[i] = "0";
    write_bytes(defaults, lines.join("\r\n").toLatin1());
    const QString input = dir.filePath("none.txt");
    write_bytes(input, batch_file(kBatches[0]));
    for (const char* mode : {"-fes", "-fen"}) {
        SCOPED_TRACE(mode);
        Started run({"mavrel", mode, input});
        // "-fen" leaves the window open: the program has not ended.
        EXPECT_EQ(run.program.exit_code(), run.form ? 0 : 2);
        EXPECT_FALSE(QFile::exists(dir.filePath("none.jzq")));
        ASSERT_FALSE(run.messages.messages.empty());
        EXPECT_NE(run.messages.messages.back().text.find("No solution possible  !"), std::string::npos)
            << ::testing::PrintToString(run.texts());
        if (!run.form) continue;
        EXPECT_FALSE(run.form->state().status.enabled);
        EXPECT_NE(child<StatusPanel>(run.form, "Panel12")->line(3), "NONE");
        EXPECT_FALSE(child<QAction>(run.form, "Save1")->isEnabled());
    }
    write_bytes(defaults, kept);
}

// Default values the user did not set (a file that cannot be read, an fyv
// that is no number) are no ground for a design that nobody looks at: the
// run fails and saves nothing, though the window starts on them with a warning.
TEST(BatchRun, DefaultsThatCannotBeUsedFailTheRun) {
    QTemporaryDir dir;
    { Started first; }  // the data folder with its defaults
    const QString defaults = data_folder() + "/defaults.cfg";
    const QByteArray kept = bytes_of(defaults);
    QStringList lines = lines_of(kept);
    lines[10] = "5OO";  // line 11, fyv
    const QString input = dir.filePath("fyv.txt");
    write_bytes(input, batch_file(kBatches[0]));
    for (bool unreadable : {false, true}) {
        if (unreadable) {
            QFile::remove(defaults);
            ASSERT_TRUE(QDir().mkdir(defaults));  // a folder in the way of the file
        } else {
            write_bytes(defaults, lines.join("\r\n").toLatin1());
        }
        for (const char* mode : {"-fes", "-fen"}) {
            SCOPED_TRACE(std::string(mode) + (unreadable ? " unreadable" : " fyv"));
            Started run({"mavrel", mode, input});
            EXPECT_EQ(run.program.exit_code(), run.form ? 0 : 2);
            EXPECT_FALSE(QFile::exists(dir.filePath("fyv.jzq")));
            const std::string reason = unreadable ? "defaults.cfg cannot be read" : "the fyv of defaults.cfg (\"5OO\")";
            const auto& said = run.messages.messages;
            EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const auto& m) {
                return m.text.find("could not be calculated: " + reason) != std::string::npos;
            })) << ::testing::PrintToString(run.texts());
        }
    }
    QDir().rmdir(defaults);
    write_bytes(defaults, kept);
}

// A data folder that takes none of the run's working files (the calculation
// lines, the records) fails the run as a failed save does: exit 3, no
// calculation file, and a message that names the data folder. An earlier
// design's lines left in the buffer are never taken for this one's.
TEST(BatchRun, DataFolderThatCannotBeWrittenFailsTheRunAsASave) {
    QTemporaryDir dir;
    { Started first; }  // the data folder
    const QString data = data_folder();
    const QString buffer = data + "/buffer.prt";
    const QString input = dir.filePath("blocked.txt");
    write_bytes(input, batch_file(kBatches[0]));
    struct Case {
        const char* name;
        std::function<void()> block, unblock;
    };
    std::vector<Case> cases = {{"a folder in the way of buffer.prt",
                                [&] { QFile::remove(buffer), QDir().mkdir(buffer); }, [&] { QDir().rmdir(buffer); }}};
    if (::geteuid() != 0)  // the superuser writes a read-only folder all the same
        cases.push_back({"a read-only data folder", [&] { QFile(data).setPermissions(QFile::ReadOwner | QFile::ExeOwner); },
                         [&] { QFile(data).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }});
    for (const Case& c : cases) {
        c.block();
        for (const char* mode : {"-fes", "-fen"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            Started run({"mavrel", mode, input});
            EXPECT_EQ(run.program.exit_code(), run.form ? 0 : 3);
            EXPECT_FALSE(QFile::exists(dir.filePath("blocked.jzq")));
            const std::string said = ::testing::PrintToString(run.texts());
            EXPECT_NE(said.find("Calculation lines not saved..."), std::string::npos) << said;
            ASSERT_FALSE(run.messages.messages.empty());
            EXPECT_EQ(run.messages.messages.back().text.rfind("Calculation not saved...\n\rThe data folder " +
                                                                   data.toStdString() + " cannot be written: ",
                                                               0),
                      0u)
                << said;
        }
        c.unblock();
    }
}

// "-fen" runs the start-up as usual, saves, and leaves the window open with the
// result. The run comes before the disclaimer, as an opened file does: its
// messages would otherwise stand behind the disclaimer, which stays on top,
// in a window that takes no input until the disclaimer is answered.
TEST(BatchRun, OpenRunLeavesTheWindowOpen) {
    QTemporaryDir dir;
    const QString input = dir.filePath("col7.txt");
    write_bytes(input, batch_file(kBatches[1]));
    int first_ticks = 0;
    bool saved_before_the_disclaimer = false;
    Started run({"mavrel", "-fen", input}, [&](Program& p) {
        p.context().first_tick = [&] {
            ++first_ticks;
            saved_before_the_disclaimer = QFile::exists(dir.filePath("col7.jzq"));
        };
    });
    EXPECT_EQ(first_ticks, 1);
    EXPECT_TRUE(saved_before_the_disclaimer);
    EXPECT_EQ(run.program.exit_code(), 0);
    EXPECT_FALSE(run.program.silent());
    EXPECT_TRUE(run.form->isVisible());
    EXPECT_TRUE(QFile::exists(dir.filePath("col7.jzq")));
    EXPECT_TRUE(run.form->state().status.enabled);
    EXPECT_FALSE(run.form->calculation_modified());
    EXPECT_FALSE(run.form->state().quiet_mode);
    EXPECT_EQ(child<QLabel>(run.form, "column_ref_value")->text(), "N/A");
}

// The program itself: "-fes" needs no display, says what went wrong on
// stderr and ends with the exit code; HOME is the tests' temporary one.
TEST(BatchRun, ProgramRunsWithoutADisplay) {
    QTemporaryDir dir;
    const QString good = dir.filePath("good.txt");
    write_bytes(good, batch_file(kBatches[0]));
    QStringList lines = lines_of(batch_file(kBatches[0]));
    lines[15] = "sixteen";
    const QString bad = dir.filePath("bad.txt");
    write_bytes(bad, lines.join("\r\n").toLatin1());
    struct Case {
        QString input;
        int exit_code;
        const char* stderr_says;
    } cases[] = {
        {good, 0, ""},
        {bad, 1, ", line 16"},
        {dir.filePath("none.txt"), 1, "the file does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        program.setProcessEnvironment(env);
        program.start(MAVREL_PROGRAM, {"-fes", c.input});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exit_code);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(err.contains(c.stderr_says)) << err.toStdString();
        const QString output = c.input.left(c.input.size() - 4) + ".jzq";
        EXPECT_EQ(QFile::exists(output), c.exit_code == 0);
    }
}

// Batch runs can be scripted in parallel: 24 "-fes" runs at once on a fresh
// documents folder that they share all succeed, and leave no temporary file.
TEST(BatchRun, ParallelRunsShareOneDataFolder) {
    QTemporaryDir home, inputs;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    constexpr int kRuns = 24;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < kRuns; ++i) {
        const BatchCase& k = kBatches[static_cast<std::size_t>(i) % std::size(kBatches)];
        write_bytes(inputs.filePath(QString("col%1.txt").arg(i)), batch_file(k));
        auto run = std::make_unique<QProcess>();
        run->setProcessEnvironment(env);
        run->start(MAVREL_PROGRAM, {"-fes", inputs.filePath(QString("col%1.txt").arg(i))});
        runs.push_back(std::move(run));
    }
    for (int i = 0; i < kRuns; ++i) {
        QProcess& run = *runs[static_cast<std::size_t>(i)];
        ASSERT_TRUE(run.waitForFinished(120000)) << i;
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << i;
        EXPECT_EQ(run.exitCode(), 0) << i << ": " << run.readAllStandardError().toStdString();
        EXPECT_TRUE(QFile::exists(inputs.filePath(QString("col%1.jzq").arg(i)))) << i;
    }
    const QDir data(home.path() + "/Documents/Mavrel software data");
    EXPECT_TRUE(data.exists("buffer.prt"));
    EXPECT_EQ(data.entryList({"*.tmp", "*~"}, QDir::Files | QDir::Hidden), QStringList{});
}

// A file saved with the minimum layout applied opens with that layout: two
// studs a rail on the fewest rails the spacing rule allows, named and shown.
// A file that says "no reinforcement required" (status 0) while its own
// input needs studs came from a run without a result: it opens without a
// verdict and says so, never "NONE REQUIRED". A true status 0 still shows it.
TEST(OpenCalculation, ContradictedNoReinforcementVerdictIsNotShown) {
    QTemporaryDir dir;
    {
        Started w;
        enter(w, kDesigns[0]);
        child<QAction>(w.form, "Calculate1")->trigger();
        ASSERT_EQ(w.form->state().result_status, 1);
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("designed.txt")));
    }
    const QByteArray designed = bytes_of(dir.filePath("designed.jzq"));
    write_bytes(dir.filePath("claimed.jzq"), lines_with(designed, 2, "0").join("\r\n").toLatin1());
    Started opened({"mavrel", dir.filePath("claimed.jzq")});
    ASSERT_EQ(opened.messages.messages.size(), 1u) << ::testing::PrintToString(opened.texts());
    EXPECT_EQ(opened.messages.messages[0].caption, "Error");
    EXPECT_NE(child<StatusPanel>(opened.form, "Panel12")->line(3), "NONE");
    EXPECT_FALSE(opened.form->state().status.enabled);
    EXPECT_FALSE(child<QAction>(opened.form, "Save1")->isEnabled());
}

TEST(OpenCalculation, MinimumLayoutOfTheFile) {
    QTemporaryDir dir;
    int designed_studs = 0;
    {
        Started w;
        enter(w, kDesigns[0]);
        child<QAction>(w.form, "Calculate1")->trigger();
        ASSERT_EQ(w.form->state().result_status, 1);
        designed_studs = w.form->state().studs_per_rail;
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("designed.txt")));
    }
    ASSERT_GT(designed_studs, 2);
    const QByteArray designed = bytes_of(dir.filePath("designed.jzq"));
    const int other = static_cast<int>(lines_of(designed).indexOf("*** Other ***"));
    ASSERT_GT(other, 0);
    write_bytes(dir.filePath("minimum.jzq"), lines_with(designed, other + 4, "1").join("\r\n").toLatin1());

    Started opened({"mavrel", dir.filePath("minimum.jzq")});
    EXPECT_EQ(opened.texts(), std::vector<std::string>{});
    const DesignState& s = opened.form->state();
    EXPECT_EQ(s.studs_per_rail, 2);
    ASSERT_EQ(s.rail_code.size(), 12u);
    EXPECT_EQ(s.rail_code[11], *rail_code_letter(s.stud_diameter, 2));
    EXPECT_EQ(child<StatusPanel>(opened.form, "Panel12")->line(4), QString::fromStdString(s.rail_code));
    EXPECT_EQ(child<StatusPanel>(opened.form, "Panel12")->line(5), QString::fromStdString(s.spacing_text));
    EXPECT_TRUE(child<StatusPanel>(opened.form, "Panel12")->line(3).startsWith(QString::number(s.rails_per_location) + " "));
    DesignState minimum = s;
    ASSERT_TRUE(solve_minimum_layout(minimum));
    EXPECT_EQ(s.rails_top + s.rails_bottom + s.rails_left + s.rails_right,
              minimum.rails_top + minimum.rails_bottom + minimum.rails_left + minimum.rails_right);
}

}  // namespace
