/*
 * Writes a calculation file from a CalcFile and reads one back. The format has head lines but no
 * keys, just one value a line in fixed order, so write_calc_file and the read functions must agree
 * line for line. The mode flag chooses the blocks: a design has the design and holes blocks, a
 * link conversion the links and link areas. calc_file_fault tests the texts for what would break
 * this format, and belongs before a write. Reading runs through one Reader that throws at the
 * first bad line, caught in parse_calc_file; the version line decides which of the last blocks are
 * expected.
 */
#include "calc_file.h"

#include "design/field_values.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "design/cp1252.h"
#include "design/number_format.h"
#include "design/text_number.h"
#include "files/path_names.h"
#include "files/text_lines.h"

namespace mavrel::files {

// Rounded, not cut off, because a decimal version is seldom exact in binary: 1.005 * 1000 comes
// out just under 1005, and a plain cast would give 1004 and fail a comparison with 1005.
int version_thousandths(double version) { return static_cast<int>(std::lround(version * 1000.0)); }

namespace {

constexpr std::array<int, 8> kBarDiameters = {8, 10, 12, 16, 20, 25, 32, 40};
constexpr std::array<int, 8> kStudDiametersOrNone = {0, 8, 10, 12, 14, 16, 20, 25};
constexpr std::array<int, 4> kConcreteStrengths = {25, 30, 35, 40};
// For messages only: the names of the eight rows of links, link areas and removed studs, in file
// order.
constexpr const char* kRowNames[8] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
// In the order of the seven allowed-diameter flags, which are named by index from here.
constexpr const char* kDiameterNames[7] = {"8 mm", "10 mm", "12 mm", "14 mm", "16 mm", "20 mm", "25 mm"};

// Up to 255 studs a perimeter (a byte); the outermost of eight perimeters
// adds 4 x 15 studs to the rails of the sides.
constexpr int kMaxRailsPerSide = 99;
// From the byte limit: 255 - 4 x 15 = 195, where 15 is the k that studs_on_perimeter has for
// perimeter 8.
constexpr int kMaxRailsAllSides = 195;

// ---------------------------------------------------------------- writing

class Writer {
public:
    // Each line gets its line end, the last one too, which parse_calc_file insists on. A line
    // break inside `utf8` would push every later value down a line, so texts should have passed
    // calc_file_fault first.
    void line(std::string_view utf8) {
        out_ += utf8_to_cp1252(utf8);
        out_ += "\r\n";
    }
    void flag(bool b) { line(b ? "1" : "0"); }
    void integer(long long v) { line(fmt_int(v)); }
    // Moves the text out, so it is to be called once, after the last line.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

}  // namespace

std::string write_calc_file(const CalcFile& f) {
    Writer w;
    const auto& pi = f.project_information;
    w.line(kProjectHead);
    w.integer(pi.result_status);
    w.line(pi.project.project_reference);
    w.line(pi.project.project_name);
    w.line(pi.project.project_name_2);
    w.line(pi.project.column_reference);
    w.line(pi.project.revision);
    w.line(pi.project.building);
    w.line(pi.project.floor);
    w.integer(pi.rails_per_location);
    w.line(pi.rail_code);
    w.line(pi.spacing_text);
    w.integer(pi.number_of_locations);

    const auto& in = f.input;
    const bool design = in.design_mode;
    w.line(kInputHead);
    w.flag(design);
    w.integer(in.column_shape);
    w.integer(in.column_position);
    for (int v : {in.size_a, in.size_b, in.edge_distance_c, in.edge_distance_d, in.slab_depth, in.top_cover,
                  in.bottom_cover, in.main_bar_diameter, in.secondary_bar_diameter})
        w.integer(v);
    if (design) {
        // A missing block is written with default values, here and in the blocks below. Leaving
        // its lines out would shift all that follow, as the reader finds values by their order
        // alone.
        const CalcFile::DesignInput di = in.design.value_or(CalcFile::DesignInput{});
        w.line(di.t1_spacing);
        w.line(di.t2_spacing);
        w.line(di.t1_area);
        w.line(di.t2_area);
        w.flag(di.direct_area_input);
        w.integer(di.fcu);
    } else {
        const CalcFile::Links links = f.links.value_or(CalcFile::Links{});
        w.line(kLinksHead);
        for (std::size_t k = 0; k < 8; ++k) {
            w.line(links.diameter[k]);
            w.line(links.count[k]);
        }
        w.flag(links.same_diameters);
    }

    if (design) {
        const CalcFile::Design d = f.design.value_or(CalcFile::Design{});
        w.line(kDesignHead);
        w.line(d.shear_load);
        w.flag(d.load_is_veff);
        // Two decimals is also what read_design rounds to, so a factor that has been through a
        // file once no longer changes.
        w.line(fmt2(d.load_factor));
        w.line(d.moment_x);
        w.line(d.moment_y);
        w.flag(d.load_reduction);
        w.line(d.load_reduction_value);
        for (bool b : d.side_gap_reset) w.flag(b);
        for (bool b : d.rail_group_flags) w.flag(b);
    }

    const auto& dt = f.details;
    w.line(kDetailsHead);
    w.integer(dt.stud_diameter);
    w.flag(dt.auto_diameter);
    w.flag(dt.forced_spacings);
    w.line(dt.forced_first_stud);
    w.line(dt.forced_stud_spacing);
    for (int v : {dt.rails_top, dt.rails_bottom, dt.rails_left, dt.rails_right}) w.integer(v);
    for (int v : dt.studs_removed) w.integer(v);
    for (bool b : dt.allowed_diameters) w.flag(b);

    if (design) {
        const CalcFile::Holes h = f.holes.value_or(CalcFile::Holes{});
        w.line(kHolesHead);
        for (const auto& r : h.reduction) w.line(r);
        w.flag(h.by_perimeter_length);
        // Twenty reserved lines; read_holes skips the same number, so the two counts must change
        // together.
        for (int i = 0; i < 20; ++i) w.line("0");
    } else {
        const CalcFile::LinkAreas la = f.link_areas.value_or(CalcFile::LinkAreas{});
        w.line(kLinkAreasHead);
        w.flag(la.input_link_area);
        for (const auto& a : la.area) w.line(a);
    }

    w.line(kRotationHead);
    for (bool b : f.side_rotation) w.flag(b);

    w.line(kVersionHead);
    // The reader goes by this number to decide which of the blocks below to take. They are written
    // whatever it is, so it must be at least kSteelAreasVersion for all of them to be read back.
    w.line(fmt3(f.version));

    const CalcFile::Voids v = f.voids.value_or(CalcFile::Voids{});
    w.line(kVoidsHead);
    w.flag(v.by_percentage);
    w.line(v.percentage);
    for (const auto& row : v.cells)
        for (const auto& cell : row) w.line(cell);
    w.flag(v.apply);
    // Seven reserved lines, matched by the skip at the end of read_voids.
    for (int i = 0; i < 7; ++i) w.line("0");

    const CalcFile::Other o = f.other.value_or(CalcFile::Other{});
    w.line(kOtherHead);
    w.flag(o.pt_effect);
    w.line(o.pt_effect_value);
    w.flag(o.minimum_layout_applied);
    // Eight lines, four for T1 and then four for T2. A CalcFile read from an older version has no
    // steel areas; default sets then fill the lines.
    for (const auto& sa : o.steel_areas.value_or(std::array<CalcFile::SteelAreaSets, 2>{}))
        for (int x : {sa.bar_diameter_1, sa.bar_spacing_1, sa.bar_diameter_2, sa.bar_spacing_2}) w.integer(x);
    return w.take();
}

// ---------------------------------------------------------------- checks before writing

namespace {

// Returns empty text when the line can be written. Control characters are tested first, since a
// line break would split the value over two lines; the second test finds characters that the
// Windows-1252 encoding of the file has no byte for.
std::string text_fault(std::string_view label, std::string_view text) {
    if (has_control_character(text)) return std::string(label) + " holds a line break or a control character";
    if (auto ch = first_character_outside_cp1252(text))
        return std::string(label) + " holds \"" + *ch + "\", which a calculation file cannot hold";
    return {};
}

}  // namespace

// Returns the first fault found, or empty text. With `check_names` false the project names are
// tested only as texts, not for whether they can form a path.
std::string calc_file_fault(const CalcFile& f, bool check_names) {
    const auto& p = f.project_information.project;
    if (check_names) {
        std::string fault = project_path_fault(p);
        if (!fault.empty()) return fault;
    }
    // The table points at the strings of `f` and copies none, so it is good only while `f` lives.
    // A new text field of the file needs an entry here, or its line breaks go unnoticed.
    std::vector<std::pair<std::string, const std::string*>> texts = {
        {"Project reference", &p.project_reference}, {"Project name", &p.project_name},
        {"Project name (second line)", &p.project_name_2}, {"Column reference", &p.column_reference},
        {"Revision", &p.revision}, {"Building", &p.building}, {"Floor", &p.floor},
        {"Rail code", &f.project_information.rail_code}, {"Spacing", &f.project_information.spacing_text},
        {"Stud distance", &f.details.forced_first_stud}, {"Stud spacing", &f.details.forced_stud_spacing}};
    // Blocks that are absent are passed over, here and below: the writer puts defaults in their
    // place.
    if (f.input.design) {
        const auto& d = *f.input.design;
        texts.insert(texts.end(), {{"T1 spacing", &d.t1_spacing}, {"T2 spacing", &d.t2_spacing},
                                   {"T1 area", &d.t1_area}, {"T2 area", &d.t2_area}});
    }
    if (f.links)
        for (std::size_t k = 0; k < 8; ++k) {
            texts.emplace_back(std::string("Link diameter ") + kRowNames[k], &f.links->diameter[k]);
            texts.emplace_back(std::string("Number of links ") + kRowNames[k], &f.links->count[k]);
        }
    if (f.design)
        texts.insert(texts.end(), {{"Shear load", &f.design->shear_load}, {"Mx", &f.design->moment_x},
                                   {"My", &f.design->moment_y}, {"Load reduction", &f.design->load_reduction_value}});
    if (f.link_areas)
        for (std::size_t k = 0; k < 8; ++k)
            texts.emplace_back(std::string("Link area ") + kRowNames[k], &f.link_areas->area[k]);
    if (f.holes)
        for (const auto& r : f.holes->reduction) texts.emplace_back("Perimeter reduction", &r);
    if (f.voids) {
        texts.emplace_back("Percentage", &f.voids->percentage);
        for (const auto& row : f.voids->cells)
            for (const auto& c : row) texts.emplace_back("Void table", &c);
    }
    if (f.other) texts.emplace_back("PT effect", &f.other->pt_effect_value);
    for (const auto& [label, text] : texts) {
        std::string fault = text_fault(label, *text);
        if (!fault.empty()) return fault;
    }
    return {};
}

// ---------------------------------------------------------------- reading

namespace {

// Thrown by Reader::fail and caught in parse_calc_file, so the read functions need no error
// returns.
struct ParseFailure {
    FileProblem problem;
};

// A file text quoted in a message: UTF-8, kept short.
std::string quoted(std::string_view bytes) { return quoted_text(cp1252_to_utf8(bytes)); }

// A cursor over the lines of the file. Everything is read through take(), so end of file and bad
// bytes are tested in one place for each line, skipped ones included.
class Reader {
public:
    explicit Reader(std::string_view bytes) : text_(split_lines(bytes)) {}

