/*
 * Draws columns and walls in plan, slab sections, dimension marks and legends with QPainter. A
 * Support gives its geometry in mm, with the origin at the centre of its box and y downward; the
 * plan functions work out slab edges, rails and perimeters in those units and turn them into
 * pixels through Plan::at. The marks, the slab section and the legend take pixel coordinates
 * directly. The drawing functions save and restore the painter, so pens, fonts and clips do not
 * leak into the caller's next step.
 */
#include "ui/pictures/picture_sketch.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mavrel::ui::sketch {

namespace {

// A zero vector gives (1, 0) rather than a division by zero, so arrows and dimensions between
// coinciding points still get a direction and a normal.
QPointF unit(QPointF v) {
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}

// Quarter turn clockwise on screen (y downward).
QPointF normal(QPointF dir) { return {-dir.y(), dir.x()}; }

QPen pen(const QColor& c, double w, Qt::PenStyle style = Qt::SolidLine) {
    // Flat caps end a line exactly at its coordinates, and mitre joins keep the corners of
    // outlines sharp.
    QPen p(c, w, style, Qt::FlatCap, Qt::MiterJoin);
    return p;
}

QSizeF text_size(const QFont& f, const QString& text) {
    const QFontMetricsF fm(f);
    return {fm.horizontalAdvance(text), fm.ascent() + fm.descent()};
}

}  // namespace

QColor ink_of(Emph e) {
    switch (e) {
    case Emph::Highlight: return colour::highlight;
    case Emph::Muted: return colour::muted;
    case Emph::Normal: break;
    }
    return colour::ink;
}

