/*
 * Shows a fixed-size pixmap and passes mouse moves and presses on as signals in whole image
 * pixels.
 */
#include "holes_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace mavrel::holes {

HolesImage::HolesImage(QWidget* parent) : QWidget(parent), canvas_(kSize, kSize) {
    setFixedSize(kSize, kSize);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    canvas_.fill(palette().color(QPalette::Button));
}

void HolesImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, canvas_);
}

void HolesImage::mouseMoveEvent(QMouseEvent* e) { emit mouse_moved(e->position().toPoint()); }
void HolesImage::mousePressEvent(QMouseEvent* e) { emit mouse_pressed(e->position().toPoint()); }

}  // namespace mavrel::holes
