/*
 * Creates the named controls of the form pages, checks their number fields and writes values into
 * them without running handlers. The object name set at creation is what the checks later
 * translate into a field name, so each checked field needs one. The put_ functions block the
 * control's signals while they write.
 */
#include "ui/pages/form_rows.h"

#include <QHBoxLayout>

#include <QSignalBlocker>

#include "design/text_number.h"
#include "ui/commands/command_rules.h"

namespace mavrel::ui {

SizedEdit* sized_edit(QWidget* parent, const char* name, const QString& sample) {
    return named(new SizedEdit(sample, parent), name);
}

QLabel* named_label(QWidget* parent, const char* name, const QString& text) {
    return named(new QLabel(text, parent), name);
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* field) {
    QLabel* l = named_label(parent, name, text);
    l->setBuddy(field);
    return l;
}

QPushButton* push_button(QWidget* parent, const char* name, const QString& text) {
    return named(new QPushButton(text, parent), name);
}

QCheckBox* check_box(QWidget* parent, const char* name, const QString& text) {
    return named(new QCheckBox(text, parent), name);
}

QRadioButton* radio_button(QWidget* parent, const char* name, const QString& text) {
    return named(new QRadioButton(text, parent), name);
}

void add_row(QGridLayout* grid, int row, QLabel* caption, QWidget* field, QLabel* unit) {
    if (caption) grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (unit) grid->addWidget(unit, row, 2);
}

QLayout* page_foot(QPushButton* back, QPushButton* next) {
    auto* row = new QHBoxLayout;
    row->addWidget(back);
    row->addStretch(1);
    row->addWidget(next);
    return row;
}

// True means a valid entry. Empty text gives false without a message, and so does a lone "-" where
// `lone_minus` allows it, as the start of a negative number.
bool check_number(QLineEdit* field, MessageSink& messages, bool lone_minus, MessageIcon icon) {
    const QString text = field->text();
    if (text.isEmpty()) return false;
    const std::string name = field_of_control(field->objectName().toStdString());
    if (field_valid(name, text.toStdString())) {
        set_red(field, false);
        return true;
    }
    if (lone_minus && text == "-") return false;
    // A number with a fraction, an exponent or too many digits in a field of
    // whole millimetres (or links) is told what the field takes.
    const bool whole_field = is_whole_number_field(name);
    const std::string says =
        whole_field && is_numeric(text.toStdString()) ? std::string(kWholeNumbersOnly) : "Numerical values only";
    messages.show("Incorrect value", says, icon);
    set_red(field, true);
    return false;
}

// Unlike check_number, this also takes the red off an empty field.
void mark_bad_entry(QLineEdit* field, bool lone_minus) {
    const QString t = field->text();
    const bool dash_allowed = lone_minus && t == "-";
    set_red(field, !t.isEmpty() && !dash_allowed &&
                       !field_valid(field_of_control(field->objectName().toStdString()), t.toStdString()));
}

void put_text(QLineEdit* field, const std::string& text) {
    const QString t = QString::fromStdString(text);
    // An equal text is not written again, which leaves the cursor where it is.
    if (field->text() == t) return;
    const QSignalBlocker block(field);
    field->setText(t);
}

void put_tick(QAbstractButton* box, bool on) {
    if (box->isChecked() == on) return;
    const QSignalBlocker block(box);
    box->setChecked(on);
}

// The chosen button is ticked first, because Qt refuses to untick the checked button of an
// exclusive group; ticking one releases the other.
void put_choice(QRadioButton* first, QRadioButton* second, bool first_chosen) {
    put_tick(first_chosen ? first : second, true);
    put_tick(first_chosen ? second : first, false);
}

// The match is exact: "1.4" does not find "1.40" and, with `any_text`, makes the list editable to
// show it. Without `any_text`, or with an empty text not in the list, the selection stays.
void put_list(QComboBox* list, const std::string& text, bool any_text) {
    const QString t = QString::fromStdString(text);
    const QSignalBlocker block(list);
    const int i = list->findText(t);
    if (i >= 0) {
        list->setCurrentIndex(i);
    } else if (any_text && !t.isEmpty()) {
        list->setEditable(true);
        list->setEditText(t);
    }
}

}  // namespace mavrel::ui
