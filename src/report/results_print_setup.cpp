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

    printer_list = add_printer_group(layout, this);

    auto* range_group = named(new QGroupBox(" Print range", this), "Beveles2");
    auto* range = new QVBoxLayout(range_group);
    print_results_box = named(new QCheckBox("Print results", range_group), "CheckBox1");
    print_layout_box = named(new QCheckBox("Print layout", range_group), "CheckBox2");
    standard_code_box = named(new QCheckBox("Print 'standard' rail code", range_group), "CheckBox4");
    all_dimensions_box = named(new QCheckBox("Print all dimensions", range_group), "CheckBox3");
    for (QCheckBox* box : {print_results_box, print_layout_box, standard_code_box, all_dimensions_box})
        range->addWidget(box);
    print_results_box->setChecked(true);
    print_layout_box->setChecked(true);
    layout->addWidget(range_group);

    const CopiesControls copies = add_copies_group(layout, this);
    copies_edit = copies.edit;
    copies_up_down = copies.up->parentWidget();

    auto* buttons = new QHBoxLayout;
    print_button = named(new QPushButton("Print", this), "BitBtn1");
    site_layout_button = named(new QPushButton("Print site layout", this), "BitBtn3");
    cancel_button = named(new QPushButton("Cancel", this), "BitBtn2");
    for (QPushButton* b : {print_button, site_layout_button, cancel_button}) buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(printer_list, print_results_box);
    setTabOrder(print_results_box, print_layout_box);
    setTabOrder(print_layout_box, all_dimensions_box);
    setTabOrder(all_dimensions_box, copies_edit);
    setTabOrder(copies_edit, print_button);
    setTabOrder(print_button, site_layout_button);
    setTabOrder(site_layout_button, cancel_button);
    setTabOrder(cancel_button, standard_code_box);

    connect(print_results_box, &QCheckBox::toggled, this, [this] { apply_print_button_rule(); });
    connect(print_layout_box, &QCheckBox::toggled, this, [this] { apply_print_button_rule(); });
    connect(print_button, &QPushButton::clicked, this, &ResultsPrintSetup::print_clicked);
    connect(site_layout_button, &QPushButton::clicked, this, &ResultsPrintSetup::print_site_layout_clicked);
    connect(cancel_button, &QPushButton::clicked, this, &ResultsPrintSetup::cancel_clicked);
}

void ResultsPrintSetup::apply_print_button_rule() {
    print_button->setEnabled(print_results_box->isChecked() || print_layout_box->isChecked());
}

void ResultsPrintSetup::show_for(const PrintSetupContext& context) {
    if (!context.master_copy_mode) all_dimensions_box->setChecked(false);
    standard_code_box->setVisible(context.master_copy_mode);
    all_dimensions_box->setVisible(context.master_copy_mode || context.extra_dimensions_mode);
    const bool one_stud = context.studs_per_rail == 1;
    print_layout_box->setChecked(!one_stud);
    print_layout_box->setEnabled(!one_stud);
    reset_printer_and_copies(printer_list, copies_edit);
    apply_print_button_rule();
    show_in_front(this, print_button);
}

void ResultsPrintSetup::print_clicked() {
    const std::optional<int> copies = read_copies(copies_edit, messages_);
    if (!copies) return;
    PrintRequest request;
    request.options.print_results = print_results_box->isChecked();
    request.options.print_layout = print_layout_box->isChecked();
    request.options.all_dimensions = all_dimensions_box->isChecked();
    request.options.standard_rail_code = standard_code_box->isChecked();
    request.options.copies = *copies;
    aim_at_chosen_printer(request, printer_list);
    hide();
    if (on_print) on_print(request);
}

void ResultsPrintSetup::print_site_layout_clicked() {
    const bool results = print_results_box->isChecked();
    const bool layout = print_layout_box->isChecked();
    const bool dimensions = all_dimensions_box->isChecked();
    print_results_box->setChecked(false);
    print_layout_box->setChecked(true);
    all_dimensions_box->setChecked(false);
    print_clicked();
    print_results_box->setChecked(results);
    print_layout_box->setChecked(layout);
    all_dimensions_box->setChecked(dimensions);
}

}  // namespace mavrel::report
