#pragma once

#include <string>

#include "design/state.h"
#include "drawing/rail_geometry.h"

namespace mavrel {

// The layout as DXF entities. The drawing is built whole in memory and only
// then written after the template (which ends inside an open ENTITIES
// section): every group code and every value on a line of its own, each line
// ending CR LF, numbers with "." whatever the locale. Coordinates are mm from
// the support centre with y upward, computed in floating point and truncated
// toward zero only at the end.

// DXF colour numbers; each colour has a layer of its own.
inline constexpr int kDxfOutlineColour = 7;      // "Mavrel": outline, rails, studs
inline constexpr int kDxfGhostRailColour = 252;  // "Mavrel ghost rails"
inline constexpr int kDxfPerimeterColour = 31;   // "Perimeters"

// Entities are numbered from here (hex 1004), above every handle of the
// template; the template's $HANDSEED lies above the last handle a drawing
// can reach (the rail tables hold at most 99 rails a side).
inline constexpr int kFirstDxfHandle = 4100;
inline constexpr int kDxfHandleSeed = 0x100000;

struct DxfDrawing {
    std::string text;  // the entities written so far
    int handle = kFirstDxfHandle;
};

// Handles as upper-case hex, at least two digits.
std::string dxf_handle_text(int handle);

// The layer line of a colour; a colour without a layer of its own goes on "Mavrel".
void dxf_layer_for_colour(DxfDrawing& d, int colour);
// A LINE on "Mavrel" without a colour of its own.
void dxf_line(DxfDrawing& d, int x1, int y1, int x2, int y2);
void dxf_coloured_line(DxfDrawing& d, int x1, int y1, int x2, int y2, int colour);
// Four LINEs: (x1, y1) to (x2, y1) to (x2, y2) to (x1, y2) and back.
void dxf_rectangle(DxfDrawing& d, int x1, int y1, int x2, int y2, int colour);
void dxf_circle(DxfDrawing& d, int cx, int cy, int radius, int colour);

// Linear dimensions on "Mavrel dimension". Horizontal: from x to x + length
// along y; vertical: from y down to y - length along x. Each level moves the
// extension-line origins 15 mm and the dimension line 65 mm away from the
// measured points (+1 above or to the right, -1 below or to the left).
void dxf_horizontal_dimension(DxfDrawing& d, int x, int y, int length, int level);
void dxf_vertical_dimension(DxfDrawing& d, int x, int y, int length, int level);

// Closes the ENTITIES section and the file.
void write_dxf_trailer(DxfDrawing& d);

// The project texts of the title block, UTF-8 as the project fields hold them.
struct DxfTitle {
    std::string project_reference, column_reference, revision, building, floor;
};

// The title block under the layout: TEXT entities 40 mm high on "Mavrel
// text", centred on x = 0, from 150 mm below the lowest rail end down.
// plain_rail_code: the access code asks for the rail as diameter, studs,
// height and length instead of its code.
void dxf_title_texts(DxfDrawing& d, const DesignState& s, const DxfTitle& title, bool plain_rail_code);

// One rail: its outline strips (three for 20 mm studs in the master-copy
// mode) and per stud the head and the shank as two circles.
void dxf_rail(DxfDrawing& d, const DesignState& s, const Rail& rail, int colour, bool three_strips);

// The column outline (positions 0 to 3) or the wall faces, and the slab edges.
void dxf_support_outline(DxfDrawing& d, const DesignState& s);

// The control perimeters at 1.5 d, 2.25 d ... from the face, clipped by the
// slab edges of the position: mode 0 one for every stud perimeter beyond the
// first (studs_per_rail - 1 of them), mode 1 the seven of the generic drawing.
void dxf_perimeters(DxfDrawing& d, const DesignState& s, int mode);

// The full layout of the current position: outline and slab edges, the
// design rails, the ghost rails, the spacing chains, the perimeters. The
// rails and the chains are those of the screen drawing (layout_geometry).
// Reads the state only.
void dxf_position_layout(DxfDrawing& d, const DesignState& s, bool master_copy_mode);

// A design that states no rails: outline, slab edges and its perimeters.
void dxf_layout_without_rails(DxfDrawing& d, const DesignState& s);

// The generic perimeter drawing: outline, slab edges, seven perimeters.
void dxf_generic_layout(DxfDrawing& d, const DesignState& s);

// Text for a TEXT value: Windows-1252, control characters as blanks.
std::string dxf_text_value(const std::string& utf8);

}  // namespace mavrel
