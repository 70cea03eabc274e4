#pragma once

#include <QPushButton>

namespace mavrel::ui {

// A push button as narrow as its text: styles widen every text button to
// about 80 px, too wide for the "..." beside a field.
class CompactButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace mavrel::ui
