// Help pictures of the Voids page: openings and perimeter reductions.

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

// ---- Openings ------------------------------------------------------------------------

// Shadow of an opening seen from the support centre: the two outermost rays.
static std::pair<QPointF, QPointF> shadow_rays(const QRectF& opening) {
    // Works on angles about the origin, which is the support centre. For corners from (262, -170)
    // to (412, 50) the angles are about -33, -22, 7 and 11 degrees, so the top left and bottom
    // left corners are returned. The angles are compared directly, so the opening must not cross
    // the negative x axis, where atan2 jumps from π to -π. The openings in these pictures lie to
    // the right of the centre.
    const std::array<QPointF, 4> corners{opening.topLeft(), opening.topRight(), opening.bottomRight(),
                                         opening.bottomLeft()};
    QPointF lo = corners[0], hi = corners[0];
    double alo = std::atan2(lo.y(), lo.x()), ahi = alo;
    for (const QPointF& c : corners) {
        const double a = std::atan2(c.y(), c.x());
        if (a < alo) alo = a, lo = c;
        if (a > ahi) ahi = a, hi = c;
    }
    return {lo, hi};
}

// Takes the opening in millimetres and marks it as a void with two diagonals. The fill is opaque,
// so shadow lines drawn earlier do not show through it.
static void draw_opening(const Plan& plan, const QRectF& mm) {
    QPainter& p = plan.painter();
    p.save();
    p.setPen(QPen(colour::opening, 1.6));
    p.setBrush(QColor(225, 236, 252));
    p.drawRect(plan.at(mm));
    p.setPen(QPen(colour::opening, 0.8));
    const QRectF r = plan.at(mm);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

// Draws both rays from the support centre to a distance of reach in millimetres. For the corner
// (770, 360) the length is 850, so a reach of 1400 ends the ray at about (1268, 593). The clip
// holds such long rays inside the plan frame. A corner exactly at the centre would make the length
// zero, which the division does not allow.
static void draw_shadow_lines(const Plan& plan, const QRectF& opening, double reach) {
    const auto [lo, hi] = shadow_rays(opening);
    QPainter& p = plan.painter();
    p.save();
    p.setClipRect(plan.frame(), Qt::IntersectClip);
    p.setPen(QPen(colour::muted, 0.9, Qt::DashLine));
    for (QPointF c : {lo, hi}) {
        const double l = std::hypot(c.x(), c.y());
        p.drawLine(plan.at(0, 0), plan.at(c * (reach / l)));
    }
    p.restore();
}

void draw_help_opening(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, Position::Internal);
    drawing_sheet(p, kDrawing);
    // Example sizes in millimetres, named after the letters in the picture; ee stands for e,
    // because e is already the entry. The hole is built about its centre (600, 470) and spans 430
    // to 770 in x and 360 to 580 in y.
    const double g = 600, h = 470, f = 340, ee = 220;
    const QRectF hole(g - f / 2, h - ee / 2, f, ee);
    // The extent covers column and opening together. The wider margin on the right takes the
    // dimension lines for e and h.
    QRectF model = s.box().united(hole).adjusted(-240, -230, 330, 150);
    Plan plan(p, kDrawing.adjusted(10, 10, -10, -10), model);
    draw_shadow_lines(plan, hole, 1400);
    draw_support(plan, s);
    draw_opening(plan, hole);
    // Centre lines of the column and of the opening.
    p.save();
    QPen cl(colour::muted, 0.8);
    cl.setDashPattern({10, 3, 2, 3});
    p.setPen(cl);
    const QRectF box = s.box();
    p.drawLine(plan.at(box.left() - 80, 0), plan.at(box.right() + 80, 0));
    p.drawLine(plan.at(0, box.top() - 80), plan.at(0, box.bottom() + 80));
    p.drawLine(plan.at(hole.left() - 60, h), plan.at(hole.right() + 60, h));
    p.drawLine(plan.at(g, hole.top() - 60), plan.at(g, hole.bottom() + 60));
    p.restore();

    // Sizes on the opening, offsets between the centre lines.
    const QRectF hr = plan.at(hole);
    const QRectF br = plan.at(box);
    const Emph hi = Emph::Highlight;
    offset_dimension(p, hr.bottomLeft(), hr.bottomRight(), 26, QStringLiteral("f"), hi);
    offset_dimension(p, hr.bottomRight(), hr.topRight(), 26, QStringLiteral("e"), hi);
    const QPointF c0 = plan.at(0, 0);
    const QPointF hc = plan.at(g, h);
    // The line for g runs 24 units above the opening, with extension lines from the bottom of the
    // column and the top of the opening. The line for h stands 62 units to the right, clear of the
    // one for e at 26.
    const double yg = hr.top() - 24;
    dimension(p, {c0.x(), yg}, {hc.x(), yg}, QStringLiteral("g"), hi,
              Ext{QPointF(c0.x(), br.bottom()), QPointF(hc.x(), hr.top())});
    const double xh = hr.right() + 62;
    dimension(p, {xh, c0.y()}, {xh, hc.y()}, QStringLiteral("h"), hi,
              Ext{QPointF(br.right(), c0.y()), QPointF(hr.right(), hc.y())});

    // Which way the offsets count.
    const QPointF o = plan.at(box.left() - 150, box.top() - 150);
    force_arrow(p, o, o + QPointF(34, 0), colour::ink, 1.3, 8);
    force_arrow(p, o, o + QPointF(0, 34), colour::ink, 1.3, 8);
    halo_text(p, o + QPointF(42, 0), QStringLiteral("x"), symbol_font(13, Emph::Normal), colour::ink,
              QColor(0, 0, 0, 0));
    halo_text(p, o + QPointF(0, 42), QStringLiteral("y"), symbol_font(13, Emph::Normal), colour::ink,
              QColor(0, 0, 0, 0));

    draw_legend(p, kLegend, QStringLiteral("Opening near the column"),
                {LegendItem{"e", QStringLiteral("Size of the opening along y, mm")},
                 LegendItem{"f", QStringLiteral("Size of the opening along x, mm")},
                 LegendItem{"g", QStringLiteral("x of its centre from the column centre, mm, + to the right")},
                 LegendItem{"h", QStringLiteral("y of its centre from the column centre, mm, + downward")}},
                QStringLiteral("Openings within 6 d of the column shorten the perimeters between the dashed lines."));
}

