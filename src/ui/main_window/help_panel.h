#pragma once

#include <QGroupBox>
#include <QString>
#include <string>

namespace mavrel::ui {

class PictureLabel;

// "Additional information": the help picture of the field being entered.
class HelpPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget* parent);

    // The picture of that name (none for an empty name), remembered by name.
    void show_picture(const std::string& name);
    // The name of the picture last asked for.
    QString picture_name() const;

private:
    PictureLabel* picture_ = nullptr;
};

}  // namespace mavrel::ui