QFont font(double pixels, bool bold, bool italic) {
    QFont f;
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    // Sizes are rounded to whole pixels, so 12.5 gives 13; the floor of 1 is there because Qt
    // rejects a pixel size of zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont symbol_font(double pixels, Emph e) { return font(pixels, e != Emph::Muted, true); }

void halo_text(QPainter& p, QPointF centre, const QString& text, const QFont& f, const QColor& fg, const QColor& halo) {
    const QSizeF sz = text_size(f, text);
    // The text is centred on its measured box. The patch behind it is 2.5 px wider on either side,
    // and a fully transparent halo skips the patch.
    const QRectF r(centre.x() - sz.width() / 2, centre.y() - sz.height() / 2, sz.width(), sz.height());
    p.save();
    if (halo.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRoundedRect(r.adjusted(-2.5, -0.5, 2.5, 0.5), 2, 2);
    }
    p.setFont(f);
    p.setPen(fg);
    // The text rectangle is larger than the measured size so that rounding or the overhang of
    // italic letters does not get cut off.
    p.drawText(r.adjusted(-4, -2, 4, 2), Qt::AlignCenter, text);
    p.restore();
}

// ---- Support ---------------------------------------------------------------------

QRectF Support::box() const {
    // The wall positions choose the box by themselves, whatever the shape. With a = 620 and b =
    // 200, a wall end is 200 wide and 620 high, a wall edge 620 wide and 200 high, and a wall
    // corner a 620 square that encloses the L.
    switch (position) {
    case Position::WallEnd: return {-b / 2, -a / 2, b, a};
    case Position::WallCorner: return {-a / 2, -a / 2, a, a};
    case Position::WallEdge: return {-a / 2, -b / 2, a, b};
    default: break;
    }
    // A rectangular column lies with `b` across and `a` down: 540 wide and 300 high for the
    // typical one. Other columns use `a` both ways, so `b` has no effect on them.
    const double w = shape == Shape::Rectangular ? b : a;
    return {-w / 2, -a / 2, w, a};
}

QPointF Support::slab_corner() const {
    const QRectF r = box();
    // `d` is the distance from the box to the slab edge on the left and `c` the one above. Edges
    // therefore lie to the left or above, and the functions below rely on that orientation.
    return {r.left() - d, r.top() - c};
}

bool Support::has_edge_above() const { return position == Position::Edge || position == Position::WallEdge; }

double Support::edge_y() const { return box().top() - c; }

Support typical_support(Shape shape, Position position) {
    // `c` and `d` keep the defaults of Support; just the sizes depend on the shape.
    Support s;
    s.shape = shape;
    s.position = position;
    switch (shape) {
    case Shape::Square:
    case Shape::Circular: s.a = s.b = 400; break;
    case Shape::Rectangular:
        s.a = 300;
        s.b = 540;
        break;
    case Shape::Wall:
        s.a = 620;
        s.b = 200;
        break;
    }
    return s;
}

QRectF plan_extent(const Support& s, double margin, double beyond) {
    // Starts from the box with `margin` all round: a 400 square column with a margin of 500 gives
    // a view from -700 to 700. The cases below then move the sides that face a slab edge.
    QRectF r = s.box().adjusted(-margin, -margin, margin, margin);
    const QPointF k = s.slab_corner();
    switch (s.position) {
    case Position::Edge:
    // The top is set from the edge and not from the margin, so the strip without slab is `beyond`
    // high however far the edge lies from the support.
    case Position::WallEdge: r.setTop(s.edge_y() - beyond); break;
    case Position::InternalCorner:
        r.setLeft(k.x() - beyond);
        r.setTop(k.y() - beyond);
        break;
    case Position::ExternalCorner:
        // The view grows only when the corner would come too near its border. With a 400 column
        // and a margin of 500, the left side moves once `d` exceeds 150, since -200 - d - 350 is
        // then less than -700.
        r.setLeft(std::min(r.left(), k.x() - margin * 0.7));
        r.setTop(std::min(r.top(), k.y() - margin * 0.7));
        break;
    default: break;
    }
    return r;
}

namespace {

// The part of the view that is not slab, in mm.
QPainterPath beyond_slab(const Support& s, const QRectF& view) {
    // Stays empty for positions without a slab edge, which is how draw_slab knows to leave out the
    // fill and the hatch.
    QPainterPath path;
    const QPointF k = s.slab_corner();
    switch (s.position) {
    case Position::Edge:
    case Position::WallEdge:
        path.addRect(QRectF(view.left(), view.top(), view.width(), s.edge_y() - view.top()));
        break;
    case Position::InternalCorner: {
        QPainterPath all;
        all.addRect(view);
        QPainterPath slab;
        // Here the slab is just the quadrant right of and below the corner, so the rest of the
        // view is an L. At the external corner it is the other way round: the quadrant above and
        // to the left is missing.
        slab.addRect(QRectF(k, view.bottomRight()));
        path = all.subtracted(slab);
        break;
    }
    case Position::ExternalCorner: path.addRect(QRectF(view.topLeft(), k)); break;
    default: break;
    }
    return path;
}

QPainterPath to_pixels(const Plan& plan, const QPainterPath& mm) {
    QTransform t;
    // Qt applies the later call first, so points are scaled and then moved. With a scale of 0.2
    // and the origin at pixel (190, 160), the point (100, -200) mm lands at (210, 120).
    t.translate(plan.at(0, 0).x(), plan.at(0, 0).y());
    t.scale(plan.scale(), plan.scale());
    return t.map(mm);
}

}  // namespace

void draw_slab(const Plan& plan, const Support& s, double edge_width) {
    QPainter& p = plan.painter();
    const QRectF view = plan.view();
    const QPainterPath beyond = to_pixels(plan, beyond_slab(s, view));
    p.save();
    // Clips to the frame by intersection, so a clip set by the caller still holds.
    p.setClipRect(plan.frame(), Qt::IntersectClip);
    if (!beyond.isEmpty()) {
        p.fillPath(beyond, colour::beyond_slab);
        // A light hatch says "no slab here" also in grey print.
        p.save();
        // The inner save keeps this clip to the hatch; without its restore the edge line drawn
        // later would be cut to the area beyond the slab.
        p.setClipPath(beyond, Qt::IntersectClip);
        p.setPen(pen(QColor(193, 209, 233), 0.8));
        const QRectF f = plan.frame();
        // The lines rise at 45 degrees, so each one covers as much width as the frame is high.
        // Starting one frame height to the left lets them reach the upper left corner too.
        for (double x = f.left() - f.height(); x < f.right(); x += 8) {
            p.drawLine(QPointF(x, f.bottom()), QPointF(x + f.height(), f.top()));
        }
        p.restore();
    }
    p.setPen(pen(colour::slab_edge, edge_width));
    const QPointF k = s.slab_corner();
    switch (s.position) {
    case Position::Edge:
    case Position::WallEdge: p.drawLine(plan.at(view.left(), s.edge_y()), plan.at(view.right(), s.edge_y())); break;
    case Position::InternalCorner:
        // The edge is drawn as one line through the corner, so the two legs join in a clean mitre.
        // It runs right and down here, left and up at the external corner.
        p.drawPolyline(QPolygonF{plan.at(view.right(), k.y()), plan.at(k), plan.at(k.x(), view.bottom())});
        break;
    case Position::ExternalCorner:
        p.drawPolyline(QPolygonF{plan.at(view.left(), k.y()), plan.at(k), plan.at(k.x(), view.top())});
        break;
    default: break;
    }
    p.restore();
}

void draw_support(const Plan& plan, const Support& s, bool greyed, double outline) {
    QPainter& p = plan.painter();
    const QColor line = greyed ? colour::disabled : QColor(Qt::black);
    const QColor fill = greyed ? QColor(240, 240, 240) : colour::support;
    const QRectF view = plan.view();
    const QRectF box = s.box();
    p.save();
    p.setClipRect(plan.frame(), Qt::IntersectClip);
    // Takes the two faces of the wall as from-to pairs in mm, both pointing away from the support.
    auto dashed_run = [&](QPointF from_mm, QPointF to_mm, QPointF other_from, QPointF other_to) {
        // The wall runs on past the part taken: lighter, with dashed faces.
        p.setPen(Qt::NoPen);
        p.setBrush(greyed ? QColor(246, 246, 246) : colour::wall_beyond);
        // The second face is walked backwards; in the order given the outline would cross itself
        // like a bow tie.
        p.drawPolygon(QPolygonF{plan.at(from_mm), plan.at(to_mm), plan.at(other_to), plan.at(other_from)});
        p.setPen(pen(line, outline, Qt::DashLine));
        p.drawLine(plan.at(from_mm), plan.at(to_mm));
        p.drawLine(plan.at(other_from), plan.at(other_to));
    };
    switch (s.position) {
    case Position::WallEnd: {
        // The wall goes on upward from the top of the box to the border of the view, where the
        // frame clip ends it.
        dashed_run({box.left(), box.top()}, {box.left(), view.top()}, {box.right(), box.top()},
                   {box.right(), view.top()});
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(plan.at(box));
        p.setPen(pen(line, outline));
        // The outline leaves the top open, because the wall continues there and a line would show
        // an end that does not exist.
        p.drawPolyline(QPolygonF{plan.at(box.topLeft()), plan.at(box.bottomLeft()), plan.at(box.bottomRight()),
                                 plan.at(box.topRight())});
        break;
    }
    case Position::WallCorner: {
        const double a = s.a, b = s.b;
        // The L has its outer corner at the lower right, with arms running left and up. For a =
        // 620 and b = 200 the left arm has its faces at y = 110 and y = 310.
        dashed_run({-a / 2, a / 2 - b}, {view.left(), a / 2 - b}, {-a / 2, a / 2}, {view.left(), a / 2});
        dashed_run({a / 2 - b, -a / 2}, {a / 2 - b, view.top()}, {a / 2, -a / 2}, {a / 2, view.top()});
        const QPolygonF l{plan.at(-a / 2, a / 2 - b), plan.at(a / 2 - b, a / 2 - b), plan.at(a / 2 - b, -a / 2),
                          plan.at(a / 2, -a / 2),     plan.at(a / 2, a / 2),         plan.at(-a / 2, a / 2)};
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(l);
        p.setPen(pen(line, outline));
        // Two separate lines, one for the inner faces and one for the outer faces, leave the ends
        // of both arms open where the dashed runs take over.
        p.drawPolyline(QPolygonF{l[0], l[1], l[2]});
        p.drawPolyline(QPolygonF{l[3], l[4], l[5]});
        break;
    }
    case Position::WallEdge: {
        // The wall comes in from the left, so its left side stays open and its end face is on the
        // right.
        dashed_run({box.left(), box.top()}, {view.left(), box.top()}, {box.left(), box.bottom()},
                   {view.left(), box.bottom()});
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(plan.at(box));
        p.setPen(pen(line, outline));
        p.drawPolyline(QPolygonF{plan.at(box.topLeft()), plan.at(box.topRight()), plan.at(box.bottomRight()),
                                 plan.at(box.bottomLeft())});
        break;
    }
    default:
        p.setPen(pen(line, outline));
        p.setBrush(fill);
        if (s.shape == Shape::Circular) {
            p.drawEllipse(plan.at(box));
        } else {
            p.drawRect(plan.at(box));
        }
        break;
    }
    p.restore();
}

void draw_centre_lines(const Plan& plan, const Support& s, double reach) {
    QPainter& p = plan.painter();
    const QRectF box = s.box();
    p.save();
    QPen cl(colour::muted, 0.8);
    // Qt counts dash lengths in pen widths: at 0.8 px the long dash is 8 px and the gaps are 2.4
    // px.
    cl.setDashPattern({10, 3, 2, 3});
    p.setPen(cl);
    p.drawLine(plan.at(box.left() - reach, 0), plan.at(box.right() + reach, 0));
    p.drawLine(plan.at(0, box.top() - reach), plan.at(0, box.bottom() + reach));
    p.restore();
}

// ---- Rails -----------------------------------------------------------------------

namespace {

struct Rail {
    QPointF start;  // on the support face or the line the side is laid from
    QPointF dir;
};

// `count` positions spread over [from, to]; a side laid from a slab edge
// starts a little way in from it.
std::vector<double> spread(double from, double to, int count, bool from_edge, double edge_gap) {
    std::vector<double> out;
    if (count <= 0) return out;
    if (from_edge) {
        // The order matters: the 8 % taken off the far end is measured on the length left after
        // the gap. From -300 to 200 with a gap of 75, the range becomes -225 to 166, and three
        // rails stand at -225, -29.5 and 166.
        from += edge_gap;
        to -= (to - from) * 0.08;
        // One rail would divide by count - 1 = 0, and a side shorter than the gap has no range to
        // spread over; both cases give a single rail at the gap.
        if (count == 1 || to <= from) return {from};
        for (int i = 0; i < count; ++i) out.push_back(from + (to - from) * i / (count - 1));
        return out;
    }
    // Between two corners the positions divide the side evenly and leave both ends free: two rails
    // from -200 to 200 stand at about -66.7 and 66.7.
    for (int i = 0; i < count; ++i) out.push_back(from + (to - from) * (i + 1) / (count + 1));
    return out;
}

// Lists the rails in mm for both draw_rails and rails_extent, so what is drawn and what is
// measured agree.
std::vector<Rail> rails_of(const Support& s, const RailStyle& st) {
    const QRectF b = s.box();
    const double l = b.left(), r = b.right(), t = b.top(), bt = b.bottom();
    const QPointF k = s.slab_corner();
    const int n = st.studs;
    const int k_side = st.rails_per_face;
    const double gap = 0.75 * st.spacing;
    std::vector<Rail> out;
    auto top = [&](double from, bool edge) {
        // A side laid from an edge carries one rail more than a plain face. Just the start of a
        // side can be chosen; it ends at the right or the bottom of the box, which fits edges
        // lying left or above.
        for (double x : spread(from, r, edge ? k_side + 1 : k_side, edge, gap)) out.push_back({{x, t}, {0, -1}});
    };
    auto bottom = [&](double from, bool edge) {
        for (double x : spread(from, r, edge ? k_side + 1 : k_side, edge, gap)) out.push_back({{x, bt}, {0, 1}});
    };
    auto left = [&](double from, bool edge) {
        for (double y : spread(from, bt, edge ? k_side + 1 : k_side, edge, gap)) out.push_back({{l, y}, {-1, 0}});
    };
    auto right = [&](double from, bool edge) {
        for (double y : spread(from, bt, edge ? k_side + 1 : k_side, edge, gap)) out.push_back({{r, y}, {1, 0}});
    };
    auto corner = [&](bool at_right, bool at_top) {
        for (int j = 0; j < n; ++j) {
            // The corner rails stand side by side at the same distances as the studs along a rail,
            // so `n` rails of `n` studs fill the corner with a square grid. With a first stud at
            // 70 and a spacing of 140, they stand 70, 210 and 350 mm from the face.
            const double x = at_right ? r + st.first_stud + j * st.spacing : l - st.first_stud - j * st.spacing;
            out.push_back({{x, at_top ? t : bt}, {0, at_top ? -1.0 : 1.0}});
        }
    };
    // Sides and corner groups that carry rails, as the layouts place them.
    switch (s.position) {
    case Position::Internal:
        corner(false, true);
        top(l, false);
        corner(true, true);
        corner(false, false);
        bottom(l, false);
        corner(true, false);
        left(t, false);
        right(t, false);
        break;
    case Position::Edge:
        // Nothing is laid on the top face, which looks towards the slab edge. The side rails start
        // from that edge instead of from the top of the box.
        corner(false, false);
        bottom(l, false);
        corner(true, false);
        left(s.edge_y(), true);
        right(s.edge_y(), true);
        break;
    case Position::InternalCorner:
        // Just the bottom and the right side look into the slab here, each laid from the slab edge
        // it meets, with one corner group between them.
        bottom(k.x(), true);
        corner(true, false);
        right(k.y(), true);
        break;
    case Position::ExternalCorner:
        top(k.x(), true);
        corner(true, true);
        corner(false, false);
        bottom(l, false);
        corner(true, false);
        right(t, false);
        left(k.y(), true);
        break;
    case Position::WallEnd:
        // The top has no rails because the wall runs on there.
        corner(false, false);
        bottom(l, false);
        corner(true, false);
        left(t, false);
        right(t, false);
        break;
    case Position::WallCorner:
        // The lines where the wall runs on are treated like slab edges, so the first rail keeps
        // its gap from them. The inner faces of the L carry no rails.
        bottom(l, true);
        corner(true, false);
        right(t, true);
        break;
    case Position::WallEdge:
        bottom(l, true);
        corner(true, false);
        right(s.edge_y(), true);
        break;
    }
    return out;
}

}  // namespace

void draw_rails(const Plan& plan, const Support& s, const RailStyle& st) {
    QPainter& p = plan.painter();
    const double length = st.rail_length();
    p.save();
    for (const Rail& rail : rails_of(s, st)) {
        // Set anew for each rail, since the stud heads below change the pen.
        p.setPen(pen(st.rail, st.rail_width));
        p.drawLine(plan.at(rail.start), plan.at(rail.start + rail.dir * length));
        p.setPen(pen(st.rail, std::max(0.6, st.rail_width * 0.5)));
        p.setBrush(st.head);
        for (int i = 0; i < st.studs; ++i) {
            // Stud positions are in mm and follow the scale of the plan, while the head diameter
            // and the pen widths are pixels and stay the same at any scale.
            const QPointF c = plan.at(rail.start + rail.dir * (st.first_stud + i * st.spacing));
            p.drawEllipse(c, st.stud_diameter / 2, st.stud_diameter / 2);
        }
    }
    p.restore();
}

QRectF rails_extent(const Support& s, const RailStyle& st) {
    QRectF r = s.box();
    for (const Rail& rail : rails_of(s, st)) {
        const QPointF end = rail.start + rail.dir * st.rail_length();
        // Rails that run up or left give a rectangle of negative size, so it is normalized before
        // it is widened. The 1 mm all round gives a bare line some area; the stud heads are not
        // included.
        r = r.united(QRectF(rail.start, end).normalized().adjusted(-1, -1, 1, 1));
    }
    return r;
}

// ---- Perimeters -----------------------------------------------------------------

namespace {

// The perimeter as an open polyline in mm, and whether it closes on itself.
QPolygonF perimeter_line(const Support& s, double d, bool& closed) {
    const QRectF b = s.box();
    // The perimeter is the box moved out by `d` with square corners: 300 mm around a 400 column
    // gives corners at -500 and 500.
    const double l = b.left() - d, r = b.right() + d, t = b.top() - d, bt = b.bottom() + d;
    const QPointF k = s.slab_corner();
    closed = false;
    switch (s.position) {
    case Position::Internal: closed = true; return QPolygonF{{l, t}, {r, t}, {r, bt}, {l, bt}};
    // An open line begins and ends on a slab edge or level with the place where the wall runs on.
    // perimeter_area depends on this order of points to close the shape.
    case Position::Edge: return QPolygonF{{l, s.edge_y()}, {l, bt}, {r, bt}, {r, s.edge_y()}};
    case Position::WallEnd: return QPolygonF{{l, b.top()}, {l, bt}, {r, bt}, {r, b.top()}};
    case Position::InternalCorner: return QPolygonF{{k.x(), bt}, {r, bt}, {r, k.y()}};
    case Position::WallCorner: return QPolygonF{{b.left(), bt}, {r, bt}, {r, b.top()}};
    case Position::ExternalCorner: return QPolygonF{{l, k.y()}, {l, bt}, {r, bt}, {r, t}, {k.x(), t}};
    case Position::WallEdge: return QPolygonF{{b.left(), bt}, {r, bt}, {r, s.edge_y()}};
    }
    return {};
}

QPainterPath support_path(const Plan& plan, const Support& s) {
    QPainterPath path;
    const QRectF box = plan.at(s.box());
    // The box of a wall corner would cover the empty quadrant between the arms as well, so the
    // path follows the same L that draw_support fills.
    if (s.position == Position::WallCorner) {
        const double a = s.a, b = s.b;
        path.addPolygon(QPolygonF{plan.at(-a / 2, a / 2 - b), plan.at(a / 2 - b, a / 2 - b), plan.at(a / 2 - b, -a / 2),
                                  plan.at(a / 2, -a / 2), plan.at(a / 2, a / 2), plan.at(-a / 2, a / 2)});
        path.closeSubpath();
    } else if (!s.is_wall() && s.shape == Shape::Circular) {
        path.addEllipse(box);
    } else {
        path.addRect(box);
    }
    return path;
}

}  // namespace

void draw_perimeter(const Plan& plan, const Support& s, double r, const QColor& c, double width, Qt::PenStyle style) {
    bool closed = false;
    QPolygonF line = perimeter_line(s, r, closed);
    // The line is built in mm and converted point by point, so the pen width stays in pixels
    // whatever the scale.
    for (QPointF& pt : line) pt = plan.at(pt);
    QPainter& p = plan.painter();
    p.save();
    p.setClipRect(plan.frame(), Qt::IntersectClip);
    p.setPen(pen(c, width, style));
    p.setBrush(Qt::NoBrush);
    // Only the internal position gets its closing side drawn; an open line must not show a side
    // along a slab edge or across a wall.
    if (closed) {
        p.drawPolygon(line);
    } else {
        p.drawPolyline(line);
    }
    p.restore();
}

QPainterPath perimeter_area(const Plan& plan, const Support& s, double r) {
    bool closed = false;
    QPolygonF line = perimeter_line(s, r, closed);
    const QPointF k = s.slab_corner();
    // Closing these lines directly would cut diagonally across the slab. The added point makes the
    // outline turn at the slab corner, at the wall's corner or where the wall meets the edge
    // level.
    if (s.position == Position::InternalCorner || s.position == Position::ExternalCorner) line << k;
    if (s.position == Position::WallCorner) line << s.box().topLeft();
    if (s.position == Position::WallEdge) line << QPointF(s.box().left(), s.edge_y());
    for (QPointF& pt : line) pt = plan.at(pt);
    QPainterPath area;
    area.addPolygon(line);
    area.closeSubpath();
    // Takes out the support itself, so filling the result leaves the column or wall visible. The
    // path is in pixels.
    return area.subtracted(support_path(plan, s));
}

// ---- Marks ----------------------------------------------------------------------

void arrow_head(QPainter& p, QPointF tip, QPointF direction, double length, double half_width, const QColor& c) {
    const QPointF d = unit(direction);
    const QPointF n = normal(d);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The third point lies at 0.82 of the length, which gives the back of the head a notch. Shafts
    // that stop 0.8 of a head before the tip therefore end inside it.
    p.drawPolygon(
        QPolygonF{tip, tip - d * length + n * half_width, tip - d * length * 0.82, tip - d * length - n * half_width});
    p.restore();
}

void dimension(QPainter& p, QPointF p1, QPointF p2, const QString& label, Emph e, Ext ext, int label_side,
               double letter_px) {
    const QColor c = ink_of(e);
    const double w = e == Emph::Highlight ? 1.5 : 1.0;
    const double head = e == Emph::Highlight ? 10 : 8.5;
    const double half = head * 0.36;
    const QPointF dir = unit(p2 - p1);
    const QPointF n = normal(dir);
    const double length = QLineF(p1, p2).length();
    // Letters are symbols and set in italics; figures are plain.
    const bool symbol = std::any_of(label.begin(), label.end(), [](QChar ch) { return ch.isLetter(); });
    const QFont f = symbol ? symbol_font(letter_px, e) : font(letter_px * 0.8, e == Emph::Highlight);
    const QSizeF ts = label.isEmpty() ? QSizeF() : text_size(f, label);
    // The label is not turned with the line, so its size is projected on the line's direction: the
    // width counts along a horizontal dimension, the height along a vertical one.
    const double along = std::abs(dir.x()) * ts.width() + std::abs(dir.y()) * ts.height();
    const double across = std::abs(n.x()) * ts.width() + std::abs(n.y()) * ts.height();

    p.save();
    // Extension lines stop short of the object and run a little past the line.
    p.setPen(pen(c, 0.8));
    auto extension = [&](const std::optional<QPointF>& from, QPointF to) {
        if (!from) return;
        const QPointF v = to - *from;
        const double l = QLineF(*from, to).length();
        // An object point lying on the dimension line needs no extension, and dividing by its
        // length would fail.
        if (l < 1e-6) return;
        const QPointF u = v / l;
        // The gap at the object is 3 px, or 30 % of the distance when that is shorter, so a short
        // extension does not vanish.
        p.drawLine(*from + u * std::min(3.0, l * 0.3), to + u * 4.0);
    };
    extension(ext.from1, p1);
    extension(ext.from2, p2);

    p.setPen(pen(c, w));
    // Both heads, the label and 8 px of air must fit between the points. With heads of 8.5 px and
    // a label 20 px long, that takes 45 px.
    const bool inside = length >= 2 * head + along + 8;
    if (inside) {
        p.drawLine(p1 + dir * head * 0.8, p2 - dir * head * 0.8);
        arrow_head(p, p1, -dir, head, half, c);
        arrow_head(p, p2, dir, head, half, c);
        if (!label.isEmpty()) halo_text(p, (p1 + p2) / 2, label, f, c);
    } else {
        const double tail = head + 9;
        // Too narrow: the heads sit outside and point inward, and the line runs past both points
        // to give them tails.
        p.drawLine(p1 - dir * tail, p2 + dir * tail);
        arrow_head(p, p1, dir, head, half, c);
        arrow_head(p, p2, -dir, head, half, c);
        if (!label.isEmpty()) {
            // `label_side` is 1 or -1 along the normal, and 6 px keep the label clear of the line.
            const QPointF mid = (p1 + p2) / 2 + n * (label_side * (across / 2 + 6));
            halo_text(p, mid, label, f, c, QColor(255, 255, 255, 200));
        }
    }
    p.restore();
}

void offset_dimension(QPainter& p, QPointF a, QPointF b, double offset, const QString& label, Emph e,
                      double letter_px) {
    // A positive offset lies a quarter turn clockwise from a to b, so below a line drawn from left
    // to right. The label goes to the same side, away from the object, and extension lines lead
    // back to `a` and `b`.
    const QPointF n = normal(unit(b - a));
    dimension(p, a + n * offset, b + n * offset, label, e, Ext{a, b}, offset >= 0 ? 1 : -1, letter_px);
}

void force_arrow(QPainter& p, QPointF tail, QPointF tip, const QColor& c, double shaft, double head) {
    const QPointF d = unit(tip - tail);
    p.save();
    p.setPen(QPen(c, shaft, Qt::SolidLine, Qt::FlatCap));
    // The shaft ends inside the head, since a thick flat end would otherwise show beside the tip.
    p.drawLine(tail, tip - d * head * 0.8);
    arrow_head(p, tip, d, head, head * 0.42, c);
    p.restore();
}

void distributed_load(QPainter& p, double x0, double x1, double y_base, double height, const QColor& c, int arrows) {
    p.save();
    p.setPen(pen(c, 1.4));
    p.drawLine(QPointF(x0, y_base - height), QPointF(x1, y_base - height));
    for (int i = 0; i < arrows; ++i) {
        // The first and last arrows stand at the two ends: five over 0 to 100 give 0, 25, 50, 75
        // and 100. The floor of 1 avoids a division by zero and puts a single arrow at `x0`.
        const double x = x0 + (x1 - x0) * i / std::max(1, arrows - 1);
        p.setPen(pen(c, 1.2));
        p.drawLine(QPointF(x, y_base - height), QPointF(x, y_base - 6));
        arrow_head(p, QPointF(x, y_base), QPointF(0, 1), 7, 2.8, c);
    }
    p.restore();
}

void moment_arc(QPainter& p, QPointF centre, double rx, double ry, double start, double span, const QColor& c,
                double width) {
    // Angles are in degrees, counted counter-clockwise from the right as Qt does; a negative span
    // runs clockwise.
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    const double head = 4.5 * width;
    // Stop the line short of the tip so the arrow head ends it cleanly.
    const double trim = head / std::max(rx, ry) * 180 / std::numbers::pi * 0.8;
    const double drawn = span > 0 ? span - trim : span + trim;
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, drawn);
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const double end = (start + span) * std::numbers::pi / 180;
    const QPointF tip(centre.x() + rx * std::cos(end), centre.y() - ry * std::sin(end));
    const double sign = span > 0 ? 1 : -1;
    // The derivative of the ellipse at the tip, with y negated for the screen and the sign
    // following the direction of travel. From 0 over 90 degrees the tip is at the top and the head
    // points left.
    const QPointF tangent(-rx * std::sin(end) * sign, -ry * std::cos(end) * sign);
    arrow_head(p, tip, tangent, head, head * 0.45, c);
    p.restore();
}

