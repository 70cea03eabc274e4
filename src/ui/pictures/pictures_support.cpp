// Help pictures of the support: sizes and edge distances, the shear load,
// moments and the load reduction.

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

// ---- Sizes and edge distances --------------------------------------------------------

static void support_dimensions(QPainter& p, const Plan& plan, const Support& s, bool width_only) {
    // The drawing runs in paper units with y growing downward, so plan.at turns millimetres into
    // those units first. A positive gap lands on the right-hand side of the direction of travel:
    // left to right gives a line below the support, bottom to top one to its right. Swapping the
    // two end points therefore moves the dimension to the other side.
    const QRectF box = plan.at(s.box());
    const Emph hi = Emph::Highlight;
    // When only the wall width is asked for, a stays in the picture but is drawn muted, matching
    // the muted entry that draw_help_support puts in its legend.
    const Emph length_emph = width_only ? Emph::Muted : hi;
    const double gap = 24;
    switch (s.position) {
    case Position::WallEnd:
        offset_dimension(p, box.bottomLeft(), box.bottomRight(), gap, QStringLiteral("b"), hi);
        offset_dimension(p, box.bottomRight(), box.topRight(), gap, QStringLiteral("a"), length_emph);
        return;
    case Position::WallCorner: {
        offset_dimension(p, box.bottomLeft(), box.bottomRight(), gap, QStringLiteral("a"), length_emph);
        offset_dimension(p, box.bottomRight(), box.topRight(), gap, QStringLiteral("a"), length_emph);
        const QPointF outer = box.bottomLeft();
        // The thickness b is measured up the left face from the outer corner, from y = a/2 to a/2
        // - b. With a = 600 and b = 200 the inner point is (-300, 100), which meets the face only
        // while the box is a by a about the origin. The line is drawn upward here, so the gap is
        // negative to put it on the left, outside the wall.
        const QPointF inner = plan.at(-s.a / 2, s.a / 2 - s.b);
        offset_dimension(p, outer, inner, -gap, QStringLiteral("b"), hi);
        return;
    }
    case Position::WallEdge: {
        offset_dimension(p, box.bottomLeft(), box.bottomRight(), gap, QStringLiteral("a"), length_emph);
        offset_dimension(p, box.bottomRight(), box.topRight(), gap, QStringLiteral("b"), hi);
        // The line for c stands a quarter of a to the right of the centre and runs from the slab
        // edge down to the top of the box.
        const double x = plan.at(s.a / 4, 0).x();
        dimension(p, {x, plan.at(0, s.edge_y()).y()}, {x, box.top()}, QStringLiteral("c"), hi);
        return;
    }
    default: break;
    }
    // Columns: sizes below and to the right, edge distances in the gaps.
    if (s.shape == Shape::Circular) {
        // The diameter is taken between the points on the horizontal centre line. Half the height
        // is added to the gap, because the offset starts at the centre and the line still has to
        // come out 24 units below the circle.
        const double cy = box.center().y();
        offset_dimension(p, {box.left(), cy}, {box.right(), cy}, box.height() / 2 + gap, QStringLiteral("a"), hi);
    } else {
        // A rectangular column has b across and a upright, and the legend texts rely on this. A
        // square one shows a on both sides.
        offset_dimension(p, box.bottomLeft(), box.bottomRight(), gap,
                         s.shape == Shape::Rectangular ? QStringLiteral("b") : QStringLiteral("a"), hi);
        offset_dimension(p, box.bottomRight(), box.topRight(), gap, QStringLiteral("a"), hi);
    }
    // On a circle, c and d have to be taken through the centre, since only there does the curve
    // touch its box. A straight face can be met anywhere, so the lines move to 0.72 of the width
    // and 0.7 of the height, away from the centre lines that are already drawn.
    const bool round = s.shape == Shape::Circular;
    const double cx = round ? box.center().x() : box.left() + box.width() * 0.72;
    const double cy = round ? box.center().y() : box.top() + box.height() * 0.7;
    const QPointF k = plan.at(s.slab_corner());
    switch (s.position) {
    case Position::Edge:
        dimension(p, {cx, plan.at(0, s.edge_y()).y()}, {cx, box.top()}, QStringLiteral("c"), hi);
        break;
    case Position::InternalCorner:
        dimension(p, {cx, k.y()}, {cx, box.top()}, QStringLiteral("c"), hi);
        dimension(p, {k.x(), cy}, {box.left(), cy}, QStringLiteral("d"), hi);
        break;
    case Position::ExternalCorner: {
        // The edges run away from the column here, so c and d are taken from
        // the lines of the edges, with extension lines from the column.
        const QPointF top_point = round ? QPointF(box.center().x(), box.top()) : box.topLeft();
        const QPointF left_point = round ? QPointF(box.left(), box.center().y()) : box.topLeft();
        // Both dimension lines stand 24 units outside the slab corner, c to its left and d above
        // it. For a round column the extension lines start at the top and the left of the circle,
        // as a corner of the box would lie off the curve.
        const double xd = k.x() - 24;
        dimension(p, {xd, k.y()}, {xd, box.top()}, QStringLiteral("c"), hi, Ext{std::nullopt, top_point}, -1);
        const double yd = k.y() - 24;
        dimension(p, {k.x(), yd}, {box.left(), yd}, QStringLiteral("d"), hi, Ext{std::nullopt, left_point});
        break;
    }
    default: break;
    }
}

