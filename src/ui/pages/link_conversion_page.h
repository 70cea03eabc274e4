#pragma once

#include <QWidget>
#include <array>

#include "design/inputs.h"
#include "design/messages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mavrel::ui {

// The "Link conversion" page: the link grid (diameter, number of links and
// area for 0.5d and U1 to U7), its two switches and "Clear values". It
// checks its fields as they are typed.
class LinkConversionPage : public QWidget {
    Q_OBJECT
public:
    LinkConversionPage(MessageSink& messages, QWidget* parent = nullptr);

    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // Fields and switches from `in`, without their handlers; the grid then
    // shows as its switches say.
    void put_inputs(const MainInputs& in);
    // The diameters and areas the design worked out, without the typing checks.
    void show_worked_out(const MainInputs& in);
    // The 0.5d area that follows the typed U1 area.
    void show_half_d_area(const std::string& area);
    // Any text that is no entry of its field marked red, without a message.
    void mark_bad_entries();
    // The fields "Calculate" needs and that are empty painted as missing.
    void highlight_missing_fields();

    // Every field empty and not red, without the typing checks.
    void clear();
    // "Use same link diameters" on, "Input link area" off (a new calculation).
    void reset_switches();
    // The diameters of U1 to U7 greyed and out of the Tab order while they
    // copy the 0.5d diameter.
    void show_copied_diameters();
    bool area_input() const;
    void enable_calculate(bool on);
    // The logo's test input: two link rows typed.
    void fill_test_input();

signals:
    void calculate_requested();
    void back_requested();
    // A field changed (typed, cleared or set).
    void edited();
    // "Input link area" toggled, or a valid U1 area typed under it: the 0.5d
    // area follows.
    void u1_area_to_follow();

private:
    // "Input link area": the areas typed, the diameters and counts hidden.
    void show_area_input(bool typed);
    void field_changed(int index);
    void u1_area_changed();
    QLineEdit* field(int index) const { return fields_[static_cast<std::size_t>(index)]; }

    MessageSink& messages_;
    bool clearing_ = false;
    QLabel *diameter_caption_ = nullptr, *count_caption_ = nullptr, *area_caption_ = nullptr;
    std::array<QLineEdit*, 24> fields_{};  // row by row: diameter, number of links, area
    std::array<QLabel*, 8> area_units_{};
    QCheckBox *same_diameters_check_ = nullptr, *area_input_check_ = nullptr;
    QPushButton *clear_button_ = nullptr, *back_button_ = nullptr, *calculate_button_ = nullptr;
};

}  // namespace mavrel::ui
