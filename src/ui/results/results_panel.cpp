/*
 * Builds the widgets that present a calculation and keeps them in step with the design state. The
 * constructor creates them under the window's widget, and lay_out then places them in the layouts
 * the caller hands over. show_state carries a whole state into the grid, area table, status box
 * and notes. refresh corrects the studs-modified note and the row count between such calls, and
 * relies on the perimeter note as show_state left it.
 */
#include "ui/results/results_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/pages/form_rows.h"
#include "ui/common/widget_setters.h"
#include "ui/results/area_grid.h"
#include "ui/results/results_grid.h"
#include "ui/results/status_panel.h"

namespace mavrel::ui {

namespace {

// The status box's six lines and the area table's nine rows without scroll bars.
constexpr QSize kAreaGridSize(296, 166);
// The third line of StatusPanel starts 30 pixels down, which leaves it 16 pixels at this height.
constexpr int kStatusBoxHeight = 46;
constexpr int kNoteMinimumWidth = 90;
constexpr int kResultsMinimumHeight = 80;

// An unchanged colour returns early, so repeated calls from refresh do not set the palette again
// each time.
void set_text_colour(QLabel* label, const QColor& c) {
    QPalette p = label->palette();
    if (p.color(QPalette::WindowText) == c) return;
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QObject(parent) {
    status_box_ = named(new StatusPanel(parent), "Panel12");
    status_box_->setFixedHeight(kStatusBoxHeight);

    area_grid_ = named(new AreaGrid(parent), "Mgrid1");
    area_grid_->setFixedSize(kAreaGridSize);
    spacing_note_ = named_label(parent, "Label49", "");
    spacing_note_->setWordWrap(true);
    load_reduction_note_ = named_label(parent, "Label83", "Load reduction applied");
    perimeter_reduction_note_ = named_label(parent, "Label42", "Perimeter reduction applied");
    studs_modified_note_ = named_label(parent, "Label60", "Number of studs modified (by user)");
    for (QLabel* note : {spacing_note_, load_reduction_note_, perimeter_reduction_note_, studs_modified_note_}) {
        note->setWordWrap(true);
        note->setMinimumWidth(kNoteMinimumWidth);
    }
    // These notes appear only once a state asks for them; spacing_note_ needs no hiding because it
    // starts without text.
    for (QLabel* w : {load_reduction_note_, perimeter_reduction_note_, studs_modified_note_}) w->setVisible(false);

    results_box_ = named(new QGroupBox(" Results  ", parent), "Beveles1");
    results_grid_ = named(new ResultsGrid(results_box_), "NiceGrid1");
    results_grid_->setMinimumHeight(kResultsMinimumHeight);
    results_grid_->setColumnWidth(0, 610);
    results_grid_->setColumnWidth(2, 110);
    // The value column now takes whatever width is left, so the 110 above does not fix its final
    // size.
    results_grid_->horizontalHeader()->setStretchLastSection(true);
    auto* grid_frame = new QVBoxLayout(results_box_);
    grid_frame->setContentsMargins(6, 4, 6, 6);
    grid_frame->addWidget(results_grid_);
}

// Only places widgets that the constructor made. The nested layouts start without a parent and are
// owned by the layout they are added to.
void ResultsPanel::lay_out(QGridLayout* results, int status_row, QBoxLayout* beside, int results_row) {
    results->addWidget(status_box_, status_row, 0);
    auto* area = new QHBoxLayout;
    area->addWidget(area_grid_, 0, Qt::AlignTop);
    auto* notes = new QVBoxLayout;
    for (QLabel* note : {spacing_note_, load_reduction_note_, perimeter_reduction_note_, studs_modified_note_})
        notes->addWidget(note);
    notes->addStretch(1);
    area->addLayout(notes, 1);
    beside->addLayout(area);
    results->addWidget(results_box_, results_row, 0, 1, 2);
}

void ResultsPanel::show_status(const StatusBox& box) { status_box_->show_box(box); }

void ResultsPanel::show_state(const DesignState& s) {
    const ResultView& v = s.view;
    results_grid_->show_lines(s.lines);
    area_grid_->show_table(s);
    show_status(s.status);
    set_enabled(status_box_, s.status.enabled);
    set_text(spacing_note_, QString::fromStdString(v.spacing_note));
    set_text_colour(spacing_note_, v.spacing_note_red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    set_visible(spacing_note_, v.spacing_note_visible);
    // Holds until the next refresh, which decides the visibility of this note again from the
    // perimeter note.
    set_visible(studs_modified_note_, v.studs_modified_note);
    set_visible(load_reduction_note_, v.load_reduction_note);
    set_visible(perimeter_reduction_note_, v.perimeter_reduction_note);
}

void ResultsPanel::refresh(const DesignState& s) {
    // isHidden() tells whether the note itself was hidden. isVisible() would also be false while
    // the window is not on screen, and the studs note would then be hidden wrongly.
    if (!perimeter_reduction_note_->isHidden()) {
        set_text(studs_modified_note_, s.studs_modified_by_user ? "Number of studs modified by user"
                                                                : "Number of studs not modified by user");
        set_text_colour(studs_modified_note_, s.studs_modified_by_user ? QColor(0, 128, 0) : QColor(255, 0, 0));
        set_visible(studs_modified_note_, true);
    } else {
        set_visible(studs_modified_note_, false);
    }
    // Rows added here have no items until the next show_lines; line_text reads them as empty.
    if (results_grid_->rowCount() != s.lines.calc_row() + 1) results_grid_->setRowCount(s.lines.calc_row() + 1);
}

}  // namespace mavrel::ui
