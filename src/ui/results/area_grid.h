#pragma once

#include <QTableWidget>

#include "design/state.h"

namespace mavrel::ui {

// The area table: 4 columns, header row and the rows 0.5d, U1 to U7.
class AreaGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit AreaGrid(QWidget* parent = nullptr);
    void show_table(const DesignState& s);
    void clear_table();
};

}  // namespace mavrel::ui