// Draws the plan with its dimensions, then builds a legend for the same letters. The letters in
// support_dimensions and the legend keys here are separate literals, so a letter changed in one
// place has to be changed in the other. Items are painted in order, later ones over earlier ones:
// slab, support, centre lines, labels, dimensions.
void draw_help_support(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, e.position);
    // The width-only detail counts for walls alone; a column with the same detail value still gets
    // its full set of sizes.
    const bool width_only = s.is_wall() && e.detail == kWidthOnly;
    drawing_sheet(p, kDrawing);
    const double margin = s.is_wall() ? 300 : (s.position == Position::Internal ? 250 : 320);
    const Plan plan(p, kDrawing.adjusted(6, 6, -6, -6), plan_extent(s, margin));
    draw_slab(plan, s);
    draw_support(plan, s);
    if (!s.is_wall()) draw_centre_lines(plan, s, 70);
    slab_edge_label(plan, s);
    support_dimensions(p, plan, s, width_only);

    QList<LegendItem> items;
    QString note;
    if (s.is_wall()) {
        const bool edge = s.position == Position::WallEdge;
        const QString length = s.position == Position::WallCorner
                                   ? QStringLiteral("length of each leg, from the outer corner, mm")
                                   : QStringLiteral("length of wall taken from its end, mm");
        // The limit on the return length is legend text only and nothing is worked out here. As an
        // example of the rule, d = 200 and b = 120 give 300 and 240, so a would be 240 mm.
        if (width_only) {
            items << LegendItem{"b", QStringLiteral("Wall width: the thickness of the wall, mm")};
            items << LegendItem{"a",
                                QStringLiteral("Return length, taken by the program as the smaller of 1.5 d and 2 b"),
                                Emph::Muted};
            note = QStringLiteral("Design with the return length limited in the default values.");
        } else {
            items << LegendItem{"a", QStringLiteral("Wall size a: ") + length};
            items << LegendItem{"b", QStringLiteral("Wall size b: the thickness of the wall, mm")};
        }
        // This entry is added in both wall modes, because support_dimensions draws c for a wall
        // edge whether or not only the width is asked for.
        if (edge) items << LegendItem{"c", QStringLiteral("Distance from the wall face to the slab edge, mm")};
    } else {
        switch (s.shape) {
        case Shape::Square: items << LegendItem{"a", QStringLiteral("Column size: the side of the column, mm")}; break;
        case Shape::Circular: items << LegendItem{"a", QStringLiteral("Column size: the diameter, mm")}; break;
        default:
            items << LegendItem{"a", QStringLiteral("Column size a: the side drawn upright, mm")};
            items << LegendItem{"b", QStringLiteral("Column size b: the side drawn across, mm")};
            break;
        }
        // The positions with an edge need entries for the letters drawn there: c alone at an edge,
        // c and d at either corner. An internal column has no edge distance and gets just the
        // note.
        switch (s.position) {
        case Position::Edge:
            items << LegendItem{"c", QStringLiteral("Distance from the column face to the slab edge, mm")};
            note = QStringLiteral("A negative c: the column stands out past the slab edge.");
            break;
        case Position::InternalCorner:
        case Position::ExternalCorner:
            items << LegendItem{"c", QStringLiteral("From the column face to the slab edge above it, mm")};
            items << LegendItem{"d", QStringLiteral("From the column face to the slab edge on its left, mm")};
            note = corner_note(s.position);
            break;
        default: note = QStringLiteral("The slab runs on all round the column."); break;
        }
    }
    draw_legend(p, kLegend, support_title(s), items, note);
}

