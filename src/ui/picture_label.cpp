#include "ui/picture_label.h"

#include "ui/pictures.h"

namespace mavrel::ui {

void PictureLabel::show_picture(const QString& name, QSize size) {
    if (!has_picture(name)) return;
    if (name == name_ && size == size_) return;
    name_ = name;
    size_ = size;
    pending_ = true;
    update();
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    if (pending_) {
        pending_ = false;
        setPixmap(ui::picture(name_, size_.isEmpty() ? size() : size_));
    }
    QLabel::paintEvent(event);
}

}  // namespace mavrel::ui
