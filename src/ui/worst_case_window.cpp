/*
 * Takes load cases typed into a table, evaluates them for one slab and column, and hands the
 * governing one on through on_load. check() turns the fields into a support, fills the result
 * columns row by row and records the winner in governing_row_, which load_to_program() depends on.
 * An edit to a field, a choice or a cell ends in clear_label(), so a case cannot be loaded after
 * its inputs have changed; the old figures stay in the table until the next check or clearing. The
 * writing_ flag tells the window's own cell writes from the user's.
 */
#include "ui/worst_case_window.h"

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
    // One index ties together the caption, the object name and the slot in fields: i = 3 is "T1
    // diameter:", Edit4 and fields[3]. support_from_fields() reads by these positions, so
    // reordering the captions means changing it as well.
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit;
        e->setObjectName(QString("Edit%1").arg(i + 1));
        e->setMaximumWidth(90);
        fields[static_cast<std::size_t>(i)] = e;
        (i < 5 ? slab : support)->addRow(captions[i], e);
        connect(e, &QLineEdit::textChanged, this, &WorstCaseWindow::clear_label);
    }
    shape_combo = new QComboBox;
    shape_combo->setObjectName("ComboBox1");
    // The order matters, because support_from_fields() uses the selected index directly as the
    // shape value and compares it with kRectangular. The location below likewise counts index 1 as
    // the edge column.
    shape_combo->addItems({"Square", "Circular", "Rectangular"});
    location_combo = new QComboBox;
    location_combo->setObjectName("ComboBox2");
    location_combo->addItems({"Internal column", "Edge column"});
    support->addRow("Column shape:", shape_combo);
    support->addRow("Column location:", location_combo);
    connect(shape_combo, &QComboBox::currentIndexChanged, this, &WorstCaseWindow::clear_label);
    connect(location_combo, &QComboBox::currentIndexChanged, this, &WorstCaseWindow::clear_label);
    inputs->addLayout(slab);
    inputs->addLayout(support);
    inputs->addStretch(1);
    layout->addLayout(inputs);

    cases_grid = new QTableWidget(kCases + 1, 9);
    cases_grid->setObjectName("StringGrid1");
    cases_grid->horizontalHeader()->hide();
    cases_grid->verticalHeader()->hide();
    static const char* heads[9] = {"Case No",       "Load [kN]",     "Mx [kNm]",      "My [kNm]",       "Xx [mm]",
                                   "Xy [mm]",       "Veff(Mx) [kN]", "Veff(My) [kN]", "FINAL Veff [kN]"};
    writing_ = true;
    for (int c = 0; c < 9; ++c) {
        auto* head = new QTableWidgetItem(heads[c]);
        head->setFlags(Qt::ItemIsEnabled);
        cases_grid->setItem(0, c, head);
    }
    for (int r = 1; r <= kCases; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r));
        number->setFlags(Qt::ItemIsEnabled);
        cases_grid->setItem(r, 0, number);
        for (int c = 1; c < 9; ++c) {
            auto* item = new QTableWidgetItem;
            if (c >= 4) item->setFlags(Qt::ItemIsEnabled);  // written by the window
            cases_grid->setItem(r, c, item);
        }
    }
    writing_ = false;
    // The cells below the headings are still empty apart from the case numbers, so the widths
    // follow the headings.
    cases_grid->resizeColumnsToContents();
    cases_grid->setColumnWidth(8, std::max(80, cases_grid->columnWidth(8)));
    connect(cases_grid, &QTableWidget::itemChanged, this, [this] {
        if (!writing_) clear_label();
    });
    layout->addWidget(cases_grid, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Worst case scenario:"));
    governing_label = new QLabel("...");
    governing_label->setObjectName("Label12");
    bottom->addWidget(governing_label);
    bottom->addStretch(1);
    check_button = new QPushButton("CHECK");
    check_button->setObjectName("Button1");
    load_button = new QPushButton("Load to program");
    load_button->setObjectName("Button2");
    load_button->setEnabled(false);
    clear_button = new QPushButton("Clear table");
    clear_button->setObjectName("Button3");
    bottom->addWidget(check_button);
    bottom->addWidget(load_button);
    bottom->addWidget(clear_button);
    layout->addLayout(bottom);
    connect(check_button, &QPushButton::clicked, this, &WorstCaseWindow::check);
    connect(load_button, &QPushButton::clicked, this, &WorstCaseWindow::load_to_program);
    connect(clear_button, &QPushButton::clicked, this, &WorstCaseWindow::clear_table);
    resize(900, 600);
}

QString WorstCaseWindow::cell(int row, int column) const {
    const QTableWidgetItem* item = cases_grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}

void WorstCaseWindow::put(int row, int column, const QString& text) {
    writing_ = true;
    // Relies on every cell having an item, which the constructor sees to; a cell without one would
    // be a null dereference.
    cases_grid->item(row, column)->setText(text);
    // The flag is set to false, not back to its earlier value, so a put() inside a guarded stretch
    // ends the guard. Code that needs it afterwards has to raise it again, as check() does before
    // colouring a cell.
    writing_ = false;
}

void WorstCaseWindow::clear_label() {
    governing_row_.reset();
    governing_label->setText("...");
    load_button->setEnabled(false);
}

