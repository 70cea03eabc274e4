// A "-fes" run designs on values without the window; "-fen" runs the same
// batch through the window's fields and buttons. The two must agree on every
// byte they write and every message they give.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "design/messages.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"
#include "ui/program/silent_run.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using mavrel::test::data_folder;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(none)";
    return f.readAll();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

std::string describe(const RecordingMessages& m) {
    std::string out;
    for (const auto& x : m.messages) out += x.caption + ": " + x.text + " [" + std::to_string(static_cast<int>(x.icon)) + "]\n";
    return out;
}

std::string describe(const MainInputs& in) {
    std::string out = "a=" + in.size_a + " b=" + in.size_b + " c=" + in.edge_distance_c + " d=" + in.edge_distance_d +
                      " h=" + in.slab_depth + " V=" + in.shear_load;
    out += " fcu=" + in.fcu + " t1=" + in.t1_diameter + " t2=" + in.t2_diameter + " factor=" + in.load_factor;
    for (const std::string& r : in.red) out += " red:" + r;
    const bool ticks[] = {in.link_conversion_mode, in.design_mode, in.size_b_visible, in.edge_distance_c_visible,
                          in.edge_distance_d_visible, in.direct_area_input, in.load_is_vt, in.load_is_veff,
                          in.use_load_factor, in.use_moments, in.load_factor_visible, in.moment_x_visible,
                          in.moment_y_visible, in.use_load_reduction, in.use_pt_effect, in.use_forced_spacings,
                          in.auto_stud_diameter, in.rail_too_close_limit_off, in.reduce_by_length,
                          in.reduce_by_percentage, in.voids_apply, in.same_link_diameters, in.link_area_input};
    out += " ticks:";
    for (bool t : ticks) out += t ? '1' : '0';
    return out;
}

// What a run leaves: its exit code, messages and the files it writes.
struct Outcome {
    int exit_code = -1;
    std::string messages;
    QByteArray calculation, lines, studs, rails;
};

const char* const kWorkingFiles[] = {"buffer.prt", "stud.arr", "rail.arr"};

Outcome collect(int exit_code, const RecordingMessages& messages, const QString& calc_file) {
    Outcome o{exit_code, describe(messages), bytes_of(calc_file), bytes_of(data_folder() + "/buffer.prt"),
              bytes_of(data_folder() + "/stud.arr"), bytes_of(data_folder() + "/rail.arr")};
    for (const char* f : kWorkingFiles) QFile::remove(data_folder() + "/" + f);
    QFile::remove(calc_file);
    return o;
}

Outcome through_the_window(const QString& batch, const QString& calc_file) {
    RecordingMessages messages;
    Program program({"mavrel", "-fen", batch}, &messages);
    EXPECT_TRUE(program.start());
    MainForm& form = program.main_form();
    form.stop_timer();
    // The start-up said what it had to; the run is what is compared.
    messages.messages.clear();
    const int code = form.run_batch_file(batch, messages);
    return collect(code, messages, calc_file);
}

Outcome without_a_window(const QString& batch, const QString& calc_file) {
    RecordingMessages messages;
    Program program({"mavrel", "-fes", batch}, &messages);
    // The program's own run, then the run alone for its messages.
    EXPECT_TRUE(program.start());
    const Outcome whole = collect(program.exit_code(), messages, calc_file);
    RecordingMessages run_messages;
    const int code = run_silent_batch(program.context(), start_conditions(program.context()), batch, run_messages);
    Outcome alone = collect(code, run_messages, calc_file);
    EXPECT_EQ(whole.exit_code, alone.exit_code);
    EXPECT_EQ(whole.calculation, alone.calculation);
    return alone;
}

// One batch input: the 25 lines.
struct Batch {
    std::string name;
    QStringList lines;
};

