/*
 * Builds the window that collects the choices for a schedule printout and turns them into a
 * SchedulePrintRequest. Ticks drive two linked rules: the overview box governs its two filters,
 * and both the overview and take-off boxes govern the Print button. show_for applies these rules
 * again before the window appears. print_clicked checks the copies, copies the ticks into the
 * request, hides the window and calls on_print.
 */
#include "report/schedule_print_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/report_text.h"
#include "report/print_setup_parts.h"

namespace mavrel::report {

SchedulePrintSetup::SchedulePrintSetup(MessageSink& messages, QWidget* parent)
    : QWidget(parent, kPrintSetupWindowFlags),
      messages_(messages) {
    setObjectName("TForm8");
    setWindowTitle("Schedule print settings");
    auto* layout = new QVBoxLayout(this);

    printer_list_ = add_printer_group(layout, this);

    auto* range_group = named(new QGroupBox(" Print range", this), "Beveles2");
    auto* range = new QVBoxLayout(range_group);
    overview_box_ = named(new QCheckBox("Print overview of all the RC columns", range_group), "CheckBox1");
    ignore_failed_box_ = named(new QCheckBox(" Ignore RC columns which fail", range_group), "CheckBox2");
    ignore_not_required_box_ =
        named(new QCheckBox(" Ignore RC columns where no Corvane\u00ae is required", range_group), "CheckBox3");
    take_off_box_ = named(new QCheckBox("Print take-off", range_group), "CheckBox4");
    standard_code_box_ = named(new QCheckBox("Print 'standard' rail code", range_group), "CheckBox5");
    range->addWidget(overview_box_);
    // The two filters are set in by 26 pixels to show that they belong to the overview box above
    // them.
    for (QCheckBox* indented : {ignore_failed_box_, ignore_not_required_box_}) {
        auto* row = new QHBoxLayout;
        row->addSpacing(26);
        row->addWidget(indented);
        range->addLayout(row);
    }
    range->addWidget(take_off_box_);
    range->addWidget(standard_code_box_);
    overview_box_->setChecked(true);
    take_off_box_->setChecked(true);
    layout->addWidget(range_group);

    copies_edit_ = add_copies_group(layout, this);

    auto* buttons = new QHBoxLayout;
    print_button_ = named(new QPushButton("Print", this), "BitBtn1");
    cancel_button_ = named(new QPushButton("Cancel", this), "BitBtn2");
    buttons->addWidget(print_button_);
    buttons->addWidget(cancel_button_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tabbing follows the screen except for the 'standard' rail code box, which comes last, after
    // Cancel.
    setTabOrder(printer_list_, overview_box_);
    setTabOrder(overview_box_, ignore_failed_box_);
    setTabOrder(ignore_failed_box_, ignore_not_required_box_);
    setTabOrder(ignore_not_required_box_, take_off_box_);
    setTabOrder(take_off_box_, copies_edit_);
    setTabOrder(copies_edit_, print_button_);
    setTabOrder(print_button_, cancel_button_);
    setTabOrder(cancel_button_, standard_code_box_);

    // The overview box goes through apply_overview_rule, which also updates the Print button; the
    // take-off box has no dependants and needs only the button rule. Both are connected once the
    // controls they touch exist.
    connect(overview_box_, &QCheckBox::toggled, this, [this] { apply_overview_rule(); });
    connect(take_off_box_, &QCheckBox::toggled, this, [this] { apply_print_button_rule(); });
    connect(print_button_, &QPushButton::clicked, this, &SchedulePrintSetup::print_clicked);
    connect(cancel_button_, &QPushButton::clicked, this, &SchedulePrintSetup::cancel_clicked);
}

// Greying the filters keeps their ticks, so they return unchanged when the overview is ticked
// again.
void SchedulePrintSetup::apply_overview_rule() {
    ignore_failed_box_->setEnabled(overview_box_->isChecked());
    ignore_not_required_box_->setEnabled(overview_box_->isChecked());
    apply_print_button_rule();
}

// At least one of the two parts must be ticked; the filters alone print nothing.
void SchedulePrintSetup::apply_print_button_rule() {
    print_button_->setEnabled(overview_box_->isChecked() || take_off_box_->isChecked());
}

// The 'standard' rail code box is only hidden outside master copy mode, not cleared. A tick left
// in it still travels with the request, and shown_rail_code ignores it unless master copy mode is
// on.
void SchedulePrintSetup::show_for(bool master_copy_mode) {
    standard_code_box_->setVisible(master_copy_mode);
    reset_printer_and_copies(printer_list_, copies_edit_);
    // Run directly, as no toggled signal comes when the ticks are unchanged since the last
    // showing.
    apply_overview_rule();
    show_in_front(this, print_button_);
}

void SchedulePrintSetup::print_clicked() {
    const std::optional<int> copies = read_copies(copies_edit_, messages_);
    // The window stays open with its ticks when the copies cannot be used.
    if (!copies) return;
    SchedulePrintRequest request;
    request.options.overview = overview_box_->isChecked();
    // Filter ticks are sent even while greyed. This does no harm to a take-off alone, because
    // draw_schedule applies them to overview rows only.
    request.options.ignore_failed = ignore_failed_box_->isChecked();
    request.options.ignore_not_required = ignore_not_required_box_->isChecked();
    request.options.take_off = take_off_box_->isChecked();
    request.options.standard_rail_code = standard_code_box_->isChecked();
    request.options.copies = *copies;
    aim_at_chosen_printer(request, printer_list_);
    hide();
    // The window is already hidden when the handler runs. The request lives only for this call, so
    // a handler that works later needs its own copy.
    if (on_print) on_print(request);
}

}  // namespace mavrel::report
