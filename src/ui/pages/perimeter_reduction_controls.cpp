/*
 * Keeps the two ways of giving the nine perimeter reductions, typed lengths and one percentage,
 * from being active together. The page's box toggles and its clear request arrive through the
 * connections made here, while reduction_edited and percentage_edited are called with the field
 * changes. A field change can tick a box and a box change can write fields, so the handlers
 * re-enter one another. The shared quiet_mode flag and the two ticking flags tell a nested call
 * that the program, not the user, made the change.
 */
#include "ui/pages/perimeter_reduction_controls.h"

#include "design/design.h"
#include "design/flag_guard.h"
#include "design/layout_editing.h"
#include "design/text_number.h"
#include "ui/main_window/main_form.h"
#include "ui/pages/voids_page.h"
#include "ui/commands/results_display.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

// The form is the QObject parent, so it deletes this object; its Voids page must already exist
// when this runs.
PerimeterReductionControls::PerimeterReductionControls(MainForm& form) : QObject(&form), form_(form) {
    VoidsPage* page = &form_.voids_page();
    connect(page, &VoidsPage::by_length_toggled, this, &PerimeterReductionControls::by_length_clicked);
    connect(page, &VoidsPage::by_percentage_toggled, this, &PerimeterReductionControls::by_percentage_clicked);
    connect(page, &VoidsPage::clear_requested, this, &PerimeterReductionControls::clear_values);
}

// A bad text gets a message and turns red, except a lone "-", which is let through so that "-5"
// can be typed. These checks run in quiet mode as well; only the reactions further down are
// skipped.
void PerimeterReductionControls::reduction_edited(int index) {
    DesignState& s = form_.state();
    VoidsPage& page = form_.voids_page();
    const QString text = page.reductions()[static_cast<std::size_t>(index)];
    const bool valid = is_numeric(text.toStdString());
    if (!text.isEmpty() && !valid && text != "-") {
        form_.messages().show("Incorrect value", "Numerical values only", MessageIcon::Warning);
        page.set_reduction_red(index, true);
    } else if (valid) {
        page.set_reduction_red(index, false);
        // A typed reduction replaces the applied void: Apply goes off, the
        // entries and the void's cells stay as they were.
        if (page.void_applied()) {
            const std::array<QString, 9> entries = page.reductions();
            const std::array<QString, 4> cells = page.void_cells();
            page.set_void_applied(false);
            // Under quiet_mode, a nested reduction_edited raised by writing the entries back stops
            // at the quiet check below.
            const FlagGuard quiet(s.quiet_mode, true);
            page.set_reductions(entries);
            page.set_void_cells(cells);
        }
    }
    if (s.quiet_mode) return;
    form_.check_calc_button();
    if (page.by_length()) {
        show_calculation_panels(s, false, form_.snapshot(), form_.settings());
        form_.show_results();
    }
    form_.set_calculation_modified(true);
    // An emptied field only loses its red mark. Other text ticks "By perimeter length" when it is
    // off, with auto_ticking_ raised so that by_length_clicked does not untick the box again over
    // a half-typed entry.
    if (text.isEmpty()) {
        page.set_reduction_red(index, false);
    } else if (!page.by_length()) {
        const FlagGuard ticking(auto_ticking_, true);
        page.set_by_length(true);
    }
    form_.draw_input_preview();
}

// Runs for ticking and unticking alike; both leave the nine fields open for typing.
void PerimeterReductionControls::by_length_clicked() {
    DesignState& s = form_.state();
    VoidsPage& page = form_.voids_page();
    page.set_reductions_enabled(true);
    // The boxes exclude each other. Unticking the other one calls by_percentage_clicked, which
    // finds its box off and does nothing, so the chain ends there.
    if (page.by_length() && page.by_percentage()) {
        const FlagGuard quiet(s.quiet_mode, true);
        page.set_by_percentage(false);
    }
    if (!auto_ticking_) {
        // A tick over non-numeric reductions is taken back, which runs this handler once more with
        // the box off.
        if (page.by_length() && !page.reductions_numeric()) {
            page.set_by_length(false);
        } else if (page.by_length()) {
            form_.check_calc_button();
            try {
                read_perimeter_reductions(s, DesignInputs{form_.snapshot(), form_.settings()});
            } catch (const DesignFault&) {
                // A bad entry is red and blocks the calculation; the design reads them again.
            }
        }
    }
    if (!s.quiet_mode && form_.isVisible()) page.focus_reductions();
}

