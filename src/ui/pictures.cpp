#include "ui/pictures.h"

#include "ui/picture_sketch.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace mavrel::ui {

using namespace sketch;

namespace {

// ---- What each name draws -------------------------------------------------------

enum class Family : std::uint8_t {
    ShapeButton,
    PositionButton,
    HelpSupport,
    HelpLoad,
    HelpMoment,
    HelpLoadReduction,
    HelpOpening,
    HelpPerimeterReductions,
    HelpSlab,
    HelpConcrete,
    HelpBars,
    AddRails,
    AddRailsOff,
    Logo,
    Seal,
    Tool,
    ProductRange,
};

// Detail of a family: the load kind, the wall mode, the bar picture, the tool.
enum Detail : std::uint8_t {
    kNone = 0,
    kLinkConversion = 0,
    kWidthOnly = 1,
    kVt = 0,
    kVeff = 1,
    kT1Diameter = 0,
    kT1Spacing,
    kT1Area,
    kT2Diameter,
    kT2Spacing,
    kT2Area,
};

enum Tool : std::uint8_t {
    kNew,
    kOpen,
    kSave,
    kPrint,
    kCalculate,
    kDxf,
    kMinimumLayout,
    kSearch,
    kHelp,
    kWorstCase,
    kHoles,
    kRecords,
};

struct Entry {
    const char* name;
    Family family;
    Shape shape = Shape::Square;
    Position position = Position::Internal;
    std::uint8_t detail = kNone;
};

constexpr Shape Sq = Shape::Square, Ci = Shape::Circular, Re = Shape::Rectangular, Wa = Shape::Wall;
constexpr Position In = Position::Internal, IC = Position::InternalCorner, EC = Position::ExternalCorner,
                   Ed = Position::Edge, WE = Position::WallEnd, WC = Position::WallCorner, WD = Position::WallEdge;
constexpr Family F_Pos = Family::PositionButton, F_Sup = Family::HelpSupport, F_Load = Family::HelpLoad,
                 F_Rails = Family::AddRails, F_Tool = Family::Tool;

// clang-format off
const Entry kEntries[] = {
    // Support shape buttons.
    {"ShapeSquare", Family::ShapeButton, Sq},
    {"ShapeCircular", Family::ShapeButton, Ci},
    {"ShapeRectangular", Family::ShapeButton, Re},
    {"ShapeWall", Family::ShapeButton, Wa, WE},
    // Position buttons, by shape.
    {"SquareInternal", F_Pos, Sq, In},
    {"SquareEdge", F_Pos, Sq, Ed},
    {"SquareInternalCorner", F_Pos, Sq, IC},
    {"SquareExternalCorner", F_Pos, Sq, EC},
    {"CircleInternal", F_Pos, Ci, In},
    {"CircleEdge", F_Pos, Ci, Ed},
    {"CircleInternalCorner", F_Pos, Ci, IC},
    {"CircleExternalCorner", F_Pos, Ci, EC},
    {"RectangleInternal", F_Pos, Re, In},
    {"RectangleEdge", F_Pos, Re, Ed},
    {"RectangleInternalCorner", F_Pos, Re, IC},
    {"RectangleExternalCorner", F_Pos, Re, EC},
    {"WallEnd1", F_Pos, Wa, WE},
    {"WallCorner", F_Pos, Wa, WC},
    {"walledge", F_Pos, Wa, WD},
    // Sizes and edge distances.
    {"HelpSquareInternal", F_Sup, Sq, In},
    {"HelpSquareInternalCorner", F_Sup, Sq, IC},
    {"HelpSquareExternalCorner", F_Sup, Sq, EC},
    {"HelpSquareEdge", F_Sup, Sq, Ed},
    {"HelpCircularInternal", F_Sup, Ci, In},
    {"HelpCircularInternalCorner", F_Sup, Ci, IC},
    {"HelpCircularExternalCorner", F_Sup, Ci, EC},
    {"HelpCircularEdge", F_Sup, Ci, Ed},
    {"HelpRectangularInternal", F_Sup, Re, In},
    {"HelpRectangularInternalCorner", F_Sup, Re, IC},
    {"HelpRectangularExternalCorner", F_Sup, Re, EC},
    {"HelpRectangularEdge", F_Sup, Re, Ed},
    {"HelpwallendLC", F_Sup, Wa, WE, kLinkConversion},
    {"HelpwallcornerLC", F_Sup, Wa, WC, kLinkConversion},
    {"HelpwalledgeLC", F_Sup, Wa, WD, kLinkConversion},
    {"HelpwallendDesign", F_Sup, Wa, WE, kWidthOnly},
    {"HelpwallcornerDesign", F_Sup, Wa, WC, kWidthOnly},
    {"HelpwalledgeDesign", F_Sup, Wa, WD, kWidthOnly},
    // Shear load, as Vt and as Veff.
    {"HelpUnFactoredLoadSquareInternal", F_Load, Sq, In, kVt},
    {"HelpUnFactoredLoadSquareInternalCorner", F_Load, Sq, IC, kVt},
    {"HelpUnFactoredLoadSquareExternalCorner", F_Load, Sq, EC, kVt},
    {"HelpUnFactoredLoadSquareEdge", F_Load, Sq, Ed, kVt},
    {"HelpUnFactoredLoadRoundInternal", F_Load, Ci, In, kVt},
    {"HelpUnFactoredLoadRoundInternalCorner", F_Load, Ci, IC, kVt},
    {"HelpUnFactoredLoadRoundExternalCorner", F_Load, Ci, EC, kVt},
    {"HelpUnFactoredLoadRoundEdge", F_Load, Ci, Ed, kVt},
    {"HelpUnFactoredLoadRectangularInternal", F_Load, Re, In, kVt},
    {"HelpUnFactoredLoadRectangularInternalCorner", F_Load, Re, IC, kVt},
    {"HelpUnFactoredLoadRectangularExternalCorner", F_Load, Re, EC, kVt},
    {"HelpUnFactoredLoadRectangularEdge", F_Load, Re, Ed, kVt},
    {"HelpUnFactoredLoadWallEnd", F_Load, Wa, WE, kVt},
    {"HelpUnFactoredLoadWallCorner", F_Load, Wa, WC, kVt},
    {"HelpUnFactoredLoadWallEdge", F_Load, Wa, WD, kVt},
    {"HelpFactoredLoadSquareInternal", F_Load, Sq, In, kVeff},
    {"HelpFactoredLoadSquareInternalCorner", F_Load, Sq, IC, kVeff},
    {"HelpFactoredLoadSquareExternalCorner", F_Load, Sq, EC, kVeff},
    {"HelpFactoredLoadSquareEdge", F_Load, Sq, Ed, kVeff},
    {"HelpFactoredLoadRoundInternal", F_Load, Ci, In, kVeff},
    {"HelpFactoredLoadRoundInternalCorner", F_Load, Ci, IC, kVeff},
    {"HelpFactoredLoadRoundExternalCorner", F_Load, Ci, EC, kVeff},
    {"HelpFactoredLoadRoundEdge", F_Load, Ci, Ed, kVeff},
    {"HelpFactoredLoadRectangularInternal", F_Load, Re, In, kVeff},
    {"HelpFactoredLoadRectangularInternalCorner", F_Load, Re, IC, kVeff},
    {"HelpFactoredLoadRectangularExternalCorner", F_Load, Re, EC, kVeff},
    {"HelpFactoredLoadRectangularEdge", F_Load, Re, Ed, kVeff},
    {"HelpFactoredLoadWallEnd", F_Load, Wa, WE, kVeff},
    {"HelpFactoredLoadWallCorner", F_Load, Wa, WC, kVeff},
    {"HelpFactoredLoadWallEdge", F_Load, Wa, WD, kVeff},
    // Moments.
    {"HelpMomentSquareInternal", Family::HelpMoment, Sq, In},
    {"HelpMomentCircularInternal", Family::HelpMoment, Ci, In},
    {"HelpMomentRectangularInternal", Family::HelpMoment, Re, In},
    {"HelpMomentSquareEdge", Family::HelpMoment, Sq, Ed},
    {"HelpMomentCircularEdge", Family::HelpMoment, Ci, Ed},
    {"HelpMomentRectangularEdge", Family::HelpMoment, Re, Ed},
    // Load reduction, openings, perimeter reductions.
    {"HelpDesignLoadReductionSquare", Family::HelpLoadReduction, Sq},
    {"HelpDesignLoadReductionRound", Family::HelpLoadReduction, Ci},
    {"HelpDesignLoadReductionRectangular", Family::HelpLoadReduction, Re},
    {"HelpHoleLocationSquare", Family::HelpOpening, Sq},
    {"HelpHoleLocationCircle", Family::HelpOpening, Ci},
    {"HelpHoleLocationRectangle", Family::HelpOpening, Re},
    {"HelpDesignPR", Family::HelpPerimeterReductions, Sq},
    // Slab, concrete and reinforcement.
    {"HelpSlab", Family::HelpSlab},
    {"HelpDesignConcreteStrength", Family::HelpConcrete},
    {"HelpLC_T1", Family::HelpBars, Sq, In, kT1Diameter},
    {"HelpLC_T2", Family::HelpBars, Sq, In, kT2Diameter},
    {"HelpDesign_T1", Family::HelpBars, Sq, In, kT1Spacing},
    {"HelpDesign_T1Area", Family::HelpBars, Sq, In, kT1Area},
    {"HelpDesign_T2", Family::HelpBars, Sq, In, kT2Spacing},
    {"HelpDesign_T2Area", Family::HelpBars, Sq, In, kT2Area},
    // Add/remove rails panel.
    {"AddRailsInternalSquare", F_Rails, Sq, In},
    {"AddRailsInternalCornerSquare", F_Rails, Sq, IC},
    {"AddRailsExternalCornerSquare", F_Rails, Sq, EC},
    {"AddRailsEdgeSquare", F_Rails, Sq, Ed},
    {"AddRailsInternalCircular", F_Rails, Ci, In},
    {"AddRailsInternalCornerCircular", F_Rails, Ci, IC},
    {"AddRailsExternalCornerCircular", F_Rails, Ci, EC},
    {"AddRailsEdgeCircular", F_Rails, Ci, Ed},
    {"AddRailsInternalRectangular", F_Rails, Re, In},
    {"AddRailsInternalCornerRectangular", F_Rails, Re, IC},
    {"AddRailsExternalCornerRectangular", F_Rails, Re, EC},
    {"AddRailsEdgeRectangular", F_Rails, Re, Ed},
    {"AddRailsWallEnd", F_Rails, Wa, WE},
    {"AddRailsWallCorner", F_Rails, Wa, WC},
    {"AddRailsWallEdge", F_Rails, Wa, WD},
    {"AddRails_off", Family::AddRailsOff},
    // Report logos.
    {"logo_print", Family::Logo},
    {"ProductRange", Family::ProductRange},
    {"Kestrow_logo_print", Family::Seal},
    // Toolbar.
    {"ToolNew", F_Tool, Sq, In, kNew},
    {"ToolOpen", F_Tool, Sq, In, kOpen},
    {"ToolSave", F_Tool, Sq, In, kSave},
    {"ToolPrint", F_Tool, Sq, In, kPrint},
    {"ToolCalculate", F_Tool, Sq, In, kCalculate},
    {"ToolDxf", F_Tool, Sq, In, kDxf},
    {"ToolMinimumLayout", F_Tool, Sq, In, kMinimumLayout},
    {"ToolSearch", F_Tool, Sq, In, kSearch},
    {"ToolHelp", F_Tool, Sq, In, kHelp},
    {"ToolWorstCase", F_Tool, Sq, In, kWorstCase},
    {"ToolHoles", F_Tool, Sq, In, kHoles},
    {"ToolRecords", F_Tool, Sq, In, kRecords},
};
// clang-format on

QSize size_of(Family f) {
    switch (f) {
    case Family::ShapeButton: return {45, 74};
    case Family::PositionButton: return {102, 74};
    case Family::AddRails:
    case Family::AddRailsOff: return {128, 128};
    case Family::Logo: return {290, 210};
    case Family::Seal: return {200, 200};
    case Family::Tool: return {20, 20};
    case Family::ProductRange: return {780, 718};
    default: return {600, 330};
    }
}

bool opaque(Family f) {
    switch (f) {
    case Family::ShapeButton:
    case Family::PositionButton:
    case Family::Logo:
    case Family::Seal:
    case Family::Tool: return false;
    default: return true;
    }
}

// ---- Help picture frame ------------------------------------------------------------

const QRectF kDrawing{8, 8, 370, 314};
const QRectF kLegend{386, 8, 206, 314};
const QRectF kLegendTop{386, 8, 206, 200};
const QRectF kInset{386, 216, 206, 106};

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
    if (s.position == Position::Internal || s.position == Position::WallEnd || s.position == Position::WallCorner)
        return;
    QPainter& p = plan.painter();
    const QRectF f = plan.frame();
    const QPointF k = plan.at(s.slab_corner());
    p.save();
    p.setFont(font(11, false, true));
    p.setPen(colour::slab_edge.darker(125));
    if (s.has_edge_above()) {
        const double y = plan.at(0, s.edge_y()).y();
        p.drawText(QRectF(f.left() + 4, y - 17, 120, 15), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("slab edge"));
    } else if (s.position == Position::InternalCorner) {
        p.drawText(QRectF(f.right() - 124, k.y() - 17, 120, 15), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("slab edge"));
    } else {
        p.drawText(QRectF(k.x() + 5, f.top() + 3, 120, 15), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("slab edge"));
    }
    p.restore();
}

