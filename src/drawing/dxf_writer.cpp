/*
 * Appends DXF entities for a stud rail layout to the text of a DxfDrawing. The public drawing
 * functions break the support, rails, dimensions and perimeters down into lines, circles,
 * dimensions and texts, which all write through pair and take their number from the drawing's
 * running handle. DesignState is read and left unchanged. Entities appear in the file in the order
 * of the calls, and write_dxf_trailer has to come last because it closes the section they stand
 * in.
 */
#include "dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "design/cp1252.h"
#include "design/number_format.h"

namespace mavrel {

namespace {

int t(double v) { return trunc_mm(v); }

// A group is two lines, code then value. A line break inside a value would put every later group
// out of step, which is why free text goes through dxf_text_value first.
void pair(DxfDrawing& d, const char* code, const std::string& value) {
    d.text += code;
    d.text += "\r\n";
    d.text += value;
    d.text += "\r\n";
}
void pair(DxfDrawing& d, const char* code, long long value) { pair(d, code, fmt_int(value)); }

// Called once for each entity, so that no two entities of a drawing share a handle.
void entity_handle(DxfDrawing& d) {
    pair(d, "5", dxf_handle_text(d.handle));
    ++d.handle;
}

// Shortest decimal that reads back as the value; "." always.
std::string shortest(double v) {
    // Also catches negative zero, which to_chars would write as "-0".
    if (v == 0) return "0";
    // The shortest form of a double takes at most 24 characters, so the conversion can't run out
    // of room and its error code needs no test.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void end_points(DxfDrawing& d, int x1, int y1, int x2, int y2) {
    pair(d, "10", x1);
    pair(d, "20", y1);
    pair(d, "11", x2);
    pair(d, "21", y2);
}

// Half the width (x) of the support: b/2 for a rectangular column, a/2 else.
double half_width(const DesignState& s) {
    // The drawing puts side a along y and side b along x, so a rectangular column's width here is
    // b.
    return s.column_shape == kRectangular ? s.column_size_y / 2.0 : s.column_size_x / 2.0;
}

void dimension_head(DxfDrawing& d, int angle) {
    pair(d, "0", "DIMENSION");
    pair(d, "8", "Mavrel dimension");
    entity_handle(d);
    pair(d, "2", "ACAD");
    pair(d, "3", "Standard");
    pair(d, "70", "0");
    // "<>" makes the reader show the measured length as the dimension text.
    pair(d, "1", "<>");
    pair(d, "50", angle);
    pair(d, "210", "0");
    pair(d, "220", "0");
    // The last three groups are the extrusion direction (0, 0, 1), the plain xy plane.
    pair(d, "230", "1");
}

void point(DxfDrawing& d, const char* x_code, const char* y_code, const char* z_code, long long x, long long y) {
    pair(d, x_code, x);
    pair(d, y_code, y);
    pair(d, z_code, "0");
}

void text_line(DxfDrawing& d, double y, const std::string& text) {
    const std::string x = "0", ys = shortest(y);
    pair(d, "0", "TEXT");
    pair(d, "8", "Mavrel text");
    entity_handle(d);
    pair(d, "10", x);
    pair(d, "20", ys);
    pair(d, "40", "40");
    pair(d, "1", dxf_text_value(text));
    // With centred text the second point (11, 21) is the one that places it, so both points carry
    // the same values.
    pair(d, "72", "1");
    pair(d, "11", x);
    pair(d, "21", ys);
}

// The bottom side's spacings first, then top, right and left, then the
// edge distances and the rails beyond the slab edges.
int chain_rank(const DimensionChain& chain) {
    using Kind = DimensionChain::Kind;
    // The kind is tested before the side, so edge chains come after the spacings whichever side
    // they lie on.
    if (chain.kind == Kind::EdgeDistance) return 4;
    if (chain.kind == Kind::EdgeRails) return 5;
    switch (chain.side) {
        case Side::Bottom: return 0;
        case Side::Top: return 1;
        case Side::Right: return 2;
        case Side::Left: break;
    }
    return 3;
}

// Walks along the chain, each length starting where the last one ended: lengths 200, 0, 300 from x
// = 0 give dimensions from 0 to 200 and from 200 to 500. Vertical chains run downward.
void dxf_chain(DxfDrawing& d, const DimensionChain& chain) {
    long long x = chain.start.x, y = chain.start.y;
    for (int length : chain.lengths) {
        // A zero length gets no dimension, and the position stays put.
        if (length != 0) {
            if (chain.horizontal) dxf_horizontal_dimension(d, t(static_cast<double>(x)), t(static_cast<double>(y)), length, chain.level);
            else dxf_vertical_dimension(d, t(static_cast<double>(x)), t(static_cast<double>(y)), length, chain.level);
        }
        if (chain.horizontal) x += length;
        else y -= length;
    }
}

}  // namespace

// Takes digits from the low end and puts each in front: 4100 gives 4, 0, 0, 1 and reads "1004".
// The loop runs at least once, so 0 gives a digit and is then padded to "00".
std::string dxf_handle_text(int handle) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    auto v = static_cast<unsigned>(handle);
    do {
        out.insert(out.begin(), digits[v % 16]);
        v /= 16;
    } while (v != 0);
    if (out.size() < 2) out.insert(out.begin(), '0');
    return out;
}

