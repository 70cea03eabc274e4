/*
 * Builds the Voids page and passes on what happens in it as signals, leaving the decisions to
 * whoever is connected. The widgets themselves hold the state: fill_inputs and fill_voids copy it
 * into a MainInputs, and put_inputs writes it back. Reductions are addressed by index 0 to 8, and
 * voids by grid cell, with the headings in row 0 and the numbers in column 0. Some setters let the
 * widget's signals through and others block them, so a caller must know which kind it is using.
 */
#include "ui/pages/voids_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/text_number.h"
#include "ui/commands/command_rules.h"
#include "ui/pages/form_rows.h"
#include "ui/common/widget_setters.h"

namespace mavrel::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// Sample texts that the fields are sized to, not limits on what can be typed.
const QString kReductionSample = QStringLiteral("100000.000");
const QString kPercentageSample = QStringLiteral("100.0");
// The voids grid: a header row and eight voids (number, e, f, g, h, Apply),
// all rows in sight.
constexpr int kVoidsGridRowHeight = 20;
constexpr int kVoidsGridColumnWidths[6] = {21, 35, 35, 34, 34, 42};
// Nine rows of 20 take 180 of the 190 height, and the column widths add up to 201 of the 226. A
// changed row height or column width needs this size checked again, or the grid starts to scroll.
constexpr QSize kVoidsGridSize(226, 190);
// The radio buttons stand in under the box they belong to.
constexpr int kRadioIndent = 17;

}  // namespace

