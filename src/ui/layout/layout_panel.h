#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "design/inputs.h"
#include "design/layout.h"
#include "design/state.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QColor;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QToolButton;
class QWidget;

namespace mavrel::ui {

class LayoutImage;
class PictureLabel;

// The layout picture and the panels that change a drawn layout by hand:
// forced spacings, the stud diameter and Auto, rails per side, corner rails
// and the view moves. The panel shows the state and says what was pressed;
// the commands run elsewhere (LayoutEditingControls). Its picture stands
// left of the results side and its panels in the column beside it, so it
// lays its widgets out where the window asks.
class LayoutPanel : public QObject {
    Q_OBJECT
public:
    enum ViewMove { ZoomIn, ZoomOut, MoveLeft, MoveRight, MoveUp, MoveDown, ResetView };
    enum ForcedSpacing { FirstStud, SubsequentStuds };

    // Object names of the buttons in the panel's order: the stud diameters
    // of kStudDiameters; add and remove of the top, bottom, left and right
    // sides; the corners top left, bottom left, bottom right, top right;
    // the view moves in ViewMove's order.
    static const std::array<const char*, 7> kStudButtonNames;
    static const std::array<const char*, 8> kRailButtonNames;
    static const std::array<const char*, 4> kCornerButtonNames;
    static const std::array<const char*, 7> kViewButtonNames;

    // The widgets are children of `parent`, the panel too.
    explicit LayoutPanel(QWidget* parent);

    // The picture into `results` at (0, 0), the editing panels into `beside`.
    void lay_out(QGridLayout* results, QBoxLayout* beside);

    // The picture the drawings paint into, shown again by update_picture().
    QPixmap& picture();
    void clear_picture();
    void update_picture();
    QColor picture_background() const;
    // The caption over the picture: the layout, or the preview of the typed support.
    void show_layout_caption();
    void show_preview_caption();

    // The forced spacings and the Auto tick as the design reads them.
    void fill_inputs(MainInputs& in) const;
    // The spacings the design wrote (rounded) and its Auto tick, without
    // the typing handlers; a file's ticks likewise.
    void show_field_texts(const MainInputs& in);
    void show_auto_diameter(bool on);
    void put_ticks(const MainInputs& in);
    // A new calculation: no forced spacings, Auto ticked, the handlers running.
    void untick_forced_spacings();
    void clear_for_new_calculation();

    // A forced spacing field: its text, its control name, its bad-entry mark
    // and a text set by the program (its handlers run).
    QString forced_spacing_text(ForcedSpacing field) const;
    static const char* forced_spacing_name(ForcedSpacing field);
    void mark_forced_spacing(ForcedSpacing field, bool bad);
    void set_forced_spacing(ForcedSpacing field, const QString& text);

    // The panels as the state leaves them; `live` when their commands
    // would act on a drawn layout, `in` the fields then.
    void show_state(const DesignState& s, const MainInputs& in, bool live);
    // The timer's part: the forced spacing fields follow their tick, the
    // corner buttons the support position.
    void refresh(int column_position);

signals:
    void picture_clicked();
    void forced_spacing_edited(ForcedSpacing field);
    void forced_spacings_toggled();
    void auto_diameter_toggled();
    void stud_diameter_clicked(int diameter);
    void rail_clicked(Side side, bool add);
    // 0 to 3 in kCornerButtonNames' order.
    void corner_clicked(int button);
    void view_move_clicked(ViewMove move);

private:
    QLineEdit* field(ForcedSpacing f) const;

    QGroupBox* layout_box_ = nullptr;
    LayoutImage* layout_canvas_ = nullptr;
    QGroupBox* forced_spacing_box_ = nullptr;
    QGroupBox* stud_box_ = nullptr;
    QGroupBox* rails_box_ = nullptr;
    QWidget* view_panel_ = nullptr;
    QCheckBox* forced_spacings_check_ = nullptr;
    QCheckBox* auto_diameter_check_ = nullptr;
    QLabel* first_stud_label_ = nullptr;
    QLabel* subsequent_studs_label_ = nullptr;
    QLabel* first_stud_unit_ = nullptr;
    QLabel* subsequent_studs_unit_ = nullptr;
    QLineEdit* first_stud_spacing_edit_ = nullptr;
    QLineEdit* subsequent_stud_spacing_edit_ = nullptr;
    std::array<QRadioButton*, 7> stud_buttons_{};
    PictureLabel* rails_picture_ = nullptr;
    std::array<QToolButton*, 8> rail_buttons_{};
    std::array<QToolButton*, 4> corner_buttons_{};
    std::array<QToolButton*, 7> view_buttons_{};
    QButtonGroup* stud_group_ = nullptr;
    QButtonGroup* corner_group_ = nullptr;
};

}  // namespace mavrel::ui
