#pragma once

#include <QWidget>

#include "design/inputs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mavrel::ui {

// The "Design input" page: the shear load as Vt or Veff, the load factor or
// the moments, the load reduction and the PT effect. Each control keeps its
// control name as object name.
class DesignInputPage : public QWidget {
    Q_OBJECT
public:
    explicit DesignInputPage(QWidget* parent = nullptr);

    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // Every field "Next" asks for is completed (the moments only while chosen).
    bool complete() const;

    QLineEdit* shear_load_edit = nullptr;
    QRadioButton *vt_radio = nullptr, *veff_radio = nullptr, *load_factor_radio = nullptr, *moments_radio = nullptr;
    QComboBox* load_factor_combo = nullptr;
    QLabel *moment_x_label = nullptr, *moment_x_unit = nullptr, *moment_y_label = nullptr, *moment_y_unit = nullptr;
    QLineEdit *moment_x_edit = nullptr, *moment_y_edit = nullptr;
    QLabel *no_moment_label = nullptr, *no_moment_clause_label = nullptr;
    QCheckBox* load_reduction_check = nullptr;
    QLineEdit* reduction_load_edit = nullptr;
    QLabel* reduction_load_unit = nullptr;
    QCheckBox* pt_effect_check = nullptr;
    QLineEdit* pt_effect_edit = nullptr;
    QLabel* pt_effect_unit = nullptr;
    QPushButton *back_button = nullptr, *next_button = nullptr;
};

}  // namespace mavrel::ui
