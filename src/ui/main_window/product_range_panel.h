#pragma once

#include "ui/pictures/picture_label.h"

namespace mavrel::ui {

// The product range picture over the whole results side, with its Close button.
class ProductRangePanel : public PictureLabel {
    Q_OBJECT
public:
    explicit ProductRangePanel(QWidget* parent);

signals:
    void close_clicked();
};

}  // namespace mavrel::ui
