/*
 * Paints a computed rail layout with QPainter and offers the pixel conversion that other drawings
 * share. The two public draw functions get a LayoutGeometry in mm for the image size, hand it to
 * paint_position_layout and return it to the caller. Support, slab edges, rails and marks go down
 * in that order, each through layout_pixel, which relies on the origin and scale in the
 * DesignState. Helpers switch antialiasing on only for curves and slanted lines and off again
 * afterwards, since the painter is shared.
 */
#include "layout_paint.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mavrel {

namespace {

int to_px(double v) { return pixel_coordinate(v); }

// A box given by two corners in mm, as the pixel rectangle that covers it
// the way a canvas rectangle does (right and bottom edge excluded).
QRect pixel_box(const DesignState& s, double x1, double y1, double x2, double y2) {
    const QPoint a = layout_pixel(s, x1, y1), b = layout_pixel(s, x2, y2);
    // Layout y grows upward and pixel y downward, so the corners may arrive in either order and
    // are sorted here.
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    // A one-pixel pen draws the outline one pixel beyond a QRect's width, hence the - 1: edges at
    // 100 and 140 give a width of 39 and cover pixels 100 to 139. The floor of 0 keeps a tiny box
    // from getting a negative size.
    return QRect(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
}

void draw_support(QPainter& p, const DesignState& s, const SupportOutline& o) {
    p.setBrush(kSupportFill);
    if (o.shape == SupportOutline::Shape::Wall) {
        QPolygon area;
        for (const PointF& pt : o.wall_area) area << layout_pixel(s, pt.x, pt.y);
        // The area is filled without an outline and the faces are drawn separately, so no line
        // closes the wall where it runs on.
        p.setPen(Qt::NoPen);
        p.drawPolygon(area);
        p.setPen(QPen(Qt::black, 1));
        for (const SegmentF& f : o.wall_faces)
            p.drawLine(layout_pixel(s, f.from.x, f.from.y), layout_pixel(s, f.to.x, f.to.y));
    } else {
        p.setPen(QPen(Qt::black, 1));
        const QRect box = pixel_box(s, o.left, o.top, o.right, o.bottom);
        if (o.shape == SupportOutline::Shape::Ellipse) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawEllipse(box);
            p.setRenderHint(QPainter::Antialiasing, false);
        } else {
            p.drawRect(box);
        }
    }
    p.setBrush(Qt::NoBrush);
}

}  // namespace

int pixel_coordinate(double v) {
    // The negated comparisons also catch NaN, which fails both tests and ends here as -1000000
    // instead of reaching the cast.
    if (!(v > -1e6)) return -1000000;
    if (!(v < 1e6)) return 1000000;
    return static_cast<int>(std::trunc(v));
}

QPoint layout_pixel(const DesignState& s, double x_mm, double y_mm) {
    // The y term is subtracted because layout y points up: with origin 200 and scale 0.5, y = 100
    // lands on pixel 150.
    return QPoint(to_px(s.drawing_origin_x + x_mm * s.drawing_scale), to_px(s.drawing_origin_y - y_mm * s.drawing_scale));
}

