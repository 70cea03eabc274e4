/*
 * Evaluates a table of load cases against one slab and support and offers the governing case to
 * the program. open_with() fills the input fields, check() turns them into a support, evaluates
 * each row and writes the results beside it, and load_to_program() hands over the row that check()
 * chose. governing_row_ ties the last two together: a change of a field, a list or a typed cell
 * runs clear_label(), which drops it and disables the load button. writing_ marks the window's own
 * writes to the table, so that they are not taken for such changes.
 */
#include "ui/layout/worst_case_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "design/formulas.h"
#include "design/number_format.h"
#include "design/text_number.h"

namespace mavrel::ui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

WorstCaseWindow::WorstCaseWindow(MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages, this) {
    setObjectName("TForm15");
    setWindowTitle("Worst case scenario manager");
    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QHBoxLayout;
    auto* slab = new QFormLayout;
    auto* support = new QFormLayout;
    static const char* captions[8] = {"Slab depth:", "Top cover:", "Bottom cover:", "T1 diameter:", "T2 diameter:",
                                      "Column dimension A:", "Column dimension B:", "Offset to edge C:"};
    // The order of the captions is fixed by use: Start::texts and support_from_fields() address
    // the fields by these indices. The first five go to the slab column, the last three to the
    // support column.
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit;
        e->setObjectName(QString("Edit%1").arg(i + 1));
        e->setMaximumWidth(90);
        fields_[static_cast<std::size_t>(i)] = e;
        (i < 5 ? slab : support)->addRow(captions[i], e);
        connect(e, &QLineEdit::textChanged, this, &WorstCaseWindow::clear_label);
    }
    shape_combo_ = new QComboBox;
    shape_combo_->setObjectName("ComboBox1");
    // The list index is used directly as the shape value and compared with kRectangular, so the
    // entries must stay in the order of those constants.
    shape_combo_->addItems({"Square", "Circular", "Rectangular"});
    location_combo_ = new QComboBox;
    location_combo_->setObjectName("ComboBox2");
    location_combo_->addItems({"Internal column", "Edge column"});
    support->addRow("Column shape:", shape_combo_);
    support->addRow("Column location:", location_combo_);
    // Connected after addItems(), which selects the first entry and so emits the signal.
    // clear_label() uses the result label and the load button, and both are still null here.
    connect(shape_combo_, &QComboBox::currentIndexChanged, this, &WorstCaseWindow::clear_label);
    connect(location_combo_, &QComboBox::currentIndexChanged, this, &WorstCaseWindow::clear_label);
    inputs->addLayout(slab);
    inputs->addLayout(support);
    inputs->addStretch(1);
    layout->addLayout(inputs);

    // The real headers are hidden and row 0 carries the headings, so case number and table row are
    // the same: case 1 is row 1.
    cases_grid_ = new QTableWidget(kCases + 1, 9);
    cases_grid_->setObjectName("StringGrid1");
    cases_grid_->horizontalHeader()->hide();
    cases_grid_->verticalHeader()->hide();
    static const char* heads[9] = {"Case No",       "Load [kN]",     "Mx [kNm]",      "My [kNm]",       "Xx [mm]",
                                   "Xy [mm]",       "Veff(Mx) [kN]", "Veff(My) [kN]", "FINAL Veff [kN]"};
    writing_ = true;
    for (int c = 0; c < 9; ++c) {
        auto* head = new QTableWidgetItem(heads[c]);
        head->setFlags(Qt::ItemIsEnabled);
        cases_grid_->setItem(0, c, head);
    }
    for (int r = 1; r <= kCases; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r));
        number->setFlags(Qt::ItemIsEnabled);
        cases_grid_->setItem(r, 0, number);
        for (int c = 1; c < 9; ++c) {
            // Each cell gets an item even while empty, because put() uses item() without a null
            // test. Columns 1 to 3 stay editable.
            auto* item = new QTableWidgetItem;
            if (c >= 4) item->setFlags(Qt::ItemIsEnabled);  // written by the window
            cases_grid_->setItem(r, c, item);
        }
    }
    writing_ = false;
    cases_grid_->resizeColumnsToContents();
    cases_grid_->setColumnWidth(8, std::max(80, cases_grid_->columnWidth(8)));
    connect(cases_grid_, &QTableWidget::itemChanged, this, [this] {
        if (!writing_) clear_label();
    });
    layout->addWidget(cases_grid_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Worst case scenario:"));
    governing_label_ = new QLabel("...");
    governing_label_->setObjectName("Label12");
    bottom->addWidget(governing_label_);
    bottom->addStretch(1);
    check_button_ = new QPushButton("CHECK");
    check_button_->setObjectName("Button1");
    load_button_ = new QPushButton("Load to program");
    load_button_->setObjectName("Button2");
    load_button_->setEnabled(false);
    clear_button_ = new QPushButton("Clear table");
    clear_button_->setObjectName("Button3");
    bottom->addWidget(check_button_);
    bottom->addWidget(load_button_);
    bottom->addWidget(clear_button_);
    layout->addLayout(bottom);
    connect(check_button_, &QPushButton::clicked, this, &WorstCaseWindow::check);
    connect(load_button_, &QPushButton::clicked, this, &WorstCaseWindow::load_to_program);
    connect(clear_button_, &QPushButton::clicked, this, &WorstCaseWindow::clear_table);
    resize(900, 600);
}

