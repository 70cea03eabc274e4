/*
 * Builds the printer and copies groups of a print settings window and reads the user's choices
 * back from them. The add functions create the widgets under the given parent and return the one
 * field the caller must keep for the later calls. The PDF entry is recognised by its text in the
 * list, so filling, selecting and testing all go through kPdfFileEntry.
 */
#include "report/print_setup_parts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "report/report_text.h"

namespace mavrel::report {

QComboBox* add_printer_group(QVBoxLayout* layout, QWidget* parent) {
    auto* printer_group = named(new QGroupBox(" Printer ", parent), "Beveles1");
    auto* printer_row = new QHBoxLayout(printer_group);
    auto* name_label = named(new QLabel("Name:", printer_group), "Label1");
    auto* list = named(new QComboBox(printer_group), "ComboBox1");
    list->setMinimumContentsLength(28);
    name_label->setBuddy(list);
    printer_row->addWidget(name_label);
    printer_row->addWidget(list, 1);
    layout->addWidget(printer_group);
    list->addItems(QPrinterInfo::availablePrinterNames());
    // Added after the system's printers, so the list has an entry even when no printer is found.
    list->addItem(QString::fromLatin1(kPdfFileEntry));
    return list;
}

void select_default_printer(QComboBox* list) {
    const QString default_printer = QPrinterInfo::defaultPrinterName();
    // Without a default printer the lookup is skipped; -1 also stands for a default that is not in
    // the list, and both cases fall back to the PDF entry.
    int index = default_printer.isEmpty() ? -1 : list->findText(default_printer);
    if (index < 0) index = list->findText(QString::fromLatin1(kPdfFileEntry));
    list->setCurrentIndex(index);
}

bool pdf_file_chosen(const QComboBox* list) { return list->currentText() == QString::fromLatin1(kPdfFileEntry); }

// Returns the PDF entry's text when that is chosen, so test pdf_file_chosen first, as
// aim_at_chosen_printer does.
QString chosen_printer_name(const QComboBox* list) { return list->currentText(); }

QLineEdit* add_copies_group(QVBoxLayout* layout, QWidget* parent) {
    auto* copies_group = named(new QGroupBox(" Copies ", parent), "Beveles3");
    auto* copies_row = new QHBoxLayout(copies_group);
    auto* copies_label = named(new QLabel("Number of copies:", copies_group), "Label2");
    auto* edit = named(new QLineEdit("1", copies_group), "Edit1");
    edit->setMaxLength(6);
    // Seven digits wide, one more than the field accepts.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0000000"));
    copies_label->setBuddy(edit);
    auto* up_down = named(new QWidget(copies_group), "UpDown1");
    auto* steps = new QVBoxLayout(up_down);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    auto* up = named(new QToolButton(up_down), "UpDown1Up");
    auto* down = named(new QToolButton(up_down), "UpDown1Down");
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setAutoRepeat(true);
        b->setFixedSize(17, 11);
        steps->addWidget(b);
    }
    copies_row->addWidget(copies_label);
    copies_row->addWidget(edit);
    copies_row->addWidget(up_down);
    copies_row->addStretch(1);
    layout->addWidget(copies_group);

    // On the heap because the handlers run long after this function has returned; both buttons'
    // copies of the lambda share this one number.
    auto position = std::make_shared<int>(1);
    // Counts from the kept position, not from the field: if 50 is typed before the first step, up
    // writes 2. At 100 a further up stays at 100.
    auto step = [edit, position](int by) {
        *position = std::clamp(*position + by, 1, 100);
        edit->setText(QString::number(*position));
    };
    // With the field as context object the connection ends when the field is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(up, &QToolButton::clicked, edit, [step] { step(+1); });
    QObject::connect(down, &QToolButton::clicked, edit, [step] { step(-1); });
    return edit;
}

std::optional<int> read_copies(QLineEdit* edit, MessageSink& messages) {
    const std::optional<int> copies = copies_from_text(edit->text().toStdString());
    // The empty result goes back to the caller, which must not print with it; the selected text
    // lets the user type over the wrong value at once.
    if (!copies) {
        messages.show("Incorrect value", "Numerical values only", MessageIcon::Warning);
        edit->setFocus();
        edit->selectAll();
    }
    return copies;
}

void reset_printer_and_copies(QComboBox* printer_list, QLineEdit* copies_edit) {
    select_default_printer(printer_list);
    copies_edit->setText("1");
}

void show_in_front(QWidget* window, QWidget* focus) {
    window->show();
    window->raise();
    focus->setFocus();
}

}  // namespace mavrel::report
