#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "design/layout_editing.h"
#include "design/messages.h"
#include "ui/qt_messages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mavrel::ui {

// "Worst case scenario manager": up to 50 load cases, the effective shear of
// each by the moment rule, and the governing one copied to the main window.
// The effective depth comes from the window's own slab fields.
class WorstCaseWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCases = 50;
    explicit WorstCaseWindow(MessageSink& messages, QWidget* parent = nullptr);

    // CHECK: every filled row evaluated, the governing case shown.
    void check();
    // "Load to program": the governing case to the main window, then hidden.
    void load_to_program();
    void clear_table();
    // The governing row (1 to 50) of the last CHECK, none after any change.
    std::optional<int> governing_row() const { return governing_row_; }

    // Load, Mx and My of the governing case (Mx "0" at an edge column).
    std::function<void(const QString& load, const QString& mx, const QString& my)> on_load;

    // Slab: depth, top cover, bottom cover, T1 and T2 diameters (Edit1 to Edit5);
    // support: A, B, C (Edit6 to Edit8).
    std::array<QLineEdit*, 8> fields{};
    QComboBox *shape_combo = nullptr, *location_combo = nullptr;  // ComboBox1, ComboBox2
    QTableWidget* cases_grid = nullptr;                             // StringGrid1
    QLabel* governing_label = nullptr;                              // Label12
    QPushButton *check_button = nullptr, *load_button = nullptr, *clear_button = nullptr;

private:
    void clear_label();
    std::optional<WorstCaseSupport> support_from_fields();
    QString cell(int row, int column) const;
    void put(int row, int column, const QString& text);

    OwnedMessages messages_;  // boxes owned by this window
    std::optional<int> governing_row_;
    bool writing_ = false;
};

}  // namespace mavrel::ui
