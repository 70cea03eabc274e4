/*
 * Checks that a calculation survives its file: state is turned into a file record and bytes,
 * parsed, applied over another calculation's values, redesigned and written again, and the two
 * byte strings must agree. A second test pins the layout that other readers count on, with its
 * line count, CR LF ends and fixed line positions. Both run once for each entry of the design
 * table. The redesign has to come between loading and the second save.
 */
#include <gtest/gtest.h>

#include "designs.h"
#include "files/calc_file.h"
#include "files/calc_state.h"

namespace mavrel::files {
namespace {

using testing::Calculation;
using testing::DesignCase;

constexpr double kVersion = 1.442;

// Splits at CR LF; a final line without one is marked, so its loss shows up in a comparison.
// "a\r\nb\r\n" gives a and b, while "a\r\nb" gives a and "b<no CR LF>".
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

class RoundTrip : public ::testing::TestWithParam<DesignCase> {};

// Save, open into a window that held another calculation, redesign, save again: the same bytes.
TEST_P(RoundTrip, SaveOpenSaveGivesTheSameBytes) {
    const DesignCase c = GetParam();
    const Calculation saved = testing::calculated(c);
    const std::string first =
        write_calc_file(calc_file_from_state(saved.state, saved.inputs, saved.settings, saved.project, kVersion));
    ASSERT_TRUE(saved.state.pass_fault.empty()) << saved.state.pass_fault;

    const CalcFileParse parsed = parse_calc_file(first);
    ASSERT_TRUE(parsed.file) << "line " << parsed.problem.line << ": " << parsed.problem.reason;
    // Loading starts from these leftover values instead of empty ones, so a value that loading
    // fails to replace can show up as a differing line.
    const Calculation earlier = testing::after_new(saved, saved.settings);
    const LoadedCalculation loaded = apply_calc_file(*parsed.file, earlier.inputs, earlier.state, earlier.settings,
                                                     testing::test_studs_for_letter);
    Calculation reopened{loaded.inputs, loaded.state, loaded.settings, loaded.project};
    testing::redesign_after_load(*parsed.file, reopened);
    const std::string second = write_calc_file(
        calc_file_from_state(reopened.state, reopened.inputs, reopened.settings, reopened.project, kVersion));

    const auto a = lines_of(first), b = lines_of(second);
    // Stops here on unequal counts, because the loop below indexes both lists with the same i.
    ASSERT_EQ(a.size(), b.size());
    // Comparing line by line names the line that differs; the comparison of the whole bytes after
    // it would merely say that something does.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
    EXPECT_EQ(first, second);
    EXPECT_EQ(loaded.project, saved.project);
    EXPECT_EQ(reopened.settings.allowed_diameter, saved.settings.allowed_diameter);
}

TEST_P(RoundTrip, LineCountAndLineEnds) {
    const DesignCase c = GetParam();
    const Calculation k = testing::calculated(c);
    const std::string bytes = write_calc_file(calc_file_from_state(k.state, k.inputs, k.settings, k.project, kVersion));
    const auto lines = lines_of(bytes);
    EXPECT_EQ(static_cast<int>(lines.size()), c.design_mode ? kDesignFileLines : kLinkFileLines);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // No bare CR or LF anywhere: every line break is CR LF.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The bounds check comes first in the condition, so a line feed at byte 0 fails the test
        // without reading in front of the string.
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "byte " << i;
        }
        if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "byte " << i;
        }
    }
    // The lines the rail schedules read straight from the file.
    EXPECT_EQ(lines[0], "*** Project information ***");
    EXPECT_EQ(lines[1], std::to_string(k.state.result_status));
    EXPECT_EQ(lines[5], "C12");
    EXPECT_EQ(lines[9], "22");
    EXPECT_EQ(lines[10], "ESV0ABC1234B");
    EXPECT_EQ(lines[11], "100/150");
    EXPECT_EQ(lines[12], "2");
    // Windows-1252: one byte a character.
    EXPECT_EQ(lines[3], "Tower B\xFCrogeb\xE4ude");
}

// GoogleTest accepts letters, digits and underscores in these names and needs them unique. Table
// names that differ just in punctuation, such as "a b" and "a-b", would end up the same.
std::string case_name(const ::testing::TestParamInfo<DesignCase>& info) {
    std::string n = std::string(info.param.design_mode ? "design_" : "links_") + info.param.name +
                    (info.param.reductions ? "_reduced" : "");
    // The cast to unsigned char is needed because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Designs, RoundTrip, ::testing::ValuesIn(testing::design_table()), case_name);

}  // namespace
}  // namespace mavrel::files