void break_line(QPainter& p, QPointF from, QPointF to, const QColor& c, double width) {
    const QPointF d = unit(to - from);
    const QPointF n = normal(d);
    const double l = QLineF(from, to).length();
    // The zigzag is up to 7 px high and shrinks with a short line, so its bends still fit between
    // the ends.
    const double z = std::min(7.0, l * 0.18);
    const QPointF m = (from + to) / 2;
    p.save();
    p.setPen(pen(c, width));
    p.drawPolyline(
        QPolygonF{from - d * 5, m - d * z, m - d * z * 0.35 + n * z, m + d * z * 0.35 - n * z, m + d * z, to + d * 5});
    p.restore();
}

void leader(QPainter& p, QPointF text_anchor, QPointF target, const QColor& c) {
    p.save();
    p.setPen(pen(c, 1.0));
    p.drawLine(text_anchor, target);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(target, 2.2, 2.2);
    p.restore();
}

// ---- Slab section -----------------------------------------------------------------

double SlabSection::t2_near(double x) const {
    // Must match the first bar position in draw_slab_section, or leaders would miss the bars. With
    // the slab at 40 and a pitch of 50, bars lie at 65, 115 and 165, and x = 130 gives 115. The
    // result is not limited to the slab.
    const double first = slab.left() + pitch / 2;
    return first + std::round((x - first) / pitch) * pitch;
}

