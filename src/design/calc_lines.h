#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Style of a results-grid row; the window maps each to a font.
enum class RowKind : std::uint8_t {
    Ordinary = 0,
    Pass = 3,           // green bold: passes, "no reinforcement" verdicts
    Failure = 4,        // red bold: failures and their advice
    Heading = 5,        // black bold: "Perimeter U" headings and notes
    LoadReduction = 6,  // blue: lines of the load reduction
    Reduced = 7,        // amber bold: lengths less a perimeter reduction
    Prestress = 8,      // orange: vc lines with the PT effect
};

struct CalcRow {
    std::string label;  // UTF-8
    std::string sign;
    std::string value;
    bool operator==(const CalcRow&) const = default;
};

// The calculation lines of one design: the results grid (with its row styles)
// and the text that goes to "buffer.prt", kept in memory as Windows-1252 bytes
// with CR LF line ends; the caller writes it to disk when the pass closes it.
class CalcLines {
public:
    CalcLines();

    // Grid emptied to one row, every kind 0, calc_row 0.
    void clear_grid();
    // Opening the buffer for writing empties it.
    void open_buffer();
    void close_buffer() { buffer_open_ = false; }
    bool buffer_open() const { return buffer_open_; }

    void write_calc_line(std::string_view label, std::string_view value, RowKind kind = RowKind::Ordinary);
    // The two halves of write_calc_line, for lines whose label is built
    // before their value is known (u0).
    void write_calc_label(std::string_view label);
    void write_calc_value(std::string_view value, RowKind kind = RowKind::Ordinary);
    void write_calc_verdict(std::string_view label, RowKind kind);
    // A line in the grid only; blank_after adds a blank row below it.
    void write_calc_note(std::string_view label, bool blank_after = false);
    void next_calc_row();

    // A line in the grid only, with sign and value (the link conversion's d line).
    void write_grid_line(std::string_view label, std::string_view value);

    int calc_row() const { return calc_row_; }
    // The grid always holds one empty row below the last line written; the
    // main timer trims it back to calc_row + 1 rows.
    int row_count() const { return static_cast<int>(rows_.size()); }
    void set_row_count(int count);
    const CalcRow& row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    RowKind kind(int i) const { return static_cast<RowKind>(kinds_[static_cast<std::size_t>(i)]); }
    const std::vector<CalcRow>& rows() const { return rows_; }

    // The buffer file's bytes (Windows-1252, CR LF).
    const std::string& buffer() const { return buffer_; }

private:
    void buffer_line(std::string_view utf8);
    void set_kind(RowKind kind);
    CalcRow& current() { return rows_[static_cast<std::size_t>(calc_row_)]; }

    std::vector<CalcRow> rows_;
    std::vector<std::uint8_t> kinds_;
    std::string buffer_;
    int calc_row_ = 0;
    bool buffer_open_ = false;

public:
    bool operator==(const CalcLines&) const = default;
};

}  // namespace mavrel
