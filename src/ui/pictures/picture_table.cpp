// The drawing table: every picture's name, what it draws and its natural
// size; each picture is drawn the first time it is asked for at a size and
// kept, so nothing is drawn for a window that is never shown.

#include "ui/pictures/pictures.h"

#include "ui/pictures/picture_art.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace mavrel::ui {

using namespace art;

namespace {

// Short names that keep each table row on one line. A row that stops early, such as the one for
// HelpSlab, leaves the remaining fields of Entry at their defaults.
constexpr Shape Sq = Shape::Square, Ci = Shape::Circular, Re = Shape::Rectangular, Wa = Shape::Wall;
// In the table Wa is paired only with WE, WC and WD, and the three column shapes only with the
// other four positions.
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
    // The natural size is also the coordinate space the draw functions paint in: render() scales
    // the painter from it, so changing a size here means changing the drawing to match. The help
    // families share the default, and so would a new family without a case of its own.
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

// Decides what render() fills the image with. Buttons, logos and toolbar pictures stay transparent
// so that whatever lies behind them shows through; the rest get the drawing background, the same
// colour halo_text uses by default. A family not listed here is opaque.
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

// Expects a painter already scaled so that the natural size fills the target. There is no default
// case: a family missing here draws nothing and leaves only the fill from render().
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

// Looks a name up without regard to case, so "WallEdge" finds the row spelled "walledge"; an
// unknown name gives null. The index is built on the first call. Its pointers lead into kEntries,
// which lives as long as the program, so callers may keep them and drawn() can use them as keys.
const Entry* find(QStringView name) {
    static const QHash<QString, const Entry*> index = [] {
        QHash<QString, const Entry*> h;
        // Names must differ by more than case: insert() replaces an equal key, so of two such rows
        // only the later could be found.
        for (const Entry& e : kEntries) h.insert(QString::fromLatin1(e.name).toCaseFolded(), &e);
        return h;
    }();
    return index.value(name.toString().toCaseFolded(), nullptr);
}

// Draws the entry afresh, fitted into the size and centred, with the fill covering what is left
// over. A 600 x 330 help picture asked for at 300 x 300 gets s = min(0.5, 0.91) = 0.5, so it
// covers 300 x 165 and starts 67.5 pixels down.
QImage render(const Entry& e, QSize size) {
    const QSize natural = size_of(e.family);
    if (size.isEmpty()) size = natural;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the transparent families need this fill as much
    // as the opaque ones.
    image.fill(opaque(e.family) ? colour::background : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double s = std::min(double(size.width()) / natural.width(), double(size.height()) / natural.height());
    // Comes before scale() so that the offset counts in image pixels; after it, the offset would
    // itself be multiplied by s.
    p.translate((size.width() - natural.width() * s) / 2, (size.height() - natural.height() * s) / 2);
    p.scale(s, s);
    draw(p, e);
    // Ends painting explicitly, as p would otherwise still be active on the image at the return.
    p.end();
    return image;
}

// Drawn pictures by entry, the last few sizes of each (a picture that
// follows a window's size is not kept at every size it passed through).
// Images, not pixmaps: they outlive the application object without a fuss.
constexpr std::size_t kSizesKept = 4;

// Returns the kept image for this entry and size, drawing it on a miss. The reference points into
// a vector that a later call for the same entry may erase from or reallocate, so use it at once,
// as both callers do by converting it to a pixmap. The cache has no lock: calls must come from one
// thread.
const QImage& drawn(const Entry& e, QSize size) {
    static QHash<const Entry*, std::vector<QImage>> kept;
    // Settled before the search, so that an empty size and the natural size given outright share
    // one kept image.
    if (size.isEmpty()) size = size_of(e.family);
    // Keyed by address, so e must be the table's own row; a copy of it would start a second set of
    // images.
    std::vector<QImage>& sizes = kept[&e];
    for (const QImage& image : sizes)
        if (image.size() == size) return image;
    // Drops the size drawn longest ago, not the one least recently used, since a hit does not
    // reorder the list. With A, B, C and D kept, asking for E drops A even if A was returned just
    // before.
    if (sizes.size() == kSizesKept) sizes.erase(sizes.begin());
    sizes.push_back(render(e, size));
    return sizes.back();
}

// A greyed copy for disabled buttons, as Qt greys its own icons.
QImage greyed(const QImage& image) {
    // Leaves the kept image untouched by working on a copy. The format is not premultiplied, so
    // grey and alpha can be set independently, and its pixels have the layout of QRgb.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Squeezes the grey into the lighter half of the range: black becomes 128, white 128 +
            // 127 = 255. Alpha drops to two thirds, 255 to 170, and fully transparent pixels stay
            // so.
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 2 / 3);
        }
    }
    return grey;
}

