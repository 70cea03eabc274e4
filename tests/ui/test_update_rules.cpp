/*
 * Checks the update rules from the raw text of a version to the question put to the user. Text
 * read by parse_version or read_version_file gives a four-part version or nothing, which
 * check_outcome compares with the program's own and format_version writes back for display. The
 * tests are mostly tables of cases that share no state, and a trace names the failing row.
 */
#include <gtest/gtest.h>

#include "ui/update/update_rules.h"

using namespace mavrel::update;

namespace {

// Builds the parts directly, so expected values do not depend on the parser under test.
Version v(int a, int b, int c, int d) { return Version{{a, b, c, d}}; }

std::string describe(const std::optional<Version>& x) {
    if (!x) return "none";
    return format_version(*x);
}

}  // namespace

TEST(UpdateVersion, ReadsTheShortAndTheLongForm) {
    struct Case {
        const char* text;
        // Empty means the text must be refused whole. Three decimals are one digit per part, so
        // "2.105" is 2, 1, 0, 5, while the two decimals of "2.10" are a single second part of ten.
        std::optional<Version> expected;
    } cases[] = {
        {"2.105", v(2, 1, 0, 5)},
        {"2,105", v(2, 1, 0, 5)},
        {" 2.104\r", v(2, 1, 0, 4)},
        {"\xEF\xBB\xBF" "1.000", v(1, 0, 0, 0)},
        {"2.10.0.0", v(2, 10, 0, 0)},
        {"2.1.0.12", v(2, 1, 0, 12)},
        {"2.10", v(2, 10, 0, 0)},
        {"1.0.0", v(1, 0, 0, 0)},
        {"12.3", v(12, 3, 0, 0)},
        {"", std::nullopt},
        {"2", std::nullopt},
        {"<html><body>404 Not Found</body></html>", std::nullopt},
        {"2..1", std::nullopt},
        {"2.1a", std::nullopt},
        {"2.105 beta", std::nullopt},
        {"-2.105", std::nullopt},
        {"2.1.0.0.1", std::nullopt},
        {"123456.1", std::nullopt},
        {"99999.99999.99999.99999", v(99999, 99999, 99999, 99999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parse_version(c.text);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << describe(got);
        // The check above does not stop the test, so both sides must hold a value before they are
        // dereferenced.
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected) << describe(got);
        }
    }
}

// Part by part: the joined number would read 2.10 as 2.1 and miss the update.
TEST(UpdateVersion, ComparesPartByPart) {
    struct Case {
        const char* server;
        const char* program;
        CheckOutcome outcome;
    } cases[] = {
        {"2.105", "2.1.0.4", CheckOutcome::Newer},
        {"2.104", "2.1.0.4", CheckOutcome::UpToDate},
        {"2.103", "2.1.0.4", CheckOutcome::UpToDate},
        {"2.10.0.0", "2.9.0.0", CheckOutcome::Newer},
        {"2.9.0.0", "2.10.0.0", CheckOutcome::UpToDate},
        {"2.1.0.10", "2.1.0.9", CheckOutcome::Newer},
        {"3.000", "2.9.9.9", CheckOutcome::Newer},
        {"2.100", "2.1", CheckOutcome::UpToDate},
        {"1.0.0.1", "1.0.0", CheckOutcome::Newer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " against " + c.program);
        const auto program = parse_version(c.program);
        // Stops here on failure, because the next line dereferences the program's version.
        ASSERT_TRUE(program);
        EXPECT_EQ(check_outcome(*program, read_version_file(c.server)), c.outcome);
    }
    // A reply that is no version has an outcome of its own and must not pass for up to date.
    EXPECT_EQ(check_outcome(v(1, 0, 0, 0), read_version_file("Service unavailable")), CheckOutcome::NoVersion);
}

TEST(UpdateVersion, ShownWithThreeDecimalsWhileThePartsAreDigits) {
    EXPECT_EQ(format_version(v(2, 1, 0, 5)), "2.105");
    EXPECT_EQ(format_version(v(1, 0, 0, 0)), "1.000");
    // A part of ten or more does not fit in one decimal digit, so the dotted form is used.
    EXPECT_EQ(format_version(v(2, 10, 0, 0)), "2.10.0.0");
    EXPECT_EQ(format_version(v(2, 1, 0, 12)), "2.1.0.12");
    EXPECT_EQ(version_text(v(2, 1, 0, 5)), "Version 2.1.0.5");
}

TEST(UpdateVersionFile, ListsEveryChangeInTheQuestion) {
    const auto file = read_version_file("2.105\r\nFaster layouts\r\n\r\nWall corners drawn\r\n");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->changes, (std::vector<std::string>{"Faster layouts", "Wall corners drawn"}));
    EXPECT_EQ(update_question(v(2, 1, 0, 4), *file),
              " An update is available. Would you like to download it ?\r\n"
              "\r\n"
              " Your version: 2.104\r\n"
              " Version on the Internet: 2.105\r\n"
              "\r\n* Faster layouts"
              "\r\n* Wall corners drawn"
              "\r\n");
}

// What the server sends is shown as it is written, never as markup or
// control codes, and only so much of it.
TEST(UpdateVersionFile, ServerTextIsPlainAndLimited) {
    std::string many = "2.105\n";
    for (int i = 0; i < 100; ++i) many += "change " + std::to_string(i) + "\n";
    std::string long_line = "2.105\n" + std::string(500, 'x') + "\n";
    struct Case {
        const char* name;
        std::string bytes;
        // Control characters go but the printable rest of their sequence stays, and a tab becomes
        // a space. The lone byte B2 is not valid UTF-8, so it is read as Windows-1252 and comes
        // out as C2 B2.
        std::vector<std::string> changes;
    } cases[] = {
        {"markup kept as text", "2.105\n<b>bold</b> <a href=\"x\">link</a>\n", {"<b>bold</b> <a href=\"x\">link</a>"}},
        {"control codes dropped", "2.105\nab\x1b[2Jc\x07\td\n", {"ab[2Jc d"}},
        {"C1 controls dropped", "2.105\nx\xC2\x9By\n", {"xy"}},
        {"Windows-1252 read", "2.105\nstud area mm\xB2\n", {"stud area mm\xC2\xB2"}},
        {"UTF-8 read", "2.105\nCorvane\xC2\xAE rails\n", {"Corvane\xC2\xAE rails"}},
        {"long line cut", long_line, {std::string(200, 'x') + "..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = read_version_file(c.bytes);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->changes, c.changes);
    }
    const auto listed = read_version_file(many);
    ASSERT_TRUE(listed);
    // The extra entry is the "..." that stands for the changes left out.
    ASSERT_EQ(listed->changes.size(), kMaxListedChanges + 1);
    EXPECT_EQ(listed->changes.front(), "change 0");
    EXPECT_EQ(listed->changes.back(), "...");
    // The version line takes the text six bytes over the limit, and the whole file is refused
    // rather than cut, though its first line is readable.
    EXPECT_FALSE(read_version_file("2.105\n" + std::string(kMaxVersionFileBytes, 'x')));
}
