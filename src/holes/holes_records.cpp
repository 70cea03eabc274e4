/*
 * Converts the stud and rail record texts to lists and back, and works on those lists: it marks
 * shadowed studs, finds the rail under a click and shifts a rail. Reading fills a fresh pair of
 * lists that replaces the caller's once the last line has passed. Nothing is kept between calls;
 * the rail number is what ties a stud to its rail.
 */
#include "holes_records.h"

#include <cmath>

#include "design/number_format.h"
#include "design/text_number.h"

namespace mavrel::holes {

namespace {

// A final line break adds no empty line, but blank lines inside the text are kept, so an index
// still matches its line in the text when an error is reported.
std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string bad_line(const char* file, std::size_t line) {
    return std::string(file) + ", line " + std::to_string(line + 1) + ": not a record of the layout";
}

}  // namespace

std::string read_preview_lists(const std::string& stud_text, const std::string& rail_text, PreviewLists& lists) {
    PreviewLists read;
    const std::vector<std::string> studs = text_lines(stud_text), rails = text_lines(rail_text);
    for (std::size_t k = 0; k < studs.size(); ++k) {
        if (studs[k].empty()) continue;
        const auto x = parse_number(get_token(studs[k], " ", 1)), y = parse_number(get_token(studs[k], " ", 2));
        const auto flag = parse_whole_number(get_token(studs[k], " ", 3));
        const auto rail = parse_whole_number(get_token(studs[k], " ", 4));
        if (!x || !y || !flag || !rail) {
            lists = {};
            return bad_line("stud.arr", k);
        }
        // Flag 2 means a ghost; other whole numbers read as a design stud. The shadow mark is not
        // part of a record and starts false.
        read.studs.push_back({{*x, *y}, *flag == 2, *rail, false});
    }
    for (std::size_t k = 0; k < rails.size(); ++k) {
        if (rails[k].empty()) continue;
        const auto x = parse_number(get_token(rails[k], " ", 1)), y = parse_number(get_token(rails[k], " ", 2));
        const auto direction = parse_whole_number(get_token(rails[k], " ", 3));
        const auto flag = parse_whole_number(get_token(rails[k], " ", 4));
        const auto number = parse_whole_number(get_token(rails[k], " ", 5));
        if (!x || !y || !direction || !flag || !number) {
            lists = {};
            return bad_line("rail.arr", k);
        }
        read.rails.push_back({{*x, *y}, *direction, *flag == 2, *number});
    }
    lists = std::move(read);
    return {};
}

std::vector<std::string> rail_record_lines(const PreviewLists& lists) {
    std::vector<std::string> lines;
    for (const PreviewRail& r : lists.rails)
        lines.push_back(fmt1(r.start.x) + " " + fmt1(r.start.y) + " " + fmt_int(r.direction) + " " +
                        fmt_int(r.ghost ? 2 : 1) + " " + fmt_int(r.number));
    return lines;
}

std::vector<std::string> stud_record_lines(const PreviewLists& lists) {
    std::vector<std::string> lines;
    for (const PreviewStud& s : lists.studs)
        lines.push_back(fmt1(s.at.x) + " " + fmt1(s.at.y) + " " + fmt_int(s.ghost ? 2 : 1) + " " + fmt_int(s.rail));
    return lines;
}

bool nudge_rail(PreviewLists& lists, int number, double step) {
    bool found = false;
    for (PreviewRail& r : lists.rails)
        if (r.number == number) {
            r.start.x -= step;
            found = true;
        }
    if (!found) return false;
    for (PreviewStud& s : lists.studs)
        if (s.rail == number) s.at.x -= step;
    return true;
}

void mark_shadowed_studs(PreviewLists& lists, const ApplyOutcome& outcome) {
    for (PreviewStud& stud : lists.studs) {
        // Clearing first drops the marks of an earlier Apply, so a refused outcome leaves no stud
        // marked.
        stud.in_shadow = false;
        if (!outcome.accepted) continue;
        for (const VoidOutcome& v : outcome.voids)
            if (v.corners && in_shadow(*v.corners, stud.at)) stud.in_shadow = true;
    }
}

double stud_head_size(int stud_diameter, double scale) {
    // With 10 mm studs, scale 0.5 gives a 15 px circle and keeps 10; scale 0.1 gives 3 px, so the
    // head becomes 1.3 / 0.1 = 13 mm.
    if (3 * stud_diameter * scale >= 4) return stud_diameter;
    return scale > 0 ? 1.3 / scale : 0;
}

int rail_at(const PreviewLists& lists, double dx, double dy, double scale, double head) {
    // Half the box in pixels: head 10 at scale 0.5 gives 7.5, so a stud at x = 100 mm is hit for
    // dx between 42.5 and 57.5, limits excluded. Where boxes overlap, the earlier stud in the list
    // wins.
    const double half = 1.5 * head * scale;
    for (const PreviewStud& s : lists.studs) {
        const double x = s.at.x * scale, y = s.at.y * scale;
        if (x - half < dx && dx < x + half && y - half < dy && dy < y + half) return s.rail;
    }
    return -1;
}

}  // namespace mavrel::holes
