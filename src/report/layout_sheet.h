#pragma once

#include <QRectF>
#include <string>
#include <vector>

#include "design/state.h"
#include "report/page_canvas.h"
#include "report/report_source.h"

namespace mavrel::report {

// Pixels cut toward zero; values far off any sheet stay defined.
inline int sheet_pixel(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (!(v < 1e9)) return 1000000000;
    return static_cast<int>(v);
}

// Where the support centre lies on the layout sheet (device pixels) and at
// what scale (pixels per mm) its plan is printed: the same place on the
// sheet at every resolution. A scale of 0: the position has no plan, or the
// layout has no extent.
struct PlanPlacement {
    double origin_x = 0, origin_y = 0;
    double scale = 0;
};
// The position's own place and scale: its slab edge, wall end or corner a
// fixed distance from the sheet's top (and left) edge, at the scale that
// spans the layout's extent.
PlanPlacement plan_placement(const DesignState& s, const PageModel& page);

// The part of the layout sheet the plan may use (inches): inside the frame,
// below the heading "Layout Plan", above the rule over the section.
struct PlanArea {
    double left, top, right, bottom;
};
inline constexpr PlanArea kPlanArea{0.35, 2.19, 7.92, 8.47};

// The position's own place and scale where all the plan draws fits the plan
// area; else the plan is scaled down only as far as it must be and moved
// only as far as it must be to lie inside the area.
PlanPlacement fitted_plan_placement(const ReportSource& source, const PageModel& page);

// Everything drawn on the plan that scales with it: the plan, the void and
// the section marks.
void print_plan_ink(PageCanvas& canvas, const ReportSource& source, const PlanPlacement& placement);
// Where that ink lies on the sheet (device pixels); empty without ink.
QRectF plan_ink_box(const ReportSource& source, const PageModel& page, const PlanPlacement& placement);

// The rail-code line of the requirement block: the standard code
// (diameter-studs-height-length) when the access code asks for it, or on a
// master copy with "Print 'standard' rail code" ticked; else the code.
std::string requirement_rail_code_line(const DesignState& s, const ReportSource& source);
// The three lines above it.
std::vector<std::string> requirement_lines(const DesignState& s);

// The plan of the current layout at `placement`: support, slab edges, design
// rails and the rails beyond the slab edges, gap markers and dimension
// chains, from the same geometry as the screen and the DXF drawing.
void print_layout_plan(PageCanvas& canvas, const ReportSource& source, const PlanPlacement& placement);
// The lines of the wall plans that run to fixed places on the sheet: the
// dashed continuations of the wall faces and the wall edge's slab edge.
void print_plan_page_lines(PageCanvas& canvas, const DesignState& s, const PlanPlacement& placement);
// The first void of the voids table over the plan.
void print_voids(PageCanvas& canvas, const MainInputs& inputs, const PlanPlacement& placement);
// The two marks "A" of the section on the plan.
void print_section_marks(PageCanvas& canvas, const DesignState& s, const PlanPlacement& plan);

// Section A-A below the plan. Returns the section scale (pixels per mm); 0
// when nothing could be drawn.
double print_section_a_a(PageCanvas& canvas, const ReportSource& source, const PlanPlacement& plan);

// The section scale: the slab with its column stubs in 1.772 in of height,
// the half column, the rail and 150 mm of slab in 4.33 in of width.
double section_scale(const DesignState& s, const PageModel& page);

// Offsets down from the rail's underside (mm) of the 15 points of a stud's
// outline: heads 4 mm thick, tapers of 4 mm, the shank between. A stud
// lower than the heads and tapers (16 mm) shrinks them to fit.
std::vector<double> stud_outline_depths(int stud_height);

}  // namespace mavrel::report
