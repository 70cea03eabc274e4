#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "design/layout_editing.h"
#include "design/messages.h"
#include "ui/common/owned_messages.h"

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

    // The main window's slab and support as the window starts from them.
    struct Start {
        // Slab depth, top cover, bottom cover, T1 and T2 diameters; column
        // A, B and offset C. An empty text keeps what the field holds.
        std::array<QString, 8> texts;
        int shape = 0;      // kept when the list has no such entry
        int location = -1;  // 0 internal, 1 edge, -1 neither
    };
    // Fills the fields from `start` and shows the window in front.
    void open_with(const Start& start);

    // CHECK: every filled row evaluated, the governing case shown.
    void check();
    // "Load to program": the governing case to the main window, then hidden.
    void load_to_program();
    void clear_table();
    // The governing row (1 to 50) of the last CHECK, none after any change.
    std::optional<int> governing_row() const { return governing_row_; }

    // Load, Mx and My of the governing case (Mx "0" at an edge column).
    std::function<void(const QString& load, const QString& mx, const QString& my)> on_load;

private:
    void clear_label();
    std::optional<WorstCaseSupport> support_from_fields();
    QString cell(int row, int column) const;
    void put(int row, int column, const QString& text);

    std::array<QLineEdit*, 8> fields_{};  // as Start::texts
    QComboBox *shape_combo_ = nullptr, *location_combo_ = nullptr;
    QTableWidget* cases_grid_ = nullptr;
    QLabel* governing_label_ = nullptr;
    QPushButton *check_button_ = nullptr, *load_button_ = nullptr, *clear_button_ = nullptr;

    OwnedMessages messages_;  // boxes owned by this window
    std::optional<int> governing_row_;
    bool writing_ = false;
};

}  // namespace mavrel::ui
