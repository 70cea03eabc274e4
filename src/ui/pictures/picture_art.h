#pragma once

// What the picture drawings share: the families of the drawing table, one
// entry of it, the help-picture frame, and the drawing of each family (one
// file each, by what the pictures show). Inside the pictures library only.

#include "ui/pictures/picture_sketch.h"

#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace mavrel::ui::art {

using namespace sketch;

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

// The help-picture frame: the drawing on the left, the legend on the right.
inline const QRectF kDrawing{8, 8, 370, 314};
inline const QRectF kLegend{386, 8, 206, 314};
inline const QRectF kLegendTop{386, 8, 206, 200};
inline const QRectF kInset{386, 216, 206, 106};

void drawing_sheet(QPainter& p, const QRectF& r);
const char* shape_word(Shape s);
QString position_word(Position p);
QString support_title(const Support& s);
QString corner_note(Position p);
void slab_edge_label(const Plan& plan, const Support& s);

// One drawing per family, in the picture's natural coordinates.
void draw_shape_button(QPainter& p, const Entry& e);
void draw_position_button(QPainter& p, const Entry& e);
void draw_add_rails(QPainter& p, const Entry& e, bool off);
void draw_help_support(QPainter& p, const Entry& e);
void draw_help_load(QPainter& p, const Entry& e);
void draw_help_moment(QPainter& p, const Entry& e);
void draw_help_load_reduction(QPainter& p, const Entry& e);
void draw_help_opening(QPainter& p, const Entry& e);
void draw_help_perimeter_reductions(QPainter& p, const Entry& e);
void draw_help_slab(QPainter& p, const Entry& e);
void draw_help_concrete(QPainter& p, const Entry& e);
void draw_help_bars(QPainter& p, const Entry& e);
void draw_logo(QPainter& p, const Entry& e);
void draw_seal(QPainter& p, const Entry& e);
void draw_tool(QPainter& p, const Entry& e);
void draw_product_range(QPainter& p, const Entry& e);

}  // namespace mavrel::ui::art