// ---- Sizes and edge distances --------------------------------------------------------

void support_dimensions(QPainter& p, const Plan& plan, const Support& s, bool width_only) {
    const QRectF box = plan.at(s.box());
    const Emph hi = Emph::Highlight;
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
        const QPointF inner = plan.at(-s.a / 2, s.a / 2 - s.b);
        offset_dimension(p, outer, inner, -gap, QStringLiteral("b"), hi);
        return;
    }
    case Position::WallEdge: {
        offset_dimension(p, box.bottomLeft(), box.bottomRight(), gap, QStringLiteral("a"), length_emph);
        offset_dimension(p, box.bottomRight(), box.topRight(), gap, QStringLiteral("b"), hi);
        const double x = plan.at(s.a / 4, 0).x();
        dimension(p, {x, plan.at(0, s.edge_y()).y()}, {x, box.top()}, QStringLiteral("c"), hi);
        return;
    }
    default: break;
    }
    // Columns: sizes below and to the right, edge distances in the gaps.
    if (s.shape == Shape::Circular) {
        const double cy = box.center().y();
        offset_dimension(p, {box.left(), cy}, {box.right(), cy}, box.height() / 2 + gap, QStringLiteral("a"), hi);
    } else {
        offset_dimension(p, box.bottomLeft(), box.bottomRight(), gap,
                         s.shape == Shape::Rectangular ? QStringLiteral("b") : QStringLiteral("a"), hi);
        offset_dimension(p, box.bottomRight(), box.topRight(), gap, QStringLiteral("a"), hi);
    }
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
        const double xd = k.x() - 24;
        dimension(p, {xd, k.y()}, {xd, box.top()}, QStringLiteral("c"), hi, Ext{std::nullopt, top_point}, -1);
        const double yd = k.y() - 24;
        dimension(p, {k.x(), yd}, {box.left(), yd}, QStringLiteral("d"), hi, Ext{std::nullopt, left_point});
        break;
    }
    default: break;
    }
}