    [[noreturn]] void fail(int line, std::string reason) const { throw ParseFailure{{line, std::move(reason)}}; }
    // After a take, next_ is both the count of lines read and the number, from 1, of the line just
    // taken, so the message names that line. Call it only after a take.
    [[noreturn]] void fail_here(std::string reason) const { fail(static_cast<int>(next_), std::move(reason)); }

    bool at_end() const { return next_ >= text_.lines.size(); }
    std::size_t line_count() const { return text_.lines.size(); }
    bool ends_with_line_break() const { return text_.ends_with_line_break; }
    int lines_read() const { return static_cast<int>(next_); }

    std::string_view take(std::string_view what) {
        if (at_end())
            fail(static_cast<int>(next_) + 1,
                 "the file ends before this line (" + std::string(what) + "): it is cut short");
        const std::string_view line = text_.lines[next_++];
        if (has_control_character(line)) fail_here("holds a control character (" + std::string(what) + ")");
        if (has_unassigned_cp1252_byte(line)) fail_here("holds a byte that is no Windows-1252 character (" + std::string(what) + ")");
        return line;
    }

    // Besides starting a block, a head line shows whether reader and file are still in step: a
    // missing or surplus line that no value check has caught comes out here.
    void head(std::string_view expected) {
        const std::string_view line = take(expected);
        if (line != expected) {
            std::string reason = "should read \"" + std::string(expected) + "\", not " + quoted(line);
            // A wrong first line means some other kind of file, so the message says that instead
            // of leaving a mere difference in wording.
            if (next_ == 1) reason += ": this is not a calculation file";
            fail_here(std::move(reason));
        }
    }

