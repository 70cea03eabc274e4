#pragma once

#include <QObject>

class QBoxLayout;
class QButtonGroup;
class QToolButton;
class QWidget;

namespace mavrel::ui {

class PictureLabel;

// The strip left of the pages: the logo over the four shape buttons and the
// four position buttons. A position button stands for a column position
// (kInternal, kEdge, kInternalCorner, kExternalCorner); at a wall for its
// end, corner and edge, its picture and hint following the shape. The
// buttons stand in the window's own strip, which it lays out.
class SupportButtons : public QObject {
    Q_OBJECT
public:
    // The widgets are children of `parent`, the buttons object too.
    explicit SupportButtons(QWidget* parent);
    void lay_out(QBoxLayout* strip);

    // The shape's button marked chosen, the position pictures of that shape;
    // a wall has no external corner.
    void show_shape(int shape);
    // The button of that column position marked chosen.
    void show_position_button(int button);

signals:
    void shape_clicked(int shape);
    void position_clicked(int button);
    // The logo's double click: the test input.
    void logo_double_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureLabel* logo_label_ = nullptr;
    QButtonGroup* shape_group_ = nullptr;     // ids: the shape codes
    QButtonGroup* position_group_ = nullptr;  // ids: the column position codes
};

}  // namespace mavrel::ui
