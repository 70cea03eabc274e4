/*
 * Builds the reductions page in code, hands its control values to the design as flags and plain
 * text, and keeps the fixed cells of the holes table to their own wording. The constructor creates
 * the table without items, so the headings and row titles appear only once format_voids_grid() has
 * run. Formatting and restoring both ask fixed_cell() and fixed_cell_text(), so a change to a
 * heading there reaches both. fill_inputs() passes on what the controls hold at that moment,
 * without parsing or checking it.
 */
#include "ui/voids_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/form_rows.h"

namespace mavrel::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

const QString kReductionSample = QStringLiteral("100000.000");
const QString kPercentageSample = QStringLiteral("100.0");
// The voids grid: a header row and eight voids (number, e, f, g, h, Apply),
// all rows in sight.
constexpr int kVoidsGridRowHeight = 20;
constexpr int kVoidsGridColumnWidths[6] = {21, 35, 35, 34, 34, 42};
// Nine rows of 20 take 180 and the six column widths add up to 201, so the whole table fits in 226
// by 190 with room for its frame. A wider column or a taller row has to be matched here.
constexpr QSize kVoidsGridSize(226, 190);
// The radio buttons stand in under the box they belong to.
constexpr int kRadioIndent = 17;

}  // namespace

VoidsPage::VoidsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("TabSheet2");
    auto* page = new QVBoxLayout(this);

    reduce_by_length_check = check_box(this, "CheckBox3", "By perimeter length");
    page->addWidget(reduce_by_length_check);
    reduction_table_radio = radio_button(this, "RadioButton15", "Reduction table");
    add_void_radio = radio_button(this, "RadioButton14", "Add void");
    add_void_radio->setVisible(false);
    // Both radio buttons become children of this page, so Qt treats them as one exclusive group:
    // while this one is checked, the hidden one is off.
    reduction_table_radio->setChecked(true);
    auto* kinds = new QHBoxLayout;
    kinds->addSpacing(kRadioIndent);
    kinds->addWidget(reduction_table_radio);
    kinds->addWidget(add_void_radio);
    kinds->addStretch(1);
    page->addLayout(kinds);

    // The nine reductions (column face and perimeters 1 to 8) on the left,
    // the percentage and the commands on the right.
    auto* reductions = new QGridLayout;
    reductions->addWidget(named_label(this, "", "Perimeter reductions:"), 0, 0, 1, 3);
    // The position in this list is the index of the reduction, not the number in the name: Edit1
    // stands last and is field 8. Moving a name gives its object name to a different reduction.
    const char* reduction_names[9] = {"Edit32", "Edit35", "Edit38", "Edit46", "Edit47",
                                      "Edit48", "Edit49", "Edit50", "Edit1"};
    for (int i = 0; i < 9; ++i) {
        QLineEdit* e = sized_edit(this, reduction_names[i], kReductionSample);
        reduction_fields[static_cast<std::size_t>(i)] = e;
        // Grid row 0 holds the heading, so field i goes to row i + 1 while its caption stays i;
        // Edit46, at index 3, is captioned "3" and stands in row 4.
        add_row(reductions, i + 1, caption(this, "", QString::number(i), e), e, named_label(this, "", "mm"));
    }
    reductions->setVerticalSpacing(2);

    auto* commands = new QVBoxLayout;
    reduce_by_percentage_check = check_box(this, "CheckBox10", "By percentage");
    commands->addWidget(reduce_by_percentage_check);
    reduction_percentage_edit = sized_edit(this, "Edit69", kPercentageSample);
    auto* percentage = new QHBoxLayout;
    percentage->addSpacing(kRadioIndent);
    percentage->addWidget(reduction_percentage_edit);
    percentage->addWidget(named_label(this, "", "%"));
    percentage->addStretch(1);
    commands->addLayout(percentage);
    clear_reductions_button = push_button(this, "BitBtn2", "Clear values");
    commands->addWidget(clear_reductions_button);
    generic_dxf_button = named(new QToolButton(this), "SpeedButton30");
    generic_dxf_button->setToolTip("Create generic perimeter layout");
    generic_dxf_button->setText("Create dxf");
    generic_dxf_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    generic_dxf_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    commands->addWidget(generic_dxf_button);
    x_reduction_edit = sized_edit(this, "Edit52", kLengthSample);
    y_reduction_edit = sized_edit(this, "Edit53", kLengthSample);
    x_reduction_label = caption(this, "Label80", "Xx", x_reduction_edit);
    y_reduction_label = caption(this, "Label105", "Xy", y_reduction_edit);
    auto* xy = new QGridLayout;
    add_row(xy, 0, x_reduction_label, x_reduction_edit, nullptr);
    add_row(xy, 1, y_reduction_label, y_reduction_edit, nullptr);
    xy->setColumnStretch(2, 1);
    commands->addLayout(xy);
    // Hidden here, yet fill_inputs() reads both edits whether they are visible or not, so any text
    // they hold still reaches the design.
    for (QWidget* w : {static_cast<QWidget*>(x_reduction_label), static_cast<QWidget*>(y_reduction_label),
                       static_cast<QWidget*>(x_reduction_edit), static_cast<QWidget*>(y_reduction_edit)})
        w->setVisible(false);
    update_button = push_button(this, "ColorButton11", "Update");
    update_button->setVisible(false);
    commands->addWidget(update_button);
    commands->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(reductions);
    middle->addSpacing(8);
    middle->addLayout(commands, 1);
    page->addLayout(middle);

    voids_panel = named(new QWidget(this), "Panel14");
    auto* voids = new QVBoxLayout(voids_panel);
    voids->setContentsMargins(0, 4, 0, 0);
    voids_grid = named(new QTableWidget(9, 6, voids_panel), "SortGrid1");
    voids_grid->setFixedSize(kVoidsGridSize);
    voids_grid->horizontalHeader()->hide();
    voids_grid->verticalHeader()->hide();
    voids_grid->verticalHeader()->setDefaultSectionSize(kVoidsGridRowHeight);
    for (int c = 0; c < 6; ++c) voids_grid->setColumnWidth(c, kVoidsGridColumnWidths[c]);
    // The Apply box of the one void the program supports, in its cell.
    voids_apply_check = check_box(nullptr, "CheckBox8", "");
    // The table takes ownership of a cell widget, which is why the box needs no parent. Setting
    // another widget in this cell would delete the box and leave voids_apply_check dangling;
    // setting an item there, as format_voids_grid() does, leaves it in place.
    voids_grid->setCellWidget(1, 5, voids_apply_check);
    connect(voids_grid, &QTableWidget::itemChanged, this, &VoidsPage::restore_fixed_cell);
    voids->addWidget(voids_grid);
    voids_panel->setVisible(false);
    page->addWidget(voids_panel);
    page->addStretch(1);

    back_button = push_button(this, "ColorButton9", "Back");
    calculate_button = push_button(this, "ColorButton8", "Calculate");
    page->addLayout(page_foot(back_button, calculate_button));
}

