#pragma once

#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "design/state.h"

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

// The results grid: label, sign and value, each row styled by its kind.
class ResultsGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ResultsGrid(QWidget* parent = nullptr);
    // Shows the calculation lines; row count calc_row + 1.
    void show_lines(const CalcLines& lines);
    void clear_lines();
    QString line_text(int row) const;  // "label | value" or the label alone
};

// The area table: 4 columns, header row and the rows 0.5d, U1 to U7.
class AreaGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit AreaGrid(QWidget* parent = nullptr);
    void show_table(const DesignState& s);
    void clear_table();
};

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
