/*
 * Stores a picture's name and size when asked and renders the pixmap in the next paint event,
 * again after a resize if the picture follows the label.
 */
#include "ui/pictures/picture_label.h"

#include "ui/pictures/pictures.h"

namespace mavrel::ui {

void PictureLabel::show_picture(const QString& name, QSize size) {
    if (!has_picture(name)) return;
    if (name == name_ && size == size_) return;
    name_ = name;
    size_ = size;
    pending_ = true;
    update();
}

QSize PictureLabel::sizeHint() const { return size_.isEmpty() ? QSize() : size_; }
QSize PictureLabel::minimumSizeHint() const { return size_.isEmpty() ? QSize() : size_; }

void PictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (size_.isEmpty() && !name_.isEmpty()) pending_ = true;
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    if (pending_) {
        // Cleared before setPixmap, which schedules another paint; that one then finds nothing to
        // redraw.
        pending_ = false;
        setPixmap(ui::picture(name_, size_.isEmpty() ? size() : size_));
    }
    QLabel::paintEvent(event);
}

}  // namespace mavrel::ui
