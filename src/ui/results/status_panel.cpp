/*
 * Paints a small bordered box whose background tells the verdict and whose text comes in one of
 * two layouts. show_box stores a copy of the box and asks for a repaint; paintEvent works from
 * that copy alone, and line() and rgb() report from the same stored values.
 */
#include "ui/results/status_panel.h"

#include <QPainter>
#include <algorithm>

namespace mavrel::ui {

QColor verdict_rgb(StatusColour c) {
    switch (c) {
    case StatusColour::Green: return QColor(175, 255, 175);
    case StatusColour::Amber: return QColor(250, 225, 100);
    case StatusColour::Red: return QColor(250, 135, 135);
    case StatusColour::Neutral: break;
    }
    return QColor(240, 240, 240);
}

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {}

QColor StatusPanel::rgb() const { return verdict_rgb(colour_); }

// update() only queues the paint event, so several calls in a row may end in a single repaint
// showing the last box.
void StatusPanel::show_box(const StatusBox& box) {
    colour_ = box.colour;
    box_ = box;
    update();
}

// `i` must lie in 0 to 5; it is not checked before it indexes the array.
QString StatusPanel::line(int i) const {
    const std::string* lines[6] = {&box_.caption_rails, &box_.caption_code, &box_.caption_spacing,
                                   &box_.line_1,        &box_.line_2,       &box_.line_3};
    return QString::fromStdString(*lines[i]);
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A neutral box takes the button colour of the palette, whereas rgb() reports the fixed 240,
    // 240, 240 for it.
    p.fillRect(rect(), colour_ == StatusColour::Neutral ? palette().color(QPalette::Button) : rgb());
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the -1 the right and bottom edges would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    const int ascent = fm.ascent();
    // The rails caption alone selects the layout: when it is empty, the other captions and line_3
    // are not drawn.
    const bool layout_lines = !box_.caption_rails.empty();
    if (layout_lines) {
        // Captions in the left column, the values beside the widest of them.
        const QString captions[3] = {QString::fromStdString(box_.caption_rails), QString::fromStdString(box_.caption_code),
                                     QString::fromStdString(box_.caption_spacing)};
        int value_x = 62;
        // Left margin 8, caption, gap 10, but at least 62: a widest caption of 40 gives 58, so 62
        // stands; one of 60 gives 78.
        for (const QString& c : captions) value_x = std::max(value_x, 8 + fm.horizontalAdvance(c) + 10);
        const int tops[3] = {2, 16, 30};
        for (int i = 0; i < 3; ++i) p.drawText(8, tops[i] + ascent, captions[i]);
        p.drawText(value_x, tops[0] + ascent, QString::fromStdString(box_.line_1));
        p.drawText(value_x, tops[1] + ascent, QString::fromStdString(box_.line_2));
        p.drawText(value_x, tops[2] + ascent, QString::fromStdString(box_.line_3));
        return;
    }
    // The two-line verdicts stand centred in the box.
    const QString l1 = QString::fromStdString(box_.line_1), l2 = QString::fromStdString(box_.line_2);
    // drawText takes the baseline, hence the added ascent. In a box 200 wide, a text of 80 starts
    // at x = 60.
    p.drawText((width() - fm.horizontalAdvance(l1)) / 2, 8 + ascent, l1);
    p.drawText((width() - fm.horizontalAdvance(l2)) / 2, 24 + ascent, l2);
}

}  // namespace mavrel::ui
