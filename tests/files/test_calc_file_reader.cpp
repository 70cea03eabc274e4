#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "designs.h"
#include "file_lines.h"
#include "files/calc_file.h"
#include "files/calc_io.h"
#include "files/calc_state.h"

namespace mavrel::files {
namespace {

using testing::with_line;

std::string file_of(int table_row) {
    const auto k = testing::calculated(testing::design_table()[static_cast<std::size_t>(table_row)]);
    return write_calc_file(calc_file_from_state(k.state, k.inputs, k.settings, k.project, 1.442));
}
std::string design_file() { return file_of(0); }  // square internal, design mode
std::string link_file() {
    const auto t = testing::design_table();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!t[i].design_mode) return file_of(static_cast<int>(i));
    return {};
}

struct BadLine {
    int line;
    const char* text;
    const char* says;  // part of the reason
};

void PrintTo(const BadLine& b, std::ostream* os) { *os << "line " << b.line << " \"" << b.text << "\""; }

class BadDesignLine : public ::testing::TestWithParam<BadLine> {};

// A corrupt, foreign or crafted line is refused at that line, with a reason.
TEST_P(BadDesignLine, IsRefusedAtItsLine) {
    const BadLine b = GetParam();
    const CalcFileParse p = parse_calc_file(with_line(design_file(), b.line, b.text));
    ASSERT_FALSE(p.file);
    EXPECT_EQ(p.problem.line, b.line) << p.problem.reason;
    EXPECT_NE(p.problem.reason.find(b.says), std::string::npos) << p.problem.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadDesignLine,
    ::testing::Values(BadLine{1, "GIF89a", "not a calculation file"}, BadLine{2, "10", "from 0 to 9"},
                      BadLine{2, "", "whole number"}, BadLine{3, "../../etc", "\"/\""},
                      BadLine{6, "C1\\..\\x", "\"\\\""}, BadLine{6, "C:evil", "\":\""}, BadLine{8, "a/b", "\"/\""},
                      BadLine{9, "..", "\"..\""}, BadLine{7, "CON", "device"}, BadLine{6, ".hidden", "\".\""},
                      BadLine{4, "Tower\tA", "control character"}, BadLine{11, "ESV0ABC1234", "rail code"},
                      BadLine{11, "ESV0ABC1234!", "rail code"}, BadLine{15, "2", "0 or 1"},
                      BadLine{16, "3", "0, 1, 2 or 99"}, BadLine{17, "7", "from 0 to 6"},
                      BadLine{17, "4", "wall position"}, BadLine{18, "-300", "negative"},
                      BadLine{18, "300.5", "whole number"}, BadLine{25, "14", "one of 8, 10, 12, 16"},
                      BadLine{32, "33", "one of 25, 30, 35, 40"}, BadLine{36, "abc", "number"},
                      BadLine{36, "-1.15", "out of range"}, BadLine{18, "2147483647", "from -1000000 to 1000000"}, BadLine{56, "13", "one of 0, 8, 10"},
                      BadLine{58, "yes", "0 or 1"}, BadLine{61, "100", "from 0 to 99"},
                      BadLine{66, "40", "more than the"},
                      BadLine{81, "abc", "number"}, BadLine{111, "*** Rotations ***", "*** Rotation ***"},
                      BadLine{112, "2", "0 or 1"}, BadLine{117, "one", "number"}, BadLine{121, "1\x01", "control"},
                      BadLine{165, "256", "from 0 to 255"}));

// Every number the design takes is read by the range table the calculate
// command and the batch reader use: the edge of each range opens, one past
// it is refused at its line; a field not in use is not asked (as the
// calculate command does not ask it).
TEST(CalcFileReader, NumbersWithinTheInputsRangeTable) {
    struct Case {
        std::vector<std::pair<int, const char*>> set;  // the lines changed, the last one the case's
        bool read;
    } cases[] = {
        {{{10, "10000000"}}, true},  {{{10, "10000001"}}, false}, {{{10, "-1"}}, false},
        {{{13, "1000000"}}, true},   {{{13, "1000001"}}, false},  {{{13, "-1"}}, false},
        {{{18, "1000000"}}, true},   {{{18, "1000001"}}, false},  {{{18, "2147483647"}}, false},
        {{{19, "1000000"}}, true},   {{{19, "1000001"}}, false},  {{{20, "-1000000"}}, true},
        {{{20, "-1000001"}}, false}, {{{21, "1000001"}}, false},  {{{22, "1000000"}}, true},
        {{{22, "1000001"}}, false},  {{{23, "-1000001"}}, false}, {{{24, "1000001"}}, false},
        {{{34, "1000000"}}, true},   {{{34, "1000001"}}, false},  {{{34, "-1"}}, false},
        {{{36, "10.00"}}, true},     {{{36, "10.01"}}, false},    {{{35, "1"}, {36, "20.00"}}, true},
        {{{37, "1000000"}}, true},   {{{37, "-1000001"}}, false}, {{{38, "1e7"}}, false},
        {{{35, "1"}, {37, "1e7"}}, true},
        {{{39, "1"}, {40, "1000"}}, true},   {{{39, "1"}, {40, "1001"}}, false}, {{{39, "0"}, {40, "5000"}}, true},
        {{{31, "1"}, {29, "1000000"}}, true}, {{{31, "1"}, {30, "1000001"}}, false},
        {{{31, "0"}, {30, "1000001"}}, true},
        {{{90, "1"}, {85, "1000000"}}, true}, {{{90, "1"}, {85, "-1000001"}}, false},
        {{{90, "0"}, {85, "1000001"}}, true},
        {{{119, "1"}, {120, "100"}}, true},  {{{119, "1"}, {120, "101"}}, false},
        {{{119, "0"}, {120, "101"}}, true},
        {{{162, "1"}, {163, "-100"}}, true}, {{{162, "1"}, {163, "100.5"}}, false},
    };
    for (const Case& c : cases) {
        std::string bytes = design_file();
        for (const auto& [line, text] : c.set) bytes = with_line(bytes, line, text);
        const int line = c.set.back().first;
        SCOPED_TRACE("line " + std::to_string(line) + " \"" + c.set.back().second + "\"");
        const CalcFileParse p = parse_calc_file(bytes);
        EXPECT_EQ(p.file.has_value(), c.read) << p.problem.reason;
        if (!c.read) {
            EXPECT_EQ(p.problem.line, line);
            EXPECT_TRUE(p.problem.reason.find("must lie between") != std::string::npos ||
                        p.problem.reason.find("should be from") != std::string::npos ||
                        p.problem.reason.find("out of range") != std::string::npos)
                << p.problem.reason;
        }
    }
}

// Cut anywhere, the file is refused at the first line it lacks; cut inside a
// line, at that line. The only cuts that read are at the two places where
// files of the oldest versions ended (they have no version line).
TEST(CalcFileReader, TruncatedFileIsRefused) {
    for (const std::string& whole : {design_file(), link_file()}) {
        const auto lines = testing::split_crlf(whole);
        const std::size_t rotation = whole == design_file() ? 110 : 79;
        for (std::size_t n = 1; n < lines.size(); ++n) {
            const CalcFileParse p = parse_calc_file(testing::join_crlf(lines, n));
            if (n == rotation || n == rotation + 5) {
                ASSERT_TRUE(p.file) << n;
                EXPECT_EQ(p.file->version, 0);
                EXPECT_FALSE(p.file->voids);
                EXPECT_FALSE(p.file->other);
                continue;
            }
            ASSERT_FALSE(p.file) << "cut after line " << n;
            EXPECT_EQ(p.problem.line, static_cast<int>(n) + 1) << p.problem.reason;
            EXPECT_NE(p.problem.reason.find("cut short"), std::string::npos);
        }
        // Cut inside the last line: "200" read as "20" would be a wrong number.
        const CalcFileParse mid = parse_calc_file(whole.substr(0, whole.size() - 3));
        ASSERT_FALSE(mid.file);
        EXPECT_EQ(mid.problem.line, static_cast<int>(lines.size()));
        EXPECT_FALSE(parse_calc_file("").file);
    }
}

// The rails of the four sides index the 100-entry spacing tables and add up
// to stud counts of a byte.
TEST(CalcFileReader, RailsBeyondTheTablesAreRefused) {
    std::string bytes = design_file();
    for (int line = 61; line <= 64; ++line) bytes = with_line(bytes, line, "49");
    const CalcFileParse p = parse_calc_file(bytes);
    ASSERT_FALSE(p.file);
    EXPECT_EQ(p.problem.line, 64);
    EXPECT_NE(p.problem.reason.find("at most 195"), std::string::npos);
}

// Forced spacings are read by the calculate command's rule: whole
// millimetres of 5 or more (they are rounded down to 5 mm) within a kilometre.
TEST(CalcFileReader, ForcedSpacingsByTheCalculateCommandsRule) {
    const std::string forced = with_line(with_line(with_line(design_file(), 58, "1"), 59, "180"), 60, "225");
    ASSERT_TRUE(parse_calc_file(forced).file);
    for (const char* bad : {"0", "-150", "3", "1000000000", "150.5"}) {
        for (int line : {59, 60}) {
            const CalcFileParse p = parse_calc_file(with_line(forced, line, bad));
            ASSERT_FALSE(p.file) << line << " " << bad;
            EXPECT_EQ(p.problem.line, line);
            EXPECT_NE(p.problem.reason.find("5 mm or more"), std::string::npos) << p.problem.reason;
        }
    }
    // Without forced spacings the two lines are not used.
    EXPECT_TRUE(parse_calc_file(with_line(design_file(), 59, "0")).file);
}

TEST(CalcFileReader, LinesAfterTheLastSectionAreRefused) {
    const CalcFileParse p = parse_calc_file(design_file() + "0\r\n");
    ASSERT_FALSE(p.file);
    EXPECT_EQ(p.problem.line, kDesignFileLines + 1);
}

TEST(CalcFileReader, ParsesBothModesIntoTheirSections) {
    const CalcFileParse d = parse_calc_file(design_file());
    ASSERT_TRUE(d.file);
    EXPECT_TRUE(d.file->design && d.file->holes && d.file->input.design && d.file->voids && d.file->other);
    EXPECT_FALSE(d.file->links || d.file->link_areas);
    EXPECT_EQ(d.file->project_information.project.project_name, "Tower B\xC3\xBCrogeb\xC3\xA4ude");
    const CalcFileParse l = parse_calc_file(link_file());
    ASSERT_TRUE(l.file);
    EXPECT_TRUE(l.file->links && l.file->link_areas && l.file->voids && l.file->other);
    EXPECT_FALSE(l.file->design || l.file->holes || l.file->input.design);
}

// Numbers written under a decimal comma read as the same numbers.
TEST(CalcFileReader, ReadsDecimalCommaAndPoint) {
    std::string bytes = with_line(design_file(), 36, "1,40");
    bytes = with_line(bytes, 117, "1,442");
    bytes = with_line(bytes, 34, "650,5");
    bytes = with_line(bytes, 4, "Tower, 2,5");
    const CalcFileParse p = parse_calc_file(bytes);
    ASSERT_TRUE(p.file) << p.problem.reason;
    EXPECT_DOUBLE_EQ(p.file->design->load_factor, 1.40);
    EXPECT_EQ(version_thousandths(p.file->version), 1442);
    EXPECT_EQ(p.file->design->shear_load, "650.5");
    EXPECT_EQ(p.file->project_information.project.project_name, "Tower, 2,5");
    // What is not one number keeps its comma.
    const CalcFileParse q = parse_calc_file(with_line(design_file(), 34, "1,000.5"));
    ASSERT_TRUE(q.file);
    EXPECT_EQ(q.file->design->shear_load, "1,000.5");
}

// The version decides which sections a file has.
TEST(CalcFileReader, OlderVersionsReadTheSectionsTheyHave) {
    const auto lines = testing::split_crlf(design_file());
    auto version = [&](const char* v, std::size_t keep) {
        auto l = lines;
        l[116] = v;
        return parse_calc_file(testing::join_crlf(l, keep));
    };
    const CalcFileParse v1220 = version("1.220", lines.size());
    ASSERT_TRUE(v1220.file);
    EXPECT_FALSE(v1220.file->voids);
    EXPECT_FALSE(v1220.file->other);
    const CalcFileParse v1301 = version("1.301", 160);
    ASSERT_TRUE(v1301.file) << v1301.problem.reason;
    EXPECT_TRUE(v1301.file->voids);
    EXPECT_FALSE(v1301.file->other);
    const CalcFileParse v1302 = version("1.302", 164);
    ASSERT_TRUE(v1302.file) << v1302.problem.reason;
    ASSERT_TRUE(v1302.file->other);
    EXPECT_FALSE(v1302.file->other->steel_areas);
    // From 1.399 on the steel-area lines belong to the file.
    EXPECT_FALSE(version("1.399", 164).file);
}

// What reads, writes back byte for byte; a new value writes a file that reads.
TEST(CalcFileReader, ParsedFilesWriteBackTheSame) {
    for (const std::string& bytes : {design_file(), link_file()}) {
        const CalcFileParse p = parse_calc_file(bytes);
        ASSERT_TRUE(p.file);
        EXPECT_EQ(write_calc_file(*p.file), bytes);
    }
    for (bool design : {true, false}) {
        CalcFile fresh;
        fresh.input.design_mode = design;
        fresh.input.size_a = 400;  // a support has a size
        const CalcFileParse p = parse_calc_file(write_calc_file(fresh));
        ASSERT_TRUE(p.file) << p.problem.line << ": " << p.problem.reason;
        EXPECT_EQ(p.file->version, 0);
    }
    // Bytes Windows-1252 leaves without a character are no text of this program.
    const CalcFileParse hole = parse_calc_file(with_line(design_file(), 5, "Phase \x81"));
    ASSERT_FALSE(hole.file);
    EXPECT_EQ(hole.problem.line, 5);
}

// The fuzzers' seeds stay files that read.
TEST(CalcFileReader, SeedCorpusReads) {
    const QDir dir(MAVREL_CORPUS_DIR "/calc_file");
    const QStringList files = dir.entryList(QDir::Files);
    EXPECT_GE(files.size(), 5);
    for (const QString& name : files) {
        const OpenResult r = read_calculation_file(dir.filePath(name));
        EXPECT_TRUE(r.file) << r.message;
    }
}

TEST(CalcFileReader, BatchRunFieldsNameNoFolderAndAreAccepted) {
    std::string bytes = design_file();
    for (int line = 3; line <= 9; ++line) bytes = with_line(bytes, line, "N/A");
    const CalcFileParse p = parse_calc_file(bytes);
    ASSERT_TRUE(p.file) << p.problem.reason;
    EXPECT_EQ(p.file->project_information.project, not_applicable_project());
}

TEST(CalcFileReader, OpeningNamesTheFileAndTheLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("C12 (B).jzq");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string bytes = with_line(design_file(), 18, "abc");
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    const OpenResult r = read_calculation_file(path);
    EXPECT_FALSE(r.file);
    EXPECT_EQ(r.message.rfind("Calculation file corrupted...\n\r", 0), 0u);
    EXPECT_NE(r.message.find(path.toStdString() + ", line 18:"), std::string::npos) << r.message;

    const OpenResult missing = read_calculation_file(dir.filePath("none.jzq"));
    EXPECT_FALSE(missing.file);
    EXPECT_NE(missing.message.find("none.jzq"), std::string::npos);

    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(static_cast<int>(kMaxFileBytes) + 10, '0'));
    f.close();
    EXPECT_FALSE(read_calculation_file(path).file);

    f.open(QIODevice::WriteOnly);
    f.write(design_file().c_str());
    f.close();
    const OpenResult ok = read_calculation_file(path);
    ASSERT_TRUE(ok.file) << ok.message;
    // The companions of an opened file keep its revision.
    EXPECT_EQ(ok.companions.stud_records, dir.filePath("C12 (B).asr"));
    EXPECT_EQ(ok.companions.rail_records, dir.filePath("C12 (B).arr"));
}

}  // namespace
}  // namespace mavrel::files