// ---- Perimeter reductions ----------------------------------------------------------

void draw_help_perimeter_reductions(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, Position::Internal);
    const double d = 200;
    // The column face and three perimeters, at 0, 300, 450 and 600 mm for a depth of 200. The
    // index is also the number printed beside each line, so the order must stay from the face
    // outward.
    const std::array<double, 4> radii{0, 1.5 * d, 2.25 * d, 3.0 * d};
    drawing_sheet(p, kDrawing);
    const QRectF hole(262, -170, 150, 220);
    QRectF model = s.box().adjusted(-radii[3] - 90, -radii[3] - 70, radii[3] + 150, radii[3] + 70);
    Plan plan(p, kDrawing.adjusted(10, 10, -10, -10), model);
    // Starts at 1 because radius 0 is the column face, which draw_support already outlines.
    for (std::size_t i = 1; i < radii.size(); ++i) draw_perimeter(plan, s, radii[i], colour::perimeter, 1.0);
    draw_support(plan, s);
    // The lengths in the shadow of the opening do not count.
    const auto [lo, hi] = shadow_rays(hole);
    // The wedge is a triangle, so its far side is a straight chord that comes closer than reach:
    // about 1860 mm at the middle for 2000. It has to stay beyond the outermost perimeter, or the
    // highlighted part there would be cut short.
    const double reach = 2000;
    QPainterPath wedge;
    wedge.moveTo(plan.at(0, 0));
    wedge.lineTo(plan.at(lo * (reach / std::hypot(lo.x(), lo.y()))));
    wedge.lineTo(plan.at(hi * (reach / std::hypot(hi.x(), hi.y()))));
    wedge.closeSubpath();
    p.save();
    p.setClipPath(wedge);
    // Each line is drawn again in full with a heavy pen, and the clip leaves only the part inside
    // the wedge. The comparison with 0 is exact because that radius is written as a literal. The
    // restore after the loop lifts the clip so that the shadow lines and labels are not cut.
    for (double r : radii) {
        if (r == 0) {
            p.setPen(QPen(colour::highlight, 3.2, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawRect(plan.at(s.box()));
        } else {
            draw_perimeter(plan, s, r, colour::highlight, 3.2, Qt::SolidLine);
        }
    }
    p.restore();
    draw_shadow_lines(plan, hole, 1200);
    draw_opening(plan, hole);
    // Number of each line, as the nine fields count them.
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const QPointF at = plan.at(s.box().left() - radii[i], s.box().bottom() + radii[i]);
        halo_text(p, at + QPointF(-9, 9), QString::number(i), font(12.5, true), colour::ink, Qt::white);
    }
    halo_text(p, plan.at(hole.center()) + QPointF(0, plan.len(hole.height()) / 2 + 12), QStringLiteral("opening"),
              font(11, false, true), colour::opening, QColor(0, 0, 0, 0));

    // The picture draws three perimeters as a sample, while the legend speaks for the whole range
    // from U1 to U8.
    draw_legend(p, kLegend, QStringLiteral("Perimeter reductions"),
                {LegendItem{"0", QStringLiteral("Column face: length that does not count, mm")},
                 LegendItem{"1 – 8", QStringLiteral("The same for perimeters U1 to U8, mm")}},
                QStringLiteral("Type the lengths, take one percentage of every length, or add an opening and let the "
                               "program find them."));
}

}  // namespace mavrel::ui::art