// The message sink is kept by reference and must outlive the page. Most connections come after the
// widgets are set up, so the initial ticks and hidden parts raise no signals to the outside.
VoidsPage::VoidsPage(MessageSink& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
    setObjectName("TabSheet2");
    auto* page = new QVBoxLayout(this);

    reduce_by_length_check_ = check_box(this, "CheckBox3", "By perimeter length");
    page->addWidget(reduce_by_length_check_);
    // The two radio buttons share a parent and so exclude each other. "Add void" stays hidden
    // until offer_add_void shows it.
    reduction_table_radio_ = radio_button(this, "RadioButton15", "Reduction table");
    add_void_radio_ = radio_button(this, "RadioButton14", "Add void");
    add_void_radio_->setVisible(false);
    reduction_table_radio_->setChecked(true);
    auto* kinds = new QHBoxLayout;
    kinds->addSpacing(kRadioIndent);
    kinds->addWidget(reduction_table_radio_);
    kinds->addWidget(add_void_radio_);
    kinds->addStretch(1);
    page->addLayout(kinds);

    // The nine reductions (column face and perimeters 1 to 8) on the left,
    // the percentage and the commands on the right.
    auto* reductions = new QGridLayout;
    reductions->addWidget(named_label(this, "", "Perimeter reductions:"), 0, 0, 1, 3);
    // The position in this list is the reduction's index throughout the class. The names matter
    // too: fill_inputs uses a red field's object name to find which input it belongs to.
    const char* reduction_names[9] = {"Edit32", "Edit35", "Edit38", "Edit46", "Edit47",
                                      "Edit48", "Edit49", "Edit50", "Edit1"};
    for (int i = 0; i < 9; ++i) {
        QLineEdit* e = sized_edit(this, reduction_names[i], kReductionSample);
        reduction_fields_[static_cast<std::size_t>(i)] = e;
        add_row(reductions, i + 1, caption(this, "", QString::number(i), e), e, named_label(this, "", "mm"));
    }
    reductions->setVerticalSpacing(2);

    auto* commands = new QVBoxLayout;
    reduce_by_percentage_check_ = check_box(this, "CheckBox10", "By percentage");
    commands->addWidget(reduce_by_percentage_check_);
    reduction_percentage_edit_ = sized_edit(this, "Edit69", kPercentageSample);
    auto* percentage = new QHBoxLayout;
    percentage->addSpacing(kRadioIndent);
    percentage->addWidget(reduction_percentage_edit_);
    percentage->addWidget(named_label(this, "", "%"));
    percentage->addStretch(1);
    commands->addLayout(percentage);
    clear_reductions_button_ = push_button(this, "BitBtn2", "Clear values");
    commands->addWidget(clear_reductions_button_);
    generic_dxf_button_ = named(new QToolButton(this), "SpeedButton30");
    generic_dxf_button_->setToolTip("Create generic perimeter layout");
    generic_dxf_button_->setText("Create dxf");
    generic_dxf_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    generic_dxf_button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    commands->addWidget(generic_dxf_button_);
    x_reduction_edit_ = sized_edit(this, "Edit52", kLengthSample);
    y_reduction_edit_ = sized_edit(this, "Edit53", kLengthSample);
    x_reduction_label_ = caption(this, "Label80", "Xx", x_reduction_edit_);
    y_reduction_label_ = caption(this, "Label105", "Xy", y_reduction_edit_);
    auto* xy = new QGridLayout;
    add_row(xy, 0, x_reduction_label_, x_reduction_edit_, nullptr);
    add_row(xy, 1, y_reduction_label_, y_reduction_edit_, nullptr);
    xy->setColumnStretch(2, 1);
    commands->addLayout(xy);
    // The labels are hidden along with their fields; show_master_copy_fields brings the four back
    // together.
    for (QWidget* w : {static_cast<QWidget*>(x_reduction_label_), static_cast<QWidget*>(y_reduction_label_),
                       static_cast<QWidget*>(x_reduction_edit_), static_cast<QWidget*>(y_reduction_edit_)})
        w->setVisible(false);
    update_button_ = push_button(this, "ColorButton11", "Update");
    update_button_->setVisible(false);
    commands->addWidget(update_button_);
    commands->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(reductions);
    middle->addSpacing(8);
    middle->addLayout(commands, 1);
    page->addLayout(middle);

    voids_panel_ = named(new QWidget(this), "Panel14");
    auto* voids = new QVBoxLayout(voids_panel_);
    voids->setContentsMargins(0, 4, 0, 0);
    // Row 0 and column 0 take the place of the table's own headers, which are hidden below. The
    // cells have no items until format_voids_grid or put_inputs creates them, which is why the
    // readers test for null.
    voids_grid_ = named(new QTableWidget(9, 6, voids_panel_), "SortGrid1");
    voids_grid_->setFixedSize(kVoidsGridSize);
    voids_grid_->horizontalHeader()->hide();
    voids_grid_->verticalHeader()->hide();
    voids_grid_->verticalHeader()->setDefaultSectionSize(kVoidsGridRowHeight);
    for (int c = 0; c < 6; ++c) voids_grid_->setColumnWidth(c, kVoidsGridColumnWidths[c]);
    // The Apply box of the one void the program supports, in its cell.
    voids_apply_check_ = check_box(nullptr, "CheckBox8", "");
    // The table takes ownership of the box, so it is created without a parent. The cell is the
    // Apply column in the row of void 1.
    voids_grid_->setCellWidget(1, 5, voids_apply_check_);
    // Fires for changes by the program as well as by typing; restore_fixed_cell puts back the text
    // of a heading, row number or Apply cell.
    connect(voids_grid_, &QTableWidget::itemChanged, this, &VoidsPage::restore_fixed_cell);
    voids->addWidget(voids_grid_);
    voids_panel_->setVisible(false);
    page->addWidget(voids_panel_);
    page->addStretch(1);

    back_button_ = push_button(this, "ColorButton9", "Back");
    calculate_button_ = push_button(this, "ColorButton8", "Calculate");
    page->addLayout(page_foot(back_button_, calculate_button_));

    connect(back_button_, &QPushButton::clicked, this, &VoidsPage::back_requested);
    connect(calculate_button_, &QPushButton::clicked, this, &VoidsPage::calculate_requested);
    connect(generic_dxf_button_, &QToolButton::clicked, this, &VoidsPage::generic_dxf_requested);
    connect(update_button_, &QPushButton::clicked, this, &VoidsPage::update_requested);
    connect(clear_reductions_button_, &QPushButton::clicked, this, &VoidsPage::clear_requested);
    // Ticks set by the program run their handlers too.
    connect(reduce_by_length_check_, &QCheckBox::toggled, this, &VoidsPage::by_length_toggled);
    connect(reduce_by_percentage_check_, &QCheckBox::toggled, this, &VoidsPage::by_percentage_toggled);
    // Texts set by the program are reported as well as typed ones. A caller that writes reductions
    // has to tell its own handler to ignore them, as PerimeterReductionControls does with
    // quiet_mode.
    for (int i = 0; i < 9; ++i)
        connect(reduction_fields_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { emit reduction_edited(i); });
    connect(reduction_percentage_edit_, &QLineEdit::textChanged, this, &VoidsPage::percentage_edited);
    for (QLineEdit* e : {x_reduction_edit_, y_reduction_edit_})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            check_number(e, messages_);
            emit master_copy_reduction_edited();
        });
    // A click, not a tick set by the program (a file loaded, a typed reduction).
    connect(voids_apply_check_, &QCheckBox::clicked, this, &VoidsPage::apply_clicked);
    // The delegate commits only what was entered in a cell editor, so setText on an item does not
    // raise void_cell_edited.
    connect(voids_grid_->itemDelegate(), &QAbstractItemDelegate::commitData, this, &VoidsPage::void_cell_edited);
    connect(voids_grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Only void 1 can be used. Moving to row 4, for example, sends the current cell back to
        // (1, 1) before the refusal is emitted; that move calls this handler again with row 1,
        // which returns here.
        if (row <= 1) return;
        voids_grid_->setCurrentCell(1, 1);
        emit second_void_refused();
    });
    // Choosing "Reduction table" toggles this button off, so one connection both shows and hides
    // the voids panel.
    connect(add_void_radio_, &QRadioButton::toggled, this, [this](bool on) { voids_panel_->setVisible(on); });

    auto* help = new FieldFocusWatch(this);
    help->watch(voids_grid_, HelpTopic::Voids);
    for (QLineEdit* e : reduction_fields_) help->watch(e, HelpTopic::Reductions);
    // The box keeps the picture: the fields it is about come next.
    help->watch(reduce_by_length_check_, HelpTopic::Reductions, false);
    connect(help, &FieldFocusWatch::entered, this, [this](QWidget*, HelpTopic t) { emit help_entered(t); });
    connect(help, &FieldFocusWatch::left, this, &VoidsPage::help_left);
}

