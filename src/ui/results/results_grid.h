#pragma once

#include <QTableWidget>

#include "design/state.h"

namespace mavrel::ui {

// The results grid: label, sign and value, each row styled by its kind.
class ResultsGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ResultsGrid(QWidget* parent = nullptr);
    // Shows the calculation lines; row count calc_row + 1.
    void show_lines(const CalcLines& lines);
    void clear_lines();
    QString line_text(int row) const;  // "label | value" or the label alone
};

}  // namespace mavrel::ui
