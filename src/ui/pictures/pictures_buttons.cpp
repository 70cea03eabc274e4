// Glyphs of the support buttons and the add/remove-rails pictures.

#include "ui/pictures/picture_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace mavrel::ui::art {

using namespace sketch;

// ---- Buttons and panels ------------------------------------------------------------

static RailStyle small_rails(double rail_w, double stud_d) {
    // The remaining fields keep their RailStyle defaults; draw_position_button goes on to set stud
    // count and spacing itself.
    RailStyle st;
    st.rail_width = rail_w;
    st.stud_diameter = stud_d;
    return st;
}

// The support with its rails, filling `frame`.
static void support_with_rails(QPainter& p, const QRectF& frame, const Support& s, const RailStyle& st, bool greyed) {
    // The 90 margin is added before the later unions, so the extra pieces of slab joined in below
    // get no margin of their own.
    QRectF model = rails_extent(s, st).united(plan_extent(s, 0, 0));
    model.adjust(-90, -90, 90, 90);
    if (s.position == Position::InternalCorner || s.has_edge_above()) model = model.united(plan_extent(s, 160));
    if (s.position == Position::ExternalCorner) {
        // Enough of the missing quarter to see it is missing.
        const QPointF k = s.slab_corner();
        // The rectangle is 1 by 1 because united() ignores a null rectangle, and one of zero size
        // counts as null.
        model = model.united(QRectF(k - QPointF(300, 300), QSizeF(1, 1)));
    }
    Plan plan(p, frame, model);
    // Slab, support, rails: later calls paint over earlier ones. A greyed picture leaves the slab
    // out altogether.
    if (!greyed) draw_slab(plan, s, 1.6);
    draw_support(plan, s, greyed);
    draw_rails(plan, s, st);
}

void draw_position_button(QPainter& p, const Entry& e) {
    Support s = typical_support(e.shape, e.position);
    // One column size replaces the typical one, so buttons for different positions differ by their
    // slab edges and not by the column.
    s.c = s.d = 200;
    const QRectF frame(1, 1, 100, 72);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(253, 253, 252));
    p.drawRoundedRect(frame, 3, 3);
    QPainterPath clip;
    clip.addRoundedRect(frame, 3, 3);
    // Clipping to the rounded frame stops the slab from painting over its corners; the restore at
    // the end drops the clip again.
    p.setClipPath(clip);
    RailStyle st = small_rails(1.4, 3.6);
    st.studs = 2;
    st.first_stud = 110;
    st.spacing = 170;
    st.rails_per_face = 1;
    support_with_rails(p, frame, s, st, false);
    p.restore();
}

void draw_add_rails(QPainter& p, const Entry& e, bool off) {
    // The off picture ignores the entry's shape and position and shows a square internal column.
    const Support s = off ? typical_support(Shape::Square, Position::Internal) : typical_support(e.shape, e.position);
    const QRectF frame(3, 3, 122, 122);
    RailStyle st = small_rails(1.8, 4.4);
    if (off) {
        st.rail = colour::disabled;
        st.head = QColor(246, 246, 246);
    }
    support_with_rails(p, frame, s, st, off);
}

// Builds the hull as two chains over the points sorted by x, then y: one left to right, one back.
// A point is popped when the turn through it is not strictly positive, which also removes
// duplicates and points along a straight edge.
static QPolygonF convex_hull(std::vector<QPointF> pts) {
    std::sort(pts.begin(), pts.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    // Room for both chains before the repeated start point is dropped.
    std::vector<QPointF> hull(2 * pts.size());
    std::size_t k = 0;
    for (const QPointF& q : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], q) <= 0) --k;
        hull[k++] = q;
    }
    // The walk back starts at the last point but one, as the last already ends the first chain.
    // The limit t keeps this pass from popping points of that chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The second chain ends on the starting point again, so the last entry is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