// The void cells are not copied here; fill_voids does that separately.
void VoidsPage::fill_inputs(MainInputs& in) const {
    in.reduce_by_length = reduce_by_length_check_->isChecked();
    in.reduce_by_percentage = reduce_by_percentage_check_->isChecked();
    in.reduction_percentage = str(reduction_percentage_edit_->text());
    for (int i = 0; i < 9; ++i) in.reduction_field(i) = str(reduction_fields_[static_cast<std::size_t>(i)]->text());
    in.x_reduction = str(x_reduction_edit_->text());
    in.y_reduction = str(y_reduction_edit_->text());
    in.voids_apply = voids_apply_check_->isChecked();
    // Red marks live only in the widgets, so they are collected by searching the page's line
    // edits. Entries are added to in.red and none are removed, so the caller should pass a set
    // that holds no old marks of this page.
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (is_red(e)) in.red.insert(field_of_control(e->objectName().toStdString()));
}

namespace {

// The headings, the row titles and the Apply column are the grid's own:
// shown, never typed over.
QString fixed_cell_text(int row, int column) {
    static const char* heads[6] = {"", "e", "f", "g", "h", "Apply"};
    // For example, (0, 2) gives "f", (3, 0) gives "3" and (2, 5) gives an empty text.
    if (row == 0) return QString::fromLatin1(heads[column]);
    if (column == 0) return QString::number(row);
    return {};
}

bool fixed_cell(int row, int column) { return row == 0 || column == 0 || column == 5; }

}  // namespace

