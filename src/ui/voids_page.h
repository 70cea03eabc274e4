#pragma once

#include <QWidget>
#include <array>

#include "design/inputs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace mavrel::ui {

// The "Voids" page: the perimeter reductions by length or by percentage,
// the generic drawing, the voids grid with its Apply box. Each control
// keeps its control name as object name.
class VoidsPage : public QWidget {
    Q_OBJECT
public:
    explicit VoidsPage(QWidget* parent = nullptr);

    // This page's part of the snapshot the design reads (the voids grid is
    // read by the calculation file).
    void fill_inputs(MainInputs& in) const;
    // The holes table laid out afresh (at start-up and after the defaults
    // window): headings and row titles, rows 2 to 8 silver, every data cell
    // empty and Apply unticked, without running the table's handlers.
    void format_voids_grid();

    QCheckBox *reduce_by_length_check = nullptr, *reduce_by_percentage_check = nullptr, *voids_apply_check = nullptr;
    QRadioButton *add_void_radio = nullptr, *reduction_table_radio = nullptr;
    std::array<QLineEdit*, 9> reduction_fields{};  // Edit32, Edit35, Edit38, Edit46 to Edit50, Edit1
    QLineEdit* reduction_percentage_edit = nullptr;
    QLabel *x_reduction_label = nullptr, *y_reduction_label = nullptr;
    QLineEdit *x_reduction_edit = nullptr, *y_reduction_edit = nullptr;
    QPushButton *clear_reductions_button = nullptr, *calculate_button = nullptr, *back_button = nullptr,
                *update_button = nullptr;
    QToolButton* generic_dxf_button = nullptr;
    QWidget* voids_panel = nullptr;
    QTableWidget* voids_grid = nullptr;

private:
    // A heading, row title or Apply cell changed: its own text back.
    void restore_fixed_cell(QTableWidgetItem* item);
};

}  // namespace mavrel::ui
