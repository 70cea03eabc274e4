#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "design/layout.h"
#include "design/state.h"

namespace mavrel {

// Where the support, the slab edges, the rails and their studs of the current
// layout lie. Layout coordinates: mm from the support centre, x to the right,
// y upward; rail and stud positions are whole mm, truncated toward zero, and
// positions along a side accumulate whole-mm steps as the spacing tables give
// them, so the picture, the records and the printed plan agree to the mm.

// Truncated toward zero to whole mm; values far out of any layout stay defined.
inline int trunc_mm(double x) {
    if (!(x > -1e9)) return -1000000000;
    if (!(x < 1e9)) return 1000000000;
    return static_cast<int>(std::trunc(x));
}

struct PointMm {
    int x = 0, y = 0;
    bool operator==(const PointMm&) const = default;
};

struct PointF {
    double x = 0, y = 0;
};

struct SegmentF {
    PointF from, to;
};

enum class RailKind : std::uint8_t { Design, Ghost };

// Ghost rails are numbered from here; design rails from 1.
inline constexpr int kFirstGhostRailNumber = 5000;

// A rail of direction 0 runs from its start point over rail_length in +y, one
// of direction 90 in -x. Its studs lie first_stud_distance from the start and
// then every stud_spacing, in that order.
struct Rail {
    PointMm start;
    int direction = 0;
    int number = 0;
    RailKind kind = RailKind::Design;
    std::vector<PointMm> studs;
};

struct SupportOutline {
    enum class Shape : std::uint8_t { Rectangle, Ellipse, Wall };
    Shape shape = Shape::Rectangle;
    // The column's box, or for a wall the box of the length that carries the
    // layout (the corner block of a wall corner).
    double left = 0, bottom = 0, right = 0, top = 0;
    // A wall as the area it fills on the picture and the faces drawn.
    std::vector<PointF> wall_area;
    std::vector<SegmentF> wall_faces;
};

// The part of the layout plane that the image shows; the slab edges and the
// walls run to its borders. The default is unbounded.
struct ViewBox {
    double left = -1e6, right = 1e6, bottom = -1e6, top = 1e6;
};

// A chain of dimensions, each starting where the one before ended:
// horizontal from `start` in +x, or vertical from `start` in -y. `level` +1
// puts the dimension lines above (horizontal) or to the right (vertical), -1
// below or to the left. Every length is measured between the points the
// rails are drawn at.
struct DimensionChain {
    enum class Kind : std::uint8_t {
        Spacings,      // the rails of one side, from its reference line on to its far corner line
        EdgeDistance,  // from a slab edge to the support face
        EdgeRails,     // the rails beyond a free slab edge, along that edge
    };
    Kind kind = Kind::Spacings;
    Side side = Side::Top;  // the side a spacing chain measures
    bool horizontal = true;
    PointMm start;
    int level = 1;
    std::vector<int> lengths;
};

struct LayoutGeometry {
    SupportOutline support;
    std::vector<SegmentF> slab_edges;
    std::vector<Rail> rails;            // design rails in drawing order, then the ghost rails
    std::vector<Side> spacing_exceeded; // the position's tested sides whose spacing exceeds 1.5 d
    std::vector<PointMm> spacing_marks; // the middle of every gap of those sides
    // The spacings of every side that carries rails, then the edge
    // distances, then the rails beyond the free slab edges.
    std::vector<DimensionChain> chains;
};

// The view box of an image of this size at the state's origin and scale.
ViewBox view_box(const DesignState& s, int image_width, int image_height);

// The layout of the current position from the rail counts, the spacing
// tables, side_gap_reset, side_rotation, rail_group_flags and the free-edge
// tables; nothing is solved or placed here.
LayoutGeometry layout_geometry(const DesignState& s, const ViewBox& view = {});

// The ghost rails of the current position alone (beyond a free slab edge far
// enough away), numbered from 5000.
std::vector<Rail> ghost_rails(const DesignState& s);

// The sides whose spacing flag the drawing of a position tests.
std::vector<Side> tested_sides(int column_position);

}  // namespace mavrel
