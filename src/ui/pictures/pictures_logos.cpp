// The logo, the certification seal and the product-range panel.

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

// ---- Logos ------------------------------------------------------------------------

void draw_logo(QPainter& p, const Entry&) {
    const QColor blue(22, 66, 128), light(52, 112, 182);
    // The mark is centred on the 290 wide text boxes below: 90 + 110 / 2 = 145.
    const QRectF mark(90, 10, 110, 110);
    QLinearGradient g(mark.topLeft(), mark.bottomRight());
    g.setColorAt(0, light);
    g.setColorAt(1, blue);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(mark, 18, 18);
    // A column with four stud rails: what the program designs.
    const QPointF c = mark.center();
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 14, c.y() - 14, 28, 28));
    // Unit vectors, so one loop body draws the rail and studs in four directions.
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        // Set again on each turn, because the studs leave a thin blue pen behind.
        p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::FlatCap));
        // The rail starts 2 clear of the column face at 14 and stops at 49, inside the mark's edge
        // at 55. The flat cap keeps it from running past these points.
        p.drawLine(c + d * 16, c + d * 49);
        p.setPen(QPen(blue, 1.4));
        p.setBrush(Qt::white);
        // Studs sit 10.5 apart; the last reaches 45 + 3.7 = 48.7, just short of the rail's end.
        for (double t : {24.0, 34.5, 45.0}) p.drawEllipse(c + d * t, 3.7, 3.7);
    }
    p.setPen(QPen(blue, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(c.x() - 14, c.y() - 14, 28, 28));
    QFont word = font(42, true);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(word);
    p.setPen(blue);
    p.drawText(QRectF(0, 124, 290, 50), Qt::AlignCenter, QStringLiteral("MAVREL"));
    QFont tag = font(12.5, true);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 2.6);
    p.setFont(tag);
    p.setPen(QColor(110, 118, 130));
    p.drawText(QRectF(0, 174, 290, 22), Qt::AlignCenter, QStringLiteral("STRUCTURAL SOFTWARE"));
    p.restore();
}

// Sets text letter by letter around a circle, centred on mid_angle_deg. Angles are in degrees
// counter-clockwise from the right, so 90 is the top. With top set the letters run clockwise with
// their feet to the centre; otherwise they run counter-clockwise with their heads to it, and so
// read left to right along the bottom.
static void text_on_arc(QPainter& p, QPointF centre, double radius, double mid_angle_deg, const QString& text, const QFont& f,
                 bool top) {
    const QFontMetricsF fm(f);
    // Summed from the same single-letter advances that the loop steps by, so the text stays
    // centred; kerning between letters plays no part.
    double total = 0;
    for (QChar ch : text) total += fm.horizontalAdvance(ch);
    // Arc length over radius: at radius 63 a letter 12.6 wide takes 0.2 radians.
    const double span = total / radius;  // radians
    double angle = (mid_angle_deg * std::numbers::pi / 180) + (top ? span / 2 : -span / 2);
    p.save();
    p.setFont(f);
    for (QChar ch : text) {
        const double w = fm.horizontalAdvance(ch);
        // The middle of the letter, half its advance beyond the running angle, so that it turns
        // about its own centre line.
        const double a = angle + (top ? -w / 2 / radius : w / 2 / radius);
        // The sine is subtracted because screen y grows downwards.
        const QPointF at(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
        p.save();
        p.translate(at);
        // Zero at the middle of either arc: 90 - 90 on top, -90 + 90 at the bottom. At 120 degrees
        // on top it gives -30, which tilts the letter to the left.
        p.rotate(top ? 90 - a * 180 / std::numbers::pi : -90 - a * 180 / std::numbers::pi);
        p.drawText(QPointF(-w / 2, top ? fm.ascent() * 0.35 : fm.ascent() * 0.35), QString(ch));
        p.restore();
        angle += top ? -w / radius : w / radius;
    }
    p.restore();
}

void draw_seal(QPainter& p, const Entry&) {
    const QPointF c(100, 100);
    const QColor green(24, 104, 78), dark(14, 70, 52);
    p.save();
    // Rosette edge.
    QPolygonF rosette;
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * std::numbers::pi * i / 72;
        // Radii alternate every 5 degrees, giving 36 teeth.
        const double r = i % 2 ? 93 : 98;
        rosette << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPolygon(rosette);
    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(Qt::NoBrush);
    // This ring and the one at 57 bound the green band that holds the lettering and the stars.
    p.drawEllipse(c, 84, 84);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(c, 57, 57);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // The disc stops short of the inner ring, leaving a thin green line between them.
    p.drawEllipse(c, 55, 55);
    // Serves the letters and also outlines the stars, since text_on_arc restores the painter
    // before it returns.
    p.setPen(Qt::white);
    text_on_arc(p, c, 63, 90, QStringLiteral("CERTIFIED"), font(21, true), true);
    // Lower right, bottom and lower left, clear of the word at the top.
    for (double a : {-60.0, -90.0, -120.0}) {
        const double r = a * std::numbers::pi / 180;
        // Radius 70 is about the middle of the band from 57 to 84; star points reach 6.5 either
        // way and stay inside it.
        const QPointF s(c.x() + 70 * std::cos(r), c.y() - 70 * std::sin(r));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, start with a point straight up, so the stars stand
            // upright instead of turning with the ring.
            const double t = std::numbers::pi / 2 + std::numbers::pi * i / 5;
            const double rr = i % 2 ? 2.6 : 6.5;
            star << QPointF(s.x() + rr * std::cos(t), s.y() - rr * std::sin(t));
        }
        p.setBrush(Qt::white);
        p.drawPolygon(star);
    }
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The farthest corner lies about 34 from the centre; with half the pen width that is 40, well
    // inside the disc of 55.
    p.drawPolyline(QPolygonF{c + QPointF(-26, 2), c + QPointF(-7, 21), c + QPointF(28, -20)});
    p.restore();
}