void PerimeterReductionControls::by_percentage_clicked() {
    VoidsPage& page = form_.voids_page();
    if (page.by_percentage()) {
        DesignState& s = form_.state();
        const FlagGuard quiet(s.quiet_mode, true);
        page.set_by_length(false);
    }
    // When the tick came from the percentage field, percentage_edited is already running and
    // carries on with the calculation itself.
    if (!ticking_from_field_ && page.by_percentage()) percentage_edited(true);
}

// Checks the text, brings the box in line with it, then turns a whole percentage into nine
// lengths. An empty text is no error: it only unticks the box when the change came from the field.
void PerimeterReductionControls::percentage_edited(bool from_box) {
    DesignState& s = form_.state();
    VoidsPage& page = form_.voids_page();
    const std::string text = page.percentage().toStdString();
    const auto refuse = [&](const std::string& message) {
        form_.messages().show("Incorrect value", message, MessageIcon::Warning);
        page.set_percentage_red(true);
        form_.check_calc_button();
    };
    const auto number = parse_number(text);
    if (!text.empty() && !number) {
        refuse("Numerical values only");
        return;
    }
    if (number) page.set_percentage_red(false);
    // Typing "25" ticks the box and emptying the field unticks it. A call from the box skips this,
    // or ticking it over an empty field would untick it at once.
    if (!from_box && page.by_percentage() != number.has_value()) {
        const FlagGuard ticking(ticking_from_field_, true);
        page.set_by_percentage(number.has_value());
    }
    if (number) {
        const auto whole = parse_whole_number(text);
        if (whole && *whole > 99) {
            page.set_percentage("99");  // its own change works the reductions out
            return;
        }
        // A value such as 12.5 is a number but not a whole one, so it is refused here.
        if (!whole) {
            refuse("Numerical values only");
            return;
        }
        if (const std::string fault = percentage_fault(*whole); !fault.empty()) {
            refuse(fault);
            return;
        }
    }
    if (page.by_percentage() && number) {
        page.show_reduction_table();
        page.set_reductions_enabled(true);
        const MainInputs in = form_.snapshot();
        const auto d = effective_depth_of(in);
        const auto support =
            d ? reduction_support(in, s.column_shape, s.column_position, *d, form_.settings().limit_wall_return)
              : std::nullopt;
        // Without an effective depth there is no support to work from, and the fields keep their
        // texts.
        if (support) {
            const auto lengths = percentage_reductions(static_cast<int>(*number), reduction_u_values(*support));
            std::array<QString, 9> texts;
            for (std::size_t i = 0; i < 9; ++i) texts[i] = QString::number(lengths[i]);
            // Without quiet_mode, the first length written would count as typed, tick "By
            // perimeter length" and so untick the percentage that produced it.
            const FlagGuard quiet(s.quiet_mode, true);
            page.set_reductions(texts);
        }
        // Lengths worked out from the percentage are shown but cannot be typed over.
        page.set_reductions_enabled(false);
        form_.set_calculation_modified(true);
        form_.check_calc_button();
    }
    if (page.by_percentage()) {
        const FlagGuard quiet(s.quiet_mode, true);
        page.set_by_length(false);
    }
}

void PerimeterReductionControls::clear_values() {
    DesignState& s = form_.state();
    if (s.quiet_mode) return;
    if (form_.messages().question("Clear all ?", "Are you sure you want to clear perimeter reduction values ?",
                                  MessageSink::Buttons::YesNo) != MessageSink::Answer::Yes)
        return;
    VoidsPage& page = form_.voids_page();
    // Emptied fields tick no box in reduction_edited, so both boxes can be unticked afterwards
    // without being set again.
    page.clear_reductions();
    show_calculation_panels(s, false, form_.snapshot(), form_.settings());
    page.set_by_length(false);
    page.set_percentage("");
    page.set_by_percentage(false);
    form_.show_results();
    if (form_.isVisible()) page.focus_reductions();
}

}  // namespace mavrel::ui
