// Help pictures of the slab: depth and covers, concrete strength, bars.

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

// ---- Slab, concrete, bars --------------------------------------------------------

static SlabSection big_section() {
    // Shared by the slab, concrete and bar diameter pictures. It is returned by value, so callers
    // adjust their own copy.
    SlabSection s;
    // The slab starts 30 in from the left and leaves 62 free on the right, where the h dimension
    // goes. Lengths are picture units, not millimetres.
    s.slab = QRectF(kDrawing.left() + 30, kDrawing.top() + 92, kDrawing.width() - 92, 118);
    s.column_width = 104;
    s.column_drop = 74;
    s.ct = 22;
    s.cb = 22;
    // Equal bars matter to draw_help_slab: its d arrow stops at the underside of T1, which is the
    // mean level of the two layers only while t1 equals t2.
    s.t1 = 13;
    s.t2 = 13;
    s.pitch = 34;
    return s;
}

void draw_help_slab(QPainter& p, const Entry&) {
    drawing_sheet(p, kDrawing);
    const SlabSection s = big_section();
    draw_slab_section(p, s);
    const Emph hi = Emph::Highlight;
    const QRectF r = s.slab;
    // Set 28 out from the slab's right side, within the free strip that big_section leaves.
    offset_dimension(p, r.bottomRight(), r.topRight(), 28, QStringLiteral("h"), hi);
    const double x = r.left() + 16;
    dimension(p, {x, r.top()}, {x, s.t1_top()}, QStringLiteral("Ct"), hi, {}, 1);
    dimension(p, {x, r.bottom()}, {x, s.bottom_bar_bottom()}, QStringLiteral("Cb"), hi, {}, -1);
    // Between the column face and the first stud.
    const double xd = s.column_right() + r.height() * 0.21;
    // Measured from the soffit to where T1 and T2 touch. By the legend's formula that is 118 - 22
    // - 6.5 - 6.5 = 83, the same as 118 less the cover of 22 and one bar of 13.
    dimension(p, {xd, r.bottom()}, {xd, s.t1_top() + s.t1}, QStringLiteral("d"), Emph::Muted, {}, 1, 15);
    const QFont lf = symbol_font(15, Emph::Normal);
    // T2 bars are cut across and sit at set places, so the leader needs the x of an actual bar. T1
    // runs along the section, and any x along it will do.
    const double tx = s.t2_near(r.left() + 150);
    leader(p, {r.left() + 110, r.top() - 30}, {r.left() + 118, s.t1_centre()}, colour::ink);
    // The last colour has zero alpha, so no halo is painted behind the letters.
    halo_text(p, {r.left() + 110, r.top() - 40}, QStringLiteral("T1"), lf, colour::ink, QColor(0, 0, 0, 0));
    leader(p, {tx + 46, r.top() - 30}, {tx, s.t2_centre()}, colour::ink);
    halo_text(p, {tx + 46, r.top() - 40}, QStringLiteral("T2"), lf, colour::ink, QColor(0, 0, 0, 0));
    caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Section through the slab"));

    // The effective depth is muted in both the drawing and the legend, setting this worked-out
    // value apart from the highlighted h, Ct and Cb.
    draw_legend(p, kLegend, QStringLiteral("Slab depth and covers"),
                {LegendItem{"h", QStringLiteral("Slab depth, mm")},
                 LegendItem{"Ct", QStringLiteral("Top cover, mm: top face to the T1 bars")},
                 LegendItem{"Cb", QStringLiteral("Bottom cover, mm: soffit to the bottom bars")},
                 LegendItem{"d", QStringLiteral("Effective depth: h − Ct − T1/2 − T2/2"), Emph::Muted}},
                QStringLiteral("An empty bottom cover takes the top cover."));
}

