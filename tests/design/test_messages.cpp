// What a message shows of bytes that cannot be seen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "design/messages.h"

using namespace mavrel;

TEST(Messages, UnprintableBytesAreShownEscaped) {
    struct Case {
        const char* name;
        // Held as std::string because the NUL row has an explicit length of 4; a C string would
        // end after its first letter.
        std::string text, shown;
    } cases[] = {
        {"plain text and line breaks", "Calculation saved...\n\r\tC1 (A).jzq", "Calculation saved...\n\r\tC1 (A).jzq"},
        {"letters beyond ASCII", "Corvane\xC2\xAE \xC3\xBC \xE2\x80\x93", "Corvane\xC2\xAE \xC3\xBC \xE2\x80\x93"},
        {"a terminal's escape", "not \"\x1B[2J\x1B]0;x\x07\"", "not \"\\x1B[2J\\x1B]0;x\\x07\""},
        {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
        {"a C1 control", "\xC2\x9B" "31m", "\\x9B31m"},
        {"bytes that are no UTF-8", "\xFF\xFE x \xC3", "\\xFF\\xFE x \\xC3"},
        {"an overlong form", "\xC0\xAF", "\\xC0\\xAF"},
        {"a direction override", "C1\xE2\x80\xAEtxt.jzq", "C1\\u202Etxt.jzq"},
    };
    for (const Case& c : cases) EXPECT_EQ(printable_text(c.text), c.shown) << c.name;
}

// A batch run's stderr: escaped as the boxes are, the line ends made the terminal's.
TEST(Messages, StderrShowsTheTextEscaped) {
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* captured = std::tmpfile();
    ::dup2(::fileno(captured), 2);
    StderrMessages m;
    m.show("Error", "line \"\x1B[31mred\xFF\"\n\rnext", MessageIcon::Warning);
    // Must come before descriptor 2 is restored, or buffered text would miss the temporary file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // Descriptor 2 shares its file offset with captured, so the read has to go back to the start.
    std::rewind(captured);
    char buffer[256] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, captured);
    std::fclose(captured);
    EXPECT_EQ(std::string(buffer, n), "Error: line \"\\x1B[31mred\\xFF\"\nnext\n");
    EXPECT_TRUE(m.failed());
}