    // A field text: Windows-1252 to UTF-8, a decimal comma made a point.
    std::string field(std::string_view what) { return with_decimal_point(cp1252_to_utf8(take(what))); }
    // A text kept exactly as it stands.
    std::string text(std::string_view what) { return cp1252_to_utf8(take(what)); }

    // Takes exactly "0" or "1"; "01", " 1" or an empty line is refused.
    bool flag(std::string_view what) {
        const std::string_view line = take(what);
        if (line == "1") return true;
        if (line == "0") return false;
        fail_here(std::string(what) + " should be 0 or 1, not " + quoted(line));
    }

    // The default limits are those of a 32-bit int, so a caller that gives none accepts negative
    // numbers as well.
    int whole(std::string_view what, long long min = -2147483648LL, long long max = 2147483647LL) {
        const std::string_view line = take(what);
        const auto v = parse_whole_number(line);
        if (!v) fail_here(std::string(what) + " should be a whole number, not " + quoted(line));
        if (*v < min || *v > max)
            fail_here(std::string(what) + " should be from " + fmt_int(min) + " to " + fmt_int(max) + ", not " +
                      fmt_int(*v));
        return *v;
    }

    // A whole number of the design within its range of the inputs' table.
    int whole_in(std::string_view what, const ValueRange& range) {
        // The casts drop any fraction of the limits, so this suits ranges that begin and end on
        // whole numbers.
        return whole(what, static_cast<long long>(range.low), static_cast<long long>(range.high));
    }

