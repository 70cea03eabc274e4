// The fixed, not-to-scale sketch beside the input values: the slab section
// naming h, Ct, Cb, T1 and T2, and a plan of the support naming a to d.

#include "report/print_marks.h"
#include "report/report_pages.h"

namespace mavrel::report {

namespace {

const QColor kGreyFill(214, 214, 214);
const QColor kOutline(90, 90, 90);
const QColor kBars(250, 185, 0);
const QColor kBeyondSlab(210, 225, 250);
const QColor kSlabEdge(200, 135, 0);

// Carries the canvas and the dimension scales to the drawing helpers. It refers to the canvas
// without owning it and lives only as long as one call of print_input_sketch.
struct Sketch {
    PageCanvas& c;
    double rv, rh;  // dimension scales, px per mm
    // The position is in inches but the length is in the units of rv. Throughout the sketch about
    // 318 units match one inch: the 0.82 inch side has length 261, the 1.45 inch side 461. When a
    // shape is resized, its length has to be changed by the same ratio.
    void v(double x, double y, int length, int side, const char* text) {
        print_vertical_dimension(c, c.x(x), c.y(y), length, text, side, rv);
    }
    void h(double x, double y, int length, int side, const char* text) {
        print_horizontal_dimension(c, c.x(x), c.y(y), length, text, side, rh);
    }
    // Joins the points by an open line: the last is not connected to the first and nothing is
    // filled. Callers use this to leave a side open.
    void poly(std::initializer_list<std::pair<double, double>> points) {
        QPolygon polygon;
        for (const auto& [x, y] : points) polygon << QPoint(c.x(x), c.y(y));
        c.painter().drawPolyline(polygon);
    }
};

// Expects a grey brush and no pen from the caller, so that the slab and the column stub below it
// are filled without borders.
void slab_section(Sketch& k) {
    PageCanvas& c = k.c;
    c.rectangle_in(4.479, 4.635, 7.321, 5.221);
    c.rectangle_in(5.413, 5.221, 6.387, 5.665);
    // The outline is drawn line by line. Slab ends, column foot and the joint between slab and
    // column get no line, so the parts read as cut off and as one body.
    c.set_pen_style(Qt::SolidLine);
    c.line_in(4.479, 4.635, 7.321, 4.635);
    c.line_in(4.479, 5.221, 5.413, 5.221);
    c.line_in(6.387, 5.221, 7.321, 5.221);
    c.line_in(5.413, 5.221, 5.413, 5.665);
    c.line_in(6.387, 5.221, 6.387, 5.665);

    c.set_pen(Qt::black, 5);
    c.set_brush(kBars);
    c.rectangle_in(4.479, 4.696, 7.321, 4.726);
    c.rectangle_in(4.479, 5.129, 7.321, 5.16);
    // Six bar ends, from u 4.6937 to 7.0622. The upper ones touch the underside of the top strip,
    // the lower ones the top of the bottom strip.
    for (int i = 1; i <= 6; ++i) {
        const double u = 4.22 + 0.4737 * i;
        c.ellipse_in(u, 4.726, u + 0.03, 4.756);
        c.ellipse_in(u, 5.099, u + 0.03, 5.129);
    }

    k.v(7.3, 4.635, 187, +1, "h");
    k.v(4.7, 4.635, 19, -1, "Ct");
    k.v(4.7, 5.16, 19, -1, "Cb");

    // The T2 leader ends in the second upper bar end, whose middle is 4.22 + 2 * 0.4737 + 0.015 =
    // 5.1824; the T1 leader ends in the middle of the top strip. Moving the bars means moving
    // these points.
    c.set_pen(Qt::black, 5);
    c.line_in(5.1824, 4.4, 5.1824, 4.74);
    c.line_in(5.1824, 4.4, 4.88, 4.4);
    c.set_brush(Qt::black);
    c.ellipse_in(5.172, 4.73, 5.192, 4.75);
    c.line_in(6.37, 4.4, 6.37, 4.71);
    c.line_in(6.37, 4.4, 6.67, 4.4);
    c.ellipse_in(6.36, 4.7, 6.38, 4.72);
    c.set_brush_clear();
    c.text_in(4.66, 4.3, "T2");
    c.text_in(6.71, 4.3, "T1");
}

// Marks where the slab stops: along the top and left at position 1, round an inner corner at
// position 2, along the top at position 3. Other positions have no edge here. It has to run before
// column_plan so that the support is drawn over it.
void slab_edges(Sketch& k, int position) {
    PageCanvas& c = k.c;
    if (position < 1 || position > 3) return;
    c.set_brush(kBeyondSlab);
    c.set_pen_style(Qt::NoPen);
    if (position == 1) {
        c.rectangle_in(5, 2.1, 7.832, 2.3);
        c.rectangle_in(4.8, 2.1, 5, 3.85);
    } else if (position == 2) {
        c.rectangle_in(4.332, 2.25, 5.2, 2.45);
        c.rectangle_in(5, 2, 5.2, 2.45);
    } else {
        c.rectangle_in(4.332, 2.1, 7.832, 2.3);
    }
    // The edge line comes after the tinted strips because it lies on their border and would be
    // half covered by them.
    c.set_pen(kSlabEdge, 20);
    if (position == 1) {
        c.line_in(5, 2.3, 7.832, 2.3);
        c.line_in(5, 2.3, 5, 3.85);
    } else if (position == 2) {
        k.poly({{4.332, 2.45}, {5.2, 2.45}, {5.2, 2}});
    } else {
        c.line_in(4.332, 2.3, 7.832, 2.3);
    }
    c.set_pen(kOutline, 20);
    c.set_brush(kGreyFill);
}

// Draws the support, with a measured downwards and b across, and then its offsets. The drawing
// tells only which side is longer, not the true ratio; equal sides of the last shape are drawn in
// the tall form.
void column_plan(Sketch& k, int shape, int position, bool a_less_than_b) {
    PageCanvas& c = k.c;
    // Where the offset dimensions start: the right side of the support for c and its lower side
    // for d. The wide and tall forms below replace them with their own.
    double c_x = 6.492, d_y = 3.455;
    int c_length = 0, d_length = 0;
    if (shape == 0 || shape == 1) {
        if (shape == 0) {
            c.rectangle_in(5.672, 2.635, 6.492, 3.455);
            k.v(6.492, 2.635, 261, +1, "a");
        } else {
            c.ellipse_in(5.672, 2.635, 6.492, 3.455);
        }
        k.h(5.672, 3.455, 261, -1, "a");
        // The offset lengths follow from the drawn gap. At position 2 the edge lies at 2.45 and
        // the support starts at 2.635, and 0.185 inch is 59; from the edge at 2.3 it is 0.335
        // inch, which is 107.
        c_length = position == 2 ? 59 : 107;
        d_length = position == 2 ? 150 : 214;
    } else {
        if (a_less_than_b) {
            c.rectangle_in(5.357, 2.635, 6.807, 3.455);
            k.v(6.807, 2.635, 261, +1, "a");
            k.h(5.357, 3.455, 461, -1, "b");
            c_x = 6.807;
            d_y = 3.455;
            c_length = position == 2 ? 59 : 107;
            d_length = position == 2 ? 50 : 114;
        } else {
            // Without a slab edge the tall form can use 1.45 inches of height. Otherwise it starts
            // lower and is 1.15 high, to leave room for offset c above it.
            if (position == 0) {
                c.rectangle_in(5.672, 2.32, 6.492, 3.77);
                k.v(6.492, 2.32, 461, +1, "a");
            } else {
                c.rectangle_in(5.672, 2.62, 6.492, 3.77);
                k.v(6.492, 2.62, 366, +1, "a");
            }
            k.h(5.672, 3.77, 261, -1, "b");
            c_x = 6.492;
            d_y = 3.77;
            c_length = position == 2 ? 54 : 102;
            d_length = position == 2 ? 150 : 214;
        }
    }
    if (position >= 1 && position <= 3) k.v(c_x, position == 2 ? 2.45 : 2.3, c_length, +1, "c");
    if (position == 1 || position == 2) k.h(position == 2 ? 5.2 : 5, d_y, d_length, -1, "d");
}

// Draws the fill, then dashed lines where the wall runs on, then the solid outline, which stays
// open on the dashed sides.
void wall_plan(Sketch& k, int position) {
    PageCanvas& c = k.c;
    c.set_pen_style(Qt::NoPen);
    c.set_brush(kGreyFill);
    if (position == 4) {
        c.rectangle_in(5.757, 2.635, 6.407, 3.455);
        k.v(6.407, 2.635, 261, +1, "a");
        k.h(5.757, 3.455, 206, -1, "b");
    } else if (position == 5) {
        // Two overlapping rectangles make the L shape. They are filled without a pen, so no line
        // shows where they meet.
        c.rectangle_in(6, 2.5, 6.5, 3.5);
        c.rectangle_in(5.5, 3, 6.5, 3.5);
        k.v(6.7, 2.5, 320, +1, "a");
        k.h(5.5, 3.55, 320, -1, "a");
        k.v(5.2, 3, 157, -1, "b");
    } else {
        c.rectangle_in(5.5, 3, 6.5, 3.5);
        k.v(6.7, 3, 157, +1, "b");
        k.h(5.5, 3.55, 320, -1, "a");
    }
    c.set_pen(kOutline, 15, Qt::DashLine);
    if (position == 4) {
        c.line_in(5.757, 2.1, 5.757, 2.635);
        c.line_in(6.407, 2.1, 6.407, 2.635);
    } else {
        c.line_in(4.7, 3, 5.5, 3);
        c.line_in(4.7, 3.5, 5.5, 3.5);
        if (position == 5) {
            c.line_in(6, 2.5, 6, 2.1);
            c.line_in(6.5, 2.5, 6.5, 2.1);
        }
    }
    c.set_pen(kOutline, 15);
    c.set_brush_clear();
    if (position == 4) {
        k.poly({{5.757, 2.635}, {5.757, 3.455}, {6.407, 3.455}, {6.407, 2.635}});
    } else if (position == 5) {
        // The inner and the outer side of the L are separate open lines, because both legs
        // continue as dashed lines.
        k.poly({{5.5, 3}, {6, 3}, {6, 2.5}});
        k.poly({{5.5, 3.5}, {6.5, 3.5}, {6.5, 2.5}});
    } else {
        k.poly({{5.5, 3}, {6.5, 3}, {6.5, 3.5}, {5.5, 3.5}});
    }
}

}  // namespace

// Called first by both input sheets. It leaves its own small font, pen and brush behind, so a
// caller has to set its own before printing on.
void print_input_sketch(PageCanvas& c, const ReportSource& source) {
    const DesignState& s = *source.state;
    Sketch k{c, sketch_scale_vertical(c.page()), sketch_scale_horizontal(c.page())};
    c.set_pen(kOutline, 25, Qt::NoPen);
    c.set_brush(kGreyFill);
    c.set_font(7);
    slab_section(k);

    // The section ends with a clear brush and a thin black pen, so the plan's fill and outline are
    // set again.
    c.set_brush(kGreyFill);
    c.set_pen(kOutline, 20);
    c.set_font(7);
    const int position = s.column_position;
    if (position <= 3) {
        slab_edges(k, position);
        c.set_pen(kOutline, 20);
        c.set_brush(kGreyFill);
        column_plan(k, s.column_shape, position, s.column_size_x < s.column_size_y);
    } else {
        wall_plan(k, position);
    }
    c.set_pen_style(Qt::SolidLine);
}

}  // namespace mavrel::report
