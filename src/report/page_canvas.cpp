#include "report/page_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <cmath>

namespace mavrel::report {

PageModel PageModel::for_device(double dpi_x, double dpi_y, int offset_x, int offset_y, int margin_right,
                                int margin_bottom) {
    PageModel m;
    m.printer_offset_x = offset_x;
    m.printer_margin_right = margin_right;
    m.printer_offset_y = offset_y;
    m.printer_margin_bottom = margin_bottom;
    m.printer_dpi_x = dpi_x;
    m.printer_dpi_y = dpi_y;
    const double width_px = kNominalPageWidth * dpi_x;
    const double height_px = kNominalPageHeight * dpi_y;
    m.printable_fraction_x = (width_px - offset_x - margin_right) / width_px;
    m.printable_fraction_y = (height_px - offset_y - margin_bottom) / height_px;
    m.print_ppi_x = dpi_x * m.printable_fraction_x;
    m.print_ppi_y = dpi_y * m.printable_fraction_y;
    return m;
}

std::size_t character_count(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

PageCanvas::PageCanvas(QPainter& painter, const PageModel& model) : painter_(painter), model_(model) {
    // "Arial" where it is installed, else its metric twin.
    font_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font_.setStyleHint(QFont::SansSerif);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
    apply_pen();
    apply_brush();
    apply_font();
}

void PageCanvas::apply_pen() {
    if (pen_style_ == Qt::NoPen) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(pen_colour_, std::max(1, pen_width_), pen_style_, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen);
}

void PageCanvas::apply_brush() {
    if (brush_clear_) painter_.setBrush(Qt::NoBrush);
    else painter_.setBrush(QBrush(brush_colour_, Qt::SolidPattern));
}

void PageCanvas::apply_font() {
    font_.setPointSize(font_points_);
    font_.setBold(font_bold_);
    painter_.setFont(font_);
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
void PageCanvas::set_font(int points, bool bold, const QColor& colour) {
    font_points_ = points;
    font_bold_ = bold;
    font_colour_ = colour;
    apply_font();
}
void PageCanvas::set_font_size(int points) {
    font_points_ = points;
    apply_font();
}
void PageCanvas::set_font_bold(bool bold) {
    font_bold_ = bold;
    apply_font();
}
void PageCanvas::set_font_colour(const QColor& colour) { font_colour_ = colour; }

void PageCanvas::line(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void PageCanvas::polyline(std::initializer_list<QPoint> points) {
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    painter_.drawPolyline(polygon);
}

void PageCanvas::rectangle(int left, int top, int right, int bottom) {
    painter_.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)).normalized());
}

void PageCanvas::ellipse(int left, int top, int right, int bottom) {
    painter_.drawEllipse(QRect(QPoint(left, top), QPoint(right, bottom)).normalized());
}

void PageCanvas::polygon(const QPolygon& points) { painter_.drawPolygon(points); }

void PageCanvas::set_font_fixed_pitch(bool fixed) {
    if (fixed) {
        font_.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("DejaVu Sans Mono")});
        font_.setStyleHint(QFont::Monospace);
    } else {
        font_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        font_.setStyleHint(QFont::SansSerif);
    }
    apply_font();
}

void PageCanvas::stretch_draw(const QRect& box, const QImage& image) {
    if (image.isNull() || box.isEmpty()) return;
    painter_.drawImage(box, image);
}

void PageCanvas::text_out(int x, int y, std::string_view text) {
    if (text.empty()) return;
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter_.save();
    painter_.setPen(font_colour_);
    painter_.drawText(QPoint(x, y + QFontMetrics(font_, painter_.device()).ascent()), t);
    painter_.restore();
}

void PageCanvas::rotated_text_out(int angle_degrees, int x, int y, std::string_view text) {
    if (text.empty()) return;
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter_.save();
    painter_.setPen(font_colour_);
    painter_.translate(x, y);
    painter_.rotate(-angle_degrees);
    painter_.drawText(QPoint(0, QFontMetrics(font_, painter_.device()).ascent()), t);
    painter_.restore();
}

int PageCanvas::right_aligned_left(double x_right, std::size_t characters, double inches_per_character) const {
    return x(x_right) - static_cast<int>(static_cast<double>(characters) * inches_per_character * model_.print_ppi_x);
}

}  // namespace mavrel::report