void VoidsPage::fill_inputs(MainInputs& in) const {
    in.reduce_by_length = reduce_by_length_check->isChecked();
    in.reduce_by_percentage = reduce_by_percentage_check->isChecked();
    in.reduction_percentage = str(reduction_percentage_edit->text());
    for (int i = 0; i < 9; ++i) in.reduction_field(i) = str(reduction_fields[static_cast<std::size_t>(i)]->text());
    in.x_reduction = str(x_reduction_edit->text());
    in.y_reduction = str(y_reduction_edit->text());
    in.voids_apply = voids_apply_check->isChecked();
}

namespace {

// The headings, the row titles and the Apply column are the grid's own:
// shown, never typed over.
QString fixed_cell_text(int row, int column) {
    static const char* heads[6] = {"", "e", "f", "g", "h", "Apply"};
    // The row is tested first, so the corner cell gets the empty first heading and not "0". Cell
    // (0, 5) gives "Apply", (3, 0) gives "3" and (3, 5) gives an empty text.
    if (row == 0) return QString::fromLatin1(heads[column]);
    if (column == 0) return QString::number(row);
    return {};
}

// Column 5 counts as fixed because its value lives in the tick box, not in the item's text.
bool fixed_cell(int row, int column) { return row == 0 || column == 0 || column == 5; }

}  // namespace

void VoidsPage::format_voids_grid() {
    // This silences the signals of the table itself. Its model is a separate object that still
    // tells the view about the new items, so they are drawn as usual.
    const QSignalBlocker block_grid(voids_grid);
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(fixed_cell_text(r, c));
            // Leaving out the editable flag stops typing but not a setText() from code;
            // restore_fixed_cell() is there for that case too.
            if (fixed_cell(r, c)) item->setFlags(Qt::ItemIsEnabled);
            if (r > 1 && c > 0) item->setBackground(QColor(192, 192, 192));
            // The table owns the new item and deletes the one it replaces, so formatting again
            // leaks nothing, but item pointers kept from before are no longer valid.
            voids_grid->setItem(r, c, item);
        }
    // The tick box sends its own signals, which the table's blocker does not cover. Both blockers
    // release at the end of the function.
    const QSignalBlocker block(voids_apply_check);
    voids_apply_check->setChecked(false);
}

void VoidsPage::restore_fixed_cell(QTableWidgetItem* item) {
    if (!fixed_cell(item->row(), item->column())) return;
    const QString text = fixed_cell_text(item->row(), item->column());
    // setText() raises itemChanged and so calls this method again; the comparison ends that loop.
    // If the heading "e" becomes "x", the first call writes "e" back and the second finds them
    // equal and does nothing.
    if (item->text() != text) item->setText(text);
}

}  // namespace mavrel::ui
