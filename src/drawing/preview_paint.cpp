/*
 * Draws the sketch of a support from sizes already read from the form. draw_input_preview rejects
 * what cannot be drawn, takes the scale from preview_scale and sets up a Sketch that maps mm from
 * the support centre to pixels. It then draws either a column or a wall at an edge, followed by
 * the slab edges in a thicker pen.
 */
#include "preview_paint.h"

#include <QPainter>
#include <cmath>

#include "design/state.h"
#include "drawing/layout_paint.h"

namespace mavrel {

namespace {

int px(double v) { return pixel_coordinate(v); }

// The sketch's mm (y downward) on the image.
struct Sketch {
    // l and m are the pixel of the support centre and v the pixels per mm. y is added, not
    // subtracted as in layout_pixel, so negative y lies above the centre.
    double l, m, v;
    QPoint at(double x, double y) const { return {px(l + x * v), px(m + y * v)}; }
    // A canvas rectangle between two corners: right and bottom edge excluded.
    QRect box(double x1, double y1, double x2, double y2) const {
        // The corners are not sorted: the first must be the upper left one, otherwise the size
        // collapses to 0.
        const QPoint a = at(x1, y1), b = at(x2, y2);
        return {a.x(), a.y(), std::max(b.x() - a.x() - 1, 0), std::max(b.y() - a.y() - 1, 0)};
    }
};

}  // namespace

bool draw_input_preview(QPaintDevice& image, const PreviewSupport& p, int shape, int position, const QColor& face) {
    // A wall end or wall corner never gets a sketch.
    if (!p.complete || position == kWallEnd || position == kWallCorner) return false;
    const int W = image.width(), H = image.height();
    const double v = preview_scale(p, position, W, H);
    // The painter is opened only after these checks, so a false result leaves the image untouched.
    if (v <= 0) return false;
    const Sketch k{static_cast<double>(W / 2), static_cast<double>(H / 2), v};
    const double a = p.a, b = p.b, c = p.c, d = p.d;
    QPainter g(&image);
    const QPen slab_edge(kPreviewSlabEdgeColour, 4);

    if (position <= kEdge) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(face);
        if (shape == kCircular) g.drawEllipse(k.box(-a / 2, -a / 2, a / 2, a / 2));
        else if (shape == kRectangular) g.drawRect(k.box(-b / 2, -a / 2, b / 2, a / 2));
        else g.drawRect(k.box(-a / 2, -a / 2, a / 2, a / 2));
        g.setPen(slab_edge);
        const double xs = shape == kRectangular ? b : a;
        // This is the slab corner, up and to the left of the support: a = b = 300, c = 200 and d =
        // 100 give (-250, -350).
        const double kx = -(xs / 2 + d), ky = -(a / 2 + c);
        switch (position) {
            case kInternalCorner:
                // At an internal corner the edges run from the slab corner past the column to its
                // far faces; at an external corner they lead away from it, 200 mm left and up.
                g.drawLine(k.at(kx, ky), k.at(xs / 2, ky));
                g.drawLine(k.at(kx, ky), k.at(kx, a / 2));
                break;
            case kExternalCorner:
                g.drawLine(k.at(kx, ky), k.at(kx - 200, ky));
                g.drawLine(k.at(kx, ky), k.at(kx, ky - 200));
                break;
            case kEdge: {
                const int y = k.at(0, ky).y();
                // The line keeps 100 mm, scaled, from both image borders, whatever the support's
                // width.
                g.drawLine(px(100 * v), y, px(W - 100 * v), y);
                break;
            }
            default: break;
        }
    } else if (position == kWallEdge) {
        g.setPen(Qt::NoPen);
        g.setBrush(QBrush(Qt::black, Qt::FDiagPattern));
        // For a wall a runs across the sketch and b down it, the reverse of a rectangular column.
        // Only this part is hatched; the outline below reaches 500 mm further left.
        g.drawRect(k.box(-a / 2, -b / 2, a / 2, b / 2));
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::NoBrush);
        g.drawRect(k.box(-a / 2 - 500, -b / 2, a / 2, b / 2));
        // The wall runs on to the left: its far end is left open.
        g.setPen(QPen(face, 1));
        g.drawLine(k.at(-a / 2 - 500, -b / 2), k.at(-a / 2 - 500, b / 2));
        g.setPen(slab_edge);
        const int y = k.at(0, -(b / 2 + c)).y();
        g.drawLine(px(100 * v), y, px(W - 100 * v), y);
    }
    g.setPen(QPen(Qt::black, 1));
    return true;
}

}  // namespace mavrel
