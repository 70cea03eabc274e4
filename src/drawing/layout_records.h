#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/messages.h"
#include "design/state.h"
#include "drawing/rail_geometry.h"

namespace mavrel {

// The stud and rail records of the drawn layout ("stud.arr", "rail.arr"),
// which the holes window reads back. Coordinates are whole mm from the
// support centre with y downward, as on the screen.
//   rail line: x y direction flag number
//   stud line: x y flag number
// flag 1 for a design rail, 2 for a ghost rail; single blanks, no header.
struct LayoutRecords {
    std::vector<std::string> rail_lines;
    std::vector<std::string> stud_lines;
};

// Appends one rail and its studs. x, y: the rail's start point in record
// coordinates; a direction other than 0 or 90 gets its rail line alone.
void record_rail(const DesignState& s, LayoutRecords& records, int x, int y, int direction, int number,
                 RailKind kind);

// The records of every rail of a layout, in drawing order.
LayoutRecords layout_records(const DesignState& s, const LayoutGeometry& layout);

// The file text of record lines: each line ends with CR LF.
std::string record_file_text(const std::vector<std::string>& lines);

// Replaces the file with the lines; returns the reason when it could not be
// written, else "".
std::string write_record_file(const std::string& path, const std::vector<std::string>& lines);

// A record file's text; none when it is no regular file that can be read
// (records of even the largest layout are far below the limit).
std::optional<std::string> read_record_file(const std::string& path);

// Writes both record files where the state binds them (an unbound one is
// left alone); returns the first failure, else "".
std::string write_layout_records(const DesignState& s, const LayoutRecords& records);
// The same, a failure said as a warning.
void write_layout_records(const DesignState& s, const LayoutRecords& records, MessageSink& messages);

}  // namespace mavrel
