#pragma once

#include <string>
#include <vector>

#include "holes/holes_geometry.h"

namespace mavrel::holes {

// The layout as the holes window shows it, read back from the stud and rail
// records of the last layout drawing (mm from the support centre, y downward).
struct PreviewStud {
    Point at;
    bool ghost = false;
    int rail = 0;
    bool in_shadow = false;  // lies in the shadow of an applied void
};
struct PreviewRail {
    Point start;
    int direction = 0;  // 0 runs toward -y, 90 toward -x
    bool ghost = false;
    int number = 0;     // design rails from 1, ghost rails from 5000
};
struct PreviewLists {
    std::vector<PreviewStud> studs;
    std::vector<PreviewRail> rails;
};

// Reads the two record texts (lines end in CR LF or LF). A line that is not a
// record gives the reason (file and line) and leaves `lists` empty.
std::string read_preview_lists(const std::string& stud_text, const std::string& rail_text, PreviewLists& lists);

// The record lines of the lists: x and y with one decimal, then the flag (and
// the direction for a rail) and the rail number, single blanks.
std::vector<std::string> rail_record_lines(const PreviewLists& lists);
std::vector<std::string> stud_record_lines(const PreviewLists& lists);

// Moves rail `number` and its studs by `step` mm toward -x; false (nothing
// moved) when there is no such rail.
bool nudge_rail(PreviewLists& lists, int number, double step);

// Marks the studs that lie in the shadow of any void that Apply cut.
void mark_shadowed_studs(PreviewLists& lists, const ApplyOutcome& outcome);

// The head size of the stud circles, mm: the stud diameter, or what makes a
// circle 3.9 px wide when that would be smaller.
double stud_head_size(int stud_diameter, double scale);

// The rail of the first stud whose circle box holds the pixel offset (dx, dy)
// from the support centre; -1 when none does.
int rail_at(const PreviewLists& lists, double dx_px, double dy_px, double scale, double head);

}  // namespace mavrel::holes
