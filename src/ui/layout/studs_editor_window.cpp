/*
 * Builds a small on-top window in which the user corrects one stud count per perimeter row.
 * open_for() stores the limits, fills the rows and shows the window; after that a typed change
 * runs field_changed(), which sets or clears the red mark and ends in update_ok(). OK is enabled
 * only while no field is red and each open row parses within its limit. accept() parses the rows
 * once more and passes the counts to on_accept. These steps share full_ and studs_per_rail_, so
 * open_for() has to run before the window is used.
 */
#include "ui/layout/studs_editor_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "design/number_format.h"
#include "design/text_number.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

StudsEditorWindow::StudsEditorWindow(MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), messages_(messages, this) {
    setObjectName("TForm9");
    setWindowTitle("Number of studs - update");
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Perimeter reductions applied");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* text = new QLabel("Please enter the number of studs within each dead zone (for every applicable perimeter)");
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* grid = new QGridLayout;
    static const char* titles[kEditorRows] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
    for (int k = 0; k < kEditorRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        row_labels_[i] = new QLabel(titles[k]);
        fields_[i] = new QLineEdit;
        fields_[i]->setObjectName(QString("Edit%1").arg(k + 1));
        fields_[i]->setMaximumWidth(80);
        row_labels_[i]->setBuddy(fields_[i]);
        grid->addWidget(row_labels_[i], k, 0);
        grid->addWidget(fields_[i], k, 1);
        // k is captured by value, so each field still reports its own row after the loop has
        // ended.
        connect(fields_[i], &QLineEdit::textChanged, this, [this, k] { field_changed(k); });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    dxf_button_ = new QPushButton("Create dxf");
    dxf_button_->setObjectName("BitBtn2");
    ok_button_ = new QPushButton("OK");
    ok_button_->setObjectName("ok_button");
    cancel_button_ = new QPushButton("Cancel");
    cancel_button_->setObjectName("BitBtn1");
    buttons->addWidget(dxf_button_);
    buttons->addStretch(1);
    buttons->addWidget(ok_button_);
    buttons->addWidget(cancel_button_);
    layout->addLayout(buttons);

    connect(ok_button_, &QPushButton::clicked, this, &StudsEditorWindow::accept);
    // Cancel only hides the window: no callback runs, and the next open_for() overwrites what was
    // typed.
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::hide);
    connect(dxf_button_, &QPushButton::clicked, this, [this] {
        if (on_create_dxf) on_create_dxf(this, messages_);
    });
}

void StudsEditorWindow::open_for(const std::array<int, kEditorRows>& proposed,
                                 const std::array<int, kEditorRows>& full, int studs_per_rail, QWidget* centre_on) {
    full_ = full;
    studs_per_rail_ = studs_per_rail;
    // setText() below emits textChanged, and this flag makes field_changed() ignore it. Without
    // it, rows would be judged and OK updated while later rows still hold the texts of the last
    // opening.
    filling_ = true;
    for (int k = 0; k < kEditorRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool open = studs_editor_row_enabled(k, studs_per_rail);
        fields_[i]->setEnabled(open);
        row_labels_[i]->setEnabled(open);
        fields_[i]->setText(open ? QString::number(proposed[i]) : QString());
        // A mark left from the last opening has to go even in a closed row, because update_ok()
        // refuses OK for any red field.
        set_red(fields_[i], false);
    }
    filling_ = false;
    update_ok();
    // The size must be settled before the move, which subtracts half of it to bring the two
    // centres together.
    adjustSize();
    if (centre_on) move(centre_on->geometry().center() - rect().center());
    show();
    raise();
    fields_[0]->setFocus();
}

// With a limit of 12, typing 13 passes is_numeric() but not parse_removed_count(), so the range
// message appears, the field turns red and OK is disabled.
void StudsEditorWindow::field_changed(int row) {
    if (filling_) return;
    QLineEdit* e = fields_[static_cast<std::size_t>(row)];
    const std::string text = e->text().toStdString();
    // An empty field or a lone minus sign is a stage of typing, so no message interrupts it;
    // update_ok() still decides about OK.
    if (text.empty() || text == "-") {
        set_red(e, false);
    } else if (!is_numeric(text)) {
        messages_.show("Incorrect value", "Numerical values only", MessageIcon::Warning);
        set_red(e, true);
    } else if (const int full = full_[static_cast<std::size_t>(row)]; !parse_removed_count(text, full)) {
        // A count below none or above the perimeter's studs would leave a
        // layout counted as sufficient that is not.
        messages_.show("Incorrect value",
                       "The studs within a dead zone must be a whole number from 0 to " + fmt_int(full) + ".",
                       MessageIcon::Warning);
        set_red(e, true);
    } else {
        set_red(e, false);
    }
    update_ok();
}

void StudsEditorWindow::update_ok() {
    bool ok = true;
    for (int k = 0; k < kEditorRows; ++k) {
        const QLineEdit* e = fields_[static_cast<std::size_t>(k)];
        if (is_red(e)) ok = false;
        // Closed rows were emptied by open_for() and are skipped, or their missing counts would
        // block OK.
        if (studs_editor_row_enabled(k, studs_per_rail_) &&
            !parse_removed_count(e->text().toStdString(), full_[static_cast<std::size_t>(k)]))
            ok = false;
    }
    ok_button_->setEnabled(ok);
}

// All rows are parsed before anything else happens, so a refused text leaves the window open and
// on_accept uncalled. Closed rows keep the 0 from the array's initialisation.
void StudsEditorWindow::accept() {
    std::array<int, kEditorRows> removed{};
    for (int k = 0; k < kEditorRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!studs_editor_row_enabled(k, studs_per_rail_)) continue;
        const auto n = parse_removed_count(fields_[i]->text().toStdString(), full_[i]);
        if (!n) return;  // OK is disabled then
        removed[i] = *n;
    }
    hide();
    if (on_accept) on_accept(removed);
}

}  // namespace mavrel::ui