namespace {

QColor bar_fill(Emph e) { return e == Emph::Highlight ? colour::highlight : colour::bar; }
QColor bar_line(Emph e) { return e == Emph::Highlight ? QColor(120, 10, 10) : colour::bar_outline; }

}  // namespace

void draw_slab_section(QPainter& p, const SlabSection& s) {
    const QRectF r = s.slab;
    p.save();
    // Column under the slab, broken off below.
    if (s.column_width > 0) {
        const QRectF col(s.column_left(), r.bottom(), s.column_width, s.column_drop);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::support);
        p.drawRect(col);
        p.setPen(pen(colour::ink, 1.2));
        // The sides stop 4 px above the lower end, at the height of the break line that closes
        // them.
        p.drawLine(col.topLeft(), col.bottomLeft() - QPointF(0, 4));
        p.drawLine(col.topRight(), col.bottomRight() - QPointF(0, 4));
        break_line(p, col.bottomLeft() - QPointF(0, 4), col.bottomRight() - QPointF(0, 4), colour::ink, 1.0);
    }
    // Concrete, lightly stippled as sections are.
    p.setPen(Qt::NoPen);
    p.setBrush(s.concrete_highlight ? QColor(248, 214, 208) : colour::concrete);
    p.drawRect(r);
    // The fixed seed repeats the same stipple on each drawing of the same section, so the dots do
    // not jump when the picture is repainted.
    std::uint32_t seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Unsigned arithmetic wraps at 32 bits by rule; the upper 24 bits divided by 2^24 give a
        // value from 0 up to, but not including, 1.
        return (seed >> 8) / double(1u << 24);
    };
    // One dot per 55 square pixels keeps the density equal for any size: 350 by 100 gives 636
    // dots.
    const int dots = static_cast<int>(r.width() * r.height() / 55);
    p.setBrush(s.concrete_highlight ? QColor(205, 120, 110) : QColor(186, 181, 168));
    for (int i = 0; i < dots; ++i) {
        const QPointF at(r.left() + 2 + next() * (r.width() - 4), r.top() + 2 + next() * (r.height() - 4));
        const double rad = 0.45 + next() * 0.5;
        p.drawEllipse(at, rad, rad);
    }

    // Bars: the layer along the section as a strip, the layer across it end on.
    const double inset_l = s.left_face ? s.ct : -2;
    const double inset_r = s.right_face ? s.ct : -2;
    const double bx0 = r.left() + inset_l, bx1 = r.right() - inset_r;
    p.save();
    p.setClipRect(r);
    auto strip = [&](double top, double dia, Emph e, const QColor& fill, const QColor& line) {
        p.setPen(pen(line, 0.9));
        // A highlighted bar ignores the fill passed in, while a muted one falls back to the
        // ordinary bar colour.
        p.setBrush(e == Emph::Normal ? fill : bar_fill(e));
        p.drawRoundedRect(QRectF(bx0, top, bx1 - bx0, dia), dia / 2, dia / 2);
    };
    auto row = [&](double centre_y, double dia, Emph e, const QColor& fill, const QColor& line) {
        p.setPen(pen(line, 0.9));
        p.setBrush(e == Emph::Normal ? fill : bar_fill(e));
        // The pitch must be above zero, or the loop would not advance.
        for (double x = r.left() + s.pitch / 2; x < r.right(); x += s.pitch) {
            // Leaves out bars that would stick out past the ends of the strip, and so into the
            // cover at a face.
            if (x - dia / 2 < bx0 || x + dia / 2 > bx1) continue;
            p.drawEllipse(QPointF(x, centre_y), dia / 2, dia / 2);
        }
    };
    if (s.bottom_bars) {
        const QColor fill(232, 214, 170), line(160, 130, 80);
        // The strip lies lowest and the row rests on it. With the bar bottom at 200, t1 = 10 and
        // t2 = 8, the strip spans 190 to 200 and the circles are centred at 186.
        strip(s.bottom_bar_bottom() - s.t1, s.t1, Emph::Normal, fill, line);
        row(s.bottom_bar_bottom() - s.t1 - s.t2 / 2, s.t2, Emph::Normal, fill, line);
    }
    if (s.studs && s.column_width > 0) {
        // Stud rails on the soffit either side of the column, heads under the
        // top bars.
        const double rail_y = r.bottom() - s.cb * 0.45;
        const double head_y = s.t2_centre() + s.t2 / 2 + 1.5;
        const double h = r.height();
        // Stud distances follow the slab depth: at 100 px the studs stand 42, 104, 166 and 228 px
        // from the column face.
        const double s0 = h * 0.42, sp = h * 0.62;
        for (int side : {-1, 1}) {
            const double face = side < 0 ? s.column_left() : s.column_right();
            const double far = side < 0 ? r.left() : r.right();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 70, 70));
            const double x0 = face + side * 3;
            const double x1 = face + side * (s0 + 3 * sp + s0 * 0.6);
            // Orders the two ends from left to right for either side and stops the rail 4 px
            // before the end of the slab.
            const double xa = side < 0 ? std::max(x1, far + 4) : x0, xb = side < 0 ? x0 : std::min(x1, far - 4);
            p.drawRect(QRectF(xa, rail_y - 3, xb - xa, 3));
            for (int i = 0; i < 4; ++i) {
                const double x = face + side * (s0 + i * sp);
                // A narrow section drops the outer studs instead of drawing them across a face or
                // a break.
                if (x < r.left() + 8 || x > r.right() - 8) continue;
                // The shaft reaches half a pixel into the head, so no gap shows between them.
                p.drawRect(QRectF(x - 2.2, head_y + 3, 4.4, rail_y - 3 - head_y - 3));
                p.drawRect(QRectF(x - 6, head_y, 12, 3.5));
            }
        }
    }
    // Top bars come after the studs, so they stay visible where the two overlap.
    strip(s.t1_top(), s.t1, s.t1_emph, colour::bar, bar_line(s.t1_emph));
    row(s.t2_centre(), s.t2, s.t2_emph, colour::bar, bar_line(s.t2_emph));
    // Ends the clip to the slab before the outlines, since break lines run 5 px past the slab and
    // half of each face line lies outside it.
    p.restore();

    // Faces and breaks.
    p.setPen(pen(colour::ink, 1.3));
    p.drawLine(r.topLeft(), r.topRight());
    if (s.column_width > 0) {
        // The soffit line is left open across the column, because the concrete continues into it.
        p.drawLine(r.bottomLeft(), QPointF(s.column_left(), r.bottom()));
        p.drawLine(QPointF(s.column_right(), r.bottom()), r.bottomRight());
    } else {
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (s.left_face) {
        p.setPen(pen(colour::ink, 1.3));
        p.drawLine(r.topLeft(), r.bottomLeft());
    } else {
        break_line(p, r.topLeft(), r.bottomLeft(), colour::ink, 1.0);
    }
    if (s.right_face) {
        p.setPen(pen(colour::ink, 1.3));
        p.drawLine(r.topRight(), r.bottomRight());
    } else {
        break_line(p, r.topRight(), r.bottomRight(), colour::ink, 1.0);
    }
    p.restore();
}

