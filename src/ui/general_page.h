#pragma once

#include <QWidget>

#include "design/inputs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// The "General" page: support sizes and edge distances, slab depth and
// covers, concrete strength and the two bar layers. Each control keeps its
// control name as object name.
class GeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit GeneralPage(QWidget* parent = nullptr);

    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // Direct area input: the spacings hidden, the areas typed ("Area:").
    void show_direct_input(bool direct);
    // The reinforcement fields by mode: a link conversion takes the bar
    // diameters only ("dia"), without spacings, areas, fcu or calculators.
    void show_design_fields(bool design);
    // Every field "Next" asks for is completed (white).
    bool complete() const;

    QLabel *size_caption = nullptr, *size_a_label = nullptr, *size_a_unit = nullptr, *size_b_label = nullptr,
           *size_b_unit = nullptr;
    QLabel *edge_distance_c_label = nullptr, *edge_distance_c_unit = nullptr, *edge_distance_d_label = nullptr,
           *edge_distance_d_unit = nullptr;
    QLineEdit *size_a_edit = nullptr, *size_b_edit = nullptr, *edge_distance_c_edit = nullptr,
              *edge_distance_d_edit = nullptr;
    QLineEdit *slab_depth_edit = nullptr, *top_cover_edit = nullptr, *bottom_cover_edit = nullptr;
    QLabel *fcu_caption = nullptr, *fcu_unit = nullptr;
    QComboBox *fcu_combo = nullptr, *t1_diameter_combo = nullptr, *t2_diameter_combo = nullptr;
    QLabel *t1_diameter_label = nullptr, *t1_area_label = nullptr, *t1_area_unit = nullptr,
           *t2_diameter_label = nullptr, *t2_area_label = nullptr, *t2_area_unit = nullptr;
    QLineEdit *t1_spacing_edit = nullptr, *t1_area_edit = nullptr, *t2_spacing_edit = nullptr,
              *t2_area_edit = nullptr;
    QPushButton *steel_calculator_t1 = nullptr, *steel_calculator_t2 = nullptr;
    QCheckBox *direct_area_check = nullptr, *rail_too_close_check = nullptr;
    QPushButton *back_button = nullptr, *next_button = nullptr;

    // As wide as the widest arrangement of the fields so far (the design
    // mode's with spacings and areas), so that the window's columns do not
    // move when a mode or the direct input hides some of them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    mutable int widest_hint_ = 0, widest_minimum_ = 0;
};

// A field counts as completed while its background is white (the
// highlight of missing fields paints the others).
bool field_completed(const QWidget* field);

}  // namespace mavrel::ui
