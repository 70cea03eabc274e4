#pragma once

// Drawing kit shared by every picture: colours, fonts, the plan of a support
// with its slab edges and rails, dimensions, loads, moments, the slab
// section and the legend panel of the help pictures. Plans are in mm with the
// support centre at the origin, x to the right and y downward, as on screen.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

#include "ui/pictures/plan.h"

namespace mavrel::ui::sketch {

namespace colour {
inline const QColor background{250, 250, 248};
inline const QColor panel{241, 244, 248};
inline const QColor panel_border{210, 216, 226};
inline const QColor ink{30, 30, 30};
inline const QColor muted{118, 118, 118};
inline const QColor support{230, 230, 230};
inline const QColor wall_beyond{242, 242, 242};
inline const QColor slab_edge{200, 135, 0};
inline const QColor beyond_slab{214, 226, 243};
inline const QColor concrete{236, 234, 228};
inline const QColor stud_head{235, 235, 235};
inline const QColor bar{236, 176, 58};
inline const QColor bar_outline{125, 82, 18};
inline const QColor highlight{212, 28, 28};
inline const QColor perimeter{100, 100, 100};
inline const QColor opening{0, 90, 200};
inline const QColor disabled{168, 168, 168};
}  // namespace colour

enum class Shape : std::uint8_t { Square, Circular, Rectangular, Wall };
enum class Position : std::uint8_t { Internal, InternalCorner, ExternalCorner, Edge, WallEnd, WallCorner, WallEdge };

// How strongly a mark is drawn: the quantity a field asks for is highlighted.
enum class Emph : std::uint8_t { Normal, Highlight, Muted };

QColor ink_of(Emph e);
QFont font(double pixels, bool bold = false, bool italic = false);
// The letter of a dimension or quantity (a, b, Ct, Veff ...).
QFont symbol_font(double pixels, Emph e);

// Text centred on `centre` over a background-coloured halo, so that it stays
// readable where it crosses lines.
void halo_text(QPainter& p, QPointF centre, const QString& text, const QFont& f, const QColor& fg,
               const QColor& halo = colour::background);

// ---- Plan of a support ------------------------------------------------------

struct Support {
    Shape shape = Shape::Square;
    Position position = Position::Internal;
    // As the input fields name them. Columns: a across y, b across x (only
    // rectangular), c from the top face to the slab edge above, d from the
    // left face to the slab edge on the left. Walls: a the length taken
    // along the wall, b its thickness, c (wall edge) to the slab edge.
    double a = 400, b = 400, c = 260, d = 260;