// A 150 mm test cube under load, drawn in oblique view.
static void draw_cube(QPainter& p, QPointF centre, double side) {
    // The receding edges go right and up, as the negative y shows.
    const QPointF depth(side * 0.42, -side * 0.3);
    // Taking off half the depth centres the whole body, not just its front face. With side 44 the
    // depth is (18.48, -13.2) and the corner lies at (-31.24, 28.6) from the centre, so the cube
    // spans 31.24 to either side.
    const QPointF o = centre - QPointF(side / 2, -side / 2) - depth / 2;  // front bottom left
    // Corners run bottom left, bottom right, top right, top left; the top and right faces pick
    // theirs by these indices.
    const QPolygonF front{o, o + QPointF(side, 0), o + QPointF(side, -side), o + QPointF(0, -side)};
    const QPolygonF top{front[3], front[2], front[2] + depth, front[3] + depth};
    const QPolygonF right{front[1], front[1] + depth, front[2] + depth, front[2]};
    p.save();
    p.setPen(QPen(colour::ink, 1.1));
    p.setBrush(colour::concrete);
    p.drawPolygon(front);
    p.setBrush(colour::concrete.lighter(104));
    p.drawPolygon(top);
    p.setBrush(colour::concrete.darker(110));
    p.drawPolygon(right);
    p.restore();
    // Opposite corners of a parallelogram average to its centre.
    const QPointF top_centre = (top[0] + top[2]) / 2;
    // Both arrows end 2 units short of the cube and point at it, showing compression.
    force_arrow(p, top_centre - QPointF(0, 24), top_centre - QPointF(0, 2), colour::highlight, 2.4, 10);
    // The middle of the front face's lower edge, as the underside itself is not visible.
    const QPointF bottom = (front[0] + front[1]) / 2 + QPointF(0, 2);
    force_arrow(p, bottom + QPointF(0, 22), bottom, colour::highlight, 2.4, 10);
}

void draw_help_concrete(QPainter& p, const Entry&) {
    drawing_sheet(p, kDrawing);
    SlabSection s = big_section();
    s.concrete_highlight = true;
    draw_slab_section(p, s);
    // A point in the concrete a little below mid-depth, so that the leader ends in the material.
    const QPointF in(s.slab.left() + 190, s.slab.center().y() + 16);
    leader(p, {s.slab.left() + 150, s.top() - 36}, in, colour::highlight);
    halo_text(p, {s.slab.left() + 150, s.top() - 48}, QStringLiteral("fcu"), symbol_font(19, Emph::Highlight),
              colour::highlight, QColor(0, 0, 0, 0));
    caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Section through the slab"));

    // The pages that also draw an inset use kLegendTop; draw_help_slab has none and uses kLegend.
    // The note's factor reaches the cube root of 40/25, about 1.17, and stays there for stronger
    // concrete.
    draw_legend(p, kLegendTop, QStringLiteral("Concrete strength"),
                {LegendItem{"fcu", QStringLiteral("Characteristic cube strength of the slab concrete, N/mm²: 25, 30, "
                                                  "35 or 40")}},
                QStringLiteral("vc grows with the cube root of fcu/25; fcu above 40 is taken as 40."));
    drawing_sheet(p, kInset);
    // With side 44 the cube reaches about 93 from the inset's left edge, which leaves a gap before
    // the text at 112.
    draw_cube(p, {kInset.left() + 62, kInset.center().y() + 2}, 44);
    p.save();
    p.setFont(font(11.5));
    p.setPen(colour::ink);
    p.drawText(QRectF(kInset.left() + 112, kInset.top() + 24, 88, 60), Qt::TextWordWrap,
               QStringLiteral("150 mm cube at 28 days"));
    p.restore();
}