QStringList batch_lines(int shape, int position, const QString& h, const QString& shear, const QString& veff,
                        const QString& factor, const QString& mx, const QString& my, const QString& reduction) {
    const bool wall = shape == 3;
    const QString a = wall ? "450" : "400";
    const QString b = wall || shape == 2 ? (wall ? "220" : "300") : "";
    const QString c = position == 0 ? "" : "150";
    const QString d = position == 1 || position == 2 ? "120" : "";
    return {"job", "name", "", "", "", QString::number(shape), QString::number(position), a, b, c, d, h, "25", "25",
            "35", "16", "1340", "12", "1130", shear, veff, factor, mx, my, reduction};
}

std::vector<Batch> batches() {
    std::vector<Batch> out;
    struct Load {
        const char* name;
        const char *shear, *veff, *factor, *mx, *my, *reduction;
    };
    const Load loads[] = {
        {"Vt 1.15", "900", "0", "1.15", "", "", "0"},
        {"Vt moments", "700", "0", "0", "60", "-40", "0"},
        {"Veff", "800", "1", "1.40", "", "", "0"},
        {"factor off the list", "600", "0", "1.3", "", "", "0"},
        {"load reduction", "900", "0", "1.15", "", "", "5"},
        {"light", "120", "0", "1.15", "", "", "0"},
        {"heavy", "4000", "0", "1.15", "", "", "0"},
    };
    for (int shape = 0; shape <= 3; ++shape)
        for (int position = 0; position <= 3; ++position)
            for (const Load& l : loads)
                out.push_back({std::to_string(shape) + "/" + std::to_string(position) + " " + l.name,
                               batch_lines(shape, position, "275", l.shear, l.veff, l.factor, l.mx, l.my, l.reduction)});
    // Refusals: by the design, by the fields and by the reader.
    out.push_back({"thin slab", batch_lines(0, 0, "150", "900", "0", "1.15", "", "", "0")});
    QStringList dash = batch_lines(0, 3, "275", "900", "0", "1.15", "", "", "0");
    dash[9] = "-";
    out.push_back({"dash edge distance", dash});
    QStringList word = batch_lines(0, 0, "275", "900", "0", "1.15", "", "", "0");
    word[7] = "four hundred";
    out.push_back({"word size", word});
    // A size the support does not use need only be a number to the reader;
    // its field takes whole numbers only.
    QStringList unused = batch_lines(0, 0, "275", "900", "0", "1.15", "", "", "0");
    unused[8] = "0.0";
    unused[10] = "1e2";
    out.push_back({"unused sizes as decimals", unused});
    QStringList short_file = word.mid(0, 14);
    out.push_back({"short file", short_file});
    out.push_back({"one moment", batch_lines(0, 0, "275", "700", "0", "0", "60", "", "0")});
    out.push_back({"zero moments", batch_lines(0, 3, "275", "700", "0", "0", "0", "0", "0")});
    return out;
}

// The start of a "-fes" run holds what the window holds once started.
TEST(SilentRun, StartsFromTheWindowsStartConditions) {
    RecordingMessages messages;
    Program program({"mavrel"}, &messages);
    ASSERT_TRUE(program.start());
    MainForm& form = program.main_form();
    form.stop_timer();
    const StartConditions start = start_conditions(program.context());
    EXPECT_EQ(start.inputs, form.file_inputs()) << describe(start.inputs) << "\n" << describe(form.file_inputs());
    const DesignState& w = form.state();
    EXPECT_EQ(start.state.status, w.status);
    EXPECT_EQ(start.state.view, w.view);
    EXPECT_EQ(start.state.lines, w.lines);
    EXPECT_EQ(start.state.area_table, w.area_table);
    EXPECT_EQ(start.state.steel_areas, w.steel_areas);
    EXPECT_EQ(start.state.stud_record_file, w.stud_record_file);
    EXPECT_TRUE(start.state == w);
}