void draw_rail(QPainter& p, const DesignState& s, const Rail& rail, const QColor& colour, bool three_strips) {
    const double sc = s.drawing_scale, w = s.rail_strip_width_screen, length = s.rail_length;
    // Strips as offsets across the rail axis, mm; every rail is laid out
    // from its own start pixel so that all rails look alike.
    struct Strip {
        double from, to;
    };
    std::vector<Strip> strips;
    // The strip width is used as mm here and scaled later with the offsets. A width of 10 gives
    // -18 to -8, -5 to 5 and 8 to 18 for three strips, or -11.5 to -1.5 and 1.5 to 11.5 for two.
    if (three_strips) strips = {{-(3 + 1.5 * w), -(3 + 0.5 * w)}, {-0.5 * w, 0.5 * w}, {3 + 0.5 * w, 3 + 1.5 * w}};
    else strips = {{-1.5 - w, -1.5}, {1.5, 1.5 + w}};
    const QPoint start = layout_pixel(s, rail.start.x, rail.start.y);
    const double x = start.x(), y = start.y();
    const auto rect = [](double x1, double y1, double x2, double y2) {
        const int left = to_px(std::min(x1, x2)), right = to_px(std::max(x1, x2));
        const int top = to_px(std::min(y1, y2)), bottom = to_px(std::max(y1, y2));
        return QRect(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
    };

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    for (const Strip& strip : strips) {
        // A rail of direction 0 runs up the screen from its start, and the other direction runs to
        // the left. This must match the way the studs are stepped in the rail geometry, or the
        // heads would leave their strips.
        if (rail.direction == 0) p.drawRect(rect(x + strip.from * sc, y - length * sc, x + strip.to * sc, y));
        else p.drawRect(rect(x - length * sc, y - strip.to * sc, x, y - strip.from * sc));
    }

    // Heads too small to see are drawn 3.9 px across.
    double head = s.stud_diameter;
    // A 10 mm stud at scale 0.1 would be 3 px across, so head becomes 13 mm and the radius 1.95
    // px.
    if (3 * head * sc < 4) head = 1.3 / sc;
    const double radius = 1.5 * head * sc;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(kStudHeadFill);
    for (const PointMm& stud : rail.studs) {
        const QPoint c = layout_pixel(s, stud.x, stud.y);
        // The half pixel moves the centre from the corner of the pixel to its middle, so the head
        // sits evenly around it.
        p.drawEllipse(QPointF(c.x() + 0.5, c.y() + 0.5), radius, radius);
    }
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void draw_coloured_line(QPainter& p, const DesignState& s, QPoint centre) {
    // Half the cross is truncated once and used for all four arms, which keeps it symmetric: scale
    // 0.5 gives 15 px each way.
    const int half = to_px(30 * s.drawing_scale);
    const int x = centre.x(), y = centre.y();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kSpacingMarkColour, 2));
    p.drawLine(x - half, y - half, x + half, y + half);
    p.drawLine(x - half, y + half, x + half, y - half);
    p.setPen(QPen(Qt::black, 1));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Two edges of the quarter stay and the box is doubled across the other two, whose common corner
// becomes the ellipse's centre. With quadrant 0, left 10, top 10, right 30, bottom 20 turns into
// 10, 0, 50, 20, centred on (30, 10).
BoxPx mirrored_box(int quadrant, const BoxPx& r) {
    switch (quadrant) {
        case 0: return {r.left, 2 * r.top - r.bottom, 2 * r.right - r.left, r.bottom};
        case 1: return {2 * r.left - r.right, 2 * r.top - r.bottom, r.right, r.bottom};
        case 2: return {2 * r.left - r.right, r.top, r.right, 2 * r.bottom - r.top};
        case 3: return {r.left, r.top, 2 * r.right - r.left, 2 * r.bottom - r.top};
        default: return r;
    }
}

void draw_quarter_arc(QPainter& p, const QColor& colour, int quadrant, int x3, int y3, int x4, int y4,
                      const BoxPx& quarter) {
    const BoxPx b = mirrored_box(quadrant, quarter);
    const QRectF box(b.left, b.top, b.right - b.left, b.bottom - b.top);
    const double rx = box.width() / 2, ry = box.height() / 2;
    // Empty or inverted boxes stop here, before the radii are used as divisors.
    if (!(rx > 0) || !(ry > 0)) return;
    const QPointF c = box.center();
    // The radial through a point, as the angle of the ellipse's parameter
    // (degrees, counter-clockwise on the screen).
    const auto angle = [&](int px, int py) {
        // Dividing by the radii turns the ellipse into a circle, and the minus sign makes angles
        // grow counter-clockwise although pixel y points down.
        return std::atan2(-(py - c.y()) / ry, (px - c.x()) / rx) * 180 / std::numbers::pi;
    };
    const double start = angle(x3, y3);
    // atan2 yields -180 to 180, so the difference can be negative: from 90 to -180 gives -270,
    // which becomes 90 after one turn is added. Two equal angles give the full ellipse.
    double span = angle(x4, y4) - start;
    while (span <= 0) span += 360;
    p.setPen(QPen(colour, 1));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Qt takes arc angles in sixteenths of a degree, so 90 degrees are passed as 1440.
    p.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void clear_layout_canvas(QPaintDevice& image, LayoutImageKind kind, const DesignState& s, const QColor& face) {
    if (kind == LayoutImageKind::Other || (kind == LayoutImageKind::Holes && s.first_calculation)) return;
    QPainter p(&image);
    p.fillRect(QRect(0, 0, image.width(), image.height()), face);
}

namespace {

void paint_position_layout(QPaintDevice& image, const DesignState& s, const Settings& settings,
                           const LayoutGeometry& layout) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw_support(p, s, layout.support);

    // The flat cap ends a slab edge at its end point; the default square cap would lengthen it by
    // half the pen width.
    p.setPen(QPen(kSlabEdgeColour, 2, Qt::SolidLine, Qt::FlatCap));
    for (const SegmentF& edge : layout.slab_edges)
        p.drawLine(layout_pixel(s, edge.from.x, edge.from.y), layout_pixel(s, edge.to.x, edge.to.y));

    const bool three_strips = settings.master_copy_mode && s.stud_diameter == 20;
    for (const Rail& rail : layout.rails)
        draw_rail(p, s, rail, rail.kind == RailKind::Ghost ? kGhostRailColour : kDesignRailColour, three_strips);
    // The marks go on top so that no rail hides them.
    for (const PointMm& mark : layout.spacing_marks) draw_coloured_line(p, s, layout_pixel(s, mark.x, mark.y));
}

}  // namespace

LayoutGeometry draw_position_layout(QPaintDevice& image, LayoutImageKind kind, DesignState& s,
                                    const Settings& settings) {
    LayoutGeometry layout = position_layout_geometry(kind, s, image.width(), image.height());
    paint_position_layout(image, s, settings, layout);
    // The verdict comes from the same geometry that was painted, so it agrees with the red marks.
    // draw_layout_picture makes no such call itself.
    set_spacing_verdict(s, !layout.spacing_exceeded.empty());
    return layout;
}

LayoutGeometry draw_layout_picture(QPaintDevice& image, LayoutImageKind kind, DesignState& s,
                                   const Settings& settings) {
    LayoutGeometry layout = lay_out_layout_picture(kind, s, image.width(), image.height());
    paint_position_layout(image, s, settings, layout);
    return layout;
}

}  // namespace mavrel
