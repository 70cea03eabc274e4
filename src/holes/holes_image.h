#pragma once

#include <QPixmap>
#include <QWidget>

namespace mavrel::holes {

// The preview image of the holes window (465 x 465): the drawings paint into
// its pixmap; it reports the mouse in image pixels.
class HolesImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 465;
    explicit HolesImage(QWidget* parent = nullptr);
    QPixmap& canvas() { return canvas_; }
    QSize sizeHint() const override { return {kSize, kSize}; }
signals:
    void mouse_moved(QPoint at);
    void mouse_pressed(QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPixmap canvas_;
};

}  // namespace mavrel::holes