    template <std::size_t N>
    int one_of(std::string_view what, const std::array<int, N>& allowed) {
        // Read as a whole number first, so a text that is none gets that message and not the list
        // of allowed values.
        const int v = whole(what);
        if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) {
            std::string list;
            for (int a : allowed) list += (list.empty() ? "" : ", ") + fmt_int(a);
            fail_here(std::string(what) + " should be one of " + list + ", not " + fmt_int(v));
        }
        return v;
    }

    // A number the file keeps with `decimals` places, taken as written there.
    double decimal(std::string_view what, double min, double max, int decimals) {
        const std::string_view line = take(what);
        const auto v = parse_decimal(line);
        if (!v) fail_here(std::string(what) + " should be a number, not " + quoted(line));
        if (*v < min || *v > max) fail_here(std::string(what) + " is out of range: " + quoted(line));
        // Rounds to the places the file format has, so the value equals what would be written
        // again: with two decimals 1.304 becomes 130.4, then 130, then 1.3. The range was tested
        // on the unrounded number.
        const double scale = std::pow(10.0, decimals);
        return std::round(*v * scale) / scale;
    }

    // A field the design reads as a number: refused when it holds one outside
    // its range and `checked` (the field is in use), as the calculate command
    // refuses it. Any other text is left to the design, as typed in the window.
    std::string ranged_field(std::string_view what, const ValueRange& range, bool checked = true) {
        // field() has already moved on, so next_ is the number of this very line when the range is
        // checked.
        std::string text = field(what);
        check_range(static_cast<int>(next_), what, text, range, checked);
        return text;
    }
    // Takes the line as an argument because some values can be checked only once a flag further
    // down the file has been read. Text that is no number passes here.
    void check_range(int line, std::string_view what, const std::string& text, const ValueRange& range,
                     bool checked) const {
        const auto v = parse_number(text);
        if (checked && v && !within(range, *v))
            fail(line, std::string(what) + " must lie " + range_text(range) + ", not " + text);
    }

