#pragma once

#include <QWidget>
#include <array>

#include "design/inputs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// The "Link conversion" page: the link grid (diameter, number of links and
// area for 0.5d and U1 to U7), its two switches and "Clear values". Each
// control keeps its control name as object name.
class LinkConversionPage : public QWidget {
    Q_OBJECT
public:
    explicit LinkConversionPage(QWidget* parent = nullptr);

    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // "Input link area": the areas typed, the diameters and counts hidden.
    void show_area_input(bool typed);

    QLabel *diameter_caption = nullptr, *count_caption = nullptr, *area_caption = nullptr;
    std::array<QLineEdit*, 24> fields{};  // Edit2 to Edit25, row by row
    std::array<QLabel*, 8> area_units{};  // Label12 to Label19
    QCheckBox *same_diameters_check = nullptr, *area_input_check = nullptr;
    QPushButton *clear_button = nullptr, *back_button = nullptr, *calculate_button = nullptr;
};

}  // namespace mavrel::ui