void draw_help_support(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, e.position);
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
QString factors(Position pos) {
    switch (pos) {
    case Position::Internal:
    case Position::WallEnd: return QStringLiteral("1.15 or 1.40");
    case Position::Edge:
    case Position::WallEdge: return QStringLiteral("1.40 or 1.25");
    default: return QStringLiteral("1.25 or 1.40");
    }
}

bool moments_allowed(Position pos) {
    return pos == Position::Internal || pos == Position::Edge || pos == Position::WallEnd;
}

// Small plan of the support, as a key beside a section, with the line of the
// cut: upright through the centre, or across it.
void plan_key(QPainter& p, const QRectF& area, const Support& s, bool cut_upright) {
    drawing_sheet(p, area);
    Plan plan(p, area.adjusted(8, 8, -8, -20), plan_extent(s, s.is_wall() ? 240 : 200));
    draw_slab(plan, s, 1.6);
    draw_support(plan, s);
    const QRectF f = plan.frame();
    const QPointF c = plan.at(0, 0);
    const QPointF a = cut_upright ? QPointF(c.x(), f.top() + 9) : QPointF(f.left() + 9, c.y());
    const QPointF b = cut_upright ? QPointF(c.x(), f.bottom() - 9) : QPointF(f.right() - 9, c.y());
    p.save();
    QPen cut(colour::ink, 1.0);
    cut.setDashPattern({9, 3, 2, 3});
    p.setPen(cut);
    p.drawLine(a, b);
    p.restore();
    const QFont lf = font(11, true);
    const QPointF side = cut_upright ? QPointF(9, 0) : QPointF(0, -9);
    halo_text(p, a + side, QStringLiteral("A"), lf, colour::ink, QColor(0, 0, 0, 0));
    halo_text(p, b + side, QStringLiteral("A"), lf, colour::ink, QColor(0, 0, 0, 0));
    const QString what = s.is_wall() ? position_word(s.position) : QString::fromLatin1(shape_word(s.shape));
    caption(p, {area.center().x(), area.bottom() - 10}, QStringLiteral("Plan: ") + what.toLower());
}

void draw_help_load(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, e.position);
    const bool veff = e.detail == kVeff;
    drawing_sheet(p, kDrawing);
    // Section across the support: upright in plan (an edge above the support
    // shows as the slab face on the left), across a wall that runs upright.
    const bool cut_upright = s.position != Position::WallEnd && s.position != Position::WallCorner;
    const bool face =
        s.position == Position::Edge || s.position == Position::InternalCorner || s.position == Position::WallEdge;
    SlabSection sec;
    sec.column_width = s.is_wall() ? 52 : (s.shape == Shape::Rectangular ? 70 : 92);
    const double cx = kDrawing.center().x() + (face ? -34 : 0);
    const double right = kDrawing.right() - 22;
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
    plan_key(p, kInset, s, cut_upright);
}

// ---- Moments ------------------------------------------------------------------------

