#pragma once

#include <QObject>

#include "design/state.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace mavrel::ui {

class AreaGrid;
class ResultsGrid;
class StatusPanel;

// What the main window shows of a calculation: the status box, the area
// table, the results grid and the notes beside the table. Its widgets stand
// in three places of the results side (under the layout picture, in the
// panels' column, across the foot), so the panel is an object that lays
// them out where the window asks, not one rectangle of its own.
class ResultsPanel : public QObject {
    Q_OBJECT
public:
    // The widgets are children of `parent`, the panel too.
    explicit ResultsPanel(QWidget* parent);

    // The status box into `results` at (status_row, 0), the area table and
    // its notes into `beside`, the results grid across `results` at results_row.
    void lay_out(QGridLayout* results, int status_row, QBoxLayout* beside, int results_row);

    // The state's lines, area table, status box and notes.
    void show_state(const DesignState& s);
    // The status box alone (a withdrawn result's blank box).
    void show_status(const StatusBox& box);
    // The timer's part: the studs-modified note while reductions apply, the
    // grid's row count after the lines.
    void refresh(const DesignState& s);

private:
    StatusPanel* status_box_ = nullptr;
    AreaGrid* area_grid_ = nullptr;
    QLabel* spacing_note_ = nullptr;
    QLabel* studs_modified_note_ = nullptr;
    QLabel* load_reduction_note_ = nullptr;
    QLabel* perimeter_reduction_note_ = nullptr;
    QGroupBox* results_box_ = nullptr;
    ResultsGrid* results_grid_ = nullptr;
};

}  // namespace mavrel::ui