// An icon that draws its picture only when a button paints it.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const Entry& e) : entry_(e) {}
    // The clone refers to the same row, so it shares the kept images too.
    QIconEngine* clone() const override { return new PictureIconEngine(entry_); }
    // The same for every picture: it tells the kind of engine, not which picture it draws.
    QString key() const override { return QStringLiteral("mavrel-picture"); }
    // An engine always has a row to draw, because icon() returns an empty QIcon for an unknown
    // name before making one.
    bool isNull() override { return false; }
    // Suggestions rather than limits, as any size can be drawn. Toolbar pictures offer 20 and 40
    // pixels, then 16, 24 and 32.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        const QSize natural = size_of(entry_.family);
        QList<QSize> sizes{natural, natural * 2};
        if (entry_.family == Family::Tool)
            for (int side : {16, 24, 32}) sizes.append(QSize(side, side));
        return sizes;
    }
    // The largest size of the picture's proportions that fits, enlarging if need be: a 45 x 74
    // shape button asked for at 74 x 74 stays 45 x 74, and a 20 x 20 tool at 32 x 32 becomes 32 x
    // 32.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size_of(entry_.family).scaled(size, Qt::KeepAspectRatio);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Takes size in logical pixels and draws at scale times that, so the picture is sharp on dense
    // screens. A 20 x 20 tool at scale 1.5 is drawn at 30 x 30 and, with the ratio set on the
    // pixmap, still shows as 20 x 20. The on/off state makes no difference.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QSize drawn_size = actualSize(size, mode, QIcon::Off) * scale;
        // Needed because drawn() would take an empty size as a request for the natural one.
        if (drawn_size.isEmpty()) return {};
        const QImage& image = drawn(entry_, drawn_size);
        // Greying happens on each request, so only the normal image takes up a place among the
        // kept sizes.
        QPixmap pm = QPixmap::fromImage(mode == QIcon::Disabled ? greyed(image) : image);
        pm.setDevicePixelRatio(scale);
        return pm;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Draws for the density of the device being painted on, which may differ from one screen
        // to the next.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = scaledPixmap(rect.size(), mode, state, scale);
        const QSize shown = pm.deviceIndependentSize().toSize();
        // Centres the picture in logical pixels, since it can be smaller than the rectangle: a 45
        // x 74 picture in a 74 x 74 rectangle starts (74 - 45) / 2 = 14 in from the left.
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            pm);
    }

private:
    // Not owned: the row must outlive the engine and its clones, which rows of kEntries do.
    const Entry& entry_;
};

}  // namespace

// An unknown name gives a null pixmap and an empty size the natural one. Otherwise the pixmap has
// exactly the size asked for, margins included.
QPixmap picture(QStringView name, QSize size) {
    const Entry* e = find(name);
    if (!e) return {};
    return QPixmap::fromImage(drawn(*e, size));
}

// Nothing is drawn here; the engine does that when the icon is painted or a pixmap is asked of it.
// The QIcon takes ownership of the engine.
QIcon icon(QStringView name) {
    const Entry* e = find(name);
    if (!e) return {};
    return QIcon(new PictureIconEngine(*e));
}

// Looks only at the index, so asking does not cause a drawing.
bool has_picture(QStringView name) { return find(name) != nullptr; }

// Names come in table order and as spelled there, not case-folded as in the index.
QStringList picture_names() {
    QStringList names;
    for (const Entry& e : kEntries) names << QString::fromLatin1(e.name);
    return names;
}

// An unknown name gives an invalid QSize, which isValid() tells apart from any real size.
QSize natural_size(QStringView name) {
    const Entry* e = find(name);
    return e ? size_of(e->family) : QSize();
}

}  // namespace mavrel::ui
