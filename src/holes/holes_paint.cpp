/*
 * Draws the plan of a support with its slab edges, control perimeters, 6 d outline, rails, studs
 * and voids. The picture says what to draw, in mm from the support centre; the view gives scale
 * and origin, so a caller builds the view first and passes both to the paint function. Layers go
 * down in a fixed order, later ones covering earlier ones.
 */
#include "holes_paint.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "drawing/layout_paint.h"

namespace mavrel::holes {

namespace {

int to_px(double v) { return pixel_coordinate(v); }

// A canvas rectangle from two pixel corners: the right and bottom edge are
// not part of it.
QRect pixel_rect(QPoint a, QPoint b) {
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    // A 1-pixel pen outlines a QRect of width n over n + 1 pixels, hence the minus one: corners at
    // 10 and 20 give width 9 and an outline on pixels 10 to 19. The clamp keeps corners on the
    // same pixel from giving a negative size.
    return QRect(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
}

class Painter {
public:
    Painter(QPainter& p, int width, int height, const HolesView& view, const HolesPicture& picture)
        : p_(p), w_(width), h_(height), v_(view), pic_(picture), s_(picture.support) {}

    void paint() {
        // The steps below change pen, brush and render hints freely; save and restore give the
        // caller its own back.
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, false);
        support();
        perimeters();
        if (pic_.show_six_depth) six_depth_outline();
        if (pic_.show_rails && pic_.lists) rails_and_studs();
        for (const VoidOutcome& v : pic_.voids) void_and_shadow(v);
        // Comes after the voids so that the recoloured studs cover the shadow lines.
        if (!pic_.main_layout && pic_.lists) shadowed_studs();
        p_.restore();
    }

private:
    QPoint px(double x, double y) const { return holes_pixel(v_, {x, y}); }
    double sc() const { return v_.scale; }
    void line(QPoint a, QPoint b) { p_.drawLine(a, b); }

    void support() {
        const double a = s_.column_a, b = s_.column_b;
        p_.setBrush(QColor(230, 230, 230));
        if (!s_.is_wall()) {
            p_.setPen(QPen(Qt::black, 1));
            if (s_.shape == kCircular) {
                p_.setRenderHint(QPainter::Antialiasing, true);
                p_.drawEllipse(pixel_rect(px(-a / 2, -a / 2), px(a / 2, a / 2)));
                p_.setRenderHint(QPainter::Antialiasing, false);
            } else {
                p_.drawRect(pixel_rect(px(-b / 2, -a / 2), px(b / 2, a / 2)));
                // The part of an edge column beyond the slab edge.
                if (s_.position == kEdge && s_.entered_edge_c < 0)
                    p_.drawRect(pixel_rect(px(-b / 2, s_.entered_edge_c - a / 2), px(b / 2, -a / 2)));
            }
            slab_edges();
        } else {
            wall();
        }
        p_.setBrush(Qt::NoBrush);
    }

    void slab_edges() {
        p_.setPen(QPen(QColor(200, 135, 0), 2, Qt::SolidLine, Qt::FlatCap));
        // The point where the two slab edges cross. At an internal corner they leave it rightward
        // and downward, so the slab fills only that quarter; at an external corner they leave it
        // leftward and upward, so only that quarter is missing.
        const QPoint k = px(s_.slab_edge_x(), s_.slab_edge_y());
        switch (s_.position) {
        case kEdge:
            line({to_px(100 * sc()), k.y()}, {to_px(w_ - 100 * sc()), k.y()});
            break;
        case kInternalCorner:
            line(k, {to_px(w_ - 200 * sc()), k.y()});
            line(k, {k.x(), to_px(h_ - 200 * sc())});
            break;
        case kExternalCorner:
            line(k, {to_px(200 * sc()), k.y()});
            line(k, {k.x(), to_px(200 * sc())});
            break;
        default: break;
        }
    }

    void wall() {
        const double a = s_.column_a, b = s_.column_b;
        const QPen face(Qt::black, 1), dash(Qt::black, 1, Qt::DashLine);
        const auto body = [&](double x1, double y1, double x2, double y2) {
            p_.setPen(Qt::NoPen);
            // Without a pen the fill ends one pixel short of where an outline would, so the box
            // grows by one: corners at 10 and 20 fill pixels 10 to 19.
            p_.drawRect(pixel_rect(px(x1, y1), px(x2, y2)).adjusted(0, 0, 1, 1));
            p_.setPen(face);
        };
        // Joins the points in turn without closing the shape: the wall carries on from the open
        // sides, which the dashed lines show.
        const auto faces = [&](std::initializer_list<QPoint> points) {
            const QPoint* prev = nullptr;
            for (const QPoint& q : points) {
                if (prev) line(*prev, q);
                prev = &q;
            }
        };
        switch (s_.position) {
        case kWallEnd:
            body(-b / 2, -a / 2, b / 2, a / 2);
            faces({px(-b / 2, -a / 2), px(-b / 2, a / 2), px(b / 2, a / 2), px(b / 2, -a / 2)});
            p_.setPen(dash);
            line({px(-b / 2, 0).x(), 0}, px(-b / 2, -a / 2));
            line({px(b / 2, 0).x(), 0}, px(b / 2, -a / 2));
            break;
        case kWallCorner: {
            body(-a / 2, -a / 2, a / 2, a / 2);
            faces({px(-a / 2, a / 2), px(a / 2, a / 2), px(a / 2, -a / 2)});
            p_.setPen(dash);
            // The inner faces lie b inside the outer ones: a = 300 and b = 200 put this corner at
            // (-50, -50).
            const QPoint inner = px(a / 2 - b, a / 2 - b);
            line({0, px(0, a / 2).y()}, px(-a / 2, a / 2));
            line({0, inner.y()}, inner);
            line(px(a / 2, -a / 2), {px(a / 2, 0).x(), 0});
            line(inner, {inner.x(), 0});
            break;
        }
        case kWallEdge: {
            body(-a / 2, -b / 2, a / 2, b / 2);
            faces({px(-a / 2, -b / 2), px(a / 2, -b / 2), px(a / 2, b / 2), px(-a / 2, b / 2)});
            p_.setPen(dash);
            line({to_px(100 * sc()), px(0, -b / 2).y()}, px(-a / 2, -b / 2));
            line({to_px(100 * sc()), px(0, b / 2).y()}, px(-a / 2, b / 2));
            p_.setPen(QPen(QColor(200, 135, 0), 2, Qt::SolidLine, Qt::FlatCap));
            // Here b runs across y, so slab_edge_y(), which is built from column_a, does not fit.
            // With b = 200 and edge_c = 100 the edge lies at y = -200.
            const int y = px(0, -(b / 2 + s_.edge_c)).y();
            line({to_px(100 * sc()), y}, {to_px(w_ - 100 * sc()), y});
            break;
        }
        default: break;
        }
    }

    void perimeters() {
        // The perimeters at 1.5 d and every 0.75 d out to the last stud.
        p_.setPen(QPen(kPerimeterColour, 1, Qt::DashLine));
        // Five studs give perimeters 1 to 4; with one stud or none nothing is drawn.
        for (int i = 1; i <= s_.studs_per_rail - 1; ++i)
            for (const Segment& seg : perimeter_segments(s_, i)) line(px(seg.from.x, seg.from.y), px(seg.to.x, seg.to.y));
    }

    // A quarter circle of radius r (mm) round the support corner c, from
    // start_deg counter-clockwise over 90 degrees (0 = to the right).
    void arc(double cx, double cy, double r, int start_deg) {
        const QPoint c = px(cx, cy);
        const double rp = r * sc();
        p_.setRenderHint(QPainter::Antialiasing, true);
        // Qt counts angles in sixteenths of a degree, so start_deg 270 becomes 4320 and gives the
        // lower right quarter.
        p_.drawArc(QRectF(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp), start_deg * 16, 90 * 16);
        p_.setRenderHint(QPainter::Antialiasing, false);
    }

    void six_depth_outline() {
        // Measured from the support faces, not the centre: an effective depth of 200 and column_b
        // 400 put the left line at x = -(200 + 1200) = -1400. Quarter circles round the corners
        // join the straight pieces, and the outline stays open at the slab edges.
        const double r = 6 * s_.effective_depth;
        const double a2 = s_.column_a / 2, b2 = s_.column_b / 2, ye = s_.slab_edge_y(), xe = s_.slab_edge_x();
        p_.setPen(QPen(kSixDepthColour, 1));
        const auto seg = [&](double x1, double y1, double x2, double y2) { line(px(x1, y1), px(x2, y2)); };
        switch (s_.position) {
        case kInternal:
            seg(-(b2 + r), a2, -(b2 + r), -a2);
            arc(-b2, -a2, r, 90);
            seg(-b2, -(a2 + r), b2, -(a2 + r));
            arc(b2, -a2, r, 0);
            seg(b2 + r, -a2, b2 + r, a2);
            arc(b2, a2, r, 270);
            seg(b2, a2 + r, -b2, a2 + r);
            arc(-b2, a2, r, 180);
            break;
        case kEdge:
        case kWallEnd:
            seg(-(b2 + r), ye, -(b2 + r), a2);
            seg(b2 + r, a2, b2 + r, ye);
            arc(b2, a2, r, 270);
            seg(b2, a2 + r, -b2, a2 + r);
            arc(-b2, a2, r, 180);
            break;
        case kInternalCorner:
        case kWallCorner:
            seg(xe, a2 + r, b2, a2 + r);
            seg(b2 + r, a2, b2 + r, ye);
            arc(b2, a2, r, 270);
            break;
        case kExternalCorner:
            seg(-(b2 + r), ye, -(b2 + r), a2);
            seg(-b2, a2 + r, b2, a2 + r);
            seg(b2 + r, a2, b2 + r, -a2);
            seg(b2, -(a2 + r), xe, -(a2 + r));
            arc(b2, -a2, r, 0);
            arc(b2, a2, r, 270);
            arc(-b2, a2, r, 180);
            break;
        case kWallEdge:
            // Along the wall, A runs across x and B across y.
            seg(-a2, b2 + r, a2, b2 + r);
            seg(a2 + r, b2, a2 + r, -(b2 + s_.edge_c));
            arc(a2, b2, r, 270);
            break;
        default: break;
        }
    }

    void rail(const PreviewRail& r, const QColor& colour) {
        const QPoint start = holes_pixel(v_, r.start);
        const double x = start.x(), y = start.y(), s = sc(), w = v_.strip_width, len = pic_.rail_length * s;
        struct Strip {
            double from, to;
        };
        std::vector<Strip> strips;
        // Offsets across the rail, in pixels from its axis. Three strips have 3 mm gaps between
        // them; two strips leave 3 mm free around the axis. For a strip width of 30 the three
        // reach from -48 to 48 mm and the two from -31.5 to 31.5 mm.
        if (pic_.three_strips) strips = {{-3 * s - 1.5 * w * s, -3 * s - 0.5 * w * s}, {-0.5 * w * s, 0.5 * w * s},
                                         {3 * s + 0.5 * w * s, 3 * s + 1.5 * w * s}};
        else strips = {{-(1.5 + w) * s, -1.5 * s}, {1.5 * s, (1.5 + w) * s}};
        p_.setPen(QPen(colour, 1));
        p_.setBrush(Qt::NoBrush);
        for (const Strip& st : strips) {
            // Direction 90 runs left from the start point; any other value runs up the screen,
            // toward smaller y.
            if (r.direction == 90)
                p_.drawRect(pixel_rect({to_px(x - len), to_px(y + st.from)}, {to_px(x), to_px(y + st.to)}));
            else
                p_.drawRect(pixel_rect({to_px(x + st.from), to_px(y - len)}, {to_px(x + st.to), to_px(y)}));
        }
    }

    void stud(const PreviewStud& st, const QColor& pen, const QColor& fill) {
        const double head = stud_head_size(pic_.stud_diameter, sc());
        const double half = 1.5 * head * sc();
        const double x = st.at.x * sc() + v_.origin_x, y = st.at.y * sc() + v_.origin_y;
        p_.setPen(QPen(pen, 1));
        p_.setBrush(fill);
        p_.setRenderHint(QPainter::Antialiasing, true);
        // Built from two corner points, a QRect includes both, unlike pixel_rect. A centre at 100
        // with half = 4 covers pixels 96 to 104, an odd width that stays centred. The centre is
        // not rounded beforehand, so only the corners are.
        p_.drawEllipse(QRect(QPoint(to_px(x - half), to_px(y - half)), QPoint(to_px(x + half), to_px(y + half))));
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setBrush(Qt::NoBrush);
    }

    void rails_and_studs() {
        const QColor grey(192, 192, 192);
        for (const PreviewRail& r : pic_.lists->rails) {
            // Selection wins over ghost, so a selected ghost rail still shows in the selection
            // colour. The studs follow in a loop of their own to lie on top of all rails.
            const bool selected = r.number == pic_.selected_rail;
            rail(r, selected ? kSelectedRailColour : r.ghost ? grey : QColor(Qt::black));
        }
        for (const PreviewStud& st : pic_.lists->studs) {
            const bool selected = st.rail == pic_.selected_rail;
            stud(st, selected ? kSelectedRailColour : st.ghost ? grey : QColor(Qt::black), QColor(235, 235, 235));
        }
    }

    // Reads the lists without testing them, so the caller must check that they are there.
    void shadowed_studs() {
        if (!pic_.show_rails) return;
        for (const PreviewStud& st : pic_.lists->studs)
            if (st.in_shadow) stud(st, kShadowStudColour, kShadowStudColour);
    }

    void void_and_shadow(const VoidOutcome& v) {
        const int width = pic_.main_layout ? 1 : 2;
        p_.setPen(QPen(kVoidColour, width));
        p_.setBrush(Qt::NoBrush);
        const QPoint ul = px(v.box.x1, v.box.y1), lr = px(v.box.x2, v.box.y2);
        const QPoint ll(ul.x(), lr.y()), ur(lr.x(), ul.y());
        p_.drawRect(pixel_rect(ul, lr));
        line(ul, lr);
        line(ll, ur);
        // A void without corners casts no shadow here, so just its crossed box is shown.
        if (!v.corners) return;

        p_.setPen(QPen(kVoidColour, 1));
        for (const Segment& seg : shadow_lines(s_, *v.corners, v.cuts, pic_.main_layout))
            line(px(seg.from.x, seg.from.y), px(seg.to.x, seg.to.y));
        if (!pic_.main_layout) {
            p_.setPen(QPen(kIneffectiveColour, 2, Qt::SolidLine, Qt::FlatCap));
            // Unlike perimeters(), this starts at 0, so the shadowed part of the column face is
            // marked too. The first condition keeps the index inside the arrays.
            for (int i = 0; i < kPerimeterCount && i <= s_.studs_per_rail - 1; ++i)
                for (const Segment& seg : v.cuts.ineffective[static_cast<std::size_t>(i)])
                    line(px(seg.from.x, seg.from.y), px(seg.to.x, seg.to.y));
        }
        if (pic_.show_circles && !s_.is_wall()) {
            // Circles of 20 mm radius round the cuts on the stud perimeters.
            p_.setPen(QPen(kSixDepthColour, 1));
            for (int i = 0; i < kPerimeterCount && i <= s_.studs_per_rail - 1; ++i)
                for (Point c : {v.cuts.cut_a[static_cast<std::size_t>(i)], v.cuts.cut_b[static_cast<std::size_t>(i)]})
                    p_.drawEllipse(pixel_rect(px(c.x - 20, c.y - 20), px(c.x + 20, c.y + 20)));
        }
    }

    QPainter& p_;
    int w_, h_;
    const HolesView& v_;
    const HolesPicture& pic_;
    const HolesSupport& s_;
};

}  // namespace

double holes_scale(double image_height, double effective_depth, double zoom) {
    // Written as a negation so that NaN takes the fallback as well as zero and negative depths.
    if (!(effective_depth > 0)) return 0.1 * zoom;
    // At zoom 1, half the image height spans 8 effective depths, which leaves room beyond the 6 d
    // outline. A height of 465 and a depth of 200 give 232.5 / 1600, about 0.145 pixels per mm.
    return 0.5 * image_height / (8 * effective_depth) * zoom;
}

double screen_strip_width(int rail_strip_width, double scale) {
    // The result is in mm, widened where needed to fill one pixel: a 30 mm strip at scale 0.02
    // would be 0.6 pixels, so 50 mm comes back. A scale that is not above 0 returns the width
    // unchanged and avoids the division.
    return rail_strip_width * scale >= 1 || !(scale > 0) ? rail_strip_width : 1 / scale;
}

HolesView holes_view(double origin_x, double origin_y, double scale, int rail_strip_width) {
    return {origin_x, origin_y, scale, screen_strip_width(rail_strip_width, scale)};
}

QPoint holes_pixel(const HolesView& view, Point p) {
    // Needs no sign change for y, since it already grows downward: y = 200 at scale 0.1 and origin
    // 50 gives 70.
    return QPoint(to_px(p.x * view.scale + view.origin_x), to_px(p.y * view.scale + view.origin_y));
}

void paint_holes_picture(QPainter& p, int image_width, int image_height, const HolesView& view,
                         const HolesPicture& picture) {
    Painter(p, image_width, image_height, view, picture).paint();
}

}  // namespace mavrel::holes