// ---- Shear load -----------------------------------------------------------------

// Load factors the position offers, the default first.
static QString factors(Position pos) {
    // These are words for the legend, not numbers used in a calculation. Both column corners and
    // the wall corner share the default branch.
    switch (pos) {
    case Position::Internal:
    case Position::WallEnd: return QStringLiteral("1.15 or 1.40");
    case Position::Edge:
    case Position::WallEdge: return QStringLiteral("1.40 or 1.25");
    default: return QStringLiteral("1.25 or 1.40");
    }
}

// Decides whether the legend of the Vt picture also names Mx and My as a source of Veff. It is
// narrower than the grouping in factors: a wall edge shares its factors with a column edge but is
// not listed here.
static bool moments_allowed(Position pos) {
    return pos == Position::Internal || pos == Position::Edge || pos == Position::WallEnd;
}

// Small plan of the support, as a key beside a section, with the line of the
// cut: upright through the centre, or across it.
static void plan_key(QPainter& p, const QRectF& area, const Support& s, bool cut_upright) {
    drawing_sheet(p, area);
    // The extra 20 units at the bottom keep the plan clear of the caption, which is centred 10
    // units above the lower side of the area.
    Plan plan(p, area.adjusted(8, 8, -8, -20), plan_extent(s, s.is_wall() ? 240 : 200));
    draw_slab(plan, s, 1.6);
    draw_support(plan, s);
    const QRectF f = plan.frame();
    const QPointF c = plan.at(0, 0);
    // The cut passes through the support centre and stops 9 units inside the frame at both ends,
    // where the letters go. The letters stand to the right of an upright cut and above one that
    // runs across.
    const QPointF a = cut_upright ? QPointF(c.x(), f.top() + 9) : QPointF(f.left() + 9, c.y());
    const QPointF b = cut_upright ? QPointF(c.x(), f.bottom() - 9) : QPointF(f.right() - 9, c.y());
    p.save();
    QPen cut(colour::ink, 1.0);
    // Qt counts dash lengths in pen widths. With a pen 1.0 wide they equal drawing units; a
    // thicker pen would stretch the pattern.
    cut.setDashPattern({9, 3, 2, 3});
    p.setPen(cut);
    p.drawLine(a, b);
    p.restore();
    const QFont lf = font(11, true);
    const QPointF side = cut_upright ? QPointF(9, 0) : QPointF(0, -9);
    halo_text(p, a + side, QStringLiteral("A"), lf, colour::ink, QColor(0, 0, 0, 0));
    halo_text(p, b + side, QStringLiteral("A"), lf, colour::ink, QColor(0, 0, 0, 0));
    // Walls are named by their position and columns by their shape, so the caption of a column key
    // does not say whether it stands at an edge.
    const QString what = s.is_wall() ? position_word(s.position) : QString::fromLatin1(shape_word(s.shape));
    caption(p, {area.center().x(), area.bottom() - 10}, QStringLiteral("Plan: ") + what.toLower());
}

