#pragma once

#include <QWidget>

#include "design/inputs.h"
#include "design/messages.h"
#include "ui/pages/field_focus_watch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// The "General" page: support sizes and edge distances, slab depth and
// covers, concrete strength and the two bar layers (T1 is layer 1, T2 layer
// 2). It checks its fields as they are typed and works a layer's area out
// from its bar diameter and spacing.
class GeneralPage : public QWidget {
    Q_OBJECT
public:
    GeneralPage(MessageSink& messages, QWidget* parent = nullptr);

    // --- values ----------------------------------------------------------------
    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // Fields, lists and ticks from `in`, without their handlers; the rows
    // in sight as `in` had them.
    void put_inputs(const MainInputs& in);
    // Any text that is no entry of its field marked red, without a message.
    void mark_bad_entries();
    bool direct_area_input() const;
    QString slab_depth() const;
    QString bar_diameter(int layer) const;
    QString bar_spacing(int layer) const;
    QString bar_area(int layer) const;
    // The area is typed (direct input), not worked out.
    bool bar_area_typed(int layer) const;
    // The area from the layer's diameter and spacing, where both are whole numbers.
    void fill_bar_area(int layer);
    void clear_bar_area(int layer);
    // The diameter back to `diameter`, without its handler.
    void put_bar_diameter(int layer, int diameter);
    // The steel area calculator's answer: direct input with that bar and area.
    void take_steel_area(int layer, int diameter, const QString& area);

    // --- the "Next" rules ------------------------------------------------------
    // Every field "Next" asks for is completed (white).
    bool complete() const;
    // No field painted as missing: the pages after it may open.
    bool none_missing() const;
    // The fields still needed painted as missing; the areas count in the
    // design mode only (typed ones).
    void highlight_missing_fields(bool design);
    // Sizes and slab typed and sound: the generic drawing can be made.
    bool support_typed() const;

    // --- what the main window's rules set ------------------------------------------
    void focus_first_size();
    // A wall: one size ("Wall width:", b) where only its width counts, else both.
    void show_wall_sizes(bool width_only);
    void show_column_sizes();
    void show_edge_distance_c(bool on);
    void hide_edge_distances();
    // Size b and the edge distances as the support and position need them.
    void show_support_fields(bool size_b, bool edge_distance_c, bool edge_distance_d);
    // The reinforcement fields by mode: a link conversion takes the bar
    // diameters only ("dia"), without spacings, areas, fcu or calculators.
    void show_design_fields(bool design);
    // Direct area input: the spacings hidden, the areas typed ("Area:").
    void follow_direct_input();
    // "Turn off rail too close limitation", a master copy's.
    void show_master_copy_fields(bool on);
    // Empty sizes, slab and bars, the lists at their first choices (a new calculation).
    void clear();
    // The logo's test input: an edge column's sizes, slab and bars, then
    // (after the mode and position) its bar spacings.
    void fill_test_input();
    void fill_test_spacings();

    // As wide as the widest arrangement of the fields so far (the design
    // mode's with spacings and areas), so that the window's columns do not
    // move when a mode or the direct input hides some of them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void back_requested();
    void next_requested();
    // A field typed or set (already checked).
    void edited();
    // Size a typed or set, after `edited`.
    void first_size_edited();
    void fcu_picked();
    void bar_diameter_picked(int layer);
    void direct_input_toggled();
    // The "..." beside a layer or a double click on its area.
    void steel_calculator_requested(int layer);
    void help_entered(mavrel::ui::HelpTopic topic);
    void help_left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_direct_input(bool direct);
    void spacing_changed(int layer);
    // Entering the slab's fields proposes the top cover as the bottom one.
    void propose_bottom_cover(QWidget* entered);
    QComboBox* diameter_list(int layer) const { return layer == 1 ? t1_diameter_combo_ : t2_diameter_combo_; }
    QLineEdit* spacing_field(int layer) const { return layer == 1 ? t1_spacing_edit_ : t2_spacing_edit_; }
    QLineEdit* area_field(int layer) const { return layer == 1 ? t1_area_edit_ : t2_area_edit_; }

    MessageSink& messages_;
    QLabel *size_caption_ = nullptr, *size_a_label_ = nullptr, *size_a_unit_ = nullptr, *size_b_label_ = nullptr,
           *size_b_unit_ = nullptr;
    QLabel *edge_distance_c_label_ = nullptr, *edge_distance_c_unit_ = nullptr, *edge_distance_d_label_ = nullptr,
           *edge_distance_d_unit_ = nullptr;
    QLineEdit *size_a_edit_ = nullptr, *size_b_edit_ = nullptr, *edge_distance_c_edit_ = nullptr,
              *edge_distance_d_edit_ = nullptr;
    QLineEdit *slab_depth_edit_ = nullptr, *top_cover_edit_ = nullptr, *bottom_cover_edit_ = nullptr;
    QLabel *fcu_caption_ = nullptr, *fcu_unit_ = nullptr;
    QComboBox *fcu_combo_ = nullptr, *t1_diameter_combo_ = nullptr, *t2_diameter_combo_ = nullptr;
    QLabel *t1_diameter_label_ = nullptr, *t1_area_label_ = nullptr, *t1_area_unit_ = nullptr,
           *t2_diameter_label_ = nullptr, *t2_area_label_ = nullptr, *t2_area_unit_ = nullptr;
    QLineEdit *t1_spacing_edit_ = nullptr, *t1_area_edit_ = nullptr, *t2_spacing_edit_ = nullptr,
              *t2_area_edit_ = nullptr;
    QPushButton *steel_calculator_t1_ = nullptr, *steel_calculator_t2_ = nullptr;
    QCheckBox *direct_area_check_ = nullptr, *rail_too_close_check_ = nullptr;
    QPushButton *back_button_ = nullptr, *next_button_ = nullptr;
    mutable int widest_hint_ = 0, widest_minimum_ = 0;
};

// A field counts as completed while its background is white (the
// highlight of missing fields paints the others).
bool field_completed(const QWidget* field);

}  // namespace mavrel::ui