std::optional<WorstCaseSupport> WorstCaseWindow::support_from_fields() {
    // Gives no value when the text is not a whole number, so the tests below can tell a missing
    // entry from a zero.
    const auto whole = [this](int i) { return parse_whole_number(fields[static_cast<std::size_t>(i)]->text().toStdString()); };
    const auto h = whole(0), ct = whole(1), t1 = whole(3), t2 = whole(4);
    if (!h || !ct || !t1 || !t2) {
        messages_.show("Error", "Please enter the slab depth, top cover and bar diameters as whole numbers of mm.",
                       MessageIcon::Warning);
        return std::nullopt;
    }
    WorstCaseSupport sp;
    sp.d = formulas::effective_depth(*h, *ct, *t1, *t2);
    // Written as a negation so that a NaN depth is refused too; d <= 0 would let it through.
    if (!(sp.d > 0)) {
        messages_.show("Error", "The slab is too thin for its cover and bars: no effective depth.", MessageIcon::Warning);
        return std::nullopt;
    }
    if (location_combo->currentIndex() < 0) {
        messages_.show("Error", "Please choose an internal or an edge column.", MessageIcon::Warning);
        return std::nullopt;
    }
    // An empty shape choice falls back to square, unlike an empty location choice, which was
    // refused above.
    sp.shape = shape_combo->currentIndex() < 0 ? kSquare : shape_combo->currentIndex();
    sp.location = location_combo->currentIndex() == 1 ? CaseLocation::Edge : CaseLocation::Internal;
    const auto a = whole(5), b = whole(6), c = whole(7);
    const bool needs_b = sp.shape == kRectangular, needs_c = sp.location == CaseLocation::Edge;
    // Which dimensions are required depends on the choices: a circular internal column needs only
    // A, a rectangular one also B, an edge column also C. A and a required B must be above zero,
    // while C only has to be a whole number. Text in a field that is not needed is ignored and
    // passed on as 0.
    if (!a || *a <= 0 || (needs_b && (!b || *b <= 0)) || (needs_c && !c)) {
        messages_.show("Error", "Please enter the column dimensions as whole numbers of mm.", MessageIcon::Warning);
        return std::nullopt;
    }
    sp.a = *a;
    sp.b = needs_b ? *b : 0;
    sp.c = needs_c ? *c : 0;
    return sp;
}

void WorstCaseWindow::check() {
    // Dropped first, so that a check that stops at bad input, or finds no governing case, leaves
    // no earlier result ready to load.
    clear_label();
    const auto support = support_from_fields();
    if (!support) return;
    std::vector<LoadCase> cases;
    for (int r = 1; r <= kCases; ++r) {
        const LoadCase c = evaluate_load_case(cell(r, 1).toStdString(), cell(r, 2).toStdString(),
                                              cell(r, 3).toStdString(), *support);
        // Cases that could not be evaluated are stored too, which keeps index i matched to table
        // row i + 1.
        cases.push_back(c);
        const bool done = c.status == LoadCase::Status::Evaluated;
        // xx can be missing even in an evaluated case; its cell is then blank while the other
        // results are shown.
        put(r, 4, done && c.xx ? q(fmt2(*c.xx)) : QString());
        put(r, 5, done ? q(fmt2(c.xy)) : QString());
        put(r, 6, done ? q(fmt2(c.veff_mx)) : QString());
        put(r, 7, done ? q(fmt2(c.veff_my)) : QString());
        // The last column does double duty: the final shear in black for an evaluated case,
        // otherwise the mark explaining the row in red.
        put(r, 8, done ? q(fmt2(c.final_veff)) : q(c.mark));
        // A colour change raises itemChanged just as a text change does, so it has to be guarded
        // as the window's own write.
        writing_ = true;
        cases_grid->item(r, 8)->setForeground(done ? QColor(0, 0, 0) : QColor(255, 0, 0));
        writing_ = false;
    }
    const auto best = governing_case(cases);
    if (!best) return;
    // The list counts from 0 and the table's cases from 1, since row 0 holds the headings: index
    // 11 is case 12.
    governing_row_ = static_cast<int>(*best) + 1;
    governing_label->setText(QString::number(*governing_row_));
    load_button->setEnabled(true);
}

void WorstCaseWindow::load_to_program() {
    if (!governing_row_) return;
    // The cells still hold what the last check read, because an edit would have reset
    // governing_row_ and ended the call above.
    const int r = *governing_row_;
    const bool edge = location_combo->currentIndex() == 1;
    // The values go out as the trimmed cell texts, not as numbers. At an edge column the Mx cell
    // is replaced by "0" whatever it contains. If no receiver is set, the window still hides.
    if (on_load) on_load(cell(r, 1), edge ? QString("0") : cell(r, 2), cell(r, 3));
    hide();
}

void WorstCaseWindow::clear_table() {
    // Blanks the texts and keeps the items. Removing them with clearContents() would lose the
    // read-only flags and leave put() without items to write to.
    for (int r = 1; r <= kCases; ++r)
        for (int c = 1; c < 9; ++c) put(r, c, QString());
    // The writes above are guarded and so do not reset the governing case; this has to be done
    // explicitly.
    clear_label();
}

}  // namespace mavrel::ui