// Draws a section with the load arrow, the legend, and a small plan showing where the section is
// cut. The two details share one drawing and swap roles: the value being entered is highlighted on
// the arrow and in the legend, and the other one is muted and explained by the load factor.
void draw_help_load(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, e.position);
    const bool veff = e.detail == kVeff;
    drawing_sheet(p, kDrawing);
    // Section across the support: upright in plan (an edge above the support
    // shows as the slab face on the left), across a wall that runs upright.
    const bool cut_upright = s.position != Position::WallEnd && s.position != Position::WallCorner;
    // These are the positions where the upright cut meets a slab edge above the support. An
    // external corner is left out: its edges run away from the column, so the section shows slab
    // on both sides.
    const bool face =
        s.position == Position::Edge || s.position == Position::InternalCorner || s.position == Position::WallEdge;
    SlabSection sec;
    // The section is schematic. Its widths are fixed in paper units and do not follow the sizes in
    // s.
    sec.column_width = s.is_wall() ? 52 : (s.shape == Shape::Rectangular ? 70 : 92);
    const double cx = kDrawing.center().x() + (face ? -34 : 0);
    const double right = kDrawing.right() - 22;
    // With a free face the slab stops 58 units beyond the column: a column 92 wide puts the left
    // end at cx - 46 - 58 = cx - 104. Without one, the left end is the mirror of the right end
    // about cx, so the slab is centred on the column and the offset below comes out as zero.
    const double left = face ? cx - sec.column_width / 2 - 58 : 2 * cx - right;
    sec.slab = QRectF(QPointF(left, 150), QPointF(right, 216));
    sec.left_face = face;
    sec.ct = sec.cb = 13;
    sec.t1 = sec.t2 = 8;
    sec.pitch = 26;
    sec.column_drop = 74;
    // The section is drawn about the slab's middle; keep the column under the load.
    sec.column_offset = cx - sec.slab.center().x();
    draw_slab_section(p, sec);
    // The arrow ends 3 units above the slab so that its head does not touch the outline.
    const QPointF tip(cx, sec.top() - 3);
    force_arrow(p, {cx, kDrawing.top() + 26}, tip, colour::highlight, 6, 22);
    halo_text(p, {cx + 36, kDrawing.top() + 62}, veff ? QStringLiteral("Veff") : QStringLiteral("Vt"),
              symbol_font(24, Emph::Highlight), colour::highlight, QColor(0, 0, 0, 0));
    if (face) {
        p.save();
        p.setFont(font(11, false, true));
        p.setPen(colour::slab_edge.darker(125));
        p.drawText(QRectF(sec.slab.left() - 4, sec.bottom() + 6, 90, 14), Qt::AlignLeft, QStringLiteral("slab edge"));
        p.restore();
    }
    caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Section A–A"));

    QList<LegendItem> items;
    QString note;
    // The note and the moment clause each belong to one mode. An entered Veff is final, so its
    // legend says that nothing is added; only the Vt legend can mention Mx and My.
    if (veff) {
        items << LegendItem{"Veff", QStringLiteral("Effective design shear with the allowance for moments, kN")};
        items << LegendItem{"Vt",
                            QStringLiteral("Shear before it; Veff = ") + factors(s.position) + QStringLiteral(" × Vt"),
                            Emph::Muted};
        note = QStringLiteral("Taken as it stands: no factor or moment is added.");
    } else {
        items << LegendItem{
            "Vt", QStringLiteral("Design shear transferred to the support, kN, before the allowance for moments")};
        items << LegendItem{"Veff",
                            QStringLiteral("= load factor × Vt, ") + factors(s.position) +
                                (moments_allowed(s.position) ? QStringLiteral(", or from Mx and My") : QString()),
                            Emph::Muted};
    }
    draw_legend(p, kLegendTop, QStringLiteral("Shear load"), items, note);
    // The same cut_upright goes to the key, which keeps the A–A line in the plan in step with the
    // section drawn above.
    plan_key(p, kInset, s, cut_upright);
}

// ---- Moments ------------------------------------------------------------------------

