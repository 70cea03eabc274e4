/*
 * Builds the window that collects the choices for a results printout and turns them into a
 * PrintRequest. show_for adapts the controls to the design before each showing. Either print
 * button then ends in print_clicked, which checks the copies, reads the boxes, hides the window
 * and calls on_print. The check boxes themselves hold the choices between showings, so code that
 * changes them for a moment has to put them back.
 */
#include "report/results_print_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "report/print_setup_parts.h"
#include "report/report_text.h"

namespace mavrel::report {

ResultsPrintSetup::ResultsPrintSetup(MessageSink& messages, QWidget* parent)
    : QWidget(parent, kPrintSetupWindowFlags),
      messages_(messages) {
    setObjectName("TForm10");
    setWindowTitle("Results print settings");
    auto* layout = new QVBoxLayout(this);

    printer_list_ = add_printer_group(layout, this);

    auto* range_group = named(new QGroupBox(" Print range", this), "Beveles2");
    auto* range = new QVBoxLayout(range_group);
    print_results_box_ = named(new QCheckBox("Print results", range_group), "CheckBox1");
    print_layout_box_ = named(new QCheckBox("Print layout", range_group), "CheckBox2");
    standard_code_box_ = named(new QCheckBox("Print 'standard' rail code", range_group), "CheckBox4");
    all_dimensions_box_ = named(new QCheckBox("Print all dimensions", range_group), "CheckBox3");
    for (QCheckBox* box : {print_results_box_, print_layout_box_, standard_code_box_, all_dimensions_box_})
        range->addWidget(box);
    print_results_box_->setChecked(true);
    print_layout_box_->setChecked(true);
    layout->addWidget(range_group);

    copies_edit_ = add_copies_group(layout, this);

    auto* buttons = new QHBoxLayout;
    print_button_ = named(new QPushButton("Print", this), "BitBtn1");
    site_layout_button_ = named(new QPushButton("Print site layout", this), "BitBtn3");
    cancel_button_ = named(new QPushButton("Cancel", this), "BitBtn2");
    for (QPushButton* b : {print_button_, site_layout_button_, cancel_button_}) buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order differs from the order on screen: the 'standard' rail code box stands third in
    // its group but is reached last, after Cancel.
    setTabOrder(printer_list_, print_results_box_);
    setTabOrder(print_results_box_, print_layout_box_);
    setTabOrder(print_layout_box_, all_dimensions_box_);
    setTabOrder(all_dimensions_box_, copies_edit_);
    setTabOrder(copies_edit_, print_button_);
    setTabOrder(print_button_, site_layout_button_);
    setTabOrder(site_layout_button_, cancel_button_);
    setTabOrder(cancel_button_, standard_code_box_);

    // Connected after the starting ticks are set and the buttons exist, because the rule uses
    // print_button_.
    connect(print_results_box_, &QCheckBox::toggled, this, [this] { apply_print_button_rule(); });
    connect(print_layout_box_, &QCheckBox::toggled, this, [this] { apply_print_button_rule(); });
    connect(print_button_, &QPushButton::clicked, this, &ResultsPrintSetup::print_clicked);
    connect(site_layout_button_, &QPushButton::clicked, this, &ResultsPrintSetup::print_site_layout_clicked);
    connect(cancel_button_, &QPushButton::clicked, this, &ResultsPrintSetup::cancel_clicked);
}

// With neither sheet ticked there is nothing to print, so Print is greyed. The site layout button
// is not affected, as it ticks the layout itself.
void ResultsPrintSetup::apply_print_button_rule() {
    print_button_->setEnabled(print_results_box_->isChecked() || print_layout_box_->isChecked());
}

void ResultsPrintSetup::show_for(const PrintSetupContext& context) {
    // Outside master copy mode the box starts unticked at each showing, even when extra dimensions
    // mode leaves it visible; in master copy mode the last tick is kept.
    if (!context.master_copy_mode) all_dimensions_box_->setChecked(false);
    standard_code_box_->setVisible(context.master_copy_mode);
    all_dimensions_box_->setVisible(context.master_copy_mode || context.extra_dimensions_mode);
    const bool one_stud = context.studs_per_rail == 1;
    // A single stud per rail has no layout sheet to choose: the box is unticked and locked. For
    // any other count it is ticked afresh, so an earlier untick does not last to the next showing.
    print_layout_box_->setChecked(!one_stud);
    print_layout_box_->setEnabled(!one_stud);
    reset_printer_and_copies(printer_list_, copies_edit_);
    // Called directly because toggled is sent only when a tick really changes.
    apply_print_button_rule();
    show_in_front(this, print_button_);
}

void ResultsPrintSetup::print_clicked() {
    const std::optional<int> copies = read_copies(copies_edit_, messages_);
    // Without a valid number of copies the window stays open and nothing is handed on.
    if (!copies) return;
    PrintRequest request;
    request.options.print_results = print_results_box_->isChecked();
    request.options.print_layout = print_layout_box_->isChecked();
    request.options.all_dimensions = all_dimensions_box_->isChecked();
    request.options.standard_rail_code = standard_code_box_->isChecked();
    request.options.copies = *copies;
    aim_at_chosen_printer(request, printer_list_);
    hide();
    // The request is a local that ends with this call, so a handler that needs it later must copy
    // it. An empty on_print is skipped, since calling it would throw.
    if (on_print) on_print(request);
}

// Borrows the normal print path by setting the boxes for one call. The ticks are saved first and
// put back even when print_clicked stops at the copies, as it then simply returns.
void ResultsPrintSetup::print_site_layout_clicked() {
    const bool results = print_results_box_->isChecked();
    const bool layout = print_layout_box_->isChecked();
    const bool dimensions = all_dimensions_box_->isChecked();
    print_results_box_->setChecked(false);
    print_layout_box_->setChecked(true);
    all_dimensions_box_->setChecked(false);
    print_clicked();
    // By now on_print has returned, so the handler runs while the boxes still show the layout-only
    // choice; it should rely on the request, not on the boxes.
    print_results_box_->setChecked(results);
    print_layout_box_->setChecked(layout);
    all_dimensions_box_->setChecked(dimensions);
}

}  // namespace mavrel::report
