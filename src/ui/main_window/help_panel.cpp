#include "ui/main_window/help_panel.h"

#include <QVBoxLayout>
#include <QVariant>

#include "ui/pictures/picture_label.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

HelpPanel::HelpPanel(QWidget* parent) : QGroupBox(" Additional information  ", parent) {
    setObjectName("Panel8");
    setAutoFillBackground(true);
    picture_ = named(new PictureLabel(this), "Image3");
    picture_->setAlignment(Qt::AlignCenter);
    auto* help = new QVBoxLayout(this);
    help->setContentsMargins(6, 4, 6, 6);
    help->addWidget(picture_);
}

void HelpPanel::show_picture(const std::string& name) {
    if (!name.empty()) picture_->show_picture(QString::fromStdString(name));
    picture_->setProperty("picture", QString::fromStdString(name));
}

QString HelpPanel::picture_name() const { return picture_->property("picture").toString(); }

}  // namespace mavrel::ui
