#pragma once

#include <QString>
#include <Qt>
#include <optional>

#include "design/messages.h"

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace mavrel::report {

// The entry of the printer list that prints to a PDF file; always offered,
// so a machine without a printer still gets its printout.
inline constexpr const char* kPdfFileEntry = "PDF file...";

// The parts both print settings windows have.

// A small fixed window above the main one, with its title bar only.
inline constexpr Qt::WindowFlags kPrintSetupWindowFlags =
    Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
    Qt::WindowTitleHint;

template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// " Printer " with "Name:" and the list of the system's printers and the PDF file.
QComboBox* add_printer_group(QVBoxLayout* layout, QWidget* parent);
// The system's default printer, else the PDF file.
void select_default_printer(QComboBox* list);
// Where a print request goes: the printer chosen in `list`, or the PDF file
// (with no printer name).
bool pdf_file_chosen(const QComboBox* list);
QString chosen_printer_name(const QComboBox* list);
template <typename Request>
void aim_at_chosen_printer(Request& request, const QComboBox* list) {
    request.to_pdf_file = pdf_file_chosen(list);
    if (!request.to_pdf_file) request.printer_name = chosen_printer_name(list);
}

// " Copies " with "Number of copies:", the field (returned) and the two
// steps of the up-down. The up-down keeps its own position 1 to 100 and
// writes it into the field on each step, whatever was typed there since.
QLineEdit* add_copies_group(QVBoxLayout* layout, QWidget* parent);
// The copies typed: a whole number 1 to 100, else "Numerical values only"
// and the field selected.
std::optional<int> read_copies(QLineEdit* edit, MessageSink& messages);

// Each showing starts on the default printer and one copy.
void reset_printer_and_copies(QComboBox* printer_list, QLineEdit* copies_edit);
// Shows the window in front with `focus` (its Print button) focused.
void show_in_front(QWidget* window, QWidget* focus);

}  // namespace mavrel::report
