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

    printer_list = add_printer_group(layout, this);

    auto* range_group = named(new QGroupBox(" Print range", this), "Beveles2");
    auto* range = new QVBoxLayout(range_group);
    overview_box = named(new QCheckBox("Print overview of all the RC columns", range_group), "CheckBox1");
    ignore_failed_box = named(new QCheckBox(" Ignore RC columns which fail", range_group), "CheckBox2");
    ignore_not_required_box =
        named(new QCheckBox(" Ignore RC columns where no Corvane\u00ae is required", range_group), "CheckBox3");
    take_off_box = named(new QCheckBox("Print take-off", range_group), "CheckBox4");
    standard_code_box = named(new QCheckBox("Print 'standard' rail code", range_group), "CheckBox5");
    range->addWidget(overview_box);
    for (QCheckBox* indented : {ignore_failed_box, ignore_not_required_box}) {
        auto* row = new QHBoxLayout;
        row->addSpacing(26);
        row->addWidget(indented);
        range->addLayout(row);
    }
    range->addWidget(take_off_box);
    range->addWidget(standard_code_box);
    overview_box->setChecked(true);
    take_off_box->setChecked(true);
    layout->addWidget(range_group);

    const CopiesControls copies = add_copies_group(layout, this);
    copies_edit = copies.edit;

    auto* buttons = new QHBoxLayout;
    print_button = named(new QPushButton("Print", this), "BitBtn1");
    cancel_button = named(new QPushButton("Cancel", this), "BitBtn2");
    buttons->addWidget(print_button);
    buttons->addWidget(cancel_button);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(printer_list, overview_box);
    setTabOrder(overview_box, ignore_failed_box);
    setTabOrder(ignore_failed_box, ignore_not_required_box);
    setTabOrder(ignore_not_required_box, take_off_box);
    setTabOrder(take_off_box, copies_edit);
    setTabOrder(copies_edit, print_button);
    setTabOrder(print_button, cancel_button);
    setTabOrder(cancel_button, standard_code_box);

    connect(overview_box, &QCheckBox::toggled, this, [this] { apply_overview_rule(); });
    connect(take_off_box, &QCheckBox::toggled, this, [this] { apply_print_button_rule(); });
    connect(print_button, &QPushButton::clicked, this, &SchedulePrintSetup::print_clicked);
    connect(cancel_button, &QPushButton::clicked, this, &SchedulePrintSetup::cancel_clicked);
}

void SchedulePrintSetup::apply_overview_rule() {
    ignore_failed_box->setEnabled(overview_box->isChecked());
    ignore_not_required_box->setEnabled(overview_box->isChecked());
    apply_print_button_rule();
}

void SchedulePrintSetup::apply_print_button_rule() {
    print_button->setEnabled(overview_box->isChecked() || take_off_box->isChecked());
}

void SchedulePrintSetup::show_for(bool master_copy_mode) {
    standard_code_box->setVisible(master_copy_mode);
    reset_printer_and_copies(printer_list, copies_edit);
    apply_overview_rule();
    show_in_front(this, print_button);
}

void SchedulePrintSetup::print_clicked() {
    const std::optional<int> copies = read_copies(copies_edit, messages_);
    if (!copies) return;
    SchedulePrintRequest request;
    request.options.overview = overview_box->isChecked();
    request.options.ignore_failed = ignore_failed_box->isChecked();
    request.options.ignore_not_required = ignore_not_required_box->isChecked();
    request.options.take_off = take_off_box->isChecked();
    request.options.standard_rail_code = standard_code_box->isChecked();
    request.options.copies = *copies;
    aim_at_chosen_printer(request, printer_list);
    hide();
    if (on_print) on_print(request);
}

}  // namespace mavrel::report