// A column under a piece of slab, in oblique view, for the shape buttons.
void draw_shape_button(QPainter& p, const Entry& e) {
    struct Prism {
        std::vector<QPointF> base;  // plan, y away from the viewer
        bool smooth;
    };
    // Corners run counter-clockwise in plan, which the outward normals below depend on. Sizes are
    // relative to a square column of side 1.
    auto prism_of = [](Shape s) {
        Prism pr{{}, s == Shape::Circular};
        auto box = [&](double w, double dpt) {
            pr.base = {{-w / 2, -dpt / 2}, {w / 2, -dpt / 2}, {w / 2, dpt / 2}, {-w / 2, dpt / 2}};
        };
        switch (s) {
        case Shape::Square: box(1, 1); break;
        case Shape::Rectangular: box(1.55, 0.78); break;
        case Shape::Wall: box(0.42, 2.5); break;
        case Shape::Circular:
            for (int i = 0; i < 48; ++i) {
                const double a = 2 * std::numbers::pi * i / 48;
                pr.base.emplace_back(0.56 * std::cos(a), 0.56 * std::sin(a));
            }
            break;
        }
        return pr;
    };
    const double height = 3.6, plate = 0.3, overhang = 0.5;
    // Depth moves a point right and up, and z is negated because screen y grows downwards: plan
    // (1, 1) at height 2 lands on (1.5, -2.36).
    auto project = [](QPointF xy, double z) { return QPointF(xy.x() + 0.5 * xy.y(), -z - 0.36 * xy.y()); };
    // One scale for all four, so the shapes compare at a glance.
    auto extent = [&](const Prism& pr) {
        QRectF r;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const QPointF& b : pr.base)
            x0 = std::min(x0, b.x()), x1 = std::max(x1, b.x()), y0 = std::min(y0, b.y()), y1 = std::max(y1, b.y());
        // Since plan y grows away from the viewer, this rectangle's "top" edge is the near one;
        // the front face below is built on it.
        const QRectF slab(QPointF(x0 - overhang, y0 - overhang), QPointF(x1 + overhang, y1 + overhang));
        for (QPointF c : {slab.topLeft(), slab.topRight(), slab.bottomLeft(), slab.bottomRight()}) {
            for (double z : {0.0, height, height + plate}) {
                const QPointF q = project(c, z);
                // A tiny size keeps the rectangle from being null, which united() would skip.
                r = r.isNull() ? QRectF(q, QSizeF(0.001, 0.001)) : r.united(QRectF(q, QSizeF(0.001, 0.001)));
            }
        }
        return std::pair{r, slab};
    };
    const QRectF frame(2, 2, 41, 70);
    double scale = 1e9;
    for (Shape sh : {Shape::Square, Shape::Circular, Shape::Rectangular, Shape::Wall}) {
        const QRectF r = extent(prism_of(sh)).first;
        // The rectangular column decides: its slab projects to a width of about 3.44, so the scale
        // is 41 / 3.44, about 11.9.
        scale = std::min({scale, frame.width() / r.width(), frame.height() / r.height()});
    }
    const Prism pr = prism_of(e.shape);
    const auto [ext, slab] = extent(pr);
    const QPointF offset = frame.center() - ext.center() * scale;
    auto at = [&](QPointF xy, double z) { return project(xy, z) * scale + offset; };

    p.save();
    const QColor line(40, 40, 40);
    // Column sides that face the viewer, lit from the front left.
    const std::size_t n = pr.base.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF a = pr.base[i], b = pr.base[(i + 1) % n];
        const QPointF edge = b - a;
        const QPointF out(edge.y(), -edge.x());  // outward for a counter-clockwise base
        const double len = std::hypot(out.x(), out.y());
        const QPointF nrm = out / len;
        // The test is the dot product with the plan part of the viewing direction, (-0.5, 1), so
        // its 0.5 must match the one in project. For a box the front and right sides pass, the
        // back and left are skipped.
        if (-0.5 * nrm.x() + nrm.y() >= 0) continue;
        // A front face gets 228 + 12 = 240 and a right-hand face 228 - 38 = 190.
        const int shade = static_cast<int>(228 - 38 * std::max(0.0, nrm.x()) + 12 * std::max(0.0, -nrm.y()));
        const QColor fill(shade, shade, shade);
        // Facets of the round column are edged in their own fill, so no seams show between them;
        // its dark outline follows separately.
        p.setPen(pr.smooth ? QPen(fill, 0.6) : QPen(line, 0.9));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF{at(a, 0), at(b, 0), at(b, height), at(a, height)});
    }
    if (pr.smooth) {
        // Outline of the round column: the hull of its two end circles.
        std::vector<QPointF> pts;
        for (const QPointF& b : pr.base) {
            pts.push_back(at(b, 0));
            pts.push_back(at(b, height));
        }
        p.setPen(QPen(line, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(convex_hull(pts));
    }
    // The slab piece on top.
    const QPolygonF top{at(slab.topLeft(), height + plate), at(slab.topRight(), height + plate),
                        at(slab.bottomRight(), height + plate), at(slab.bottomLeft(), height + plate)};
    // Painted after the column, whose upper end it must hide: for the square shape the column
    // front stops at -3.42, within the slab front's -3.54 to -3.24 (before scaling).
    const QPolygonF front{at(slab.topLeft(), height), at(slab.topRight(), height), at(slab.topRight(), height + plate),
                          at(slab.topLeft(), height + plate)};
    const QPolygonF side{at(slab.topRight(), height), at(slab.bottomRight(), height),
                         at(slab.bottomRight(), height + plate), at(slab.topRight(), height + plate)};
    p.setPen(QPen(line, 0.9));
    p.setBrush(QColor(214, 214, 210));
    p.drawPolygon(front);
    p.setBrush(QColor(196, 196, 192));
    p.drawPolygon(side);
    p.setBrush(QColor(250, 250, 248));
    p.drawPolygon(top);
    // Where the column meets the slab, seen through it.
    QPolygonF foot;
    // The base is lifted to the slab's upper face and drawn last, as the opaque top would
    // otherwise cover it.
    for (const QPointF& b : pr.base) foot << at(b, height + plate);
    p.setPen(QPen(colour::muted, 0.7, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(foot);
    p.restore();
}

}  // namespace mavrel::ui::art
