#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "design/design.h"
#include "file_lines.h"
#include "files/batch_input.h"
#include "files/batch_run.h"
#include "files/calc_io.h"
#include "files/calc_state.h"

namespace mavrel::files {
namespace {

// Lines 6 to 25 of a batch file; lines 1 to 5 are free text.
std::string batch_file(const std::vector<std::string>& from_line_6) {
    std::vector<std::string> lines = {"Job 7", "Column C7", "any", "", "text"};
    lines.insert(lines.end(), from_line_6.begin(), from_line_6.end());
    return testing::join_crlf(lines);
}

std::vector<std::string> internal_square() {
    return {"0", "0", "300", "", "", "", "275", "25", "20", "32", "16", "1340.41", "12", "565.49",
            "650", "0", "1.15", "", "", "0"};
}

std::vector<std::string> with(std::vector<std::string> lines, int line, const std::string& text) {
    lines[static_cast<std::size_t>(line - 6)] = text;
    return lines;
}

// For input that should read. A refusal fails the test with its line and reason, then an empty
// BatchInput is returned so that the test can go on.
BatchInput parsed(const std::vector<std::string>& lines, const Settings& settings = {}) {
    const BatchInputParse p = parse_batch_input(batch_file(lines), settings);
    EXPECT_TRUE(p.input) << "line " << p.problem.line << ": " << p.problem.reason;
    return p.input.value_or(BatchInput{});
}

// Starts from default inputs, state and settings, so nothing carries over from one call to the
// next.
MainInputs applied(const std::vector<std::string>& lines) {
    return apply_batch_input(parsed(lines), MainInputs{}, DesignState{}, Settings{}).inputs;
}

TEST(BatchInput, ConcreteStrengthAndBarDiametersTakeTheListEntryAtOrBelow) {
    EXPECT_EQ(applied(with(internal_square(), 15, "32")).fcu, "30");
    EXPECT_EQ(applied(with(internal_square(), 15, "45")).fcu, "40");
    // Below the lowest strength there is no entry at or below, so 20 takes the first one, 25.
    EXPECT_EQ(applied(with(internal_square(), 15, "20")).fcu, "25");
    EXPECT_EQ(applied(with(internal_square(), 16, "14")).t1_diameter, "12");
    EXPECT_EQ(applied(with(internal_square(), 16, "50")).t1_diameter, "40");
    // No longer taken as a signed byte, which made 200 mm an 8 mm bar.
    EXPECT_EQ(applied(with(internal_square(), 18, "200")).t2_diameter, "40");
    EXPECT_EQ(applied(with(internal_square(), 18, "9")).t2_diameter, "8");
    EXPECT_TRUE(applied(internal_square()).direct_area_input);
}

TEST(BatchInput, LoadChoices) {
    const MainInputs vt = applied(internal_square());
    EXPECT_TRUE(vt.design_mode);
    EXPECT_TRUE(vt.load_is_vt);
    EXPECT_TRUE(vt.use_load_factor);
    EXPECT_EQ(vt.load_factor, "1.15");
    EXPECT_FALSE(vt.use_load_reduction);

    auto moments = with(with(with(internal_square(), 22, "0"), 23, "30"), 24, "20,5");
    const MainInputs m = applied(moments);
    EXPECT_TRUE(m.use_moments);
    EXPECT_FALSE(m.use_load_factor);
    EXPECT_EQ(m.moment_y, "20.5");  // a decimal comma reads as a point

    // An internal corner takes the load factor 1.25, whatever lines 22 to 24 say.
    auto corner = with(with(with(with(moments, 6, "1"), 7, "1"), 10, "100"), 11, "100");
    const MainInputs c = applied(corner);
    EXPECT_TRUE(c.use_load_factor);
    EXPECT_EQ(c.load_factor, "1.25");

    const MainInputs reduced = applied(with(with(internal_square(), 25, "5.5"), 21, "1"));
    EXPECT_TRUE(reduced.use_load_reduction);
    EXPECT_EQ(reduced.reduction_load, "5.5");
    EXPECT_TRUE(reduced.load_is_veff);
    EXPECT_FALSE(reduced.load_factor_visible);
}

TEST(BatchInput, WallPositions) {
    const auto wall = with(with(internal_square(), 6, "3"), 9, "200");
    EXPECT_EQ(apply_batch_input(parsed(wall), {}, {}, {}).state.column_position, kWallEnd);
    EXPECT_EQ(apply_batch_input(parsed(with(with(wall, 7, "1"), 10, "100")), {}, {}, {}).state.column_position,
              kWallEdge);
    EXPECT_EQ(apply_batch_input(parsed(with(wall, 7, "3")), {}, {}, {}).state.column_position, kWallCorner);
    EXPECT_EQ(batch_button_clicks(parsed(wall)), (std::vector<int>{4, 5}));
    // A wall whose return is limited needs no b.
    Settings limited;
    limited.limit_wall_return = true;
    EXPECT_TRUE(parse_batch_input(batch_file(with(wall, 9, "")), limited).input);
    // The same bytes under default settings are refused, so it is the setting that lifts the need
    // for b.
    EXPECT_FALSE(parse_batch_input(batch_file(with(wall, 9, "")), Settings{}).input);
}

// One line changed in the base case; `line` is both the line replaced and the line the refusal
// must name, and `says` is a part of the reason.
struct BadBatch {
    int line;
    const char* text;
    const char* says;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadBatch. It makes a failing case show its line and text.
void PrintTo(const BadBatch& b, std::ostream* os) { *os << "line " << b.line << " \"" << b.text << "\""; }

class BadBatchLine : public ::testing::TestWithParam<BadBatch> {};

TEST_P(BadBatchLine, IsRefusedAtItsLine) {
    // The rest of the file is the base case, which reads, so a refusal can be put down to the one
    // changed line.
    const BadBatch b = GetParam();
    const BatchInputParse p = parse_batch_input(batch_file(with(internal_square(), b.line, b.text)), Settings{});
    ASSERT_FALSE(p.input);
    EXPECT_EQ(p.problem.line, b.line);
    EXPECT_NE(p.problem.reason.find(b.says), std::string::npos) << p.problem.reason;
}

// Some texts are close to valid ones: "30O" ends in a letter, "1.340,41" mixes both separators,
// and "1.155" is within 0 to 10 but has a third decimal.
INSTANTIATE_TEST_SUITE_P(Lines, BadBatchLine,
                         ::testing::Values(BadBatch{6, "5", "0, 1, 2 or 3"}, BadBatch{6, "square", "whole number"},
                                           BadBatch{7, "4", "0, 1, 2 or 3"}, BadBatch{8, "", "missing"},
                                           BadBatch{8, "30O", "number"}, BadBatch{12, "abc", "number"},
                                           BadBatch{15, "32.5", "whole number"}, BadBatch{16, "", "missing"},
                                           BadBatch{17, "1.340,41", "number"}, BadBatch{20, "", "missing"},
                                           BadBatch{21, "2", "0 (Vt) or 1"}, BadBatch{22, "x", "number"},
                                           BadBatch{23, "5 kNm", "number"}, BadBatch{25, "", "missing"},
                                           // Whole millimetres within the largest length.
                                           BadBatch{12, "300.5", "whole number of mm"},
                                           BadBatch{8, "2000000", "between -1000000 and 1000000 mm"},
                                           // Real values within their sane ranges.
                                           BadBatch{20, "1e308", "between 0 and 1000000 kN"},
                                           BadBatch{17, "-5", "between 0 and 1000000 mm²"},
                                           BadBatch{22, "-1.15", "between 0 and 10"},
                                           BadBatch{22, "1e308", "between 0 and 10"},
                                           BadBatch{23, "1e308", "between -1000000 and 1000000 kNm"},
                                           BadBatch{25, "1e308", "between -1000 and 1000 kN/m²"},
                                           // The file keeps two decimals of the factor.
                                           BadBatch{22, "1.155", "more than two decimals"}));

TEST(BatchInput, SeedCorpusReads) {
    const QDir dir(MAVREL_CORPUS_DIR "/batch_input");
    const QStringList files = dir.entryList(QDir::Files);
    // A missing or empty folder gives an empty list, and the loop would then pass without reading
    // anything.
    EXPECT_GE(files.size(), 4);
    for (const QString& name : files) {
        std::string bytes;
        // An empty result means the file was read; otherwise it holds the fault, which the failure
        // shows.
        ASSERT_EQ(read_small_file(dir.filePath(name), bytes), "");
        const BatchInputParse p = parse_batch_input(bytes, Settings{});
        EXPECT_TRUE(p.input) << name.toStdString() << " line " << p.problem.line << ": " << p.problem.reason;
    }
}

// Unlike the table above, most of these are refused at a line other than the one changed, because
// one choice makes another line necessary.
TEST(BatchInput, OtherRefusals) {
    // A wall has no external-corner button.
    const BatchInputParse wall = parse_batch_input(batch_file(with(with(internal_square(), 6, "3"), 7, "2")), {});
    ASSERT_FALSE(wall.input);
    EXPECT_EQ(wall.problem.line, 7);
    // Moments need both moments; an edge column needs c.
    EXPECT_EQ(parse_batch_input(batch_file(with(internal_square(), 22, "0")), {}).problem.line, 23);
    EXPECT_EQ(parse_batch_input(batch_file(with(internal_square(), 7, "3")), {}).problem.line, 10);
    // A short file lacks its last lines.
    auto lines = internal_square();
    lines.resize(15);
    const BatchInputParse short_file = parse_batch_input(batch_file(lines), {});
    ASSERT_FALSE(short_file.input);
    EXPECT_EQ(short_file.problem.line, 21);
    // A length the support does not use (b of a square column) need only be a number.
    EXPECT_TRUE(parse_batch_input(batch_file(with(internal_square(), 9, "0.0")), {}).input);
    // Lines after the 25th are not read.
    EXPECT_TRUE(parse_batch_input(batch_file(internal_square()) + "anything\r\n", {}).input);
}

// The command-line run on values, with the design pass as the calculate command.
class BatchRunTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no run starts without a folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The file is closed when `f` goes out of scope, so its bytes are on disk before a run opens
    // the returned path.
    QString write(const QString& name, const std::string& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    // State, inputs and project are new for each run, but `messages` keeps growing over the runs
    // of a test, so tests look at its last entry. The temporary folder serves as the data folder
    // too.
    BatchRun run(const QString& path) {
        DesignState state;
        MainInputs inputs;
        ProjectStrings project;
        return run_batch(path, dir.path(), state, inputs, settings, project, 1.442, nullptr, calculate, messages);
    }
    // Stands in for the calculate command: the design pass, and a layout that
    // meets its spacing and area checks.
    static std::string design_pass(DesignState& s, MainInputs& m, const Settings& settings) {
        // Returns the fault text, or an empty string when the design stands. The two flags are set
        // after the pass because no layout check runs here; a saved status of 6, 7 or 8 would mean
        // that one or both are false.
        if (!run_design_pass(s, DesignInputs{m, settings})) return s.pass_fault;
        s.spacing_within_limit = true;
        s.areas_sufficient = true;
        return {};
    }
    QTemporaryDir dir;
    Settings settings;
    RecordingMessages messages;
    // The first text is the design's fault, the second that of writing the working files; both
    // empty means success. Tests assign another command to force either failure.
    CalculateCommand calculate = [this](DesignState& s, MainInputs& m) {
        return Calculated{design_pass(s, m, settings), {}};
    };
};

// A batch run gives the calculation file of the same design entered by hand.
TEST_F(BatchRunTest, WritesTheFileOfTheSameDesignEnteredByHand) {
    // `lines` is the batch side; the other fields are what a user would choose and type for the
    // same support.
    struct Support {
        std::vector<std::string> lines;
        int shape, position;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
    };
    const std::vector<Support> supports = {
        {internal_square(), 0, 0, "300", "", "", ""},
        {with(with(with(with(internal_square(), 6, "2"), 7, "3"), 9, "400"), 10, "250"), 2, 3, "300", "400", "250", ""},
        {with(with(with(with(internal_square(), 6, "1"), 7, "2"), 10, "100"), 11, "80"), 1, 2, "300", "", "100", "80"},
        {with(with(with(internal_square(), 6, "3"), 7, "1"), 9, "200"), 3, 6, "300", "200", "", ""},
    };
    int n = 0;
    for (auto sup : supports) {
        // Gives the wall edge its c on both sides at once, so the batch text and the typed value
        // stay equal. `sup` is a copy, so the table is not changed.
        if (sup.position == kWallEdge) sup.lines = with(sup.lines, 10, "150"), sup.c = "150";
        const QString path = write(QString("col%1.txt").arg(++n), batch_file(sup.lines));
        const BatchRun r = run(path);
        ASSERT_EQ(r.exit_code, 0) << (messages.messages.empty() ? "" : messages.messages.back().text);
        EXPECT_EQ(r.calc_file, dir.filePath(QString("col%1.jzq").arg(n)));

        // The same design typed into the window.
        MainInputs m;
        DesignState s;
        s.column_shape = static_cast<std::uint8_t>(sup.shape);
        s.column_position = static_cast<std::uint8_t>(sup.position);
        m.size_a = sup.a;
        m.size_b = sup.b;
        m.edge_distance_c = sup.c;
        m.edge_distance_d = sup.d;
        m.slab_depth = "275";
        m.top_cover = "25";
        m.bottom_cover = "20";
        m.fcu = "30";
        m.t1_diameter = "16";
        m.t2_diameter = "12";
        m.direct_area_input = true;
        m.t1_area = "1340.41";
        m.t2_area = "565.49";
        m.shear_load = "650";
        m.load_factor = sup.position == kInternalCorner || sup.position == kExternalCorner ? "1.25" : "1.15";
        ASSERT_EQ(design_pass(s, m, settings), "");
        // A batch file's free text does not become project information; the saved file carries the
        // not-applicable values instead.
        ProjectStrings project = not_applicable_project();
        result_status_code(s);
        const std::string by_hand = write_calc_file(calc_file_from_state(s, m, settings, project, 1.442));

        QFile f(r.calc_file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const std::string from_batch(b.constData(), static_cast<std::size_t>(b.size()));
        // Compared line by line, so a failure points to the differing lines; `n` tells which
        // support it was.
        EXPECT_EQ(testing::split_crlf(from_batch), testing::split_crlf(by_hand)) << n;
    }
}

// The exit code tells the stage that failed: 1 for reading the batch file, 2 for the design, 3 for
// saving.
TEST_F(BatchRunTest, EveryFailureExitsNonZeroAndWritesNoFile) {
    EXPECT_EQ(run(dir.filePath("missing.txt")).exit_code, 1);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_NE(messages.messages.back().text.find("missing.txt"), std::string::npos);

    const BatchRun bad = run(write("bad.txt", batch_file(with(internal_square(), 12, "abc"))));
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(messages.messages.back().text.find("bad.txt, line 12:"), std::string::npos) << messages.messages.back().text;

    // The input reads, so this run gets as far as the calculate command, whose fault text must
    // reach the user.
    calculate = [](DesignState&, MainInputs&) {
        return Calculated{"Slab depth must be greater than or equal to 200 mm.", {}};
    };
    const BatchRun failed = run(write("fails.txt", batch_file(internal_square())));
    EXPECT_EQ(failed.exit_code, 2);
    EXPECT_NE(messages.messages.back().text.find("200 mm"), std::string::npos);
    // Input errors: caption "Error" with the warning icon ("-fen" shows them in the window).
    for (const auto& m : messages.messages) {
        // This loop has to stay ahead of the data folder case, which adds a message with another
        // caption.
        EXPECT_EQ(m.caption, "Error");
        EXPECT_EQ(m.icon, MessageIcon::Warning) << m.text;
    }

    // The design stands but the data folder took none of its working files:
    // a failed save, which names the data folder.
    calculate = [this](DesignState& s, MainInputs& m) {
        // An empty first text with a filled second one: the design passed, so the run ends with 3
        // and not 2.
        return Calculated{design_pass(s, m, settings), "cannot write buffer.prt: No space left on device"};
    };
    const BatchRun unwritable = run(write("full.txt", batch_file(internal_square())));
    EXPECT_EQ(unwritable.exit_code, 3);
    EXPECT_EQ(messages.messages.back().caption, "I/O Error");
    EXPECT_EQ(messages.messages.back().text, "Calculation not saved...\n\rThe data folder " + dir.path().toStdString() +
                                                 " cannot be written: cannot write buffer.prt: No space left on device");

    // All the runs above share this folder, so one look at the end covers each of them.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.jzq"}, QDir::Files), QStringList{});
}

}  // namespace
}  // namespace mavrel::files
