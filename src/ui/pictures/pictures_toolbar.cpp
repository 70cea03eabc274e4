// The toolbar icons.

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

// ---- Toolbar ---------------------------------------------------------------------

void draw_tool(QPainter& p, const Entry& e) {
    // The icons are laid out by hand on a grid of about 20 by 20 units with the origin at the top
    // left. Nothing here scales them, so the painter must arrive with a transform that fits this
    // grid to the button.
    const QColor line(64, 64, 70);
    p.save();
    // Draws a sheet with its top right corner folded over. For the rectangle at 4.5, 1.5 with size
    // 12 by 17 and a fold of 4, the cut runs from (12.5, 1.5) to (16.5, 5.5) and the flap closes
    // at (12.5, 5.5). It leaves its own pen and brush set, so callers have to choose theirs
    // afterwards.
    auto page = [&](const QRectF& r, double fold) {
        const QPolygonF outline{r.topLeft(), r.topRight() - QPointF(fold, 0), r.topRight() + QPointF(0, fold),
                                r.bottomRight(), r.bottomLeft()};
        p.setPen(QPen(line, 1.0));
        p.setBrush(Qt::white);
        p.drawPolygon(outline);
        p.setBrush(QColor(222, 222, 226));
        p.drawPolygon(QPolygonF{r.topRight() - QPointF(fold, 0), r.topRight() + QPointF(-fold, fold),
                                r.topRight() + QPointF(0, fold)});
    };
    switch (e.detail) {
    case kNew: {
        page(QRectF(4.5, 1.5, 12, 17), 4);
        QPolygonF star;
        // Eight points 45 degrees apart, with radii alternating between 4.2 and 1.6, make a star
        // with four tips. The first tip is at (9.7, 14.5), and the next point falls back to about
        // (6.6, 15.6).
        for (int i = 0; i < 8; ++i) {
            const double t = std::numbers::pi * i / 4;
            const double r = i % 2 ? 1.6 : 4.2;
            star << QPointF(5.5 + r * std::cos(t), 14.5 + r * std::sin(t));
        }
        p.setPen(QPen(QColor(170, 120, 0), 0.7));
        p.setBrush(QColor(255, 200, 40));
        p.drawPolygon(star);
        break;
    }
    case kOpen:
        p.setPen(QPen(QColor(150, 105, 20), 1.0));
        p.setBrush(QColor(236, 190, 80));
        p.drawPolygon(QPolygonF{{1.5, 4.5}, {7, 4.5}, {8.5, 6.5}, {16.5, 6.5}, {16.5, 16.5}, {1.5, 16.5}});
        p.setBrush(QColor(252, 216, 110));
        // The front of the folder shares its lower side with the back and leans out to the right.
        // It must come second to cover the back and make the folder look open.
        p.drawPolygon(QPolygonF{{4.5, 9.5}, {19, 9.5}, {16.5, 16.5}, {1.5, 16.5}});
        break;
    case kSave:
        p.setPen(QPen(QColor(22, 50, 100), 1.0));
        p.setBrush(QColor(48, 96, 168));
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
        p.setBrush(QColor(226, 230, 238));
        p.drawRect(QRectF(5.5, 2.5, 9, 5.5));
        // The body colour is set again so that this small rectangle reads as a slot through the
        // light plate above.
        p.setBrush(QColor(48, 96, 168));
        p.drawRect(QRectF(11, 3.5, 2, 3.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 11, 7));
        p.setPen(QPen(QColor(160, 170, 190), 0.8));
        p.drawLine(QPointF(6, 13), QPointF(14, 13));
        p.drawLine(QPointF(6, 15.5), QPointF(14, 15.5));
        break;
    case kPrint:
        p.setPen(QPen(line, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 7));
        // The body is painted over the lower end of the first sheet, and the second sheet over the
        // body. This order makes paper seem to go in at the back and come out at the front.
        p.setBrush(QColor(196, 198, 206));
        p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7.5), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 12.5, 9, 6));
        p.setPen(QPen(QColor(150, 150, 160), 0.8));
        p.drawLine(QPointF(7, 15), QPointF(13, 15));
        p.drawLine(QPointF(7, 17), QPointF(12, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 180, 80));
        p.drawEllipse(QPointF(15.8, 10), 1.1, 1.1);
        break;
    case kCalculate:
        p.setPen(QPen(QColor(40, 42, 48), 1.0));
        p.setBrush(QColor(78, 84, 96));
        p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.8, 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 232, 190));
        p.drawRect(QRectF(5.5, 3.5, 9, 4));
        // Keys are 2.4 by 2.2 on a pitch of 3.2 by 3.1. The last one spans 11.9 to 14.3 across and
        // 15.4 to 17.6 down, which stays inside the body. The bottom right key alone is orange.
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                p.setBrush(r == 2 && c == 2 ? QColor(240, 150, 40) : QColor(226, 228, 232));
                p.drawRect(QRectF(5.5 + c * 3.2, 9.2 + r * 3.1, 2.4, 2.2));
            }
        }
        break;
    case kDxf:
        page(QRectF(3.5, 1.5, 13, 17), 4);
        p.setPen(QPen(QColor(30, 80, 170), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(7, 5, 4, 4));
        // The four short strokes stop at the sides of the square, which leaves the column symbol
        // empty inside.
        p.drawLine(QPointF(9, 3.5), QPointF(9, 5));
        p.drawLine(QPointF(9, 9), QPointF(9, 10.5));
        p.drawLine(QPointF(5.5, 7), QPointF(7, 7));
        p.drawLine(QPointF(11, 7), QPointF(12.5, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(2, 12, 16, 6.5));
        // Text takes its colour from the pen, which was switched off for the band, so it has to be
        // set again before the letters are drawn.
        p.setPen(Qt::white);
        p.setFont(font(6.2, true));
        p.drawText(QRectF(2, 12, 16, 6.5), Qt::AlignCenter, QStringLiteral("DXF"));
        break;
    case kMinimumLayout: {
        const Support s = typical_support(Shape::Square, Position::Internal);
        // A 920 mm square is fitted into 18 units, about 0.02 units per mm. The layout below is in
        // millimetres, while pen widths and stud radii are in icon units.
        Plan plan(p, QRectF(1, 1, 18, 18), QRectF(-460, -460, 920, 920));
        draw_support(plan, s, false, 0.9);
        RailStyle st;
        st.studs = 2;
        st.first_stud = 90;
        st.spacing = 140;
        st.rails_per_face = 1;
        st.rail_width = 1.2;
        st.stud_diameter = 2.6;
        // One rail a face: the least layout there is.
        for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
            const QPointF start = d * 200, end = d * (200 + st.rail_length());
            p.setPen(QPen(Qt::black, st.rail_width));
            p.drawLine(plan.at(start), plan.at(end));
            p.setPen(QPen(Qt::black, 0.6));
            p.setBrush(colour::stud_head);
            for (int i = 0; i < st.studs; ++i) {
                p.drawEllipse(plan.at(start + d * (st.first_stud + i * st.spacing)), 1.4, 1.4);
            }
        }
        break;
    }
    case kSearch:
        // The handle is drawn before the lens, whose disc then hides the round cap at the inner
        // end.
        p.setPen(QPen(QColor(110, 70, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
        p.setPen(QPen(QColor(60, 64, 72), 1.8));
        p.setBrush(QColor(205, 228, 250));
        p.drawEllipse(QPointF(8.3, 8.3), 5.6, 5.6);
        break;
    case kHelp:
        p.setPen(QPen(QColor(20, 72, 150), 1.0));
        p.setBrush(QColor(44, 116, 206));
        p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
        p.setPen(Qt::white);
        p.setFont(font(13, true));
        p.drawText(QRectF(1.5, 1, 17, 18), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case kWorstCase:
        p.setPen(QPen(line, 1.0));
        p.drawLine(QPointF(1.5, 18.5), QPointF(18.5, 18.5));
        p.setPen(QPen(line, 0.8));
        p.setBrush(QColor(170, 176, 188));
        // The three bars differ in height but all end on the base line at 18.5; for example 11.5 +
        // 7 and 3.5 + 15. The tallest takes the highlight colour.
        p.drawRect(QRectF(2.5, 11.5, 4, 7));
        p.drawRect(QRectF(13.5, 8.5, 4, 10));
        p.setBrush(colour::highlight);
        p.drawRect(QRectF(8, 3.5, 4, 15));
        break;
    case kHoles: {
        // Column, opening and the two lines of its shadow.
        p.setPen(QPen(QColor(110, 110, 110), 0.9, Qt::DashLine));
        // The lines start at the centre of the column square and pass through the two corners of
        // the opening that lie outermost as seen from there. The factor 1.25 carries them a
        // quarter further, past the opening. Column and opening are painted afterwards and cover
        // the inner parts.
        const QPointF c(5, 13);
        for (QPointF corner : {QPointF(11.5, 2.5), QPointF(18.5, 8.5)}) p.drawLine(c, c + (corner - c) * 1.25);
        p.setPen(QPen(Qt::black, 0.9));
        p.setBrush(colour::support);
        p.drawRect(QRectF(1.5, 9.5, 7, 7));
        p.setPen(QPen(colour::opening, 1.3));
        p.setBrush(QColor(214, 230, 252));
        p.drawRect(QRectF(11.5, 2.5, 7, 6));
        break;
    }
    case kRecords:
        p.setPen(QPen(line, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 17, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(62, 104, 168));
        p.drawRect(QRectF(2, 3, 16, 3.5));
        p.setPen(QPen(QColor(170, 174, 184), 0.8));
        for (double y : {9.5, 12.5, 15.5}) p.drawLine(QPointF(7, y), QPointF(17, y));
        // The divider begins at 6.5, where the title band ends, and separates the stud heads from
        // the text lines, which share the same three heights.
        p.drawLine(QPointF(6, 6.5), QPointF(6, 17));
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(colour::stud_head);
        for (double y : {9.5, 12.5, 15.5}) p.drawEllipse(QPointF(3.8, y), 1.2, 1.2);
        break;
    // An unknown detail leaves the icon empty. Every case ends in break and not in return, so the
    // restore below always matches the save at the top.
    default: break;
    }
    p.restore();
}

}  // namespace mavrel::ui::art
