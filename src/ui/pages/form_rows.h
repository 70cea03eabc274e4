#pragma once

// Building blocks of the input pages: fields sized by the text they must
// show, captions with their buddy, unit labels, and the rows of caption,
// field and unit that the pages are made of. Nothing here measures text
// before a window is shown, so a batch run lays nothing out.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <string>

#include "design/messages.h"
#include "ui/common/widget_setters.h"
#include "ui/pages/sized_edit.h"

namespace mavrel::ui {

// The background of a field "Next" or "Calculate" still needs.
inline const QColor kMissingFieldColour(202, 231, 250);

// Samples of what fields hold.
inline const QString kLengthSample = QStringLiteral("-100000");  // mm, signed
inline const QString kAreaSample = QStringLiteral("99999.99");   // mm², five digits whole
inline const QString kSpacingSample = QStringLiteral("1000");     // bar spacing, mm
inline const QString kForceSample = QStringLiteral("100000.00");  // kN, kNm
inline const QString kSmallSample = QStringLiteral("100.00");     // factors, intensities, %

SizedEdit* sized_edit(QWidget* parent, const char* name, const QString& sample);
QLabel* named_label(QWidget* parent, const char* name, const QString& text);
// A caption whose buddy is `field` (a click on it moves the focus there).
QLabel* caption(QWidget* parent, const char* name, const QString& text, QWidget* field);
QPushButton* push_button(QWidget* parent, const char* name, const QString& text);
QCheckBox* check_box(QWidget* parent, const char* name, const QString& text);
QRadioButton* radio_button(QWidget* parent, const char* name, const QString& text);

// Caption, field and unit on row `row` of `grid` (columns 0, 1, 2).
void add_row(QGridLayout* grid, int row, QLabel* caption, QWidget* field, QLabel* unit);

// The Back / Next (or Calculate) buttons at the foot of a page.
QLayout* page_foot(QPushButton* back, QPushButton* next);

// The numeric check of a typed field: true when its text is a valid entry
// (an empty text is no entry and not valid). A bad entry is told in a box
// with `icon` and marked red; a lone minus sign, where `lone_minus` allows
// one, starts a negative number and is neither.
bool check_number(QLineEdit* field, MessageSink& messages, bool lone_minus = false,
                  MessageIcon icon = MessageIcon::Warning);
// A text from a file or a batch run that is no entry of its field, marked
// red without a message (a lone minus too, unless `lone_minus`).
void mark_bad_entry(QLineEdit* field, bool lone_minus = false);

// Values put into controls as a file holds them, without their handlers.
void put_text(QLineEdit* field, const std::string& text);
void put_tick(QAbstractButton* box, bool on);
// One of two exclusive radio buttons: only the one to be chosen can be set.
void put_choice(QRadioButton* first, QRadioButton* second, bool first_chosen);
// `any_text`: a text off the list (a batch run takes any) stands as given.
void put_list(QComboBox* list, const std::string& text, bool any_text);

}  // namespace mavrel::ui
