// Calculation files through the main window: open from the command line,
// save, and the batch runs.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "design/messages.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/program.h"
#include "ui/widgets.h"

using namespace mavrel;
using namespace mavrel::ui;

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

    explicit Started(const QStringList& arguments = {"mavrel"}) : program(arguments, &messages) {
        EXPECT_TRUE(program.start());
        form = &program.main_form();
        form->Timer1->stop();  // ticks are driven by the test
        form->Timer1Timer();
        form->Timer1Timer();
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
        for (int i = 0; i < n; ++i) form->Timer1Timer();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages.messages) out.push_back(m.caption + ": " + m.text);
        return out;
    }
    // What the window shows of the result.
    QStringList shown_result() const {
        QStringList out;
        out << QString::number(static_cast<int>(form->Panel12->colour()));
        for (int i = 0; i < 6; ++i) out << form->Panel12->line(i);
        for (int r = 0; r < form->NiceGrid1->rowCount() - 1; ++r) out << form->NiceGrid1->line_text(r);
        for (int r = 0; r < form->Mgrid1->rowCount(); ++r)
            for (int c = 0; c < form->Mgrid1->columnCount(); ++c)
                if (const auto* item = form->Mgrid1->item(r, c)) out << item->text();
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
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

void press(MainForm* f, int button) {
    void (MainForm::*const clicks[8])() = {&MainForm::BitBtnNew1Click, &MainForm::BitBtnNew2Click,
                                           &MainForm::BitBtnNew3Click, &MainForm::BitBtnNew4Click,
                                           &MainForm::BitBtnNew5Click, &MainForm::BitBtnNew6Click,
                                           &MainForm::BitBtnNew7Click, &MainForm::BitBtnNew8Click};
    (f->*clicks[button - 1])();
}

void enter(Started& w, const DesignCase& c) {
    MainForm* f = w.form;
    if (!c.design_mode) f->RadioButton1->setChecked(true);
    press(f, c.shape);
    press(f, c.position);
    w.type(f->Edit27, c.a);
    if (*c.b) w.type(f->Edit28, c.b);
    if (*c.c) w.type(f->Edit39, c.c);
    if (*c.d) w.type(f->Edit40, c.d);
    w.type(f->Edit29, "275");
    w.type(f->Edit30, "25");
    w.type(f->Edit31, "25");
    w.select(f->ComboBox3, "16");
    w.select(f->ComboBox4, "12");
    if (c.design_mode) {
        w.select(f->ComboBox2, "35");
        f->CheckBox7->setChecked(true);
        w.type(f->Edit34, "1340");
        w.type(f->Edit37, "1130");
        w.type(f->Edit26, c.shear);
        if (c.moments) {
            f->RadioButton13->setChecked(true);
            w.type(f->Edit43, "40");
            w.type(f->Edit44, "25.5");
        }
        if (c.reductions) {
            f->CheckBox3->setChecked(true);
            const char* r[4] = {"50", "120.5", "130", "140"};
            for (int i = 0; i < 4; ++i) w.type(f->reduction_fields[static_cast<std::size_t>(i)], r[i]);
        }
    } else {
        const char* dia[4] = {"10", "10", "10", "10"};
        const char* count[4] = {"8", "8", "8", "8"};
        f->CheckBox5->setChecked(false);
        for (int k = 0; k < 4; ++k) {
            w.type(f->link_fields[static_cast<std::size_t>(3 * k)], dia[k]);
            w.type(f->link_fields[static_cast<std::size_t>(3 * k + 1)], count[k]);
        }
    }
    w.tick();
    f->check_calc_button();  // the link areas came with the tick
    if (c.forced) {
        f->CheckBox1->setChecked(true);
        w.type(f->Edit41, "100");
        w.type(f->Edit42, "150");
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
        w.form->Calculate1->trigger();
        w.tick();
        ASSERT_TRUE(w.form->state().status.enabled) << ::testing::PrintToString(w.texts()) << " calc enabled "
                                                    << w.form->Calculate1->isEnabled();
        EXPECT_EQ(w.form->state().result_status, c.status);
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, dir.filePath("first.txt")));
        EXPECT_FALSE(w.form->calculation_modified);
        result = w.shown_result();
    }
    const QByteArray first = bytes_of(dir.filePath("first.jzq"));
    ASSERT_FALSE(first.isEmpty());

    Started opened({"mavrel", dir.filePath("first.jzq")});
    EXPECT_EQ(opened.texts(), std::vector<std::string>{});
    EXPECT_FALSE(opened.form->calculation_modified);
    EXPECT_FALSE(opened.form->state().quiet_mode);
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

}  // namespace