// Plan of the top mat: T1 runs across, T2 under it runs up.
static void bar_mat(QPainter& p, const QRectF& area, double pitch, Emph t1, Emph t2, double t1_w, double t2_w) {
    p.save();
    // Bars are drawn 4 units past the area at both ends, and the clip cuts off their rounded ends,
    // so they seem to run on beyond the picture.
    p.setClipRect(area);
    auto bars = [&](bool across, Emph e, double w) {
        p.setPen(QPen(e == Emph::Highlight ? QColor(120, 10, 10) : colour::bar_outline, 0.8));
        p.setBrush(e == Emph::Highlight ? colour::highlight : colour::bar);
        if (across) {
            // The first row lies 0.7 of a pitch down and the first column 0.6 of a pitch in: at
            // pitch 17 that is 11.9 and 10.2. draw_help_bars repeats both factors to find the
            // bars, so they must change together.
            for (double y = area.top() + pitch * 0.7; y < area.bottom(); y += pitch)
                p.drawRoundedRect(QRectF(area.left() - 4, y - w / 2, area.width() + 8, w), w / 2, w / 2);
        } else {
            for (double x = area.left() + pitch * 0.6; x < area.right(); x += pitch)
                p.drawRoundedRect(QRectF(x - w / 2, area.top() - 4, w, area.height() + 8), w / 2, w / 2);
        }
    };
    // T2 goes first so that T1 crosses over it, as the outer layer does when seen from above.
    bars(false, t2, t2_w);
    bars(true, t1, t1_w);
    p.restore();
}