// ---- Help panel --------------------------------------------------------------------

void draw_panel(QPainter& p, const QRectF& area) {
    p.save();
    p.setPen(pen(colour::panel_border, 1.0));
    p.setBrush(colour::panel);
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.restore();
}

double draw_legend(QPainter& p, const QRectF& area, const QString& title, const QList<LegendItem>& items,
                   const QString& note) {
    draw_panel(p, area);
    p.save();
    // `y` is the running position: each block is drawn at it and moves it down by its measured
    // height plus a gap.
    const double left = area.left() + 11, width = area.width() - 22;
    double y = area.top() + 9;
    const QFont tf = font(14, true);
    p.setFont(tf);
    p.setPen(colour::ink);
    // Draw in the rectangle the text was measured in: its tight bounds may
    // wrap it differently and clip the last line.
    auto wrapped = [&p](const QRectF& r, const QString& text) {
        const QRectF used = p.boundingRect(r, Qt::TextWordWrap, text);
        p.drawText(QRectF(r.left(), r.top(), r.width(), used.height() + 1), Qt::TextWordWrap, text);
        return used;
    };
    QRectF tr = wrapped(QRectF(left, y, width, 200), title);
    y = tr.bottom() + 6;
    p.setPen(pen(colour::panel_border, 1.0));
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
    y += 8;

    double sym_w = 0;
    for (const LegendItem& it : items) {
        sym_w = std::max(sym_w, text_size(symbol_font(16, it.emph), it.symbol).width());
    }
    // The symbols share one column as wide as the widest of them, at least 22 px, plus 8 px of
    // space, so the texts line up on the left.
    sym_w = std::max(22.0, sym_w) + 8;
    const QFont body = font(12.5);
    for (const LegendItem& it : items) {
        const QFont sf = symbol_font(16, it.emph);
        const QSizeF ss = text_size(sf, it.symbol);
        // Set before the text is wrapped, because the painter measures with its current font and
        // the previous item left the symbol font there.
        p.setFont(body);
        p.setPen(colour::ink);
        const QRectF br = wrapped(QRectF(left + sym_w, y, width - sym_w, 400), it.text);
        p.setFont(sf);
        p.setPen(ink_of(it.emph));
        const double first_line = QFontMetricsF(body).ascent();
        // This drawText takes a baseline, so the ascent of the body font puts the symbol level
        // with the first line of its text, 1 px lower.
        p.drawText(QPointF(left, y + first_line + 1), it.symbol);
        // The taller of text and symbol sets the row: a text of 30 px beside a symbol of 21 px
        // moves the next item down by 37.
        y = std::max(br.bottom(), y + ss.height()) + 7;
    }
    if (!note.isEmpty()) {
        p.setFont(font(11.5, false, true));
        p.setPen(colour::muted);
        const QRectF nr = wrapped(QRectF(left, y + 1, width, 400), note);
        y = nr.bottom() + 6;
    }
    p.restore();
    // The height used, including the last gap. It can exceed the height of `area`, as nothing here
    // cuts the items off, so a caller can compare the two.
    return y - area.top();
}

void caption(QPainter& p, QPointF at, const QString& text) {
    p.save();
    p.setFont(font(11.5, false, true));
    p.setPen(colour::muted);
    // Measured after the font is set, so the size belongs to the caption's own font; the text is
    // centred on `at`.
    const QSizeF sz = text_size(p.font(), text);
    p.drawText(QRectF(at.x() - sz.width() / 2 - 2, at.y() - sz.height() / 2, sz.width() + 4, sz.height()),
               Qt::AlignCenter, text);
    p.restore();
}

}  // namespace mavrel::ui::sketch
