/*
 * Keeps a pen, a brush and a font as canvas state and brings the painter into line with it as
 * shapes and texts are drawn. Pen and brush setters reach the painter at once, while font setters
 * only record values until a text is drawn. Shapes and texts share the painter's single pen, so
 * their drawing calls first claim it through use_shape_pen or use_text_pen, and text_pen_set_
 * tells which of the two it holds.
 */
#include "report/page_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <cmath>

namespace mavrel::report {

std::size_t character_count(std::string_view utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C2 A9
    // count as one character.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The painter is held by reference and must outlive the canvas; the model is copied.
PageCanvas::PageCanvas(QPainter& painter, const PageModel& model) : painter_(painter), model_(model) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
    apply_pen();
    apply_brush();
}

void PageCanvas::apply_pen() {
    // Colour and width stay recorded under NoPen, so a later solid style brings them back. A width
    // of 0 is raised to 1 because Qt gives zero-width pens a meaning of their own.
    pen_ = pen_style_ == Qt::NoPen ? QPen(Qt::NoPen)
                                   : QPen(pen_colour_, std::max(1, pen_width_), pen_style_, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen_);
    text_pen_set_ = false;
}

// The shapes draw with the canvas's pen, texts in the font's colour; the
// painter keeps whichever was set last, so a run of texts sets it once.
void PageCanvas::use_shape_pen() {
    if (!text_pen_set_) return;
    painter_.setPen(pen_);
    text_pen_set_ = false;
}

void PageCanvas::use_text_pen() {
    // set_font_colour does not touch the painter, so the colour is compared here as well as the
    // flag.
    if (text_pen_set_ && text_pen_colour_ == font_colour_) return;
    painter_.setPen(font_colour_);
    text_pen_colour_ = font_colour_;
    text_pen_set_ = true;
}

void PageCanvas::apply_brush() {
    if (brush_clear_) painter_.setBrush(Qt::NoBrush);
    else painter_.setBrush(QBrush(brush_colour_, Qt::SolidPattern));
}

// The font is set on the painter when a text is drawn, so that a run of
// rows that each switch the face and back sets it once.
void PageCanvas::use_font() {
    // The key leaves out the colour, which travels with the text pen. A font set directly through
    // painter() goes unnoticed here, so such code must put the old one back.
    const FontKey key{fixed_pitch_, font_points_, font_bold_};
    if (painter_font_ && *painter_font_ == key) return;
    if (fixed_pitch_) {
        font_.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("DejaVu Sans Mono")});
        font_.setStyleHint(QFont::Monospace);
    } else {
        // "Arial" where it is installed, else its metric twin.
        font_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        font_.setStyleHint(QFont::SansSerif);
    }
    font_.setPointSize(font_points_);
    font_.setBold(font_bold_);
    painter_.setFont(font_);
    painter_font_ = key;
    // Measured once a font a sheet: the canvas lives on one device.
    ascent_ = -1;
    // A negative ascent marks a font not yet measured on this canvas.
    for (const auto& [k, a] : ascents_)
        if (k == key) ascent_ = a;
    if (ascent_ < 0) {
        ascent_ = QFontMetrics(font_, painter_.device()).ascent();
        ascents_.push_back({key, ascent_});
    }
}

void PageCanvas::set_pen(const QColor& colour, int width, Qt::PenStyle style) {
    pen_colour_ = colour;
    pen_width_ = width;
    pen_style_ = style;
    apply_pen();
}
void PageCanvas::set_pen_colour(const QColor& colour) {
    pen_colour_ = colour;
    apply_pen();
}
void PageCanvas::set_pen_width(int width) {
    pen_width_ = width;
    apply_pen();
}
void PageCanvas::set_pen_style(Qt::PenStyle style) {
    pen_style_ = style;
    apply_pen();
}
void PageCanvas::set_brush(const QColor& colour) {
    brush_colour_ = colour;
    brush_clear_ = false;
    apply_brush();
}
void PageCanvas::set_brush_clear() {
    brush_clear_ = true;
    apply_brush();
}
// The fixed-pitch choice is left alone: after set_font_fixed_pitch(true) it holds until set to
// false.
void PageCanvas::set_font(int points, bool bold, const QColor& colour) {
    font_points_ = points;
    font_bold_ = bold;
    font_colour_ = colour;
}
void PageCanvas::set_font_size(int points) {
    font_points_ = points;
}
void PageCanvas::set_font_bold(bool bold) {
    font_bold_ = bold;
}
void PageCanvas::set_font_colour(const QColor& colour) { font_colour_ = colour; }

void PageCanvas::line(int x1, int y1, int x2, int y2) {
    use_shape_pen();
    painter_.drawLine(x1, y1, x2, y2);
}

void PageCanvas::polyline(std::initializer_list<QPoint> points) {
    use_shape_pen();
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    painter_.drawPolyline(polygon);
}

void PageCanvas::rectangle(int left, int top, int right, int bottom) {
    use_shape_pen();
    // QRect counts both corner points, so 10 to 20 is 11 wide; normalized() accepts the corners in
    // either order.
    painter_.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)).normalized());
}

void PageCanvas::ellipse(int left, int top, int right, int bottom) {
    use_shape_pen();
    painter_.drawEllipse(QRect(QPoint(left, top), QPoint(right, bottom)).normalized());
}

void PageCanvas::polygon(const QPolygon& points) {
    use_shape_pen();
    painter_.drawPolygon(points);
}

void PageCanvas::set_font_fixed_pitch(bool fixed) {
    fixed_pitch_ = fixed;
}

void PageCanvas::stretch_draw(const QRect& box, const QImage& image) {
    // Unlike rectangle(), a box with its corners swapped counts as empty and draws nothing.
    if (image.isNull() || box.isEmpty()) return;
    painter_.drawImage(box, image);
}

void PageCanvas::text_out(int x, int y, std::string_view text) {
    if (text.empty()) return;
    use_text_pen();
    use_font();
    // Qt places text by its baseline, so the ascent is added to make y the top. use_font must run
    // first, since it sets ascent_.
    painter_.drawText(QPoint(x, y + ascent_), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PageCanvas::rotated_text_out(int angle_degrees, int x, int y, std::string_view text) {
    if (text.empty()) return;
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    use_text_pen();
    use_font();
    const QTransform kept = painter_.transform();
    // Moving the origin to the start point first makes the text turn about it. Qt's positive
    // angles run clockwise on the page, hence the minus: 90 makes the text read upward, its
    // baseline one ascent right of x.
    painter_.translate(x, y);
    painter_.rotate(-angle_degrees);
    painter_.drawText(QPoint(0, ascent_), t);
    painter_.setTransform(kept);
}

int PageCanvas::right_aligned_left(double x_right, std::size_t characters, double inches_per_character) const {
    // The width is estimated, not measured: 10 characters at 0.075 start 0.75 in left of x_right.
    return x(x_right) - static_cast<int>(static_cast<double>(characters) * inches_per_character * model_.print_ppi_x);
}

}  // namespace mavrel::report
