// The frame every help picture shares: the drawing sheet, the legend and
// the words that name a support.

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


// The half-pixel inset puts the 1 px border on pixel centres, so the whole line lies inside `r`
// and comes out sharp when the rectangle has whole-number coordinates.
void drawing_sheet(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(colour::panel_border, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.restore();
}

const char* shape_word(Shape s) {
    switch (s) {
    case Shape::Square: return "Square column";
    case Shape::Circular: return "Circular column";
    case Shape::Rectangular: return "Rectangular column";
    case Shape::Wall: return "Wall";
    }
    return "";
}

QString position_word(Position p) {
    switch (p) {
    case Position::Internal: return QStringLiteral("internal");
    case Position::InternalCorner: return QStringLiteral("internal corner");
    case Position::ExternalCorner: return QStringLiteral("external corner");
    case Position::Edge: return QStringLiteral("edge");
    case Position::WallEnd: return QStringLiteral("Wall end");
    case Position::WallCorner: return QStringLiteral("Wall corner");
    case Position::WallEdge: return QStringLiteral("Wall edge");
    }
    return {};
}

QString support_title(const Support& s) {
    // The wall position names already say "Wall", so they stand alone; a column joins both words,
    // as in "Square column – edge".
    if (s.is_wall()) return position_word(s.position);
    return QString::fromLatin1(shape_word(s.shape)) + QStringLiteral(" – ") + position_word(s.position);
}

// Where the two corner positions lie, since their names are easily swapped.
QString corner_note(Position p) {
    if (p == Position::InternalCorner) return QStringLiteral("The column stands at an outside corner of the slab.");
    if (p == Position::ExternalCorner) return QStringLiteral("The column stands at a re-entrant corner of the slab.");
    return {};
}

void slab_edge_label(const Plan& plan, const Support& s) {
    // For these three positions draw_slab draws no edge line, so there is nothing to name.
    if (s.position == Position::Internal || s.position == Position::WallEnd || s.position == Position::WallCorner)
        return;
    QPainter& p = plan.painter();
    const QRectF f = plan.frame();
    const QPointF k = plan.at(s.slab_corner());
    p.save();
    p.setFont(font(11, false, true));
    p.setPen(colour::slab_edge.darker(125));
    if (s.has_edge_above()) {
        // The text box ends 2 px above the edge line (y - 17 plus a height of 15), on the side
        // without slab.
        const double y = plan.at(0, s.edge_y()).y();
        p.drawText(QRectF(f.left() + 4, y - 17, 120, 15), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("slab edge"));
    } else if (s.position == Position::InternalCorner) {
        // The edge runs right and down from the corner, so the words sit above its horizontal leg
        // and end 4 px from the frame's right side.
        p.drawText(QRectF(f.right() - 124, k.y() - 17, 120, 15), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("slab edge"));
    } else {
        // One leg of the edge runs up from the re-entrant corner `k`; the words stand 5 px to its
        // right, near the top of the frame.
        p.drawText(QRectF(k.x() + 5, f.top() + 3, 120, 15), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("slab edge"));
    }
    p.restore();
}

}  // namespace mavrel::ui::art
