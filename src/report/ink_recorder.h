#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QRectF>
#include <memory>
#include <vector>

namespace mavrel::report {

// A paint device that puts nothing on paper and keeps where the ink would
// go: the box round every line, outline, fill and text drawn on it, in
// device pixels, and each ellipse with its colours. It has the page's
// resolution, so that texts take the size they take on the sheet.
class InkRecorder : public QPaintDevice {
public:
    InkRecorder(double dpi_x, double dpi_y, int width, int height);
    ~InkRecorder() override;
    InkRecorder(const InkRecorder&) = delete;
    InkRecorder& operator=(const InkRecorder&) = delete;

    QPaintEngine* paintEngine() const override;

    // The box round all ink drawn so far; empty when there is none.
    QRectF bounds() const;

    struct Ellipse {
        QRectF box;
        QColor pen;    // invalid without an outline
        QColor brush;  // invalid without a fill
    };
    const std::vector<Ellipse>& ellipses() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    double dpi_x_, dpi_y_;
    int width_, height_;
};

}  // namespace mavrel::report