void draw_help_moment(QPainter& p, const Entry& e) {
    const Support s = typical_support(e.shape, e.position);
    const bool edge = s.position == Position::Edge;
    const double d = 200, r = 1.5 * d;
    drawing_sheet(p, kDrawing);
    Plan plan(p, kDrawing.adjusted(10, 10, -10, -10), plan_extent(s, r + 200));
    draw_slab(plan, s);
    draw_perimeter(plan, s, r, colour::perimeter, 1.0);
    draw_support(plan, s);
    slab_edge_label(plan, s);

    const QRectF per = s.box().adjusted(-r, -r, r, r);
    const QRectF pp = plan.at(per);
    // Axes through the support centre; y points up, as the design takes it.
    p.save();
    QPen axis(colour::ink, 1.0);
    axis.setDashPattern({12, 3, 2, 3});
    p.setPen(axis);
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
    const QPointF mx = plan.at(per.right() + 72, 0);
    moment_arc(p, mx, 9, 25, 115, -310, colour::highlight);
    halo_text(p, mx + QPointF(2, -40), QStringLiteral("Mx"), mf, colour::highlight, none);
    const QPointF my = plan.at(0, edge ? per.bottom() + 78 : per.top() - 72);
    moment_arc(p, my, 25, 9, 205, -310, colour::highlight);
    halo_text(p, my + QPointF(48, 1), QStringLiteral("My"), mf, colour::highlight, none);

    // Sides of the first perimeter that resist them.
    const double top = edge ? plan.at(0, s.edge_y()).y() : pp.top();
    dimension(p, {pp.left() - 18, pp.bottom()}, {pp.left() - 18, top}, QStringLiteral("Xy"), Emph::Muted,
              Ext{pp.bottomLeft(), QPointF(pp.left(), top)}, 1, 15);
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
    if (edge) {
        items << LegendItem{"Mx", QStringLiteral("Moment about the axis along the slab edge, kNm: Veff = 1.25 Vt")};
        items << LegendItem{"My", QStringLiteral("Moment about the axis at right angles to the edge, kNm")};
        items << LegendItem{"Xy", QStringLiteral("Side of the first perimeter at right angles to the edge"),
                            Emph::Muted};
        note = QStringLiteral("Veff = Vt (1.25 + 1.5 My / (Vt Xy)); the larger value governs.");
    } else {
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
    const Support s = typical_support(e.shape, Position::Internal);
    const double d = 200, r = 1.5 * d;
    drawing_sheet(p, kDrawing);
    Plan plan(p, kDrawing.adjusted(12, 12, -12, -12), plan_extent(s, r + 0.75 * d + 120));
    const QPainterPath area = perimeter_area(plan, s, r);
    p.save();
    p.fillPath(area, QColor(212, 28, 28, 46));
    p.setClipPath(area);
    p.setPen(QPen(QColor(212, 28, 28, 120), 0.9));
    const QRectF f = plan.frame();
    for (double x = f.left() - f.height(); x < f.right(); x += 9) {
        p.drawLine(QPointF(x, f.bottom()), QPointF(x + f.height(), f.top()));
    }
    p.restore();
    draw_perimeter(plan, s, r + 0.75 * d, colour::perimeter, 1.0);
    draw_perimeter(plan, s, r, colour::highlight, 1.6);
    draw_support(plan, s);
    const QRectF box = plan.at(s.box());
    halo_text(p, {box.right() + (plan.len(r) / 2), box.top() - plan.len(r) / 2}, QStringLiteral("A"),
              symbol_font(19, Emph::Highlight), colour::highlight, QColor(255, 255, 255, 210));
    p.save();
    p.setFont(font(11.5, false, true));
    p.setPen(colour::highlight);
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
    SlabSection sec;
    sec.slab = QRectF(kInset.left() + 14, kInset.top() + 42, kInset.width() - 28, 24);
    sec.column_width = 34;
    sec.column_drop = 18;
    sec.ct = sec.cb = 5;
    sec.t1 = sec.t2 = 4;
    sec.pitch = 12;
    sec.studs = false;
    draw_slab_section(p, sec);
    const double half = 62;
    distributed_load(p, sec.slab.center().x() - half, sec.slab.center().x() + half, sec.top() - 1, 26,
                     colour::highlight, 9);
    halo_text(p, {sec.slab.center().x() + half + 16, sec.top() - 24}, QStringLiteral("w"),
              symbol_font(17, Emph::Highlight), colour::highlight, QColor(0, 0, 0, 0));
    caption(p, {kInset.center().x(), kInset.bottom() - 10}, QStringLiteral("Section"));
}

// ---- Openings ------------------------------------------------------------------------

// Shadow of an opening seen from the support centre: the two outermost rays.
std::pair<QPointF, QPointF> shadow_rays(const QRectF& opening) {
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

void draw_opening(const Plan& plan, const QRectF& mm) {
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

void draw_shadow_lines(const Plan& plan, const QRectF& opening, double reach) {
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
    const double g = 600, h = 470, f = 340, ee = 220;
    const QRectF hole(g - f / 2, h - ee / 2, f, ee);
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
    const std::array<double, 4> radii{0, 1.5 * d, 2.25 * d, 3.0 * d};
    drawing_sheet(p, kDrawing);
    const QRectF hole(262, -170, 150, 220);
    QRectF model = s.box().adjusted(-radii[3] - 90, -radii[3] - 70, radii[3] + 150, radii[3] + 70);
    Plan plan(p, kDrawing.adjusted(10, 10, -10, -10), model);
    for (std::size_t i = 1; i < radii.size(); ++i) draw_perimeter(plan, s, radii[i], colour::perimeter, 1.0);
    draw_support(plan, s);
    // The lengths in the shadow of the opening do not count.
    const auto [lo, hi] = shadow_rays(hole);
    const double reach = 2000;
    QPainterPath wedge;
    wedge.moveTo(plan.at(0, 0));
    wedge.lineTo(plan.at(lo * (reach / std::hypot(lo.x(), lo.y()))));
    wedge.lineTo(plan.at(hi * (reach / std::hypot(hi.x(), hi.y()))));
    wedge.closeSubpath();
    p.save();
    p.setClipPath(wedge);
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

    draw_legend(p, kLegend, QStringLiteral("Perimeter reductions"),
                {LegendItem{"0", QStringLiteral("Column face: length that does not count, mm")},
                 LegendItem{"1 – 8", QStringLiteral("The same for perimeters U1 to U8, mm")}},
                QStringLiteral("Type the lengths, take one percentage of every length, or add an opening and let the "
                               "program find them."));
}

// ---- Slab, concrete, bars --------------------------------------------------------

SlabSection big_section() {
    SlabSection s;
    s.slab = QRectF(kDrawing.left() + 30, kDrawing.top() + 92, kDrawing.width() - 92, 118);
    s.column_width = 104;
    s.column_drop = 74;
    s.ct = 22;
    s.cb = 22;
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
    offset_dimension(p, r.bottomRight(), r.topRight(), 28, QStringLiteral("h"), hi);
    const double x = r.left() + 16;
    dimension(p, {x, r.top()}, {x, s.t1_top()}, QStringLiteral("Ct"), hi, {}, 1);
    dimension(p, {x, r.bottom()}, {x, s.bottom_bar_bottom()}, QStringLiteral("Cb"), hi, {}, -1);
    // Between the column face and the first stud.
    const double xd = s.column_right() + r.height() * 0.21;
    dimension(p, {xd, r.bottom()}, {xd, s.t1_top() + s.t1}, QStringLiteral("d"), Emph::Muted, {}, 1, 15);
    const QFont lf = symbol_font(15, Emph::Normal);
    const double tx = s.t2_near(r.left() + 150);
    leader(p, {r.left() + 110, r.top() - 30}, {r.left() + 118, s.t1_centre()}, colour::ink);
    halo_text(p, {r.left() + 110, r.top() - 40}, QStringLiteral("T1"), lf, colour::ink, QColor(0, 0, 0, 0));
    leader(p, {tx + 46, r.top() - 30}, {tx, s.t2_centre()}, colour::ink);
    halo_text(p, {tx + 46, r.top() - 40}, QStringLiteral("T2"), lf, colour::ink, QColor(0, 0, 0, 0));
    caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Section through the slab"));

    draw_legend(p, kLegend, QStringLiteral("Slab depth and covers"),
                {LegendItem{"h", QStringLiteral("Slab depth, mm")},
                 LegendItem{"Ct", QStringLiteral("Top cover, mm: top face to the T1 bars")},
                 LegendItem{"Cb", QStringLiteral("Bottom cover, mm: soffit to the bottom bars")},
                 LegendItem{"d", QStringLiteral("Effective depth: h − Ct − T1/2 − T2/2"), Emph::Muted}},
                QStringLiteral("An empty bottom cover takes the top cover."));
}

// A 150 mm test cube under load, drawn in oblique view.
void draw_cube(QPainter& p, QPointF centre, double side) {
    const QPointF depth(side * 0.42, -side * 0.3);
    const QPointF o = centre - QPointF(side / 2, -side / 2) - depth / 2;  // front bottom left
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
    const QPointF top_centre = (top[0] + top[2]) / 2;
    force_arrow(p, top_centre - QPointF(0, 24), top_centre - QPointF(0, 2), colour::highlight, 2.4, 10);
    const QPointF bottom = (front[0] + front[1]) / 2 + QPointF(0, 2);
    force_arrow(p, bottom + QPointF(0, 22), bottom, colour::highlight, 2.4, 10);
}

void draw_help_concrete(QPainter& p, const Entry&) {
    drawing_sheet(p, kDrawing);
    SlabSection s = big_section();
    s.concrete_highlight = true;
    draw_slab_section(p, s);
    const QPointF in(s.slab.left() + 190, s.slab.center().y() + 16);
    leader(p, {s.slab.left() + 150, s.top() - 36}, in, colour::highlight);
    halo_text(p, {s.slab.left() + 150, s.top() - 48}, QStringLiteral("fcu"), symbol_font(19, Emph::Highlight),
              colour::highlight, QColor(0, 0, 0, 0));
    caption(p, {kDrawing.center().x(), kDrawing.bottom() - 12}, QStringLiteral("Section through the slab"));

    draw_legend(p, kLegendTop, QStringLiteral("Concrete strength"),
                {LegendItem{"fcu", QStringLiteral("Characteristic cube strength of the slab concrete, N/mm²: 25, 30, "
                                                  "35 or 40")}},
                QStringLiteral("vc grows with the cube root of fcu/25; fcu above 40 is taken as 40."));
    drawing_sheet(p, kInset);
    draw_cube(p, {kInset.left() + 62, kInset.center().y() + 2}, 44);
    p.save();
    p.setFont(font(11.5));
    p.setPen(colour::ink);
    p.drawText(QRectF(kInset.left() + 112, kInset.top() + 24, 88, 60), Qt::TextWordWrap,
               QStringLiteral("150 mm cube at 28 days"));
    p.restore();
}

// Plan of the top mat: T1 runs across, T2 under it runs up.
void bar_mat(QPainter& p, const QRectF& area, double pitch, Emph t1, Emph t2, double t1_w, double t2_w) {
    p.save();
    p.setClipRect(area);
    auto bars = [&](bool across, Emph e, double w) {
        p.setPen(QPen(e == Emph::Highlight ? QColor(120, 10, 10) : colour::bar_outline, 0.8));
        p.setBrush(e == Emph::Highlight ? colour::highlight : colour::bar);
        if (across) {
            for (double y = area.top() + pitch * 0.7; y < area.bottom(); y += pitch)
                p.drawRoundedRect(QRectF(area.left() - 4, y - w / 2, area.width() + 8, w), w / 2, w / 2);
        } else {
            for (double x = area.left() + pitch * 0.6; x < area.right(); x += pitch)
                p.drawRoundedRect(QRectF(x - w / 2, area.top() - 4, w, area.height() + 8), w / 2, w / 2);
        }
    };
    bars(false, t2, t2_w);
    bars(true, t1, t1_w);
    p.restore();
}

void draw_help_bars(QPainter& p, const Entry& e) {
    const bool t1 = e.detail <= kT1Area;
    const int kind = t1 ? e.detail : e.detail - kT2Diameter;  // 0 diameter, 1 spacing, 2 area
    const Emph hi = Emph::Highlight;
    const Emph t1_emph = t1 ? hi : Emph::Normal, t2_emph = t1 ? Emph::Normal : hi;
    const QString layer = t1 ? QStringLiteral("T1") : QStringLiteral("T2");
    const QString title =
        t1 ? QStringLiteral("Main reinforcement (T1)") : QStringLiteral("Secondary reinforcement (T2)");
    const QString which = t1 ? QStringLiteral("the outer layer of the top bars")
                             : QStringLiteral("the second layer, under T1 and at right angles to it");
    const QColor none(0, 0, 0, 0);
    drawing_sheet(p, kDrawing);

    if (kind == 0) {
        // Link conversion asks for the diameter only: a section with a close-up.
        SlabSection s = big_section();
        s.t1_emph = t1_emph;
        s.t2_emph = t2_emph;
        s.slab.setWidth(s.slab.width() - 10);
        draw_slab_section(p, s);
        const QPointF bar =
            t1 ? QPointF(s.slab.left() + 80, s.t1_centre()) : QPointF(s.t2_near(s.slab.left() + 80), s.t2_centre());
        const QPointF zoom(kDrawing.right() - 74, kDrawing.top() + 58);
        const double zr = 40;
        const double dia = 34;
        p.save();
        p.setPen(QPen(colour::muted, 0.9, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(bar, 12, 12);
        p.drawLine(bar + QPointF(11, -5), zoom + QPointF(-zr * 0.92, zr * 0.4));
        p.setPen(QPen(colour::ink, 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(zoom, zr, zr);
        QPainterPath lens;
        lens.addEllipse(zoom, zr - 1, zr - 1);
        p.setClipPath(lens);
        p.setPen(QPen(QColor(120, 10, 10), 1.0));
        p.setBrush(colour::highlight);
        if (t1) {
            p.drawRoundedRect(QRectF(zoom.x() - zr - 10, zoom.y() - dia / 2, 2 * zr + 20, dia), dia / 2, dia / 2);
        } else {
            p.drawEllipse(zoom, dia / 2, dia / 2);
        }
        p.restore();
        // The diameter across the bar, taken off its faces.
        const double xs = zoom.x() + (t1 ? 8 : 0);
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
        bar_mat(p, kInset.adjusted(10, 10, -10, -22), 17, t1_emph, t2_emph, 4.5, 4.5);
        caption(p, {kInset.center().x(), kInset.bottom() - 10}, QStringLiteral("Plan of the top bars"));
        return;
    }

    // Design: plan of the top mat over the column.
    const QRectF mat = kDrawing.adjusted(30, 40, -58, -52);
    const double pitch = 44, w = 10;
    p.save();
    p.setPen(QPen(colour::muted, 1.0, Qt::DashLine));
    p.setBrush(QColor(244, 244, 244));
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
    const int cols = static_cast<int>((mat.right() - col0) / pitch) + 1;
    const double last_col = col0 + (cols - 1) * pitch;
    const QFont sym = symbol_font(17, hi);
    if (kind == 1) {
        if (t1) {
            const double x = mat.right() + 24;
            const double y0 = row0 + 2 * pitch, y1 = y0 + pitch;
            dimension(p, {x, y1}, {x, y0}, QStringLiteral("s"), hi,
                      Ext{QPointF(mat.right() + 4, y1), QPointF(mat.right() + 4, y0)});
            const QPointF target(col0 + 1.5 * pitch, row0);
            leader(p, target + QPointF(22, -26), target, colour::highlight);
            halo_text(p, target + QPointF(30, -33), QStringLiteral("Ø"), sym, colour::highlight, none);
        } else {
            const double y = mat.top() - 18;
            const double x0 = col0 + pitch, x1 = x0 + pitch;
            dimension(p, {x0, y}, {x1, y}, QStringLiteral("s"), hi,
                      Ext{QPointF(x0, mat.top() - 4), QPointF(x1, mat.top() - 4)});
            const QPointF target(last_col, row0 + 1.5 * pitch);
            leader(p, {mat.right() + 22, target.y()}, target, colour::highlight);
            halo_text(p, {mat.right() + 32, target.y()}, QStringLiteral("Ø"), sym, colour::highlight, none);
        }
    } else {
        // One metre of width, across the bars it counts.
        p.save();
        p.setPen(QPen(colour::highlight, 1.2, Qt::DashLine));
        p.setBrush(QColor(212, 28, 28, 34));
        const QRectF band = t1 ? QRectF(mat.left() - 6, row0 + pitch / 2, mat.width() + 12, 4 * pitch)
                               : QRectF(col0 + pitch / 2, mat.top() - 6, 4 * pitch, mat.height() + 12);
        p.drawRect(band);
        p.restore();
        if (t1) {
            offset_dimension(p, band.bottomRight(), band.topRight(), 22, QStringLiteral("1000"), hi, 15);
            halo_text(p, {mat.left() + 64, band.center().y()}, QStringLiteral("As"), symbol_font(18, hi),
                      colour::highlight, QColor(255, 255, 255, 215));
        } else {
            offset_dimension(p, band.topLeft(), band.topRight(), -14, QStringLiteral("1000"), hi, 15);
            halo_text(p, {band.center().x(), mat.top() + 64}, QStringLiteral("As"), symbol_font(18, hi),
                      colour::highlight, QColor(255, 255, 255, 215));
        }
    }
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
        items << LegendItem{"Ø", QStringLiteral("Bar diameter, for the effective depth"), Emph::Muted};
        note = QStringLiteral("Direct reinforcement area input: the area is typed, not worked out.");
    }
    draw_legend(p, kLegendTop, title, items, note);
    drawing_sheet(p, kInset);
    SlabSection s;
    s.slab = QRectF(kInset.left() + 14, kInset.top() + 22, kInset.width() - 28, 52);
    s.column_width = 0;
    s.studs = false;
    s.ct = 9;
    s.cb = 9;
    s.t1 = s.t2 = 8;
    s.pitch = 22;
    s.t1_emph = t1_emph;
    s.t2_emph = t2_emph;
    draw_slab_section(p, s);
    caption(p, {kInset.center().x(), kInset.bottom() - 12}, QStringLiteral("Section"));
}

// ---- Buttons and panels ------------------------------------------------------------

RailStyle small_rails(double rail_w, double stud_d) {
    RailStyle st;
    st.rail_width = rail_w;
    st.stud_diameter = stud_d;
    return st;
}

// The support with its rails, filling `frame`.
void support_with_rails(QPainter& p, const QRectF& frame, const Support& s, const RailStyle& st, bool greyed) {
    QRectF model = rails_extent(s, st).united(plan_extent(s, 0, 0));
    model.adjust(-90, -90, 90, 90);
    if (s.position == Position::InternalCorner || s.has_edge_above()) model = model.united(plan_extent(s, 160));
    if (s.position == Position::ExternalCorner) {
        // Enough of the missing quarter to see it is missing.
        const QPointF k = s.slab_corner();
        model = model.united(QRectF(k - QPointF(300, 300), QSizeF(1, 1)));
    }
    Plan plan(p, frame, model);
    if (!greyed) draw_slab(plan, s, 1.6);
    draw_support(plan, s, greyed);
    draw_rails(plan, s, st);
}

void draw_position_button(QPainter& p, const Entry& e) {
    Support s = typical_support(e.shape, e.position);
    s.c = s.d = 200;
    const QRectF frame(1, 1, 100, 72);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(253, 253, 252));
    p.drawRoundedRect(frame, 3, 3);
    QPainterPath clip;
    clip.addRoundedRect(frame, 3, 3);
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
    const Support s = off ? typical_support(Shape::Square, Position::Internal) : typical_support(e.shape, e.position);
    const QRectF frame(3, 3, 122, 122);
    RailStyle st = small_rails(1.8, 4.4);
    if (off) {
        st.rail = colour::disabled;
        st.head = QColor(246, 246, 246);
    }
    support_with_rails(p, frame, s, st, off);
}

QPolygonF convex_hull(std::vector<QPointF> pts) {
    std::sort(pts.begin(), pts.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * pts.size());
    std::size_t k = 0;
    for (const QPointF& q : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], q) <= 0) --k;
        hull[k++] = q;
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

// A column under a piece of slab, in oblique view, for the shape buttons.
void draw_shape_button(QPainter& p, const Entry& e) {
    struct Prism {
        std::vector<QPointF> base;  // plan, y away from the viewer
        bool smooth;
    };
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
    auto project = [](QPointF xy, double z) { return QPointF(xy.x() + 0.5 * xy.y(), -z - 0.36 * xy.y()); };
    // One scale for all four, so the shapes compare at a glance.
    auto extent = [&](const Prism& pr) {
        QRectF r;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const QPointF& b : pr.base)
            x0 = std::min(x0, b.x()), x1 = std::max(x1, b.x()), y0 = std::min(y0, b.y()), y1 = std::max(y1, b.y());
        const QRectF slab(QPointF(x0 - overhang, y0 - overhang), QPointF(x1 + overhang, y1 + overhang));
        for (QPointF c : {slab.topLeft(), slab.topRight(), slab.bottomLeft(), slab.bottomRight()}) {
            for (double z : {0.0, height, height + plate}) {
                const QPointF q = project(c, z);
                r = r.isNull() ? QRectF(q, QSizeF(0.001, 0.001)) : r.united(QRectF(q, QSizeF(0.001, 0.001)));
            }
        }
        return std::pair{r, slab};
    };
    const QRectF frame(2, 2, 41, 70);
    double scale = 1e9;
    for (Shape sh : {Shape::Square, Shape::Circular, Shape::Rectangular, Shape::Wall}) {
        const QRectF r = extent(prism_of(sh)).first;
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
        if (-0.5 * nrm.x() + nrm.y() >= 0) continue;
        const int shade = static_cast<int>(228 - 38 * std::max(0.0, nrm.x()) + 12 * std::max(0.0, -nrm.y()));
        const QColor fill(shade, shade, shade);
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
    for (const QPointF& b : pr.base) foot << at(b, height + plate);
    p.setPen(QPen(colour::muted, 0.7, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(foot);
    p.restore();
}

// ---- Logos ------------------------------------------------------------------------

void draw_logo(QPainter& p, const Entry&) {
    const QColor blue(22, 66, 128), light(52, 112, 182);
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
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + d * 16, c + d * 49);
        p.setPen(QPen(blue, 1.4));
        p.setBrush(Qt::white);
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

void text_on_arc(QPainter& p, QPointF centre, double radius, double mid_angle_deg, const QString& text, const QFont& f,
                 bool top) {
    const QFontMetricsF fm(f);
    double total = 0;
    for (QChar ch : text) total += fm.horizontalAdvance(ch);
    const double span = total / radius;  // radians
    double angle = (mid_angle_deg * std::numbers::pi / 180) + (top ? span / 2 : -span / 2);
    p.save();
    p.setFont(f);
    for (QChar ch : text) {
        const double w = fm.horizontalAdvance(ch);
        const double a = angle + (top ? -w / 2 / radius : w / 2 / radius);
        const QPointF at(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
        p.save();
        p.translate(at);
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
        const double r = i % 2 ? 93 : 98;
        rosette << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPolygon(rosette);
    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 84, 84);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(c, 57, 57);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(c, 55, 55);
    p.setPen(Qt::white);
    text_on_arc(p, c, 63, 90, QStringLiteral("CERTIFIED"), font(21, true), true);
    for (double a : {-60.0, -90.0, -120.0}) {
        const double r = a * std::numbers::pi / 180;
        const QPointF s(c.x() + 70 * std::cos(r), c.y() - 70 * std::sin(r));
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double t = std::numbers::pi / 2 + std::numbers::pi * i / 5;
            const double rr = i % 2 ? 2.6 : 6.5;
            star << QPointF(s.x() + rr * std::cos(t), s.y() - rr * std::sin(t));
        }
        p.setBrush(Qt::white);
        p.drawPolygon(star);
    }
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{c + QPointF(-26, 2), c + QPointF(-7, 21), c + QPointF(28, -20)});
    p.restore();
}

// ---- Toolbar ---------------------------------------------------------------------

void draw_tool(QPainter& p, const Entry& e) {
    const QColor line(64, 64, 70);
    p.save();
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
        p.drawPolygon(QPolygonF{{4.5, 9.5}, {19, 9.5}, {16.5, 16.5}, {1.5, 16.5}});
        break;
    case kSave:
        p.setPen(QPen(QColor(22, 50, 100), 1.0));
        p.setBrush(QColor(48, 96, 168));
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
        p.setBrush(QColor(226, 230, 238));
        p.drawRect(QRectF(5.5, 2.5, 9, 5.5));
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
        p.drawLine(QPointF(9, 3.5), QPointF(9, 5));
        p.drawLine(QPointF(9, 9), QPointF(9, 10.5));
        p.drawLine(QPointF(5.5, 7), QPointF(7, 7));
        p.drawLine(QPointF(11, 7), QPointF(12.5, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(2, 12, 16, 6.5));
        p.setPen(Qt::white);
        p.setFont(font(6.2, true));
        p.drawText(QRectF(2, 12, 16, 6.5), Qt::AlignCenter, QStringLiteral("DXF"));
        break;
    case kMinimumLayout: {
        const Support s = typical_support(Shape::Square, Position::Internal);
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
        p.drawRect(QRectF(2.5, 11.5, 4, 7));
        p.drawRect(QRectF(13.5, 8.5, 4, 10));
        p.setBrush(colour::highlight);
        p.drawRect(QRectF(8, 3.5, 4, 15));
        break;
    case kHoles: {
        // Column, opening and the two lines of its shadow.
        p.setPen(QPen(QColor(110, 110, 110), 0.9, Qt::DashLine));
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
        p.drawLine(QPointF(6, 6.5), QPointF(6, 17));
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(colour::stud_head);
        for (double y : {9.5, 12.5, 15.5}) p.drawEllipse(QPointF(3.8, y), 1.2, 1.2);
        break;
    default: break;
    }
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
    p.drawRect(QRectF(130, 262, 520, 8));
    for (int i = 0; i < 5; ++i) {
        const double x = 180 + i * 105;
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(x - 5, 158, 10, 104));
        p.setBrush(QColor(40, 40, 40));
        p.drawRoundedRect(QRectF(x - 15, 150, 30, 10), 2, 2);
    }
    p.setPen(QPen(colour::highlight, 1.4));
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
        const QRectF frame(40 + i * 180, 380, 160, 170);
        drawing_sheet(p, frame);
        const Support sup = typical_support(plans[i].shape, plans[i].position);
        RailStyle style;
        style.rail_width = 1.2;
        style.stud_diameter = 3.0;
        const QRectF model = rails_extent(sup, style).united(plan_extent(sup, 250));
        Plan plan(p, frame.adjusted(10, 10, -10, -30), model);
        draw_slab(plan, sup, 1.5);
        draw_rails(plan, sup, style);
        draw_support(plan, sup);
        p.setPen(QColor(40, 40, 40));
        p.setFont(font(12.5, true));
        p.drawText(QRectF(frame.left(), frame.bottom() - 26, frame.width(), 22), Qt::AlignCenter,
                   QString::fromLatin1(plans[i].title));
    }
    p.setPen(grey);
    p.setFont(font(13));
    const QString lines[3] = {QStringLiteral("Stud diameters 10, 12, 14, 16, 20 and 25 mm, smooth or ribbed"),
                              QStringLiteral("Stud heights to the slab depth less both covers, in whole 10 mm"),
                              QStringLiteral("Rails laid out for squares, circles, rectangles and walls")};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(40, 586 + i * 26, 700, 24), Qt::AlignCenter, lines[i]);
    p.restore();
}

// ---- Dispatch ---------------------------------------------------------------------

void draw(QPainter& p, const Entry& e) {
    switch (e.family) {
    case Family::ShapeButton: draw_shape_button(p, e); break;
    case Family::PositionButton: draw_position_button(p, e); break;
    case Family::HelpSupport: draw_help_support(p, e); break;
    case Family::HelpLoad: draw_help_load(p, e); break;
    case Family::HelpMoment: draw_help_moment(p, e); break;
    case Family::HelpLoadReduction: draw_help_load_reduction(p, e); break;
    case Family::HelpOpening: draw_help_opening(p, e); break;
    case Family::HelpPerimeterReductions: draw_help_perimeter_reductions(p, e); break;
    case Family::HelpSlab: draw_help_slab(p, e); break;
    case Family::HelpConcrete: draw_help_concrete(p, e); break;
    case Family::HelpBars: draw_help_bars(p, e); break;
    case Family::AddRails: draw_add_rails(p, e, false); break;
    case Family::AddRailsOff: draw_add_rails(p, e, true); break;
    case Family::Logo: draw_logo(p, e); break;
    case Family::Seal: draw_seal(p, e); break;
    case Family::Tool: draw_tool(p, e); break;
    case Family::ProductRange: draw_product_range(p, e); break;
    }
}

const Entry* find(QStringView name) {
    static const QHash<QString, const Entry*> index = [] {
        QHash<QString, const Entry*> h;
        for (const Entry& e : kEntries) h.insert(QString::fromLatin1(e.name).toCaseFolded(), &e);
        return h;
    }();
    return index.value(name.toString().toCaseFolded(), nullptr);
}

QImage render(const Entry& e, QSize size) {
    const QSize natural = size_of(e.family);
    if (size.isEmpty()) size = natural;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque(e.family) ? colour::background : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double s = std::min(double(size.width()) / natural.width(), double(size.height()) / natural.height());
    p.translate((size.width() - natural.width() * s) / 2, (size.height() - natural.height() * s) / 2);
    p.scale(s, s);
    draw(p, e);
    p.end();
    return image;
}

}  // namespace

QPixmap picture(QStringView name, QSize size) {
    const Entry* e = find(name);
    if (!e) return {};
    return QPixmap::fromImage(render(*e, size));
}

QIcon icon(QStringView name) {
    const Entry* e = find(name);
    if (!e) return {};
    const QSize natural = size_of(e->family);
    QIcon result;
    for (int factor : {1, 2}) result.addPixmap(QPixmap::fromImage(render(*e, natural * factor)));
    if (e->family == Family::Tool) {
        for (int side : {16, 24, 32}) result.addPixmap(QPixmap::fromImage(render(*e, {side, side})));
    }
    return result;
}

bool has_picture(QStringView name) { return find(name) != nullptr; }

QStringList picture_names() {
    QStringList names;
    for (const Entry& e : kEntries) names << QString::fromLatin1(e.name);
    return names;
}

QSize natural_size(QStringView name) {
    const Entry* e = find(name);
    return e ? size_of(e->family) : QSize();
}

}  // namespace mavrel::ui
