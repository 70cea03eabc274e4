#pragma once

#include <QColor>
#include <QWidget>

#include "design/state.h"

namespace mavrel::ui {

// The coloured status box with its three caption and three value lines.
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);
    void show_box(const StatusBox& box);
    StatusColour colour() const { return colour_; }
    QColor rgb() const;
    QString line(int i) const;  // 0 to 2 the captions, 3 to 5 their values

protected:
    void paintEvent(QPaintEvent*) override;

private:
    StatusColour colour_ = StatusColour::Neutral;
    StatusBox box_;
};

// RGB values of the verdict colours.
QColor verdict_rgb(StatusColour c);

}  // namespace mavrel::ui
