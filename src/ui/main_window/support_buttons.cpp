/*
 * Builds the logo, shape and position buttons and reports clicks on them by signal, with the
 * support codes as button group ids. A click changes nothing here: the receiver decides, then
 * calls show_shape and show_position_button to mark the choice. The buttons are not checkable, so
 * their colour alone shows which one is chosen. The position buttons get their pictures from
 * show_shape, so it has to run before they show any.
 */
#include "ui/main_window/support_buttons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/settings.h"
#include "design/state.h"
#include "ui/pictures/picture_label.h"
#include "ui/pictures/pictures.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

namespace {

// The buttons' pictures are drawn for these sizes.
constexpr QSize kLogoSize(101, 74);
constexpr QSize kShapeButtonSize(53, 82);
constexpr QSize kPositionButtonSize(110, 82);

// The chosen button takes the application's normal button colour and the others its dark one.
// Returning early when the colour already fits avoids a needless palette change and repaint.
void set_button_colour(QAbstractButton* b, bool selected) {
    const QColor c = selected ? QApplication::palette().color(QPalette::Button)
                              : QApplication::palette().color(QPalette::Dark);
    QPalette p = b->palette();
    if (p.color(QPalette::Button) == c) return;
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->update();
}

}  // namespace

SupportButtons::SupportButtons(QWidget* parent) : QObject(parent) {
    logo_label_ = named(new PictureLabel(parent), "Image1");
    logo_label_->setFixedSize(kLogoSize);
    logo_label_->show_picture(QStringLiteral("logo_print"));
    logo_label_->setAlignment(Qt::AlignCenter);
    logo_label_->installEventFilter(this);

    const auto shape = [&](const char* name, const char* hint, const char* pic) {
        QToolButton* b = named(new QToolButton(parent), name);
        b->setToolTip(hint);
        b->setFixedSize(kShapeButtonSize);
        b->setIcon(icon(QString::fromLatin1(pic)));
        // Leaves 3 pixels on each side of the picture: 53 x 82 gives an icon of 47 x 76.
        b->setIconSize(kShapeButtonSize - QSize(6, 6));
        // A click leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        return b;
    };
    // The group id is what idClicked delivers, so each button must carry its own shape code;
    // lay_out and show_shape find the buttons by the same ids.
    shape_group_ = new QButtonGroup(this);
    shape_group_->addButton(shape("BitBtnNew1", "Square column", "ShapeSquare"), kSquare);
    shape_group_->addButton(shape("BitBtnNew2", "Circular column", "ShapeCircular"), kCircular);
    shape_group_->addButton(shape("BitBtnNew3", "Rectangular column", "ShapeRectangular"), kRectangular);
    shape_group_->addButton(shape("BitBtnNew4", "Wall", "ShapeWall"), kWall);

    const auto position = [&](const char* name, const char* hint) {
        QToolButton* b = named(new QToolButton(parent), name);
        b->setToolTip(hint);
        b->setFixedSize(kPositionButtonSize);
        b->setIconSize(kPositionButtonSize - QSize(6, 6));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        return b;
    };
    position_group_ = new QButtonGroup(this);
    position_group_->addButton(position("BitBtnNew5", "Internal column"), kInternal);
    position_group_->addButton(position("BitBtnNew8", "Edge column"), kEdge);
    position_group_->addButton(position("BitBtnNew6", "Internal corner "), kInternalCorner);
    position_group_->addButton(position("BitBtnNew7", "External corner"), kExternalCorner);
    connect(shape_group_, &QButtonGroup::idClicked, this, &SupportButtons::shape_clicked);
    connect(position_group_, &QButtonGroup::idClicked, this, &SupportButtons::position_clicked);
}

void SupportButtons::lay_out(QBoxLayout* strip) {
    strip->setSpacing(2);
    strip->addWidget(logo_label_, 0, Qt::AlignHCenter);
    auto* shapes = new QGridLayout;
    shapes->setSpacing(2);
    shapes->addWidget(shape_group_->button(kSquare), 0, 0);
    shapes->addWidget(shape_group_->button(kCircular), 0, 1);
    shapes->addWidget(shape_group_->button(kRectangular), 1, 0);
    shapes->addWidget(shape_group_->button(kWall), 1, 1);
    strip->addLayout(shapes);
    // The order on screen comes from this list, not from the order in which the buttons were made.
    for (int p : {kInternal, kEdge, kInternalCorner, kExternalCorner}) strip->addWidget(position_group_->button(p));
    strip->addStretch(1);
}

// Marks the shape and then gives the position buttons that shape's pictures and hints. At a wall
// the kEdge button, for example, gets "WallCorner" and the hint "Wall corner".
void SupportButtons::show_shape(int shape) {
    for (QAbstractButton* b : shape_group_->buttons()) set_button_colour(b, b == shape_group_->button(shape));
    position_group_->button(kExternalCorner)->setVisible(shape != kWall);
    static const char* names[4][4] = {{"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"},
                                      {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"},
                                      {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner",
                                       "RectangleExternalCorner"},
                                      {"WallEnd1", "WallCorner", "walledge", ""}};
    static const char* hints[4][4] = {{"Internal column", "Edge column", "Internal corner", "External column"},
                                      {"Internal column", "Edge column", "Internal corner", "External column"},
                                      {"Internal column", "Edge column", "Internal corner", "External column"},
                                      {"Wall end", "Wall corner", "Wall edge", ""}};
    // The shape code picks the table row, so the rows must stay in the order of the codes. A code
    // above 3 falls back to the first row; a negative one would read outside the table.
    const int row = shape <= 3 ? shape : 0;
    static constexpr int buttons[4] = {kInternal, kEdge, kInternalCorner, kExternalCorner};
    for (int i = 0; i < 4; ++i) {
        // The wall has no fourth picture: its external corner button is hidden above and keeps its
        // former icon.
        if (!*names[row][i]) continue;
        QAbstractButton* b = position_group_->button(buttons[i]);
        b->setIcon(icon(QString::fromLatin1(names[row][i])));
        b->setToolTip(QString::fromLatin1(hints[row][i]));
    }
}

// Takes a button id, not a wall position code. An id without a button matches none, and all four
// turn dark.
void SupportButtons::show_position_button(int button) {
    for (QAbstractButton* b : position_group_->buttons()) set_button_colour(b, b == position_group_->button(button));
}

bool SupportButtons::eventFilter(QObject* watched, QEvent* event) {
    // The double click is only observed; the label still receives it.
    if (watched == logo_label_ && event->type() == QEvent::MouseButtonDblClick) emit logo_double_clicked();
    return QObject::eventFilter(watched, event);
}

}  // namespace mavrel::ui
