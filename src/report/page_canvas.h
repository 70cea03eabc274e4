#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "report/page_model.h"

namespace mavrel::report {

// Characters of a UTF-8 text, as the width estimates count them.
std::size_t character_count(std::string_view utf8);

// What every sheet draws with: one QPainter on the device, in device pixels,
// with a pen, a brush and a font that stay set until changed (as a printer
// canvas keeps them), so the page routines read as the sheets are laid out.
// No transform is ever left on the painter; text is placed by its top-left
// corner and drawn without a background.
class PageCanvas {
public:
    PageCanvas(QPainter& painter, const PageModel& model);

    const PageModel& page() const { return model_; }
    // For drawing the canvas has no call for; holds the canvas's pen.
    QPainter& painter() {
        use_shape_pen();
        return painter_;
    }
    int x(double inches) const { return model_.x(inches); }
    int y(double inches) const { return model_.y(inches); }

    // Pen: colour, width in device pixels (never scaled), solid, dashed or none.
    void set_pen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine);
    void set_pen_colour(const QColor& colour);
    void set_pen_width(int width);
    void set_pen_style(Qt::PenStyle style);
    QColor pen_colour() const { return pen_colour_; }
    int pen_width() const { return pen_width_; }
    // Brush: a solid fill, or none.
    void set_brush(const QColor& colour);
    void set_brush_clear();
    // Font "Arial" (its metric twin where Arial is not installed), in points
    // at the device's own resolution.
    void set_font(int points, bool bold = false, const QColor& colour = Qt::black);
    void set_font_size(int points);
    void set_font_bold(bool bold);
    void set_font_colour(const QColor& colour);
    // The schedules' rows are in a fixed-pitch face ("Lucida Console" where
    // it is installed, else a metric-compatible mono face); false: Arial.
    void set_font_fixed_pitch(bool fixed);
    QColor font_colour() const { return font_colour_; }

    // Shapes in device pixels: outlined with the pen, filled with the brush.
    void line(int x1, int y1, int x2, int y2);
    void polyline(std::initializer_list<QPoint> points);
    void rectangle(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    // A closed polygon, outlined and filled.
    void polygon(const QPolygon& points);
    // A picture stretched into the box.
    void stretch_draw(const QRect& box, const QImage& image);
    // Text (UTF-8) by its top-left corner, in the font's colour.
    void text_out(int x, int y, std::string_view text);
    // The same turned counter-clockwise about its start point.
    void rotated_text_out(int angle_degrees, int x, int y, std::string_view text);

    // The same in nominal inches.
    void line_in(double x1, double y1, double x2, double y2) { line(x(x1), y(y1), x(x2), y(y2)); }
    void rectangle_in(double l, double t, double r, double b) { rectangle(x(l), y(t), x(r), y(b)); }
    void ellipse_in(double l, double t, double r, double b) { ellipse(x(l), y(t), x(r), y(b)); }
    void text_in(double xi, double yi, std::string_view text) { text_out(x(xi), y(yi), text); }
    // Left edge of a text of `characters` right-aligned on `x_right` inches,
    // its width estimated at `inches_per_character`.
    int right_aligned_left(double x_right, std::size_t characters, double inches_per_character = 0.075) const;
    // A text right-aligned by that estimate (0.075 in a character).
    void text_right_aligned_in(double x_right, double yi, std::string_view text) {
        text_out(right_aligned_left(x_right, character_count(text)), y(yi), text);
    }

private:
    void apply_pen();
    void apply_brush();
    void use_shape_pen();
    void use_text_pen();
    void use_font();

    QPainter& painter_;
    PageModel model_;
    QColor pen_colour_ = Qt::black;
    int pen_width_ = 1;
    Qt::PenStyle pen_style_ = Qt::SolidLine;
    QColor brush_colour_ = Qt::white;
    bool brush_clear_ = false;
    int font_points_ = 11;
    bool font_bold_ = false;
    QColor font_colour_ = Qt::black;
    bool fixed_pitch_ = false;
    QFont font_;
    struct FontKey {
        bool fixed_pitch;
        int points;
        bool bold;
        bool operator==(const FontKey&) const = default;
    };
    std::optional<FontKey> painter_font_;  // the font the painter holds
    int ascent_ = 0;                       // of that font
    std::vector<std::pair<FontKey, int>> ascents_;
    QPen pen_;
    // The painter holds the text pen of that colour, not pen_.
    bool text_pen_set_ = false;
    QColor text_pen_colour_;
};

}  // namespace mavrel::report