    bool is_wall() const { return shape == Shape::Wall; }
    // The drawn piece of the support, centred on the origin.
    QRectF box() const;
    // Corner of the slab at the two corner positions.
    QPointF slab_corner() const;
    bool has_edge_above() const;  // edge column and wall edge
    double edge_y() const;
};

// Positions match the shapes that carry them: a wall is always at 4 to 6.
Support typical_support(Shape shape, Position position);

// Model rectangle that shows the support with `margin` of slab round it, and
// `beyond` past the slab edges.
QRectF plan_extent(const Support& s, double margin, double beyond = 150);

// Tint of the area beyond the slab, the slab edges and the support itself.
void draw_slab(const Plan& plan, const Support& s, double edge_width = 2.0);
void draw_support(const Plan& plan, const Support& s, bool greyed = false, double outline = 1.0);
// Centre lines through the support.
void draw_centre_lines(const Plan& plan, const Support& s, double reach);

struct RailStyle {
    double first_stud = 100, spacing = 150;  // mm
    int studs = 3;
    int rails_per_face = 2;
    double rail_width = 1.6, stud_diameter = 4.0;  // px
    QColor rail = Qt::black;
    QColor head = colour::stud_head;
    double rail_length() const { return 2 * first_stud + (studs - 1) * spacing; }
};

// Rails on the sides and corners that carry them at the support's position.
void draw_rails(const Plan& plan, const Support& s, const RailStyle& style);
// Outer edge of the rails, to size a view round them.
QRectF rails_extent(const Support& s, const RailStyle& style);

// Control perimeter r mm from the support faces, open at the slab edges.
void draw_perimeter(const Plan& plan, const Support& s, double r, const QColor& c, double width,
                    Qt::PenStyle style = Qt::DashLine);
// Area between the support and the perimeter r mm out, on the slab side.
QPainterPath perimeter_area(const Plan& plan, const Support& s, double r);

// ---- Marks --------------------------------------------------------------------

void arrow_head(QPainter& p, QPointF tip, QPointF direction, double length, double half_width, const QColor& c);

// Dimension line from p1 to p2 (pixels). Extension lines run from the points
// measured (ext.from1, ext.from2) to the ends of the line. A dimension too short for
// its letter gets its arrows outside and the letter beside it, on label_side
// (+1 right of p1->p2 turned a quarter clockwise, -1 the other side).
struct Ext {
    std::optional<QPointF> from1, from2;
};
void dimension(QPainter& p, QPointF p1, QPointF p2, const QString& label, Emph e, Ext ext = {}, int label_side = 1,
               double letter_px = 17);
// Dimension of the distance a-b drawn `offset` pixels to the side of it
// (positive: right of a->b turned a quarter clockwise, i.e. below a
// left-to-right line).
void offset_dimension(QPainter& p, QPointF a, QPointF b, double offset, const QString& label, Emph e,
                      double letter_px = 17);

// Force arrow with its tip on `tip`, drawn from `tail`.
void force_arrow(QPainter& p, QPointF tail, QPointF tip, const QColor& c, double shaft = 4.0, double head = 16.0);
// Row of small load arrows standing on the span, with the bar over them.
void distributed_load(QPainter& p, double x0, double x1, double y_base, double height, const QColor& c, int arrows);
// Moment about an axis: an elliptical arc with an arrow at its end (angles
// in degrees, counter-clockwise from +x, as QPainter counts them).
void moment_arc(QPainter& p, QPointF centre, double rx, double ry, double start, double span, const QColor& c,
                double width = 2.2);
// Zig-zag break line across a cut member.
void break_line(QPainter& p, QPointF from, QPointF to, const QColor& c, double width = 1.0);
// Leader from a label to a point, ending in a dot.
void leader(QPainter& p, QPointF text_anchor, QPointF target, const QColor& c);

// ---- Slab section ------------------------------------------------------------

// Not to scale: the layers are drawn large enough to dimension.
struct SlabSection {
    QRectF slab;               // pixels
    double column_width = 90;  // under the slab's middle, 0 for none
    double column_offset = 0;  // from the slab's middle to the column's
    double column_drop = 46;
    double ct = 20, cb = 20;                     // covers
    double t1 = 11, t2 = 11;                     // bar diameters
    double pitch = 30;                           // spacing of the T2 bars seen end on
    bool left_face = false, right_face = false;  // slab edge instead of a break
    bool studs = true;
    bool bottom_bars = true;
    Emph t1_emph = Emph::Normal, t2_emph = Emph::Normal;
    bool concrete_highlight = false;

    double top() const { return slab.top(); }
    double bottom() const { return slab.bottom(); }
    double t1_top() const { return slab.top() + ct; }
    double t1_centre() const { return t1_top() + t1 / 2; }
    double t2_centre() const { return t1_top() + t1 + t2 / 2; }
    double bottom_bar_bottom() const { return slab.bottom() - cb; }
    double column_left() const { return slab.center().x() + column_offset - column_width / 2; }
    double column_right() const { return slab.center().x() + column_offset + column_width / 2; }
    // x of the T2 bars seen end on, the nearest to `x`.
    double t2_near(double x) const;
};
void draw_slab_section(QPainter& p, const SlabSection& s);

// ---- Help panel layout ---------------------------------------------------------

struct LegendItem {
    QString symbol;
    QString text;
    Emph emph = Emph::Highlight;
};
// Title, the quantities with their letters and an optional note; returns the
// height used.
double draw_legend(QPainter& p, const QRectF& area, const QString& title, const QList<LegendItem>& items,
                   const QString& note = {});
void draw_panel(QPainter& p, const QRectF& area);
void caption(QPainter& p, QPointF at, const QString& text);

}  // namespace mavrel::ui::sketch