void draw_help_moment(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, e.position);
    // Only a column edge gets a picture of its own; any other position is drawn and explained as a
    // column with slab all round.
    const bool edge = s.position == Position::Edge;
    // The first perimeter is drawn for an example depth of 200 mm, which puts it 1.5 × 200 = 300
    // mm from the support. The extent adds 200 mm to that for the axes and moment arcs.
    const double d = 200, r = 1.5 * d;
    drawing_sheet(p, kDrawing);
    Plan plan(p, kDrawing.adjusted(10, 10, -10, -10), plan_extent(s, r + 200));
    draw_slab(plan, s);
    draw_perimeter(plan, s, r, colour::perimeter, 1.0);
    draw_support(plan, s);
    slab_edge_label(plan, s);

    // Growing the box by r on each side gives the outer limits of the perimeter: a box 400 mm wide
    // becomes 1000 mm. The same rectangle is kept in millimetres for placing the axes and in paper
    // units for the dimensions.
    const QRectF per = s.box().adjusted(-r, -r, r, r);
    const QRectF pp = plan.at(per);
    // Axes through the support centre; y points up, as the design takes it.
    p.save();
    QPen axis(colour::ink, 1.0);
    axis.setDashPattern({12, 3, 2, 3});
    p.setPen(axis);
    // The axes reach 195 mm past the perimeter on the side that carries a moment arc and 60 mm on
    // the other. At an edge there is no slab above to draw on, so the long end of the y axis goes
    // downward and its arrow stops 12 paper units below the slab edge.
    const QPointF x0 = plan.at(per.left() - 60, 0), x1 = plan.at(per.right() + 195, 0);
    const QPointF y0 = plan.at(0, per.bottom() + (edge ? 195 : 60));
    const QPointF y1 = edge ? plan.at(0, s.edge_y()) + QPointF(0, 12) : plan.at(0, per.top() - 195);
    p.drawLine(x0, x1);
    p.drawLine(y0, y1);
    p.restore();
    const QFont axis_font = symbol_font(14, Emph::Normal);
    const QColor none(0, 0, 0, 0);
    arrow_head(p, x1, {1, 0}, 9, 3.4, colour::ink);
    halo_text(p, x1 + QPointF(-3, 12), QStringLiteral("x"), axis_font, colour::ink, none);
    arrow_head(p, y1, {0, -1}, 9, 3.4, colour::ink);
    halo_text(p, y1 + QPointF(11, 5), QStringLiteral("y"), axis_font, colour::ink, none);

    // Each moment as a turn about its axis, seen in plan.
    const QFont mf = symbol_font(19, Emph::Highlight);
    // The arcs are flattened ellipses centred on their axes. Mx and My swap the 9 and the 25 and
    // start 90 degrees apart (115 and 205), so the same turn wraps round the x axis in one case
    // and the y axis in the other.
    const QPointF mx = plan.at(per.right() + 72, 0);
    moment_arc(p, mx, 9, 25, 115, -310, colour::highlight);
    halo_text(p, mx + QPointF(2, -40), QStringLiteral("Mx"), mf, colour::highlight, none);
    // At an edge My moves below the perimeter, onto the part of the y axis that was lengthened for
    // it.
    const QPointF my = plan.at(0, edge ? per.bottom() + 78 : per.top() - 72);
    moment_arc(p, my, 25, 9, 205, -310, colour::highlight);
    halo_text(p, my + QPointF(48, 1), QStringLiteral("My"), mf, colour::highlight, none);

    // Sides of the first perimeter that resist them.
    const double top = edge ? plan.at(0, s.edge_y()).y() : pp.top();
    dimension(p, {pp.left() - 18, pp.bottom()}, {pp.left() - 18, top}, QStringLiteral("Xy"), Emph::Muted,
              Ext{pp.bottomLeft(), QPointF(pp.left(), top)}, 1, 15);
    // Xx is left out at an edge because the formula given there uses Xy alone.
    if (!edge) {
        dimension(p, {pp.left(), pp.bottom() + 18}, {pp.right(), pp.bottom() + 18}, QStringLiteral("Xx"), Emph::Muted,
                  Ext{pp.bottomLeft(), pp.bottomRight()}, 1, 15);
    }
    p.save();
    p.setFont(font(11, false, true));
    p.setPen(colour::perimeter);
    p.drawText(QRectF(pp.right() - 84, pp.bottom() - 17, 80, 14), Qt::AlignRight, QStringLiteral("1.5 d"));
    p.restore();

    QList<LegendItem> items;
    QString note;
    // The formulas are text, and with kN and kNm they need Xy in metres. For Vt = 400, My = 40 and
    // Xy = 0.8 the edge formula gives 400 × (1.25 + 60 / 320) = 575 kN, against 500 kN from 1.25
    // Vt.
    if (edge) {
        items << LegendItem{"Mx", QStringLiteral("Moment about the axis along the slab edge, kNm: Veff = 1.25 Vt")};
        items << LegendItem{"My", QStringLiteral("Moment about the axis at right angles to the edge, kNm")};
        items << LegendItem{"Xy", QStringLiteral("Side of the first perimeter at right angles to the edge"),
                            Emph::Muted};
        note = QStringLiteral("Veff = Vt (1.25 + 1.5 My / (Vt Xy)); the larger value governs.");
    } else {
        // With slab all round, each moment is paired with a side and gives its own Veff. For Vt =
        // 400, M = 40 and X = 1.0 the result is 400 × (1 + 60 / 400) = 460 kN.
        items << LegendItem{"Mx", QStringLiteral("Design moment about the x axis, kNm")};
        items << LegendItem{"My", QStringLiteral("Design moment about the y axis, kNm")};
        items << LegendItem{"Xx", QStringLiteral("Side of the first perimeter along x"), Emph::Muted};
        items << LegendItem{"Xy", QStringLiteral("Side of the first perimeter along y"), Emph::Muted};
        note = QStringLiteral("Veff = Vt (1 + 1.5 M / (Vt X)) for each moment; the larger governs.");
    }
    draw_legend(p, kLegend, QStringLiteral("Moments transferred to the column"), items, note);
}

// ---- Load reduction ---------------------------------------------------------------