std::string dxf_text_value(const std::string& utf8) {
    std::string out = utf8_to_cp1252(utf8);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

void dxf_layer_for_colour(DxfDrawing& d, int colour) {
    const char* layer = "Mavrel";
    if (colour == kDxfGhostRailColour) layer = "Mavrel ghost rails";
    else if (colour == kDxfPerimeterColour) layer = "Perimeters";
    pair(d, "8", layer);
}

void dxf_line(DxfDrawing& d, int x1, int y1, int x2, int y2) {
    pair(d, "0", "LINE");
    pair(d, "8", "Mavrel");
    entity_handle(d);
    end_points(d, x1, y1, x2, y2);
}

void dxf_coloured_line(DxfDrawing& d, int x1, int y1, int x2, int y2, int colour) {
    pair(d, "0", "LINE");
    dxf_layer_for_colour(d, colour);
    pair(d, "62", colour);
    entity_handle(d);
    end_points(d, x1, y1, x2, y2);
}

void dxf_rectangle(DxfDrawing& d, int x1, int y1, int x2, int y2, int colour) {
    dxf_coloured_line(d, x1, y1, x2, y1, colour);
    dxf_coloured_line(d, x2, y1, x2, y2, colour);
    dxf_coloured_line(d, x2, y2, x1, y2, colour);
    dxf_coloured_line(d, x1, y2, x1, y1, colour);
}

void dxf_circle(DxfDrawing& d, int cx, int cy, int radius, int colour) {
    pair(d, "0", "CIRCLE");
    dxf_layer_for_colour(d, colour);
    pair(d, "62", colour);
    entity_handle(d);
    pair(d, "10", cx);
    pair(d, "20", cy);
    pair(d, "40", radius);
}

// With x = 0, y = -150, length 200 and level -1, the extension lines start at y = -165, the
// dimension line lies at y = -215 and its text is centred on x = 100.
void dxf_horizontal_dimension(DxfDrawing& d, int x, int y, int length, int level) {
    // Widened so that adding the length and the offsets can't overflow an int.
    const long long X = x, Y = y, L = length;
    dimension_head(d, 0);
    point(d, "13", "23", "33", X, Y + 15 * level);
    point(d, "14", "24", "34", X + L, Y + 15 * level);
    point(d, "11", "21", "31", t(X + L / 2.0), Y + 65 * level);
    point(d, "10", "20", "30", X + L, Y + 65 * level);
}

// With x = 0, y = 100, length 200 and level 1, the extension lines start at x = 15 for y = 100 and
// y = -100, and the text sits at (65, 0).
void dxf_vertical_dimension(DxfDrawing& d, int x, int y, int length, int level) {
    const long long X = x, Y = y, L = length;
    dimension_head(d, 90);
    point(d, "13", "23", "33", X + 15 * level, Y);
    point(d, "14", "24", "34", X + 15 * level, Y - L);
    point(d, "11", "21", "31", X + 65 * level, t(Y - L / 2.0));
    point(d, "10", "20", "30", X + 65 * level, Y - L);
}

void write_dxf_trailer(DxfDrawing& d) {
    pair(d, "0", "ENDSEC");
    pair(d, "0", "EOF");
}

void dxf_title_texts(DxfDrawing& d, const DesignState& s, const DxfTitle& title, bool plain_rail_code) {
    // Rails of 500 mm on a 300 mm column put the first line at -500 - 150 - 150 = -800.
    double y = -static_cast<double>(s.rail_length) - s.column_size_x / 2.0 - 150;
    text_line(d, y, "Project ref: " + title.project_reference);
    // y moves down inside the call, so an optional line that is left out leaves no gap.
    text_line(d, y -= 70, "Column ref: " + title.column_reference);
    if (!title.revision.empty()) text_line(d, y -= 70, "Revision: " + title.revision);
    if (!title.building.empty() || !title.floor.empty()) {
        std::string line;
        if (!title.building.empty()) line = "Block/building: " + title.building;
        if (!title.building.empty() && !title.floor.empty()) line += ",  ";
        if (!title.floor.empty()) line += "Floor: " + title.floor;
        text_line(d, y -= 70, line);
    }
    text_line(d, y -= 100, "Number of rails: " + fmt_int(s.rails_per_location));
    // Diameter 12, 3 studs, height 200 and length 500 read "12-3-200-500".
    const std::string code = plain_rail_code ? fmt_int(s.stud_diameter) + "-" + fmt_int(s.studs_per_rail) + "-" +
                                                   fmt_int(s.stud_height) + "-" + fmt_int(s.rail_length)
                                             : s.rail_code;
    text_line(d, y -= 70, "Rail code: " + code);
    text_line(d, y -= 70, "Number of locations: " + fmt_int(s.number_of_locations));
}

// Direction 0 runs the rail from its start upward along y; any other direction runs it to the left
// along x. The strips are offset across that axis.
void dxf_rail(DxfDrawing& d, const DesignState& s, const Rail& rail, int colour, bool three_strips) {
    const double x = rail.start.x, y = rail.start.y, L = s.rail_length, w = s.rail_strip_width;
    // Strips as offsets across the rail axis, mm.
    struct Strip {
        double from, to;
    };
    // For w = 3 the three strips cover -7.5 to -4.5, -1.5 to 1.5 and 4.5 to 7.5; the two strips
    // cover -4.5 to -1.5 and 1.5 to 4.5. The two-strip gap is 3 mm whatever the width.
    const std::vector<Strip> strips = three_strips
                                          ? std::vector<Strip>{{-3 - 1.5 * w, -3 - 0.5 * w}, {-0.5 * w, 0.5 * w},
                                                               {3 + 1.5 * w, 3 + 0.5 * w}}
                                          : std::vector<Strip>{{-1.5 - w, -1.5}, {1.5, 1.5 + w}};
    for (const Strip& strip : strips) {
        if (rail.direction == 0) dxf_rectangle(d, t(x + strip.from), t(y), t(x + strip.to), t(y + L), colour);
        else dxf_rectangle(d, t(x), t(y + strip.from), t(x - L), t(y + strip.to), colour);
    }
    // These are radii: a 14 mm stud gets a head circle of 21 and a shank circle of 7.
    const int head = t(1.5 * s.stud_diameter), shank = t(s.stud_diameter / 2.0);
    for (const PointMm& stud : rail.studs) {
        dxf_circle(d, stud.x, stud.y, head, colour);
        dxf_circle(d, stud.x, stud.y, shank, colour);
    }
}

void dxf_support_outline(DxfDrawing& d, const DesignState& s) {
    // Because a lies along y, edge_distance_x (c) is measured upward from the column and
    // edge_distance_y (e) to the left.
    const double a = s.column_size_x, b = s.column_size_y, c = s.edge_distance_x, e = s.edge_distance_y;
    const double hx = half_width(s);
    const int pos = s.column_position;
    // Columns are numbered up to kEdge and get a closed outline. Walls get open lines in the
    // switch below, since they continue beyond the drawing.
    if (pos <= kEdge) {
        if (s.column_shape == kCircular) dxf_circle(d, 0, 0, t(a / 2), kDxfOutlineColour);
        else dxf_rectangle(d, t(-hx), t(a / 2), t(hx), t(-a / 2), kDxfOutlineColour);
    }
    switch (pos) {
        case kInternalCorner: {
            // The slab's corner lies above and to the left of the column, so its edges run right
            // and down from here.
            const int px = t(-hx - e), py = t(a / 2 + c);
            dxf_line(d, px, py, px + 1000, py);
            dxf_line(d, px, py, px, py - 1000);
            break;
        }
        case kExternalCorner: {
            // The same corner point, but the edges run left and up: the slab goes round the corner
            // and leaves out the upper left quarter.
            const int px = t(-(hx + e)), py = t(a / 2 + c);
            dxf_line(d, px, py, px - 1000, py);
            dxf_line(d, px, py, px, py + 1000);
            break;
        }
        case kEdge: dxf_line(d, -1000, t(a / 2 + c), 1000, t(a / 2 + c)); break;
        case kWallEnd:
            // Two faces b apart, joined at the bottom and left open at the top, where the wall
            // goes on.
            dxf_line(d, t(-b / 2), t(1.5 * a), t(-b / 2), t(-a / 2));
            dxf_line(d, t(-b / 2), t(-a / 2), t(b / 2), t(-a / 2));
            dxf_line(d, t(b / 2), t(-a / 2), t(b / 2), t(1.5 * a));
            break;
        case kWallCorner:
            // The outer faces meet at (a/2, -a/2) and the inner ones lie b further in: for a = 300
            // and b = 200 the corners are (150, -150) and (-50, 50).
            dxf_line(d, t(-1.5 * a), t(-a / 2), t(a / 2), t(-a / 2));
            dxf_line(d, t(a / 2), t(-a / 2), t(a / 2), t(1.5 * a));
            dxf_line(d, t(-1.5 * a), t(-a / 2 + b), t(a / 2 - b), t(-a / 2 + b));
            dxf_line(d, t(a / 2 - b), t(-a / 2 + b), t(a / 2 - b), t(1.5 * a));
            break;
        case kWallEdge:
            // The wall comes from the left and ends at x = a/2; the slab edge runs past it at
            // distance c above its upper face.
            dxf_line(d, t(-1.5 * a), t(-b / 2), t(a / 2), t(-b / 2));
            dxf_line(d, t(a / 2), t(-b / 2), t(a / 2), t(b / 2));
            dxf_line(d, t(a / 2), t(b / 2), t(-1.5 * a), t(b / 2));
            dxf_line(d, t(-2.5 * a), t(b / 2 + c), t(2.5 * a), t(b / 2 + c));
            break;
        default: break;
    }
}

void dxf_perimeters(DxfDrawing& d, const DesignState& s, int mode) {
    // The loop starts at 2, so 3 studs give two perimeters, 1 stud gives none, and the fixed 8
    // gives seven.
    const int count = mode == 0 ? s.studs_per_rail : 8;
    const int pos = s.column_position;
    const double a = s.column_size_x, b = s.column_size_y;
    // A wall end or corner has no slab edge beyond its rails; the state keeps its values.
    const double c = pos == kWallEnd || pos == kWallCorner ? 0 : s.edge_distance_x;
    // The wall end needs no zero here, as its case doesn't use dd.
    const double dd = pos == kWallCorner ? 0 : s.edge_distance_y;
    // A wall end is b thick across x, while a wall corner reaches a/2 to the right of the centre.
    const double hx = pos == kWallEnd ? b / 2 : pos == kWallCorner ? a / 2 : half_width(s);
    constexpr int P = kDxfPerimeterColour;
    for (int k = 2; k <= count; ++k) {
        // For a depth of 200 mm, k = 2 lies 300 mm from the face and k = 3 lies 450 mm.
        const double e = 0.75 * s.effective_depth * k;
        switch (pos) {
            case kInternal: dxf_rectangle(d, t(-hx - e), t(a / 2 + e), t(hx + e), t(-a / 2 - e), P); break;
            case kEdge:
            case kWallEnd:
                // Three sides, open at the top: both uprights stop at the slab edge, or level with
                // a/2 at a wall end, where c is 0.
                dxf_coloured_line(d, t(-hx - e), t(a / 2 + c), t(-hx - e), t(-a / 2 - e), P);
                dxf_coloured_line(d, t(-hx - e), t(-a / 2 - e), t(hx + e), t(-a / 2 - e), P);
                dxf_coloured_line(d, t(hx + e), t(-a / 2 - e), t(hx + e), t(a / 2 + c), P);
                break;
            case kInternalCorner:
            case kWallCorner:
                // Two sides, from the left slab edge along the bottom and up the right to the
                // upper one.
                dxf_coloured_line(d, t(-hx - dd), t(-a / 2 - e), t(hx + e), t(-a / 2 - e), P);
                dxf_coloured_line(d, t(hx + e), t(-a / 2 - e), t(hx + e), t(a / 2 + c), P);
                break;
            case kWallEdge:
                // Starts at -hx, since the wall itself lies further to the left.
                dxf_coloured_line(d, t(-hx), t(-b / 2 - e), t(hx + e), t(-b / 2 - e), P);
                dxf_coloured_line(d, t(hx + e), t(-b / 2 - e), t(hx + e), t(b / 2 + c), P);
                break;
            case kExternalCorner:
                // Four sides round the column, from the slab edge on its left to the one above it,
                // leaving out the quarter without slab.
                dxf_coloured_line(d, t(-hx - e), t(a / 2 + c), t(-hx - e), t(-a / 2 - e), P);
                dxf_coloured_line(d, t(-hx - e), t(-a / 2 - e), t(hx + e), t(-a / 2 - e), P);
                dxf_coloured_line(d, t(hx + e), t(-a / 2 - e), t(hx + e), t(a / 2 + e), P);
                dxf_coloured_line(d, t(hx + e), t(a / 2 + e), t(-hx - dd), t(a / 2 + e), P);
                break;
            default: break;
        }
    }
}

void dxf_position_layout(DxfDrawing& d, const DesignState& s, bool master_copy_mode) {
    // A layout of its own, so sorting its chains below changes nothing in the state.
    LayoutGeometry layout = layout_geometry(s);
    dxf_support_outline(d, s);
    const bool three_strips = master_copy_mode && s.stud_diameter == 20;
    for (const Rail& rail : layout.rails)
        dxf_rail(d, s, rail, rail.kind == RailKind::Ghost ? kDxfGhostRailColour : kDxfOutlineColour, three_strips);
    // The sort is stable so that chains of equal rank keep the order layout_geometry gave them.
    std::stable_sort(layout.chains.begin(), layout.chains.end(),
                     [](const DimensionChain& x, const DimensionChain& y) { return chain_rank(x) < chain_rank(y); });
    for (const DimensionChain& chain : layout.chains) dxf_chain(d, chain);
    dxf_perimeters(d, s, 0);
}

void dxf_layout_without_rails(DxfDrawing& d, const DesignState& s) {
    dxf_support_outline(d, s);
    dxf_perimeters(d, s, 0);
}

// Mode 1 makes the number of perimeters independent of the design's studs per rail.
void dxf_generic_layout(DxfDrawing& d, const DesignState& s) {
    dxf_support_outline(d, s);
    dxf_perimeters(d, s, 1);
}

}  // namespace mavrel
