/*
 * Keeps the layout drawing in a 369 by 369 pixmap, so that paintEvent only copies it to the
 * screen, and reports a left mouse press as a click.
 */
#include "ui/layout/layout_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace mavrel::ui {

LayoutImage::LayoutImage(QWidget* parent) : QWidget(parent), canvas_(369, 369) {
    setFixedSize(369, 369);
    clear_canvas();
}

void LayoutImage::clear_canvas() {
    canvas_.fill(palette().color(QPalette::Button));
    update();
}

void LayoutImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, canvas_);
}

void LayoutImage::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
}

}  // namespace mavrel::ui
