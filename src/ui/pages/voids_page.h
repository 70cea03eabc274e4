#pragma once

#include <QWidget>
#include <array>

#include "design/inputs.h"
#include "design/messages.h"
#include "ui/pages/field_focus_watch.h"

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
// the generic drawing, the voids grid with its Apply box.
class VoidsPage : public QWidget {
    Q_OBJECT
public:
    explicit VoidsPage(MessageSink& messages, QWidget* parent = nullptr);

    // --- values ----------------------------------------------------------------
    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // The voids table as the calculation file keeps it.
    void fill_voids(MainInputs& in) const;
    // Texts, ticks and the voids table from `in`, without their handlers.
    void put_inputs(const MainInputs& in);
    // Any text that is no entry of its field marked red, without a message.
    void mark_bad_entries();
    // The holes table laid out afresh (at start-up and after the defaults
    // window): headings and row titles, rows 2 to 8 silver, every data cell
    // empty and Apply unticked, without running the table's handlers.
    void format_voids_grid();

    // --- perimeter reductions -------------------------------------------------------
    bool by_length() const;
    void set_by_length(bool on);
    bool by_percentage() const;
    void set_by_percentage(bool on);
    // The nine reductions: column face, perimeters 1 to 8.
    std::array<QString, 9> reductions() const;
    void set_reductions(const std::array<QString, 9>& texts);
    // Every reduction empty or a number.
    bool reductions_numeric() const;
    // A percentage works the reductions out: they are not typed then.
    void set_reductions_enabled(bool on);
    void set_reduction_red(int index, bool red);
    // The reductions empty and not red.
    void clear_reductions();
    QString percentage() const;
    void set_percentage(const QString& text);
    void set_percentage_red(bool red);
    // The reduction table in sight, the voids table not.
    void show_reduction_table();
    void focus_reductions();

    // --- the one void ------------------------------------------------------------------
    bool void_applied() const;
    // Apply ticked or not, without its handlers.
    void set_void_applied(bool on);
    // e, f, g, h of void 1, as typed.
    std::array<QString, 4> void_cells() const;
    void set_void_cells(const std::array<QString, 4>& cells);
    // Every void cell empty, Apply off.
    void clear_voids();

    // --- what the main window's rules set ------------------------------------------
    // "Add void" offered by the defaults.
    void offer_add_void(bool offered);
    // The master copy's reductions Xx and Xy.
    void show_master_copy_fields(bool on);
    void show_update_button(bool on);
    void enable_calculate(bool on);
    void enable_generic_dxf(bool on);
    // The kinds of reduction, offered while reducing by length.
    void enable_reduction_kinds(bool on);

signals:
    void calculate_requested();
    void back_requested();
    void generic_dxf_requested();
    // "Update": the studs editor with the counts of the reductions.
    void update_requested();
    void clear_requested();
    void by_length_toggled();
    void by_percentage_toggled();
    // Reduction `index` (0 to 8) changed, typed or set.
    void reduction_edited(int index);
    void percentage_edited();
    // Xx or Xy changed.
    void master_copy_reduction_edited();
    // A click on Apply (not a tick set by the program).
    void apply_clicked();
    void void_cell_edited();
    // A row below void 1 was chosen: the program takes one void only.
    void second_void_refused();
    void help_entered(mavrel::ui::HelpTopic topic);
    void help_left();

private:
    // A heading, row title or Apply cell changed: its own text back.
    void restore_fixed_cell(QTableWidgetItem* item);

    MessageSink& messages_;
    QCheckBox *reduce_by_length_check_ = nullptr, *reduce_by_percentage_check_ = nullptr, *voids_apply_check_ = nullptr;
    QRadioButton *add_void_radio_ = nullptr, *reduction_table_radio_ = nullptr;
    std::array<QLineEdit*, 9> reduction_fields_{};
    QLineEdit* reduction_percentage_edit_ = nullptr;
    QLabel *x_reduction_label_ = nullptr, *y_reduction_label_ = nullptr;
    QLineEdit *x_reduction_edit_ = nullptr, *y_reduction_edit_ = nullptr;
    QPushButton *clear_reductions_button_ = nullptr, *calculate_button_ = nullptr, *back_button_ = nullptr,
                *update_button_ = nullptr;
    QToolButton* generic_dxf_button_ = nullptr;
    QWidget* voids_panel_ = nullptr;
    QTableWidget* voids_grid_ = nullptr;
};

}  // namespace mavrel::ui