    // The values are not looked at, but a file that ends among these lines, or holds control
    // characters in them, is still refused.
    void skip(int count, std::string_view what) {
        for (int i = 0; i < count; ++i) take(what);
    }

private:
    TextLines text_;
    std::size_t next_ = 0;
};

// Read with text(), not field(), so a comma in a name stays a comma. The not-applicable text is
// let through as it stands; any other name must pass path_name_fault.
std::string name_line(Reader& r, std::string_view what) {
    std::string name = r.text(what);
    if (name != kNotApplicable) {
        const std::string fault = path_name_fault(name);
        if (!fault.empty()) r.fail_here(std::string(what) + " " + fault + ": it cannot name a folder or file");
    }
    return name;
}

bool is_upper_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "ES"/"ER", nine upper-case hex digits or "V" and eight, the stud-count letter.
bool is_rail_code(std::string_view code) {
    // The length is tested first, as the indexes up to 11 rely on it.
    if (code.size() != 12 || code[0] != 'E' || (code[1] != 'S' && code[1] != 'R') || !is_letter(code[11]))
        return false;
    // A "V" at index 2 is no hex digit, so checking starts one place later; either way the digits
    // end at index 10. "ER0A1B2C3D4K" passes with the nine digits 0A1B2C3D4 and the letter K.
    const std::size_t first = code[2] == 'V' ? 3 : 2;
    for (std::size_t i = first; i < 11; ++i)
        if (!is_upper_hex(code[i])) return false;
    return true;
}

// Studs on stud perimeter `perimeter` (1 to 8) with the given rails, by position.
int studs_on_perimeter(int position, int top, int bottom, int left, int right, int perimeter) {
    // k runs 1, 3, 5 up to 15, and each position adds a multiple of it to its rails. Position 0
    // with two rails a side has 8 + 4 x 1 = 12 studs on perimeter 1 and 8 + 4 x 3 = 20 on
    // perimeter 2. Positions 3 and 4 leave out the top rails; 1, 5 and 6 share the default, which
    // leaves out the left ones too.
    const int k = 2 * perimeter - 1;
    switch (position) {
    case 0: return top + bottom + left + right + 4 * k;
    case 2: return top + bottom + left + right + 3 * k;
    case 3:
    case 4: return bottom + left + right + 2 * k;
    default: return bottom + right + k;
    }
}

void read_project(Reader& r, CalcFile::ProjectInformation& pi) {
    r.head(kProjectHead);
    pi.result_status = r.whole("the result status", 0, 9);
    auto& p = pi.project;
    p.project_reference = name_line(r, "the project reference");
    p.project_name = name_line(r, "the project name");
    // Free text, unlike the names around it: it is not tested as a folder or file name.
    p.project_name_2 = r.text("the second line of the project name");
    p.column_reference = name_line(r, "the column reference");
    p.revision = name_line(r, "the revision");
    p.building = name_line(r, "the building");
    p.floor = name_line(r, "the floor");
    pi.rails_per_location = r.whole_in("the number of rails", kRailsPerLocationRange);
    // An empty rail code is accepted; one that is present must have the full form.
    pi.rail_code = r.text("the rail code");
    if (!pi.rail_code.empty() && !is_rail_code(pi.rail_code))
        r.fail_here("the rail code " + quoted(pi.rail_code) + " is not a rail code of this program");
    pi.spacing_text = r.text("the stud spacing");
    pi.number_of_locations = r.whole_in("the number of locations", kLocationsRange);
}

void read_input(Reader& r, CalcFile::Input& in) {
    r.head(kInputHead);
    in.design_mode = r.flag("the mode (0 link conversion, 1 design)");
    in.column_shape = r.whole("the support shape");
    if (in.column_shape != 0 && in.column_shape != 1 && in.column_shape != 2 && in.column_shape != 99)
        r.fail_here("the support shape should be 0, 1, 2 or 99, not " + fmt_int(in.column_shape));
    in.column_position = r.whole("the support position", 0, 6);
    // Shape 99 and positions 4 to 6 must come together: 99 with position 2 is refused, and so is
    // shape 1 with position 5. Code further on can therefore tell a wall by its position alone.
    if ((in.column_position >= 4) != (in.column_shape == 99))
        r.fail_here(in.column_position >= 4 ? "a wall position needs the shape line 99 above it"
                                            : "a column position does not go with the wall shape 99 above it");
    in.size_a = r.whole_in("a, the support size", kLengthRange);
    // The length range alone does not settle the sign, so it is tested against position and mode,
    // both read above.
    if (in.size_a < 0 && !(in.column_position >= 4 && in.design_mode))
        r.fail_here("a negative a marks a wall return of the design mode, and this support is none");
    // A support has a size, as the calculate command holds it (a negative a
    // of a wall marks its return found by the design).
    if (in.size_a == 0) r.fail_here("a, the support size, should be greater than 0, not 0");
    in.size_b = r.whole_in("b, the support size", kLengthRange);
    // For a square or circular column b may be 0; only a rectangle and a wall must have one.
    if ((in.column_shape == 2 || in.column_shape == 99) && in.size_b <= 0)
        r.fail_here("b, the support size, should be greater than 0, not " + fmt_int(in.size_b));
    in.edge_distance_c = r.whole_in("c, the edge distance", kLengthRange);
    in.edge_distance_d = r.whole_in("d, the edge distance", kLengthRange);
    in.slab_depth = r.whole_in("the slab depth", kLengthRange);
    in.top_cover = r.whole_in("the top cover", kLengthRange);
    in.bottom_cover = r.whole_in("the bottom cover", kLengthRange);
    in.main_bar_diameter = r.one_of("the T1 bar diameter", kBarDiameters);
    in.secondary_bar_diameter = r.one_of("the T2 bar diameter", kBarDiameters);
    if (in.design_mode) {
        CalcFile::DesignInput d;
        d.t1_spacing = r.field("the T1 spacing");
        d.t2_spacing = r.field("the T2 spacing");
        d.t1_area = r.field("the T1 area");
        d.t2_area = r.field("the T2 area");
        d.direct_area_input = r.flag("the direct area input flag");
        // The areas are the design's only when entered directly.
        r.check_range(r.lines_read() - 2, "the T1 area", d.t1_area, kSteelAreaRange, d.direct_area_input);
        r.check_range(r.lines_read() - 1, "the T2 area", d.t2_area, kSteelAreaRange, d.direct_area_input);
        d.fcu = r.one_of("fcu", kConcreteStrengths);
        in.design = d;
    }
}

// Each row gives its diameter, then its number of links. Both stay texts as they stand, blank or
// not numeric, and no range is checked here.
void read_links(Reader& r, CalcFile::Links& links) {
    r.head(kLinksHead);
    for (std::size_t k = 0; k < 8; ++k) {
        links.diameter[k] = r.field(std::string("the link diameter of ") + kRowNames[k]);
        links.count[k] = r.field(std::string("the number of links of ") + kRowNames[k]);
    }
    links.same_diameters = r.flag("the same-link-diameters flag");
}

void read_design(Reader& r, CalcFile::Design& d) {
    r.head(kDesignHead);
    d.shear_load = r.ranged_field("the shear load", kShearLoadRange);
    d.load_is_veff = r.flag("the load type (0 Vt, 1 Veff)");
    // A load given as Veff takes no factor and no moments.
    const bool vt = !d.load_is_veff;
    // With Veff the factor is not used, so only a wide limit applies; the line must still hold a
    // number from 0 up. The load type has to be read before this line for that reason.
    d.load_factor = r.decimal("the load factor", 0.0, vt ? kLoadFactorRange.high : 1e6, 2);
    d.moment_x = r.ranged_field("Mx", kMomentRange, vt);
    d.moment_y = r.ranged_field("My", kMomentRange, vt);
    d.load_reduction = r.flag("the load reduction flag");
    d.load_reduction_value = r.ranged_field("the load reduction", kLoadReductionRange, d.load_reduction);
    for (auto& b : d.side_gap_reset) b = r.flag("a side gap flag");
    for (auto& b : d.rail_group_flags) b = r.flag("a rail group flag");
}

// Needs `in` already filled by read_input, as the studs on a perimeter depend on the support
// position.
void read_details(Reader& r, const CalcFile::Input& in, CalcFile::Details& dt) {
    r.head(kDetailsHead);
    dt.stud_diameter = r.one_of("the stud diameter", kStudDiametersOrNone);
    dt.auto_diameter = r.flag("the Auto flag");
    dt.forced_spacings = r.flag("the forced spacings flag");
    // Forced spacings are read by the rule the calculate command takes them by.
    dt.forced_first_stud = r.field("the forced first-stud distance");
    // Checked only when forced spacings are on; otherwise the text is kept, whatever it says.
    if (dt.forced_spacings && !forced_spacing_valid(dt.forced_first_stud))
        r.fail_here("the forced first-stud distance should be a whole number of 5 mm or more, not " +
                    quoted(dt.forced_first_stud));
    dt.forced_stud_spacing = r.field("the forced stud spacing");
    if (dt.forced_spacings && !forced_spacing_valid(dt.forced_stud_spacing))
        r.fail_here("the forced stud spacing should be a whole number of 5 mm or more, not " +
                    quoted(dt.forced_stud_spacing));
    dt.rails_top = r.whole("the rails on the top side", 0, kMaxRailsPerSide);
    dt.rails_bottom = r.whole("the rails on the bottom side", 0, kMaxRailsPerSide);
    dt.rails_left = r.whole("the rails on the left side", 0, kMaxRailsPerSide);
    dt.rails_right = r.whole("the rails on the right side", 0, kMaxRailsPerSide);
    // The limit for each side is not enough: 50 rails on all four sides pass it, but their sum of
    // 200 is over 195 and is refused.
    const int all = dt.rails_top + dt.rails_bottom + dt.rails_left + dt.rails_right;
    if (all > kMaxRailsAllSides)
        r.fail_here("the four sides hold " + fmt_int(all) + " rails; a layout has at most " +
                    fmt_int(kMaxRailsAllSides));
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string what = std::string("the studs removed on ") + kRowNames[i];
        dt.studs_removed[i] = r.whole(what, 0, 255);
        const int on = studs_on_perimeter(in.column_position, dt.rails_top, dt.rails_bottom, dt.rails_left,
                                          dt.rails_right, static_cast<int>(i) + 1);
        // Perimeters count from 1, the rows from 0. With position 0 and three rails a side, row
        // "0.5d" has 12 + 4 = 16 studs, so 16 may be removed and 17 is refused.
        if (dt.studs_removed[i] > on)
            r.fail_here(what + " are " + fmt_int(dt.studs_removed[i]) + ", more than the " + fmt_int(on) +
                        " studs there");
    }
    for (std::size_t i = 0; i < 7; ++i)
        dt.allowed_diameters[i] = r.flag(std::string("the allowed-diameter flag ") + kDiameterNames[i]);
}

// The areas are kept as texts and not checked here, whether the flag is on or off.
void read_link_areas(Reader& r, CalcFile::LinkAreas& la) {
    r.head(kLinkAreasHead);
    la.input_link_area = r.flag("the input-link-area flag");
    for (std::size_t k = 0; k < 8; ++k) la.area[k] = r.field(std::string("the link area of ") + kRowNames[k]);
}

void read_holes(Reader& r, CalcFile::Holes& h) {
    r.head(kHolesHead);
    for (std::size_t i = 0; i < 9; ++i) {
        const std::string what = "the reduction of perimeter " + fmt_int(static_cast<long long>(i));
        h.reduction[i] = r.field(what);
        // Every reduction must be a number, even if the flag below leaves its range unchecked.
        if (!is_numeric(h.reduction[i])) r.fail_here(what + " should be a number, not " + quoted(h.reduction[i]));
    }
    h.by_perimeter_length = r.flag("the by-perimeter-length flag");
    for (std::size_t i = 0; i < 9; ++i)
        r.check_range(r.lines_read() - 9 + static_cast<int>(i), "the reduction of perimeter " + fmt_int(static_cast<long long>(i)),
                      h.reduction[i], kReductionLengthRange, h.by_perimeter_length);
    r.skip(20, "a reserved line of the holes");
}

void read_voids(Reader& r, CalcFile::Voids& v) {
    r.head(kVoidsHead);
    v.by_percentage = r.flag("the by-percentage flag");
    // The flag comes first here, so the range can be checked at once. After it follow the 32
    // cells, row by row with four to a row, as the writer puts them out.
    v.percentage = r.ranged_field("the percentage", kPercentageRange, v.by_percentage);
    for (std::size_t row = 0; row < 8; ++row)
        for (std::size_t col = 0; col < 4; ++col)
            v.cells[row][col] = r.field("a cell of the voids table (\"X\" when empty)");
    v.apply = r.flag("the void Apply flag");
    r.skip(7, "a reserved line of the voids");
}

void read_other(Reader& r, int version, CalcFile::Other& o) {
    r.head(kOtherHead);
    o.pt_effect = r.flag("the PT effect flag");
    o.pt_effect_value = r.ranged_field("the PT effect", kPtEffectRange, o.pt_effect);
    o.minimum_layout_applied = r.flag("the minimum layout flag");
    // The version decides, not whether lines are left: older files do not have these eight lines.
    // Leaving steel_areas empty lets a user of the CalcFile tell "not in the file" from sets that
    // hold zeros.
    if (version < kSteelAreasVersion) {
        o.steel_areas.reset();
        return;
    }
    std::array<CalcFile::SteelAreaSets, 2> sets{};
    for (std::size_t layer = 0; layer < 2; ++layer) {
        const std::string t = layer == 0 ? "T1" : "T2";
        // Diameters are held to 0 to 255, while the spacings may be any int.
        sets[layer].bar_diameter_1 = r.whole("the first bar diameter of " + t, 0, 255);
        sets[layer].bar_spacing_1 = r.whole("the first bar spacing of " + t);
        sets[layer].bar_diameter_2 = r.whole("the second bar diameter of " + t, 0, 255);
        sets[layer].bar_spacing_2 = r.whole("the second bar spacing of " + t);
    }
    o.steel_areas = sets;
}

// Reads the blocks in the order write_calc_file puts them out. Input comes before details because
// its mode and position steer what follows.
CalcFile read_all(Reader& r) {
    CalcFile f;
    read_project(r, f.project_information);
    read_input(r, f.input);
    const bool design = f.input.design_mode;
    if (design) {
        f.design.emplace();
        read_design(r, *f.design);
    } else {
        f.links.emplace();
        read_links(r, *f.links);
    }
    read_details(r, f.input, f.details);
    if (design) {
        f.holes.emplace();
        read_holes(r, *f.holes);
    } else {
        f.link_areas.emplace();
        read_link_areas(r, *f.link_areas);
    }

    // Files of the oldest versions end here, or after the rotation flags.
    if (r.at_end()) return f;
    r.head(kRotationHead);
    for (auto& b : f.side_rotation) b = r.flag("a rotation flag");
    // An end is accepted only between blocks; within one, take() reports the file as cut short.
    // The version then stays at the default of CalcFile and the later blocks stay empty.
    if (r.at_end()) return f;

    r.head(kVersionHead);
    f.version = r.decimal("the program version", 0.0, 1000.0, 3);
    // Compared as a whole number of thousandths, which avoids testing doubles for order near a
    // limit.
    const int version = version_thousandths(f.version);
    // A file with this version or a later one must have the block: if it ends here, reading its
    // head line fails. The same holds for the block after it.
    if (version >= kVoidsVersion) {
        f.voids.emplace();
        read_voids(r, *f.voids);
    }
    if (version >= kOtherVersion) {
        f.other.emplace();
        read_other(r, version, *f.other);
    }
    // Older versions may carry lines of their own after what is read; a
    // file of the current format ends here.
    if (version >= kSteelAreasVersion && !r.at_end())
        r.fail(r.lines_read() + 1, "the calculation ends at line " + fmt_int(r.lines_read()) +
                                       "; this line does not belong to it");
    return f;
}

}  // namespace

CalcFileParse parse_calc_file(std::string_view bytes) {
    CalcFileParse out;
    if (bytes.empty()) {
        out.problem = {0, "the file is empty"};
        return out;
    }
    Reader r(bytes);
    try {
        // Reading alone cannot tell that the last value was cut: "125" shortened to "12" is still
        // a number. Hence the test for a final line end that follows.
        CalcFile f = read_all(r);
        if (!r.ends_with_line_break())
            r.fail(static_cast<int>(r.line_count()), "the last line has no line end: the file is cut short");
        // Reached only when every check has passed, so `file` is set or `problem` is, never both.
        out.file = std::move(f);
    } catch (const ParseFailure& failure) {
        out.problem = failure.problem;
    }
    return out;
}

}  // namespace mavrel::files
