/*
 * Turns a drawn layout into text lines for its rails and studs and moves such text to and from
 * disk. layout_records feeds each rail to record_rail, which appends to both line lists;
 * write_layout_records then sends each list to the file named in the state. Failures travel as
 * text, with an empty string for success, until the last overload shows them as a message.
 */
#include "layout_records.h"

#include <algorithm>

#include "design/buffer_file.h"
#include "design/disk_files.h"

namespace mavrel {

namespace {

std::string join(std::initializer_list<long long> fields) {
    std::string line;
    for (long long v : fields) {
        if (!line.empty()) line += ' ';
        line += std::to_string(v);
    }
    return line;
}

}  // namespace

void record_rail(const DesignState& s, LayoutRecords& records, int x, int y, int direction, int number,
                 RailKind kind) {
    const int flag = kind == RailKind::Ghost ? 2 : 1;
    // The rail line is added before the direction test, so a slanted rail is still recorded, just
    // without studs.
    records.rail_lines.push_back(join({x, y, direction, flag, number}));
    if (direction != 0 && direction != 90) return;
    // The same 0 to 8 limit applies where the rail geometry places studs, which keeps the records
    // in step with the picture.
    const int n = std::clamp(static_cast<int>(s.studs_per_rail), 0, 8);
    for (int i = 0; i < n; ++i) {
        // The sum is formed in long long so that large distances cannot overflow int. With first
        // 80, spacing 120 and a start at y = -200, direction 0 puts studs at -280, -400, -520 and
        // so on.
        const long long along = s.first_stud_distance + static_cast<long long>(i) * s.stud_spacing;
        if (direction == 0) records.stud_lines.push_back(join({x, y - along, flag, number}));
        else records.stud_lines.push_back(join({x - along, y, flag, number}));
    }
}

LayoutRecords layout_records(const DesignState& s, const LayoutGeometry& layout) {
    LayoutRecords records;
    for (const Rail& rail : layout.rails)
        record_rail(s, records, rail.start.x, -rail.start.y, rail.direction, rail.number, rail.kind);
    return records;
}

// No lines give an empty text, so an empty layout writes an empty file.
std::string record_file_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string write_record_file(const std::string& path, const std::vector<std::string>& lines) {
    // Whole or not at all, and never in the way of another run's records;
    // the second pass of a calculation draws what the first wrote.
    if (std::string why = update_file(path, record_file_text(lines)); !why.empty()) return path + ": " + why;
    return {};
}

std::optional<std::string> read_record_file(const std::string& path) {
    constexpr std::size_t kMaxRecordBytes = 16 << 20;
    std::string bytes;
    // read_regular_file reports a problem as non-empty text, so the bytes count only when its
    // result is empty.
    if (path.empty() || !read_regular_file(path, kMaxRecordBytes, bytes).empty()) return std::nullopt;
    return bytes;
}

std::string write_layout_records(const DesignState& s, const LayoutRecords& records) {
    std::string error;
    if (!s.stud_record_file.empty()) error = write_record_file(s.stud_record_file, records.stud_lines);
    if (!s.rail_record_file.empty()) {
        // The rail file is still tried after the stud file failed, but its own error is returned
        // only if there was none before.
        std::string rail_error = write_record_file(s.rail_record_file, records.rail_lines);
        if (error.empty()) error = std::move(rail_error);
    }
    return error;
}

void write_layout_records(const DesignState& s, const LayoutRecords& records, MessageSink& messages) {
    if (const std::string error = write_layout_records(s, records); !error.empty())
        messages.show("I/O Error", "Stud and rail records not written...\n\r" + error, MessageIcon::Warning);
}

}  // namespace mavrel
