/*
 * Exercises the calculation output on its two paths: the grid of rows, each with a kind, and the
 * text buffer that is saved to disk. The buffer takes its lines in pairs of text and value until
 * it is closed, while the grid goes on growing. The last test sends a buffer through a file and
 * reads it back as pairs.
 */
#include <gtest/gtest.h>

#include "design/buffer_file.h"
#include "design/calc_lines.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace mavrel;

TEST(CalcLines, RowsKindsAndBufferLines) {
    CalcLines lines;
    EXPECT_EQ(lines.row_count(), 1);
    lines.open_buffer();
    lines.write_calc_line("d = 250 - 25 - 12/2 - 12/2", "213.0 mm");
    lines.write_calc_verdict("3.38 < 4.73        PASS", RowKind::Pass);
    lines.write_calc_note("a note", true);
    lines.next_calc_row();
    lines.write_calc_label("u0 = 4 x 400");
    lines.write_calc_value("1600.0 mm", RowKind::Reduced);
    EXPECT_EQ(lines.calc_row(), 6);
    EXPECT_EQ(lines.row_count(), 7);  // one empty row below the last line
    EXPECT_EQ(lines.row(0).sign, "=");
    EXPECT_EQ(lines.row(1).sign, "");
    EXPECT_EQ(lines.kind(1), RowKind::Pass);
    EXPECT_EQ(lines.kind(2), RowKind::Heading);
    EXPECT_EQ(lines.kind(5), RowKind::Reduced);
    // Lines and verdicts take two buffer lines each: a verdict has an empty second one, and the
    // note and the skipped row leave no trace.
    EXPECT_EQ(lines.buffer(),
              "d = 250 - 25 - 12/2 - 12/2\r\n213.0 mm\r\n3.38 < 4.73        PASS\r\n\r\nu0 = 4 x 400\r\n1600.0 mm\r\n");

    // A new calculation starts from a clean grid, kinds and buffer.
    lines.clear_grid();
    lines.open_buffer();
    EXPECT_EQ(lines.row_count(), 1);
    EXPECT_EQ(lines.calc_row(), 0);
    // The grid has one row here, yet kind can be asked for rows far below it, and the Pass,
    // Heading and Reduced marks of the first calculation are gone.
    for (int i = 0; i < 151; ++i) EXPECT_EQ(lines.kind(i), RowKind::Ordinary);
    EXPECT_TRUE(lines.buffer().empty());
}

TEST(CalcLines, GrowsPastTheStyleTable) {
    CalcLines lines;
    lines.open_buffer();
    for (int i = 0; i < 200; ++i) lines.write_calc_verdict("x", RowKind::Failure);
    EXPECT_EQ(lines.kind(199), RowKind::Failure);
    EXPECT_EQ(lines.row_count(), 201);
}

TEST(CalcLines, ClosedBufferTakesNothing) {
    CalcLines lines;
    lines.open_buffer();
    lines.write_calc_line("a", "1");
    lines.close_buffer();
    lines.write_grid_line("d = 300 - 30 - 16/2 - 16/2", "254.0 mm");
    EXPECT_EQ(lines.buffer(), "a\r\n1\r\n");
    EXPECT_EQ(lines.row(1).value, "254.0 mm");
    EXPECT_EQ(lines.calc_row(), 2);
}

TEST(BufferFile, WrittenWholeAndReadBackInPairs) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("mavrel-buffer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / kBufferFileName;
    CalcLines lines;
    lines.open_buffer();
    lines.write_calc_line("v = 1375.00 x 10 ³ / ( 1600.0 x 254.0 )", "3.383 N/mm ²");
    lines.write_calc_verdict("3.38 < 4.73        PASS", RowKind::Pass);
    lines.write_calc_note("grid only");
    lines.close_buffer();
    // An empty string means success; other text reports a failure.
    ASSERT_EQ(write_results_buffer(path, lines.buffer()), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file holds ³ and ² as the single bytes B3 and B2, without the note; reading turns them
    // back into the characters used in the program.
    EXPECT_EQ(bytes, "v = 1375.00 x 10 \xB3 / ( 1600.0 x 254.0 )\r\n3.383 N/mm \xB2\r\n3.38 < 4.73        PASS\r\n\r\n");
    const auto pairs = read_results_buffer(bytes);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].second, "3.383 N/mm ²");
    EXPECT_EQ(pairs[1].first, "3.38 < 4.73        PASS");
    EXPECT_EQ(pairs[1].second, "");

    // A folder that does not exist: a clear failure, nothing written.
    EXPECT_NE(write_results_buffer(dir / "missing" / kBufferFileName, bytes), "");

    // Runs that share the folder each write through a temporary file of their
    // own: one left in the way (here under the old fixed name) changes nothing.
    std::filesystem::create_directory(path.string() + ".tmp");
    EXPECT_EQ(write_results_buffer(path, "again\r\n"), "");
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), "again\r\n");
    int files = 0;
    // The folder made above under the .tmp name is not a regular file, so it does not count.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);  // no temporary file left behind
    std::filesystem::remove_all(dir);
}
