#include "drawing/records_paint.h"

#include <QPainter>
#include <sstream>

#include "drawing/drawing_state.h"
#include "drawing/layout_paint.h"

namespace mavrel {

namespace {

// Whole numbers of a record line; fewer than asked when the line is short.
std::vector<int> numbers(const std::string& line) {
    std::vector<int> out;
    std::istringstream in(line);
    int v = 0;
    while (in >> v) out.push_back(v);
    return out;
}

}  // namespace

void draw_records_view(QPaintDevice& image, DesignState& s, const LayoutRecords& records) {
    s.drawing_origin_x = image.width() / 2;
    s.drawing_origin_y = image.height() / 2;
    set_drawing_scale(s, LayoutImageKind::Main, image.height());
    const double sc = s.drawing_scale;
    // Records run y downward, as the screen does.
    const auto px = [&](double x_mm, double y_mm) { return layout_pixel(s, x_mm, -y_mm); };

    QPainter p(&image);
    const double a = s.column_size_x;
    const double b = s.column_shape == kRectangular && s.column_size_y > 0 ? s.column_size_y : a;
    p.setPen(Qt::black);
    p.setBrush(kSupportFill);
    if (s.column_shape == kCircular) p.drawEllipse(QRect(px(-a / 2, -a / 2), px(a / 2, a / 2)));
    else p.drawRect(QRect(px(-a / 2, -b / 2), px(a / 2, b / 2)));

    for (const std::string& line : records.rail_lines) {
        const std::vector<int> v = numbers(line);
        if (v.size() < 4) continue;
        p.setPen(v[3] == 2 ? kGhostRailColour : kDesignRailColour);
        const QPoint from = px(v[0], v[1]);
        const QPoint to = v[2] == 90 ? px(v[0] - s.rail_length, v[1]) : px(v[0], v[1] - s.rail_length);
        p.drawLine(from, to);
    }
    const double head = std::max(3.0 * s.stud_diameter * sc, 4.0);
    p.setBrush(kStudHeadFill);
    for (const std::string& line : records.stud_lines) {
        const std::vector<int> v = numbers(line);
        if (v.size() < 3) continue;
        p.setPen(v[2] == 2 ? kGhostRailColour : kDesignRailColour);
        p.drawEllipse(QPointF(px(v[0], v[1])), head / 2, head / 2);
    }
}

}  // namespace mavrel