void draw_help_bars(QPainter& p, const Entry& e) {
    // Details up to kT1Area belong to T1, and the rest to T2.
    const bool t1 = e.detail <= kT1Area;
    // T1 details serve as the kind directly, so they have to be 0, 1 and 2; those of T2 must
    // follow kT2Diameter in the same order.
    const int kind = t1 ? e.detail : e.detail - kT2Diameter;  // 0 diameter, 1 spacing, 2 area
    const Emph hi = Emph::Highlight;
    const Emph t1_emph = t1 ? hi : Emph::Normal, t2_emph = t1 ? Emph::Normal : hi;
    const QString layer = t1 ? QStringLiteral("T1") : QStringLiteral("T2");
    const QString title =
        t1 ? QStringLiteral("Main reinforcement (T1)") : QStringLiteral("Secondary reinforcement (T2)");
    // Starts in lower case because it is placed in the middle of the legend and note sentences.
    const QString which = t1 ? QStringLiteral("the outer layer of the top bars")
                             : QStringLiteral("the second layer, under T1 and at right angles to it");
    const QColor none(0, 0, 0, 0);
    drawing_sheet(p, kDrawing);

    if (kind == 0) {
        // Link conversion asks for the diameter only: a section with a close-up.
        SlabSection s = big_section();
        s.t1_emph = t1_emph;
        s.t2_emph = t2_emph;
        // Pulls in the right-hand edge alone; positions counted from the left stay valid.
        s.slab.setWidth(s.slab.width() - 10);
        draw_slab_section(p, s);
        // The spot to magnify must lie on a bar: any x for T1, but a real bar position for T2.
        const QPointF bar =
            t1 ? QPointF(s.slab.left() + 80, s.t1_centre()) : QPointF(s.t2_near(s.slab.left() + 80), s.t2_centre());
        const QPointF zoom(kDrawing.right() - 74, kDrawing.top() + 58);
        const double zr = 40;
        const double dia = 34;
        p.save();
        p.setPen(QPen(colour::muted, 0.9, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(bar, 12, 12);
        // Runs from rim to rim: (11, -5) is about 12 from the bar's centre and (-36.8, 16) about
        // 40 from the lens centre, matching the two radii.
        p.drawLine(bar + QPointF(11, -5), zoom + QPointF(-zr * 0.92, zr * 0.4));
        p.setPen(QPen(colour::ink, 1.0));
        // The white fill hides any slab behind the lens before the enlarged bar is painted.
        p.setBrush(Qt::white);
        p.drawEllipse(zoom, zr, zr);
        QPainterPath lens;
        // One unit inside the rim, so the bar cannot paint over the outline.
        lens.addEllipse(zoom, zr - 1, zr - 1);
        p.setClipPath(lens);
        p.setPen(QPen(QColor(120, 10, 10), 1.0));
        p.setBrush(colour::highlight);
        if (t1) {
            // T1 is seen from the side. The bar reaches 50 either way from the centre, past the
            // lens radius of 40, so the clip removes its round ends and it looks continuous.
            p.drawRoundedRect(QRectF(zoom.x() - zr - 10, zoom.y() - dia / 2, 2 * zr + 20, dia), dia / 2, dia / 2);
        } else {
            // T2 is seen end on, hence a circle.
            p.drawEllipse(zoom, dia / 2, dia / 2);
        }
        p.restore();
        // The diameter across the bar, taken off its faces.
        const double xs = zoom.x() + (t1 ? 8 : 0);
        // The text is left empty because the Ø sign is placed inside the bar by the next call. The
        // T2 arrow stands 26 out, clear of the circle's radius of 17.
        offset_dimension(p, {xs, zoom.y() + dia / 2}, {xs, zoom.y() - dia / 2}, t1 ? 16 : 26, QString(), Emph::Normal);
        halo_text(p, zoom - QPointF(t1 ? 10 : 0, 0), QStringLiteral("Ø"), symbol_font(18, hi), Qt::white, none);
        const double lx = s.slab.left() + 150;
        const QPointF target = t1 ? QPointF(lx, s.t1_centre()) : QPointF(s.t2_near(lx), s.t2_centre());
        leader(p, {lx, s.top() - 34}, target, colour::ink);
        halo_text(p, {lx, s.top() - 46}, layer, symbol_font(16, hi), colour::highlight, none);
        caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Section through the slab"));
        draw_legend(p, kLegendTop, title, {LegendItem{"Ø", QStringLiteral("Bar diameter of ") + which + ", mm"}},
                    QStringLiteral("Link conversion asks for the diameter only; it sets the effective depth."));
        drawing_sheet(p, kInset);
        // The deeper bottom inset leaves room for the caption.
        bar_mat(p, kInset.adjusted(10, 10, -10, -22), 17, t1_emph, t2_emph, 4.5, 4.5);
        caption(p, {kInset.center().x(), kInset.bottom() - 10}, QStringLiteral("Plan of the top bars"));
        // The diameter page is complete here; what follows handles spacing and area.
        return;
    }

    // Design: plan of the top mat over the column.
    const QRectF mat = kDrawing.adjusted(30, 40, -58, -52);
    const double pitch = 44, w = 10;
    p.save();
    p.setPen(QPen(colour::muted, 1.0, Qt::DashLine));
    p.setBrush(QColor(244, 244, 244));
    // The column is drawn before the mat, so the bars pass over its dashed outline.
    const QRectF column(mat.center().x() - 48, mat.center().y() - 48, 96, 96);
    if (e.shape == Shape::Circular) {
        p.drawEllipse(column);
    } else {
        p.drawRect(column);
    }
    p.restore();
    bar_mat(p, mat, pitch, t1_emph, t2_emph, w, w);
    // Bar lines as bar_mat lays them: T1 across, T2 up.
    const double row0 = mat.top() + pitch * 0.7, col0 = mat.left() + pitch * 0.6;
    // Counts the upright bars that fit, to find the last one. If 200 units remained after the
    // first bar, 200 / 44 gives 4 whole steps, so 5 bars, the last at col0 + 176.
    const int cols = static_cast<int>((mat.right() - col0) / pitch) + 1;
    const double last_col = col0 + (cols - 1) * pitch;
    const QFont sym = symbol_font(17, hi);
    if (kind == 1) {
        if (t1) {
            const double x = mat.right() + 24;
            // Spans the third and fourth rows, beside the mat on the right.
            const double y0 = row0 + 2 * pitch, y1 = y0 + pitch;
            dimension(p, {x, y1}, {x, y0}, QStringLiteral("s"), hi,
                      Ext{QPointF(mat.right() + 4, y1), QPointF(mat.right() + 4, y0)});
            // On the first row, halfway between the second and third upright bars, so the arrow
            // touches T1 away from any crossing.
            const QPointF target(col0 + 1.5 * pitch, row0);
            leader(p, target + QPointF(22, -26), target, colour::highlight);
            halo_text(p, target + QPointF(30, -33), QStringLiteral("Ø"), sym, colour::highlight, none);
        } else {
            const double y = mat.top() - 18;
            // Spans the second and third upright bars, above the mat.
            const double x0 = col0 + pitch, x1 = x0 + pitch;
            dimension(p, {x0, y}, {x1, y}, QStringLiteral("s"), hi,
                      Ext{QPointF(x0, mat.top() - 4), QPointF(x1, mat.top() - 4)});
            // On the last upright bar, halfway between two rows, so that it plainly marks T2.
            const QPointF target(last_col, row0 + 1.5 * pitch);
            leader(p, {mat.right() + 22, target.y()}, target, colour::highlight);
            halo_text(p, {mat.right() + 32, target.y()}, QStringLiteral("Ø"), sym, colour::highlight, none);
        }
    } else {
        // One metre of width, across the bars it counts.
        p.save();
        p.setPen(QPen(colour::highlight, 1.2, Qt::DashLine));
        p.setBrush(QColor(212, 28, 28, 34));
        // Edges lie midway between bars. From half a pitch past the first bar, four pitches take
        // in the next four whole: at pitch 44 the band runs from 22 to 198 and holds the bars at
        // 44, 88, 132 and 176.
        const QRectF band = t1 ? QRectF(mat.left() - 6, row0 + pitch / 2, mat.width() + 12, 4 * pitch)
                               : QRectF(col0 + pitch / 2, mat.top() - 6, 4 * pitch, mat.height() + 12);
        p.drawRect(band);
        p.restore();
        if (t1) {
            offset_dimension(p, band.bottomRight(), band.topRight(), 22, QStringLiteral("1000"), hi, 15);
            // The nearly opaque white halo keeps the symbol readable on top of the bars.
            halo_text(p, {mat.left() + 64, band.center().y()}, QStringLiteral("As"), symbol_font(18, hi),
                      colour::highlight, QColor(255, 255, 255, 215));
        } else {
            offset_dimension(p, band.topLeft(), band.topRight(), -14, QStringLiteral("1000"), hi, 15);
            halo_text(p, {band.center().x(), mat.top() + 64}, QStringLiteral("As"), symbol_font(18, hi),
                      colour::highlight, QColor(255, 255, 255, 215));
        }
    }
    // Both layers are named beside their first bar, in the ink of their emphasis, so the other
    // layer stays identified too.
    halo_text(p, {mat.right() + 22, row0}, QStringLiteral("T1"), symbol_font(14, t1_emph), ink_of(t1_emph), none);
    halo_text(p, {col0, mat.bottom() + 16}, QStringLiteral("T2"), symbol_font(14, t2_emph), ink_of(t2_emph), none);
    caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Plan of the top bars over the column"));

    QList<LegendItem> items;
    QString note;
    if (kind == 1) {
        items << LegendItem{"Ø", QStringLiteral("Bar diameter, mm")};
        items << LegendItem{"s", QStringLiteral("Bar spacing, centre to centre, mm")};
        note = layer + QStringLiteral(" is ") + which + QStringLiteral("; its area per metre follows.");
    } else {
        items << LegendItem{"As",
                            QStringLiteral("Area of the ") + layer + QStringLiteral(" bars, mm² per metre width")};
        // Still listed, though muted, because a typed area does not give the bar size that the
        // effective depth needs.
        items << LegendItem{"Ø", QStringLiteral("Bar diameter, for the effective depth"), Emph::Muted};
        note = QStringLiteral("Direct reinforcement area input: the area is typed, not worked out.");
    }
    draw_legend(p, kLegendTop, title, items, note);
    drawing_sheet(p, kInset);
    SlabSection s;
    s.slab = QRectF(kInset.left() + 14, kInset.top() + 22, kInset.width() - 28, 52);
    // No column and no studs: the inset has just the slab and its bars, to show which layer lies
    // on top.
    s.column_width = 0;
    s.studs = false;
    s.ct = 9;
    s.cb = 9;
    s.t1 = s.t2 = 8;
    s.pitch = 22;
    // The same emphasis as in the plan above, so the highlighted layer can be matched between the
    // two views.
    s.t1_emph = t1_emph;
    s.t2_emph = t2_emph;
    draw_slab_section(p, s);
    caption(p, {kInset.center().x(), kInset.bottom() - 12}, QStringLiteral("Section"));
}

}  // namespace mavrel::ui::art
