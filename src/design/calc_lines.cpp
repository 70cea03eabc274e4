/*
 * Collects calculation lines for two outputs at once: rows of the results grid and the text of the
 * printed buffer. calc_row_ is the row being filled; most writers fill it and then step on, which
 * appends an empty row when needed. The buffer takes text only between open_buffer and
 * close_buffer.
 */
#include "calc_lines.h"

#include "cp1252.h"

namespace mavrel {

namespace {
constexpr std::size_t kMinKinds = 151;
}

CalcLines::CalcLines() { clear_grid(); }

void CalcLines::clear_grid() {
    // One row must remain, since current() indexes rows_ at calc_row_ without a check.
    rows_.assign(1, CalcRow{});
    kinds_.assign(kMinKinds, 0);
    calc_row_ = 0;
}

void CalcLines::open_buffer() {
    buffer_.clear();
    buffer_.reserve(4096);
    buffer_open_ = true;
}

void CalcLines::buffer_line(std::string_view utf8) {
    // A closed buffer takes nothing: the grid may still be written (the link
    // conversion's depth line) without touching the printed results.
    if (!buffer_open_) return;
    append_cp1252(buffer_, utf8);
    buffer_ += "\r\n";
}

void CalcLines::set_kind(RowKind kind) {
    const auto row = static_cast<std::size_t>(calc_row_);
    if (row >= kinds_.size()) kinds_.resize(row + 1, 0);
    kinds_[row] = static_cast<std::uint8_t>(kind);
}

void CalcLines::next_calc_row() {
    ++calc_row_;
    if (calc_row_ >= row_count()) rows_.emplace_back();
    if (static_cast<std::size_t>(calc_row_) >= kinds_.size()) kinds_.resize(static_cast<std::size_t>(calc_row_) + 1, 0);
}

// Does not step on: write_calc_value must follow to complete the same row and the buffer's label
// and value pair.
void CalcLines::write_calc_label(std::string_view label) {
    current().label.assign(label);
    buffer_line(label);
}

void CalcLines::write_calc_value(std::string_view value, RowKind kind) {
    current().sign = "=";
    current().value.assign(value);
    buffer_line(value);
    set_kind(kind);
    next_calc_row();
}

void CalcLines::write_calc_line(std::string_view label, std::string_view value, RowKind kind) {
    write_calc_label(label);
    write_calc_value(value, kind);
}

void CalcLines::write_calc_verdict(std::string_view label, RowKind kind) {
    current().label.assign(label);
    buffer_line(label);
    // The empty line stands in for the value, so that read_results_buffer, which pairs lines two
    // by two, stays in step.
    buffer_line("");
    set_kind(kind);
    next_calc_row();
}

void CalcLines::write_calc_note(std::string_view label, bool blank_after) {
    current().label.assign(label);
    set_kind(RowKind::Heading);
    next_calc_row();
    if (blank_after) next_calc_row();
}

void CalcLines::write_grid_line(std::string_view label, std::string_view value) {
    current().label.assign(label);
    current().sign = "=";
    current().value.assign(value);
    ++calc_row_;
    if (calc_row_ >= row_count()) rows_.emplace_back();
}

void CalcLines::set_row_count(int count) {
    if (count < 1) count = 1;
    rows_.resize(static_cast<std::size_t>(count));
    // Keeps current() inside the grid: cutting to 5 rows with calc_row_ at 9 moves it to 4.
    if (calc_row_ >= count) calc_row_ = count - 1;
}

}  // namespace mavrel
