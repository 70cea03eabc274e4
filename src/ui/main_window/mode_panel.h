#pragma once

#include <QWidget>

class QRadioButton;

namespace mavrel::ui {

// The choice of mode over the pages: Link conversion or Design. A choice set
// by the program says so as a click would.
class ModePanel : public QWidget {
    Q_OBJECT
public:
    explicit ModePanel(QWidget* parent);

    bool design() const;
    bool link_conversion() const;
    bool design_enabled() const;
    bool link_conversion_enabled() const;
    void set_design(bool on);
    void set_link_conversion(bool on);

signals:
    void design_chosen();
    void link_conversion_chosen();

private:
    QRadioButton* link_conversion_radio_ = nullptr;
    QRadioButton* design_radio_ = nullptr;
};

}  // namespace mavrel::ui
