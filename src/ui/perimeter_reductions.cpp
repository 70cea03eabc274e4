#include "ui/perimeter_reductions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "design/design.h"
#include "design/flag_guard.h"
#include "design/layout_editing.h"
#include "design/text_number.h"
#include "ui/main_form.h"
#include "ui/results_display.h"
#include "ui/widget_setters.h"

namespace mavrel::ui {

PerimeterReductionControls::PerimeterReductionControls(MainForm& form) : QObject(&form), form_(form) {
    connect(form_.voids_page->reduce_by_length_check, &QCheckBox::toggled, this,
            &PerimeterReductionControls::by_length_clicked);
    connect(form_.voids_page->reduce_by_percentage_check, &QCheckBox::toggled, this,
            &PerimeterReductionControls::by_percentage_clicked);
    connect(form_.voids_page->clear_reductions_button, &QPushButton::clicked, this,
            &PerimeterReductionControls::clear_values);
}

bool PerimeterReductionControls::reductions_numeric() const {
    for (const QLineEdit* e : form_.voids_page->reduction_fields)
        if (!e->text().isEmpty() && !is_numeric(e->text().toStdString())) return false;
    return true;
}

void PerimeterReductionControls::reduction_edited(QLineEdit* field) {
    DesignState& s = form_.state();
    const QString text = field->text();
    const bool valid = is_numeric(text.toStdString());
    if (!text.isEmpty() && !valid && text != "-") {
        form_.messages().show("Incorrect value", "Numerical values only", MessageIcon::Warning);
        set_red(field, true);
    } else if (valid) {
        set_red(field, false);
        // A typed reduction replaces the applied void: Apply goes off, the
        // entries and the void's cells stay as they were.
        if (form_.voids_page->voids_apply_check->isChecked()) {
            std::array<QString, 9> entries;
            for (std::size_t i = 0; i < 9; ++i) entries[i] = form_.voids_page->reduction_fields[i]->text();
            std::array<QString, 4> cells;
            for (int c = 1; c <= 4; ++c)
                if (const QTableWidgetItem* item = form_.voids_page->voids_grid->item(1, c))
                    cells[c - 1] = item->text();
            form_.voids_page->voids_apply_check->setChecked(false);
            const FlagGuard quiet(s.quiet_mode, true);
            for (std::size_t i = 0; i < 9; ++i) form_.voids_page->reduction_fields[i]->setText(entries[i]);
            for (int c = 1; c <= 4; ++c)
                if (QTableWidgetItem* item = form_.voids_page->voids_grid->item(1, c)) item->setText(cells[c - 1]);
        }
    }
    if (s.quiet_mode) return;
    form_.check_calc_button();
    if (form_.voids_page->reduce_by_length_check->isChecked()) {
        show_calculation_panels(s, false, form_.snapshot(), form_.settings());
        form_.show_results();
    }
    form_.calculation_modified = true;
    if (text.isEmpty()) {
        set_red(field, false);
    } else if (!form_.voids_page->reduce_by_length_check->isChecked()) {
        const FlagGuard ticking(auto_ticking_, true);
        form_.voids_page->reduce_by_length_check->setChecked(true);
    }
    form_.draw_input_preview();
}

void PerimeterReductionControls::by_length_clicked() {
    DesignState& s = form_.state();
    for (QLineEdit* e : form_.voids_page->reduction_fields) e->setEnabled(true);
    if (form_.voids_page->reduce_by_length_check->isChecked() &&
        form_.voids_page->reduce_by_percentage_check->isChecked()) {
        const FlagGuard quiet(s.quiet_mode, true);
        form_.voids_page->reduce_by_percentage_check->setChecked(false);
    }
    if (!auto_ticking_) {
        if (form_.voids_page->reduce_by_length_check->isChecked() && !reductions_numeric()) {
            form_.voids_page->reduce_by_length_check->setChecked(false);
        } else if (form_.voids_page->reduce_by_length_check->isChecked()) {
            form_.check_calc_button();
            try {
                read_perimeter_reductions(s, DesignInputs{form_.snapshot(), form_.settings()});
            } catch (const DesignFault&) {
                // A bad entry is red and blocks the calculation; the design reads them again.
            }
        }
    }
    if (!s.quiet_mode && form_.isVisible()) form_.voids_page->reduction_fields[0]->setFocus();
}

void PerimeterReductionControls::by_percentage_clicked() {
    if (form_.voids_page->reduce_by_percentage_check->isChecked()) {
        DesignState& s = form_.state();
        const FlagGuard quiet(s.quiet_mode, true);
        form_.voids_page->reduce_by_length_check->setChecked(false);
    }
    if (!ticking_from_field_ && form_.voids_page->reduce_by_percentage_check->isChecked()) percentage_edited(true);
}

void PerimeterReductionControls::percentage_edited(bool from_box) {
    DesignState& s = form_.state();
    QLineEdit* field = form_.voids_page->reduction_percentage_edit;
    const std::string text = field->text().toStdString();
    const auto refuse = [&](const std::string& message) {
        form_.messages().show("Incorrect value", message, MessageIcon::Warning);
        set_red(field, true);
        form_.check_calc_button();
    };
    const auto number = parse_number(text);
    if (!text.empty() && !number) {
        refuse("Numerical values only");
        return;
    }
    if (number) set_red(field, false);
    if (!from_box && form_.voids_page->reduce_by_percentage_check->isChecked() != number.has_value()) {
        const FlagGuard ticking(ticking_from_field_, true);
        form_.voids_page->reduce_by_percentage_check->setChecked(number.has_value());
    }
    if (number) {
        const auto whole = parse_whole_number(text);
        if (whole && *whole > 99) {
            field->setText("99");  // its own change works the reductions out
            return;
        }
        if (!whole) {
            refuse("Numerical values only");
            return;
        }
        if (const std::string fault = percentage_fault(*whole); !fault.empty()) {
            refuse(fault);
            return;
        }
    }
    if (form_.voids_page->reduce_by_percentage_check->isChecked() && number) {
        form_.voids_page->reduction_table_radio->setChecked(true);
        form_.voids_page->voids_panel->setVisible(false);
        for (QLineEdit* e : form_.voids_page->reduction_fields) e->setEnabled(true);
        const MainInputs in = form_.snapshot();
        const auto d = effective_depth_of(in);
        const auto support =
            d ? reduction_support(in, s.column_shape, s.column_position, *d, form_.settings().limit_wall_return)
              : std::nullopt;
        if (support) {
            const auto lengths = percentage_reductions(static_cast<int>(*number), reduction_u_values(*support));
            const FlagGuard quiet(s.quiet_mode, true);
            for (std::size_t i = 0; i < 9; ++i)
                form_.voids_page->reduction_fields[i]->setText(QString::number(lengths[i]));
        }
        for (QLineEdit* e : form_.voids_page->reduction_fields) e->setEnabled(false);
        form_.calculation_modified = true;
        form_.check_calc_button();
    }
    if (form_.voids_page->reduce_by_percentage_check->isChecked()) {
        const FlagGuard quiet(s.quiet_mode, true);
        form_.voids_page->reduce_by_length_check->setChecked(false);
    }
}

void PerimeterReductionControls::clear_values() {
    DesignState& s = form_.state();
    if (s.quiet_mode) return;
    if (form_.messages().question("Clear all ?", "Are you sure you want to clear perimeter reduction values ?",
                                  MessageSink::Buttons::YesNo) != MessageSink::Answer::Yes)
        return;
    for (QLineEdit* e : form_.voids_page->reduction_fields) {
        e->clear();
        set_red(e, false);
    }
    show_calculation_panels(s, false, form_.snapshot(), form_.settings());
    form_.voids_page->reduce_by_length_check->setChecked(false);
    form_.voids_page->reduction_percentage_edit->clear();
    form_.voids_page->reduce_by_percentage_check->setChecked(false);
    form_.show_results();
    if (form_.isVisible()) form_.voids_page->reduction_fields[0]->setFocus();
}

}  // namespace mavrel::ui