// Gives the whole grid new items, which empties the voids and deletes the old items, so no item
// pointer may be kept across this call. With the grid's signals blocked, restore_fixed_cell does
// not run for each new cell.
void VoidsPage::format_voids_grid() {
    const QSignalBlocker block_grid(voids_grid_);
    for (int r = 0; r <= 8; ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(fixed_cell_text(r, c));
            // Enabled without the editable or selectable flag: the cell looks normal but cannot be
            // typed in.
            if (fixed_cell(r, c)) item->setFlags(Qt::ItemIsEnabled);
            // Voids 2 to 8 are greyed because the program works with the first one only.
            if (r > 1 && c > 0) item->setBackground(QColor(192, 192, 192));
            voids_grid_->setItem(r, c, item);
        }
    // The box is unticked without a by-product signal, as in set_void_applied.
    const QSignalBlocker block(voids_apply_check_);
    voids_apply_check_->setChecked(false);
}

void VoidsPage::restore_fixed_cell(QTableWidgetItem* item) {
    if (!fixed_cell(item->row(), item->column())) return;
    const QString text = fixed_cell_text(item->row(), item->column());
    // Setting the text raises itemChanged and so calls this method again; the comparison ends that
    // second call.
    if (item->text() != text) item->setText(text);
}

// The grid is offset by one for its headings: cell (1, 1), the "e" of void 1, goes to voids[0][0].
// A cell without an item leaves the value already in `in` untouched.
void VoidsPage::fill_voids(MainInputs& in) const {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            if (const QTableWidgetItem* item = voids_grid_->item(r + 1, c + 1))
                in.voids[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = item->text().toStdString();
}

void VoidsPage::put_inputs(const MainInputs& in) {
    put_text(reduction_percentage_edit_, in.reduction_percentage);
    put_text(x_reduction_edit_, in.x_reduction);
    put_text(y_reduction_edit_, in.y_reduction);
    for (int i = 0; i < 9; ++i) put_text(reduction_fields_[static_cast<std::size_t>(i)], in.reduction_field(i));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c) {
            const QString t = QString::fromStdString(in.voids[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            if (QTableWidgetItem* item = voids_grid_->item(r + 1, c + 1)) {
                // Writing only a different text spares unchanged cells an itemChanged signal.
                if (item->text() != t) item->setText(t);
            } else {
                // Covers a grid that has not been formatted yet, so the values are not lost.
                voids_grid_->setItem(r + 1, c + 1, new QTableWidgetItem(t));
            }
        }
    put_tick(reduce_by_length_check_, in.reduce_by_length);
    put_tick(voids_apply_check_, in.voids_apply);
    put_tick(reduce_by_percentage_check_, in.reduce_by_percentage);
}

void VoidsPage::mark_bad_entries() {
    for (QLineEdit* e : reduction_fields_) mark_bad_entry(e, true);
    for (QLineEdit* e : {reduction_percentage_edit_, x_reduction_edit_, y_reduction_edit_}) mark_bad_entry(e);
}

bool VoidsPage::by_length() const { return reduce_by_length_check_->isChecked(); }

// Signals are not blocked: a real change emits by_length_toggled, and directly connected handlers
// finish before this returns. set_by_percentage works the same way.
void VoidsPage::set_by_length(bool on) {
    if (reduce_by_length_check_->isChecked() != on) reduce_by_length_check_->setChecked(on);
}

bool VoidsPage::by_percentage() const { return reduce_by_percentage_check_->isChecked(); }

void VoidsPage::set_by_percentage(bool on) {
    if (reduce_by_percentage_check_->isChecked() != on) reduce_by_percentage_check_->setChecked(on);
}

std::array<QString, 9> VoidsPage::reductions() const {
    std::array<QString, 9> texts;
    for (std::size_t i = 0; i < 9; ++i) texts[i] = reduction_fields_[i]->text();
    return texts;
}

// Each text that differs from the field's present one emits reduction_edited, in index order.
// While this runs, a handler can therefore see new texts in the first fields and old ones in the
// rest.
void VoidsPage::set_reductions(const std::array<QString, 9>& texts) {
    for (std::size_t i = 0; i < 9; ++i) reduction_fields_[i]->setText(texts[i]);
}

// Empty fields count as numeric, so a page with no reductions typed passes.
bool VoidsPage::reductions_numeric() const {
    for (const QLineEdit* e : reduction_fields_)
        if (!e->text().isEmpty() && !is_numeric(e->text().toStdString())) return false;
    return true;
}

void VoidsPage::set_reductions_enabled(bool on) {
    for (QLineEdit* e : reduction_fields_) e->setEnabled(on);
}

void VoidsPage::set_reduction_red(int index, bool red) { set_red(reduction_fields_[static_cast<std::size_t>(index)], red); }

// The mark is removed after the text, so the field ends up unmarked whatever a handler of the
// change did to it.
void VoidsPage::clear_reductions() {
    for (QLineEdit* e : reduction_fields_) {
        e->clear();
        set_red(e, false);
    }
}

QString VoidsPage::percentage() const { return reduction_percentage_edit_->text(); }

// A different text emits percentage_edited before this returns; PerimeterReductionControls relies
// on that when it replaces 150 by 99.
void VoidsPage::set_percentage(const QString& text) { reduction_percentage_edit_->setText(text); }

void VoidsPage::set_percentage_red(bool red) { set_red(reduction_percentage_edit_, red); }

void VoidsPage::show_reduction_table() {
    reduction_table_radio_->setChecked(true);
    // If the table was already the chosen kind, the line above toggles nothing, so the panel is
    // hidden here directly.
    voids_panel_->setVisible(false);
}

void VoidsPage::focus_reductions() { reduction_fields_[0]->setFocus(); }

bool VoidsPage::void_applied() const { return voids_apply_check_->isChecked(); }

// Signals are blocked, so nobody is told of the change. The user's own clicks still reach
// apply_clicked.
void VoidsPage::set_void_applied(bool on) {
    const QSignalBlocker block(voids_apply_check_);
    voids_apply_check_->setChecked(on);
}

// Reads only void 1, in the order e, f, g, h; a cell without an item gives an empty text.
std::array<QString, 4> VoidsPage::void_cells() const {
    std::array<QString, 4> cells;
    for (int c = 1; c <= 4; ++c)
        if (const QTableWidgetItem* item = voids_grid_->item(1, c)) cells[static_cast<std::size_t>(c - 1)] = item->text();
    return cells;
}

// The counterpart of void_cells, in the same order. It creates no items, so on an unformatted grid
// the texts are dropped.
void VoidsPage::set_void_cells(const std::array<QString, 4>& cells) {
    for (int c = 1; c <= 4; ++c)
        if (QTableWidgetItem* item = voids_grid_->item(1, c)) item->setText(cells[static_cast<std::size_t>(c - 1)]);
}

// Empties the four value columns of the eight voids; headings, row numbers and the Apply column
// lie outside the loops. The tick is then removed without a signal.
void VoidsPage::clear_voids() {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c)
            if (QTableWidgetItem* item = voids_grid_->item(r, c)) item->setText("");
    set_void_applied(false);
}

// Changes only whether the choice is in sight; the selected kind and the voids panel stay as they
// are.
void VoidsPage::offer_add_void(bool offered) { add_void_radio_->setVisible(offered); }

void VoidsPage::show_master_copy_fields(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(x_reduction_label_), static_cast<QWidget*>(y_reduction_label_),
                       static_cast<QWidget*>(x_reduction_edit_), static_cast<QWidget*>(y_reduction_edit_)})
        set_visible(w, on);
}

void VoidsPage::show_update_button(bool on) { set_visible(update_button_, on); }

void VoidsPage::enable_calculate(bool on) { set_enabled(calculate_button_, on); }

void VoidsPage::enable_generic_dxf(bool on) { set_enabled(generic_dxf_button_, on); }

void VoidsPage::enable_reduction_kinds(bool on) {
    set_enabled(add_void_radio_, on);
    set_enabled(reduction_table_radio_, on);
}

}  // namespace mavrel::ui
