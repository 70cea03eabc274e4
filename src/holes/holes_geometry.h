#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/state.h"

namespace mavrel::holes {

// Coordinates of the holes drawings: mm from the support centre, x to the
// right and y downward, as on the screen and in the stud and rail records.
struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
struct Segment {
    Point from, to;
};

// Perimeter indices: 0 the column face, 1 to 9 the control perimeters.
inline constexpr int kPerimeterCount = 10;
inline constexpr int kVoidCount = 8;

// The support as the holes drawings see it. A negative edge distance of a
// column that is not internal shortens the column instead (the part beyond
// the slab edge does not count).
struct HolesSupport {
    std::uint8_t shape = kSquare;
    std::uint8_t position = kInternal;
    double column_a = 0;  // size along y
    double column_b = 0;  // size along x
    double edge_c = 0;    // face to the slab edge on the y < 0 side
    double edge_d = 0;    // face to the slab edge on the x < 0 side
    int entered_edge_c = 0;  // c as entered (negative: the column stands out)
    double effective_depth = 0;
    int studs_per_rail = 0;

    bool is_wall() const { return position >= kWallEnd; }
    // The slab edges: y = slab_edge_y on the y < 0 side, x = slab_edge_x on the x < 0 side.
    double slab_edge_y() const { return -(column_a / 2 + edge_c); }
    double slab_edge_x() const { return -(column_b / 2 + edge_d); }
};

HolesSupport holes_support(const DesignState& s);

// Offset of perimeter i (1 to 9) from the support faces, mm.
double perimeter_offset(double effective_depth, int i);

// Perimeter i within the slab, as straight pieces; empty for a wall's
// column face. Walls have their perimeters drawn but no cuts.
std::vector<Segment> perimeter_segments(const HolesSupport& support, int i);

// The slab edges near the support, as lines the shadow lines may meet.
std::vector<Segment> slab_edge_lines(const HolesSupport& support);

// One row of the voids table: e (size along y), f (size along x), g, h (the
// centre), whole mm as typed.
struct VoidRow {
    std::array<std::string, 4> cells;
    bool apply = false;
};

// The box of a void: left, upper (smaller y), right, lower edge, mm.
struct VoidBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

VoidBox void_box(int e, int f, int g, int h);
// The box in whole mm (cut toward zero), as the shadow lines take it.
VoidBox whole_mm_box(const VoidBox& box);

// True when the two boxes share an area (touching edges do not).
bool boxes_overlap(const VoidBox& a, const VoidBox& b);

// The clear distance between the void box and the support box, mm.
double clear_distance(const HolesSupport& support, const VoidBox& whole_box);

// The two corners of the void that bound it as seen from the support centre
// (first line A, second line B); none for a box that holds the centre.
struct BoundingCorners {
    Point first, second;
};
std::optional<BoundingCorners> bounding_corners(const VoidBox& whole_box);

// True when p lies in the shadow of the corners: between the two lines from
// the centre, on the void's side (edges included).
bool in_shadow(const BoundingCorners& corners, Point p);

// What a void takes off each perimeter.
struct VoidCuts {
    std::array<Point, kPerimeterCount> cut_a{}, cut_b{};  // where the lines meet each perimeter
    std::array<double, kPerimeterCount> reduction{};       // ineffective length, mm
    std::array<std::vector<Segment>, kPerimeterCount> ineffective;  // the pieces in the shadow
};
VoidCuts perimeter_cuts(const HolesSupport& support, const BoundingCorners& corners);

// The shadow lines of a void: centre to the two corners, then each line
// prolonged to where it meets perimeter n - 1 (n studs per rail) or first the
// slab edge, and on along the edge to the cut (left out on the main layout).
std::vector<Segment> shadow_lines(const HolesSupport& support, const BoundingCorners& corners, const VoidCuts& cuts,
                                  bool main_layout);

// Apply: the voids table into boxes, the checks, the 6 d limit, the cuts.
struct VoidOutcome {
    bool applied = false;
    VoidBox box;            // as typed
    VoidBox whole_box;      // in whole mm
    double clear_distance = 0;
    bool within_6d = false;
    std::optional<BoundingCorners> corners;  // set for a void within 6 d that has them
    VoidCuts cuts;
};

struct ApplyOutcome {
    // False when a check refused the voids: nothing is reduced then.
    bool accepted = false;
    std::string error;  // the "Void error" message of the refusal
    // Voids within 6 d that were left out (no bounding corners), one message each.
    std::vector<std::string> skipped;
    std::array<VoidOutcome, kVoidCount> voids{};
    std::array<double, kPerimeterCount> perimeter_reductions{};
    int last_checked = -1;  // index of the last void whose distance was measured
};

inline constexpr const char* kVoidErrorCaption = "Void error";

// Reads, checks and cuts the voids of the table (only rows whose apply flag
// is set). Never throws; a refusal sets `error`.
ApplyOutcome apply_voids(const HolesSupport& support, const std::array<VoidRow, kVoidCount>& rows);

// One void as the main layout's overlay draws it: its box, corners and cuts
// whatever its distance and without the checks; none when a cell holds no
// whole number, a size is not above 0 or the box holds the centre.
std::optional<VoidOutcome> unchecked_void(const HolesSupport& support, const VoidRow& row);

// The n-th field of line split at each separator (1-based); "" when the line
// has fewer fields. Two separators in a row give an empty field.
std::string get_token(const std::string& line, const std::string& separator, int n);

}  // namespace mavrel::holes
