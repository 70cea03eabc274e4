#include "ui/main_window/main_window_hooks.h"

#include <QTimer>

#include "drawing/layout_driver.h"
#include "drawing/layout_paint.h"
#include "drawing/records_paint.h"
#include "ui/layout/holes_link.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/layout/layout_panel.h"
#include "ui/main_window/main_form.h"

namespace mavrel::ui {

void MainWindowHooks::show_general_page() {
    form_.show_page(1);
    if (form_.isVisible()) form_.general_page().focus_first_size();
}

void MainWindowHooks::clear_layout_canvas() {
    // The records of a picture no longer shown are not written.
    records_pending_ = false;
    form_.layout_panel().clear_picture();
}

void MainWindowHooks::paint_layout() {
    DesignState& s = form_.state();
    form_.layout_panel().clear_picture();
    form_.layout_panel().show_layout_caption();
    const LayoutGeometry layout =
        draw_layout_picture(form_.layout_panel().picture(), LayoutImageKind::Main, s, form_.settings());
    form_.layout_panel().update_picture();
    records_pending_ = false;  // these records are newer than any redraw's
    write_records(s, layout_records(s, layout));
}

void MainWindowHooks::draw_holes_overlay() {
    // The overlay reads the records: those of the picture just drawn.
    if (records_pending_) {
        records_pending_ = false;
        write_records(form_.state(), last_records_);
    }
    form_.findChild<HolesLink*>()->draw_holes_overlay();
}

void MainWindowHooks::redraw_layout() {
    DesignState& s = form_.state();
    form_.layout_panel().clear_picture();
    const LayoutGeometry layout =
        draw_position_layout(form_.layout_panel().picture(), LayoutImageKind::Main, s, form_.settings());
    form_.layout_panel().update_picture();
    last_records_ = layout_records(s, layout);
    // The files follow once the new picture is on the screen: a hand
    // change then shows at once, however slow the disk, and a run of
    // them writes the files once.
    if (!records_pending_) {
        records_pending_ = true;
        QTimer::singleShot(0, &form_, [this] {
            if (!records_pending_) return;
            records_pending_ = false;
            write_records(form_.state(), last_records_);
        });
    }
}

void MainWindowHooks::show_records_view() {
    form_.layout_panel().clear_picture();
    draw_records_view(form_.layout_panel().picture(), form_.state(), last_records_);
    form_.layout_panel().update_picture();
}

void MainWindowHooks::show_studs_editor() { form_.layout_editing().open_studs_editor(false); }

void MainWindowHooks::show_results() { form_.show_results(); }

void MainWindowHooks::write_records(const DesignState& s, const LayoutRecords& records) {
    write_layout_records(s, records, messages_);
}

}  // namespace mavrel::ui
