/*
 * Puts void 1 from the Voids page onto the main layout picture and its perimeter reductions into
 * that page's fields. A click on Apply runs the calculation, checks the void against the support,
 * repaints the picture and then fills the fields, while an edited cell unticks the box and goes
 * the same way without calculating. Reductions can also arrive from the holes window through a
 * callback. Both drawing paths build a view and a picture description and end in one painter that
 * clears the canvas first, so whatever is to be seen must be in that description.
 */
#include "ui/layout/holes_link.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "design/flag_guard.h"
#include "design/number_format.h"
#include "drawing/drawing_state.h"
#include "drawing/layout_records.h"
#include "holes/holes_records.h"
#include "holes/holes_window.h"
#include "ui/commands/layout_commands.h"
#include "ui/commands/results_display.h"
#include "ui/common/owned_messages.h"
#include "ui/layout/layout_panel.h"
#include "ui/main_window/main_form.h"

namespace mavrel::ui {

namespace {

constexpr int kVoidsPage = 4;

// A record file that cannot be read counts as an empty one, so callers need no error path.
std::string file_text(const std::string& path) { return read_record_file(path).value_or(std::string()); }

// The column face and perimeters 1 to 8, as the reduction fields show them.
template <std::size_t N>
std::array<QString, 9> reduction_texts(const std::array<double, N>& reductions) {
    // Longer arrays are accepted and cut to their first nine values; a shorter one would be read
    // past its end, so it does not compile.
    static_assert(N >= 9);
    std::array<QString, 9> texts;
    for (std::size_t i = 0; i < 9; ++i) texts[i] = QString::fromStdString(fmt3(reductions[i]));
    return texts;
}

}  // namespace

HolesLink::HolesLink(MainForm& form, MessageSink& messages) : QObject(&form), form_(form), messages_(messages) {
    setObjectName("holes_link");
    connect(&form, &MainForm::holes_wanted, this, &HolesLink::open_holes_window);
    // A click, not a tick set by the program (a file loaded, a typed reduction).
    connect(&form.voids_page(), &VoidsPage::apply_clicked, this, [this] { apply_box_changed(true); });
    connect(&form.voids_page(), &VoidsPage::void_cell_edited, this, &HolesLink::grid_cell_edited);
    connect(&form.voids_page(), &VoidsPage::second_void_refused, this, [this] {
        messages_.show("Not supported", "Sorry... Only 1 hole supported in this version of the software",
                       MessageIcon::Warning);
    });
}

// The message object has to exist before the window, whose constructor takes it, and is tied to
// the window straight afterwards. The callback is set in the same step, so no window is ever
// returned without it.
holes::HolesWindow* HolesLink::holes_window() {
    if (!window_) {
        auto* own = new OwnedMessages(messages_);
        window_ = new holes::HolesWindow(form_.state(), form_.settings(), *own, &form_);
        own->belong_to(window_);
        window_->on_reductions_handed_over = [this](const std::array<double, 9>& r) { hand_over(r); };
    }
    return window_;
}

// The view is reset before painting because the overlay reads the drawing origin and scale from
// the state.
void HolesLink::open_holes_window() {
    DesignState& s = form_.state();
    reset_view(s, form_.layout_panel().picture().width(), form_.layout_panel().picture().height());
    form_.window_hooks().paint_layout();
    if (form_.voids_page().void_applied()) draw_holes_overlay();
    holes_window()->show_for_current_layout();
}

holes::VoidRow HolesLink::main_void() const {
    holes::VoidRow row;
    row.apply = form_.voids_page().void_applied();
    const std::array<QString, 4> cells = form_.voids_page().void_cells();
    for (std::size_t c = 0; c < 4; ++c) row.cells[c] = cells[c].trimmed().toStdString();
    return row;
}

// Not const: reading the three display choices makes the holes window if it does not exist yet.
holes::HolesPicture HolesLink::main_picture() {
    const DesignState& s = form_.state();
    holes::HolesPicture picture;
    picture.support = holes::holes_support(s);
    picture.show_rails = holes_window()->show_rails();
    picture.show_six_depth = holes_window()->show_six_depth();
    picture.show_circles = holes_window()->show_circles();
    picture.three_strips = form_.settings().master_copy_mode && s.stud_diameter == 20;
    picture.stud_diameter = s.stud_diameter;
    picture.rail_length = s.rail_length;
    return picture;
}

void HolesLink::paint_on_main(const holes::HolesView& view, const holes::HolesPicture& picture) {
    LayoutPanel& panel = form_.layout_panel();
    panel.clear_picture();
    // The painter works on the panel's own pixmap and is ended before the widget is asked to
    // repaint from it.
    QPainter p(&panel.picture());
    holes::paint_holes_picture(p, panel.picture().width(), panel.picture().height(), view, picture);
    p.end();
    panel.update_picture();
}

void HolesLink::apply_box_changed(bool calculate) {
    DesignState& s = form_.state();
    if (calculate) {
        // The studs editor would propose counts from the reductions of
        // before this void: it waits for the calculation with them.
        const FlagGuard no_editor(s.voids_recalculation, true);
        form_.run_calculation();
    }
    // From here on the steps are the same for a click and for an edited cell.
    clear_area_table(s);
    if (!s.saved_void_apply) s.lines.clear_grid();
    show_calculation_panels(s, s.quiet_mode, form_.snapshot(), form_.settings());
    form_.show_results();
    if (calculate) form_.show_page(kVoidsPage);
    // Written as a negation so that a depth that is not a number also stops here, before anything
    // is painted.
    if (!(s.effective_depth > 0)) return;  // no design to apply the void to

    holes::PreviewLists lists;
    // Without a drawable layout the lists stay empty, and the void is still checked and painted.
    if (s.studs_per_rail > 1 && s.layout_drawable) holes::read_preview_lists(file_text(s.stud_record_file), file_text(s.rail_record_file), lists);
    s.zoom_factor = 1.0;
    const int width = form_.layout_panel().picture().width(), height = form_.layout_panel().picture().height();
    // The support goes to the middle of the picture, in whole pixels: a width of 369 gives 184.
    // The scale is taken at zoom 1.0, in step with the zoom just reset.
    const holes::HolesView view = holes::holes_view(width / 2, height / 2, holes::holes_scale(height, s.effective_depth, 1.0),
                                                    s.rail_strip_width);

    holes::HolesPicture picture = main_picture();
    // Only a pointer is kept, so the lists must live until the last paint below.
    picture.lists = &lists;
    std::array<holes::VoidRow, holes::kVoidCount> rows{};
    // Only the first row is filled from the page; the others stay as default rows.
    rows[0] = main_void();
    const holes::ApplyOutcome outcome = holes::apply_voids(picture.support, rows);
    if (!outcome.accepted) {
        // A refused void reduces nothing: the fields keep what they held.
        paint_on_main(view, picture);
        messages_.show(holes::kVoidErrorCaption, outcome.error, MessageIcon::Warning);
        form_.voids_page().set_void_applied(false);
        return;
    }
    for (const holes::VoidOutcome& v : outcome.voids)
        if (v.applied) picture.voids.push_back(v);
    paint_on_main(view, picture);
    for (const std::string& skipped : outcome.skipped)
        messages_.show(holes::kVoidErrorCaption, skipped, MessageIcon::Warning);
    // Held to the end of the method, so it covers both the nine fields and the Apply box.
    const FlagGuard quiet(s.quiet_mode, true);
    form_.voids_page().set_reductions(reduction_texts(outcome.perimeter_reductions));
    // The fields hold the void's reductions, not typed ones: its Apply stays on.
    form_.voids_page().set_void_applied(outcome.voids[0].applied);
}

// The results are cleared for every edit, but the picture is redone only if the void was applied.
// The box is unticked first because main_void() reads it, so the row then goes in as not applied.
void HolesLink::grid_cell_edited() {
    DesignState& s = form_.state();
    clear_area_table(s);
    s.lines.clear_grid();
    show_calculation_panels(s, false, form_.snapshot(), form_.settings());
    form_.show_results();
    if (!form_.voids_page().void_applied()) return;
    form_.voids_page().set_void_applied(false);
    apply_box_changed(false);
}

// Unlike apply_box_changed(), this neither checks the void nor touches the reduction fields, and
// it keeps the user's zoom and position.
void HolesLink::draw_holes_overlay() {
    const DesignState& s = form_.state();
    if (!form_.voids_page().void_applied() || !(s.drawing_scale > 0)) return;
    // Without a layout of this design the records are an earlier one's: no rails then.
    holes::PreviewLists lists;
    if (s.layout_drawable)
        holes::read_preview_lists(file_text(s.stud_record_file), file_text(s.rail_record_file), lists);
    const holes::HolesView view = holes::holes_view(s.drawing_origin_x, s.drawing_origin_y, s.drawing_scale, s.rail_strip_width);
    holes::HolesPicture picture = main_picture();
    picture.lists = &lists;
    picture.main_layout = true;
    // A row that holds no void leaves the layout without one.
    if (auto v = holes::unchecked_void(picture.support, main_void())) picture.voids.push_back(std::move(*v));
    paint_on_main(view, picture);
}

// The reductions become lengths in the page's fields, so the page is switched to reduction by
// length as well.
void HolesLink::hand_over(const std::array<double, 9>& reductions) {
    form_.voids_page().set_reductions(reduction_texts(reductions));
    form_.voids_page().set_by_length(true);
}

}  // namespace mavrel::ui
