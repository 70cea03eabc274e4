#pragma once

#include <QPixmap>
#include <QWidget>

namespace mavrel::ui {

// The layout picture (369 x 369). The drawings paint into its pixmap.
class LayoutImage : public QWidget {
    Q_OBJECT
public:
    explicit LayoutImage(QWidget* parent = nullptr);
    QPixmap& canvas() { return canvas_; }
    void clear_canvas();  // button-face colour
    QSize sizeHint() const override { return {369, 369}; }
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPixmap canvas_;
};

}  // namespace mavrel::ui