// ---- Product range ------------------------------------------------------------------

// The start-up panel: the rail in elevation and the layouts it serves.
void draw_product_range(QPainter& p, const Entry&) {
    const QColor blue(22, 66, 128), grey(110, 118, 130);
    p.save();
    p.fillRect(QRectF(0, 0, 780, 718), QColor(246, 247, 249));
    p.setPen(blue);
    p.setFont(font(30, true));
    p.drawText(QRectF(0, 30, 780, 44), Qt::AlignCenter, QStringLiteral("Corvane\u00AE stud rails"));
    p.setPen(grey);
    p.setFont(font(15));
    p.drawText(QRectF(0, 78, 780, 26), Qt::AlignCenter,
               QStringLiteral("Punching shear reinforcement of flat slabs to BS 8110 Part 1"));

    // A rail in elevation: the flat bar, the studs with their heads, the slab around it.
    const QRectF slab(90, 130, 600, 150);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(232, 232, 232));
    p.drawRect(slab);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // The bar runs from x 130 to 650 and its upper face at 262 is where the stud stems end.
    p.drawRect(QRectF(130, 262, 520, 8));
    for (int i = 0; i < 5; ++i) {
        // Studs stand at 180, 285, 390, 495 and 600, so the bar projects 50 beyond the outer ones
        // at both ends.
        const double x = 180 + i * 105;
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(x - 5, 158, 10, 104));
        p.setBrush(QColor(40, 40, 40));
        // The head overlaps the top 2 units of the stem, so no gap shows between them.
        p.drawRoundedRect(QRectF(x - 15, 150, 30, 10), 2, 2);
    }
    p.setPen(QPen(colour::highlight, 1.4));
    // Both dimensions repeat the bar end and the first two stud positions as plain numbers; move
    // the studs and these must follow.
    dimension(p, QPointF(130, 300), QPointF(180, 300), QStringLiteral("s0"), Emph::Normal);
    dimension(p, QPointF(180, 300), QPointF(285, 300), QStringLiteral("s"), Emph::Normal);
    p.setPen(grey);
    p.setFont(font(13));
    p.drawText(QRectF(90, 330, 600, 22), Qt::AlignCenter, QStringLiteral("Headed studs welded to a flat rail"));

    // The supports the rails serve, in plan.
    const struct {
        Shape shape;
        Position position;
        const char* title;
    } plans[4] = {{Shape::Square, Position::Internal, "Internal columns"},
                  {Shape::Circular, Position::Edge, "Edge columns"},
                  {Shape::Rectangular, Position::ExternalCorner, "Corners"},
                  {Shape::Wall, Position::WallEnd, "Walls"}};
    for (int i = 0; i < 4; ++i) {
        // Four frames of 160 with gaps of 20 span 40 to 740, leaving equal margins in the 780 wide
        // panel.
        const QRectF frame(40 + i * 180, 380, 160, 170);
        drawing_sheet(p, frame);
        const Support sup = typical_support(plans[i].shape, plans[i].position);
        RailStyle style;
        style.rail_width = 1.2;
        style.stud_diameter = 3.0;
        const QRectF model = rails_extent(sup, style).united(plan_extent(sup, 250));
        // The larger bottom inset keeps the plan clear of the title, which starts 26 above the
        // frame's lower edge.
        Plan plan(p, frame.adjusted(10, 10, -10, -30), model);
        draw_slab(plan, sup, 1.5);
        // Rails go down before the support, so the support covers whatever runs under it;
        // support_with_rails uses the opposite order.
        draw_rails(plan, sup, style);
        draw_support(plan, sup);
        p.setPen(QColor(40, 40, 40));
        p.setFont(font(12.5, true));
        p.drawText(QRectF(frame.left(), frame.bottom() - 26, frame.width(), 22), Qt::AlignCenter,
                   QString::fromLatin1(plans[i].title));
    }
    p.setPen(grey);
    p.setFont(font(13));
    // Fixed wording, not read from any stud data, so a change in the range has to be made here as
    // well.
    const QString lines[3] = {QStringLiteral("Stud diameters 10, 12, 14, 16, 20 and 25 mm, smooth or ribbed"),
                              QStringLiteral("Stud heights to the slab depth less both covers, in whole 10 mm"),
                              QStringLiteral("Rails laid out for squares, circles, rectangles and walls")};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(40, 586 + i * 26, 700, 24), Qt::AlignCenter, lines[i]);
    p.restore();
}

}  // namespace mavrel::ui::art