void draw_help_load_reduction(QPainter& p, const Entry& e) {
    // The position of the entry is not used: the reduction is shown on an internal column, and
    // only the shape varies.
    const Support s = typical_support(e.shape, Position::Internal);
    const double d = 200, r = 1.5 * d;
    drawing_sheet(p, kDrawing);
    // The second perimeter lies 0.75 d outside the first, at 300 + 150 = 450 mm. The margin of 570
    // mm leaves 120 mm beyond it for its label.
    Plan plan(p, kDrawing.adjusted(12, 12, -12, -12), plan_extent(s, r + 0.75 * d + 120));
    const QPainterPath area = perimeter_area(plan, s, r);
    p.save();
    p.fillPath(area, QColor(212, 28, 28, 46));
    // The hatching is cut to the area by the clip, which has to be gone before the perimeters are
    // drawn or half their line width would be lost. The restore below removes it.
    p.setClipPath(area);
    p.setPen(QPen(QColor(212, 28, 28, 120), 0.9));
    const QRectF f = plan.frame();
    // Each line rises as far as it runs, so it leans at 45 degrees. Starting one frame height left
    // of the frame makes the first line end at the top left corner; starting at the left side
    // would leave that corner without hatching.
    for (double x = f.left() - f.height(); x < f.right(); x += 9) {
        p.drawLine(QPointF(x, f.bottom()), QPointF(x + f.height(), f.top()));
    }
    p.restore();
    // The second perimeter goes down first in a thin line, and the one whose area is hatched
    // follows in the highlight colour.
    draw_perimeter(plan, s, r + 0.75 * d, colour::perimeter, 1.0);
    draw_perimeter(plan, s, r, colour::highlight, 1.6);
    draw_support(plan, s);
    const QRectF box = plan.at(s.box());
    // The letter sits half of r out from the top right corner of the box, between the column and
    // U1. Its backing is nearly opaque, so the hatching does not run through it.
    halo_text(p, {box.right() + (plan.len(r) / 2), box.top() - plan.len(r) / 2}, QStringLiteral("A"),
              symbol_font(19, Emph::Highlight), colour::highlight, QColor(255, 255, 255, 210));
    p.save();
    p.setFont(font(11.5, false, true));
    p.setPen(colour::highlight);
    // Each label starts at the left end of its own perimeter, 2 units below the lower side. If the
    // factor for U2 changes, it has to change here as well as where the perimeter is drawn.
    p.drawText(QRectF(box.left() - plan.len(r), box.bottom() + plan.len(r) + 2, 140, 15), Qt::AlignLeft,
               QStringLiteral("perimeter U1"));
    p.setPen(colour::perimeter);
    p.drawText(QRectF(box.left() - plan.len(r + 0.75 * d), box.bottom() + plan.len(r + 0.75 * d) + 2, 140, 15),
               Qt::AlignLeft, QStringLiteral("U2"));
    p.restore();

    draw_legend(
        p, kLegendTop, QStringLiteral("Load reduction"),
        {LegendItem{"w", QStringLiteral("Load on the slab, kN per m², taken off the shear inside each perimeter")},
         LegendItem{"A", QStringLiteral("Area inside the perimeter, less the column")}},
        QStringLiteral("Reduction = w × A, perimeter by perimeter."));

    // Section key with the load spread over the perimeter.
    drawing_sheet(p, kInset);
    // A smaller version of the section, without studs and with tighter bar spacing to suit the
    // inset.
    SlabSection sec;
    sec.slab = QRectF(kInset.left() + 14, kInset.top() + 42, kInset.width() - 28, 24);
    sec.column_width = 34;
    sec.column_drop = 18;
    sec.ct = sec.cb = 5;
    sec.t1 = sec.t2 = 4;
    sec.pitch = 12;
    sec.studs = false;
    draw_slab_section(p, sec);
    // The load spreads 62 units to either side of the slab centre, 124 in all, and its letter
    // stands 16 units past the right end.
    const double half = 62;
    distributed_load(p, sec.slab.center().x() - half, sec.slab.center().x() + half, sec.top() - 1, 26,
                     colour::highlight, 9);
    halo_text(p, {sec.slab.center().x() + half + 16, sec.top() - 24}, QStringLiteral("w"),
              symbol_font(17, Emph::Highlight), colour::highlight, QColor(0, 0, 0, 0));
    caption(p, {kInset.center().x(), kInset.bottom() - 10}, QStringLiteral("Section"));
}

}  // namespace mavrel::ui::art