// setText() and setCurrentIndex() signal only a real change, so reopening with the same values
// keeps the last result. With three shapes in the list, a shape of 3 leaves the selection as it
// was; a location of -1 clears it, and check() then asks for one.
void WorstCaseWindow::open_with(const Start& start) {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!start.texts[i].isEmpty()) fields_[i]->setText(start.texts[i]);
    if (start.shape < shape_combo_->count()) shape_combo_->setCurrentIndex(start.shape);
    location_combo_->setCurrentIndex(start.location);
    show();
    raise();
}

QString WorstCaseWindow::cell(int row, int column) const {
    const QTableWidgetItem* item = cases_grid_->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// setText() emits itemChanged, which would run clear_label() as if the user had typed. The flag
// ends as false whatever it was before, so a caller cannot hold it across this call.
void WorstCaseWindow::put(int row, int column, const QString& text) {
    writing_ = true;
    cases_grid_->item(row, column)->setText(text);
    writing_ = false;
}

void WorstCaseWindow::clear_label() {
    governing_row_.reset();
    governing_label_->setText("...");
    load_button_->setEnabled(false);
}

// Returns nothing after the first failed test, with one message shown, so the caller only has to
// stop.
std::optional<WorstCaseSupport> WorstCaseWindow::support_from_fields() {
    const auto whole = [this](int i) { return parse_whole_number(fields_[static_cast<std::size_t>(i)]->text().toStdString()); };
    const auto h = whole(0), ct = whole(1), t1 = whole(3), t2 = whole(4);
    if (!h || !ct || !t1 || !t2) {
        messages_.show("Error", "Please enter the slab depth, top cover and bar diameters as whole numbers of mm.",
                       MessageIcon::Warning);
        return std::nullopt;
    }
    WorstCaseSupport sp;
    sp.d = formulas::effective_depth(*h, *ct, *t1, *t2);
    // Written as a negation so that a NaN depth is refused too.
    if (!(sp.d > 0)) {
        messages_.show("Error", "The slab is too thin for its cover and bars: no effective depth.", MessageIcon::Warning);
        return std::nullopt;
    }
    if (location_combo_->currentIndex() < 0) {
        messages_.show("Error", "Please choose an internal or an edge column.", MessageIcon::Warning);
        return std::nullopt;
    }
    // No selected shape counts as square, whereas a missing location was refused above.
    sp.shape = shape_combo_->currentIndex() < 0 ? kSquare : shape_combo_->currentIndex();
    sp.location = location_combo_->currentIndex() == 1 ? CaseLocation::Edge : CaseLocation::Internal;
    const auto a = whole(5), b = whole(6), c = whole(7);
    // B matters only for a rectangular column and C only at an edge. Otherwise they are stored as
    // 0, and whatever their fields hold neither blocks the check nor reaches the result.
    const bool needs_b = sp.shape == kRectangular, needs_c = sp.location == CaseLocation::Edge;
    if (!a || *a <= 0 || (needs_b && (!b || *b <= 0)) || (needs_c && !c)) {
        messages_.show("Error", "Please enter the column dimensions as whole numbers of mm.", MessageIcon::Warning);
        return std::nullopt;
    }
    sp.a = *a;
    sp.b = needs_b ? *b : 0;
    sp.c = needs_c ? *c : 0;
    return sp;
}

// The old result is dropped first, so a refused support leaves no governing case, though the table
// keeps its earlier figures.
void WorstCaseWindow::check() {
    clear_label();
    const auto support = support_from_fields();
    if (!support) return;
    std::vector<LoadCase> cases;
    for (int r = 1; r <= kCases; ++r) {
        const LoadCase c = evaluate_load_case(cell(r, 1).toStdString(), cell(r, 2).toStdString(),
                                              cell(r, 3).toStdString(), *support);
        // Rows that were not evaluated are kept as well, so that index and row stay in step for
        // governing_case(): index 6 is row 7.
        cases.push_back(c);
        const bool done = c.status == LoadCase::Status::Evaluated;
        put(r, 4, done && c.xx ? q(fmt2(*c.xx)) : QString());
        put(r, 5, done ? q(fmt2(c.xy)) : QString());
        put(r, 6, done ? q(fmt2(c.veff_mx)) : QString());
        put(r, 7, done ? q(fmt2(c.veff_my)) : QString());
        put(r, 8, done ? q(fmt2(c.final_veff)) : q(c.mark));
        // A colour change also emits itemChanged, and put() has just reset the flag. The colour is
        // set in both cases, so a row marked red earlier turns black once it evaluates.
        writing_ = true;
        cases_grid_->item(r, 8)->setForeground(done ? QColor(0, 0, 0) : QColor(255, 0, 0));
        writing_ = false;
    }
    const auto best = governing_case(cases);
    if (!best) return;
    governing_row_ = static_cast<int>(*best) + 1;
    governing_label_->setText(QString::number(*governing_row_));
    load_button_->setEnabled(true);
}

// Reading the cells now gives the checked values, since an edit after check() would have reset
// governing_row_.
void WorstCaseWindow::load_to_program() {
    if (!governing_row_) return;
    const int r = *governing_row_;
    const bool edge = location_combo_->currentIndex() == 1;
    if (on_load) on_load(cell(r, 1), edge ? QString("0") : cell(r, 2), cell(r, 3));
    hide();
}

// Headings, case numbers and the slab fields stay. put() silences the change signal, so
// clear_label() has to be called here.
void WorstCaseWindow::clear_table() {
    for (int r = 1; r <= kCases; ++r)
        for (int c = 1; c < 9; ++c) put(r, c, QString());
    clear_label();
}

}  // namespace mavrel::ui
