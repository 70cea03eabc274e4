/*
 * Shows the areas of up to eight perimeters as a read-only table and colours the provided area by
 * whether it reaches the required one. show_table starts from clear_table, so rows of an earlier
 * design do not remain.
 */
#include "ui/results/area_grid.h"

#include <QHeaderView>

#include "design/number_format.h"

namespace mavrel::ui {

// Nine rows: the titles in row 0, as the real headers are hidden, and eight for data.
AreaGrid::AreaGrid(QWidget* parent) : QTableWidget(9, 4, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clear_table();
}

// clearContents deletes the title items too, so they are made anew; the table owns them after
// setItem.
void AreaGrid::clear_table() {
    clearContents();
    setColumnWidth(0, 48);
    setColumnWidth(1, 100);
    setColumnWidth(2, 72);
    setColumnWidth(3, 72);
    const char* titles[4] = {"Perim.", "  No. of studs", " Area prov.", "  Area req."};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(titles[c]);
        item->setBackground(palette().color(QPalette::Active, QPalette::Button));
        setItem(0, c, item);
    }
}

void AreaGrid::show_table(const DesignState& s) {
    clear_table();
    for (int r = 1; r <= 8; ++r) {
        const auto& row = s.area_table.cells[static_cast<std::size_t>(r - 1)];
        // An empty first cell marks an unused row, which stays blank; later rows are still looked
        // at.
        if (row[0].empty()) continue;
        // Only the provided area carries the verdict of its row.
        const bool short_of_area =
            s.provided_area[static_cast<std::size_t>(r)] < s.required_area[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
            if (c == 2) {
                QFont f = font();
                f.setBold(true);
                item->setFont(f);
                item->setForeground(short_of_area ? QColor(255, 0, 0) : QColor(0, 128, 0));
            }
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
}

}  // namespace mavrel::ui