// Every support, load and refusal gives the same exit code, messages,
// calculation file, calculation lines and layout records both ways, with
// the walls' return option off and on.
TEST(SilentRun, WritesWhatTheWindowWrites) {
    QTemporaryDir dir;
    const QString batch = dir.filePath("col 1.txt"), calc_file = dir.filePath("col 1.jzq");
    { mavrel::test::Window first; }  // the data folder with its defaults
    const QString defaults = data_folder() + "/defaults.cfg";
    const QByteArray kept = bytes_of(defaults);
    int saved = 0, refused = 0;
    for (bool wall_return : {false, true}) {
        QStringList lines = QString::fromLatin1(kept).split("\r\n");
        ASSERT_GT(lines.size(), 22);
        lines[21] = wall_return ? "1" : "0";
        write_bytes(defaults, lines.join("\r\n").toLatin1());
        for (const Batch& b : batches()) {
            if (wall_return && b.lines.value(5) != "3") continue;
            SCOPED_TRACE(b.name + (wall_return ? " (wall return)" : ""));
            write_bytes(batch, (b.lines.join("\r\n") + "\r\n").toLatin1());
            const Outcome window = through_the_window(batch, calc_file);
            const Outcome silent = without_a_window(batch, calc_file);
            EXPECT_EQ(silent.exit_code, window.exit_code);
            EXPECT_EQ(silent.messages, window.messages);
            EXPECT_EQ(silent.calculation, window.calculation);
            EXPECT_EQ(silent.lines, window.lines);
            EXPECT_EQ(silent.studs, window.studs);
            EXPECT_EQ(silent.rails, window.rails);
            (window.exit_code == 0 ? saved : refused) += 1;
        }
    }
    write_bytes(defaults, kept);
    // The table holds designs with studs, without and refused ones.
    EXPECT_GT(saved, 60);
    EXPECT_GT(refused, 5);
}

// The records are always the last design's: a design that needs no rails
// after one with rails leaves no rails in stud.arr and rail.arr, with or
// without a window.
TEST(SilentRun, ADesignWithoutRailsLeavesNoRailsInTheRecords) {
    QTemporaryDir dir;
    const QString with_rails = dir.filePath("rails.txt"), light = dir.filePath("light.txt");
    write_bytes(with_rails, (batch_lines(0, 0, "275", "900", "0", "1.15", "", "", "0").join("\r\n") + "\r\n").toLatin1());
    write_bytes(light, (batch_lines(0, 0, "275", "120", "0", "1.15", "", "", "0").join("\r\n") + "\r\n").toLatin1());
    for (const char* mode : {"-fes", "-fen"}) {
        SCOPED_TRACE(mode);
        for (const QString& batch : {with_rails, light}) {
            RecordingMessages messages;
            Program program({"mavrel", mode, batch}, &messages);
            ASSERT_TRUE(program.start());
            if (!program.silent()) {
                program.main_form().stop_timer();
                program.main_form().refresh_controls();
            }
            ASSERT_EQ(program.exit_code(), 0) << describe(messages);
            const bool rails = batch == with_rails;
            EXPECT_EQ(bytes_of(data_folder() + "/rail.arr").isEmpty(), !rails);
            EXPECT_EQ(bytes_of(data_folder() + "/stud.arr").isEmpty(), !rails);
        }
    }
}

// The start-up log of a run without a window is the window's, line for line.
TEST(SilentRun, KeepsTheStartUpLog) {
    const QString log = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/mavrel_Debug.txt";
    { mavrel::test::Window first; }  // the data folder made, so both logs find it
    QString with_window;
    {
        mavrel::test::Window w;
        with_window = QString::fromLatin1(bytes_of(log));
    }
    QTemporaryDir dir;
    RecordingMessages messages;
    Program program({"mavrel", "-fes", dir.filePath("none.txt")}, &messages);
    ASSERT_TRUE(program.start());
    EXPECT_EQ(QString::fromLatin1(bytes_of(log)), with_window);
    EXPECT_EQ(program.exit_code(), 1);
}

}  // namespace
