/*
 * Turns a set of calculation lines into a read-only three-column table. show_lines sizes the table
 * from calc_row(), takes colour and weight for each row from its kind and replaces the cells.
 * clear_lines goes back to one blank row, and line_text reads a row back from the cells.
 */
#include "ui/results/results_grid.h"

#include <QHeaderView>

namespace mavrel::ui {

ResultsGrid::ResultsGrid(QWidget* parent) : QTableWidget(1, 3, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(17);
    verticalHeader()->setMinimumSectionSize(12);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(0, 507);
    setColumnWidth(1, 12);
    setColumnWidth(2, 90);
    setWordWrap(false);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    setPalette(pal);
}

namespace {

// Ordinary rows leave the switch and take `fallback`; the other kinds keep their fixed colours
// whatever the palette.
QColor kind_colour(RowKind kind, const QColor& fallback) {
    switch (kind) {
    case RowKind::Pass: return QColor(0, 128, 0);
    case RowKind::Failure: return QColor(255, 0, 0);
    case RowKind::Heading: return QColor(0, 0, 0);
    case RowKind::LoadReduction: return QColor(0, 0, 255);
    case RowKind::Reduced: return QColor(205, 154, 35);
    case RowKind::Prestress: return QColor(255, 85, 42);
    case RowKind::Ordinary: break;
    }
    return fallback;
}

bool kind_bold(RowKind kind) {
    return kind == RowKind::Pass || kind == RowKind::Failure || kind == RowKind::Heading || kind == RowKind::Reduced;
}

}  // namespace

void ResultsGrid::show_lines(const CalcLines& lines) {
    const int rows = lines.calc_row() + 1;
    // Rows beyond the new count go together with their items, so a short result leaves nothing of
    // a longer one.
    setRowCount(rows);
    // The colour of the enabled grid: lines shown while the window is still
    // blocked (a file opened at start-up) are not drawn grey for ever.
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    for (int r = 0; r < rows; ++r) {
        const CalcRow empty;
        // calc_row() may run past the stored rows: with calc_row() 5 and row_count() 4, rows 4 and
        // 5 come out blank.
        const CalcRow& row = r < lines.row_count() ? lines.row(r) : empty;
        const RowKind kind = lines.kind(r);
        QFont f = font();
        f.setBold(kind_bold(kind));
        const QString cells[3] = {QString::fromStdString(row.label), QString::fromStdString(row.sign),
                                  QString::fromStdString(row.value)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setFont(f);
            item->setForeground(kind_colour(kind, text));
            if (c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item and deletes the one it replaces.
            setItem(r, c, item);
        }
    }
}

void ResultsGrid::clear_lines() {
    clearContents();
    setRowCount(1);
}

// A row without a sign gives its label alone. With label "d", sign "=" and value "200" the text is
// "d | 200"; the sign itself is left out. Cells without an item, as after clear_lines, read as
// empty.
QString ResultsGrid::line_text(int row) const {
    const auto cell = [&](int c) { return item(row, c) ? item(row, c)->text() : QString(); };
    return cell(1).isEmpty() ? cell(0) : cell(0) + " | " + cell(2);
}

}  // namespace mavrel::ui
