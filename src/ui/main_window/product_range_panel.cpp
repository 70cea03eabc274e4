/*
 * Shows the product range picture on a filled background and passes a click on its Close button on
 * as a signal; hiding the panel is left to the receiver.
 */
#include "ui/main_window/product_range_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "ui/common/widget_setters.h"

namespace mavrel::ui {

ProductRangePanel::ProductRangePanel(QWidget* parent) : PictureLabel(parent) {
    setObjectName("Panel5");
    show_picture(QStringLiteral("ProductRange"));
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    auto* close = named(new QPushButton("Close", this), "product_range_close");
    auto* corner = new QGridLayout(this);
    // The alignment keeps the button at its own size in the top right corner.
    corner->addWidget(close, 0, 0, Qt::AlignRight | Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &ProductRangePanel::close_clicked);
}

}  // namespace mavrel::ui
