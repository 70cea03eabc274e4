#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "holes/holes_geometry.h"
#include "holes/holes_paint.h"
#include "holes/holes_records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace mavrel::holes {

class HolesImage;

// The holes window: up to eight voids near the support, checked, drawn over
// the layout of the last drawing with the perimeters and the parts of them in
// each void's shadow. Close hands the reductions of the last accepted Apply
// to whoever listens (the main window's reduction fields).
class HolesWindow : public QWidget {
    Q_OBJECT
public:
    HolesWindow(const DesignState& state, const Settings& settings, MessageSink& messages, QWidget* parent = nullptr);

    // Takes the support and the layout records of the design as they stand,
    // centres the view and shows the window.
    void show_for_current_layout();

    // Perimeters 0 to 8 of the last accepted Apply, handed over on Close.
    std::function<void(const std::array<double, 9>&)> on_reductions_handed_over;

    // What the main window's drawings take from this window.
    bool show_rails() const;
    bool show_six_depth() const;
    bool show_circles() const;

    // The commands, as the buttons run them.
    void apply();
    void close_window();
    void zoom_in();
    void zoom_out();
    void zoom_five();
    void move_view(int dx, int dy);
    void reset_view();
    void select_at(QPoint pixel);
    void deselect();
    void nudge_selected_rail();

    // State for tests and the main window.
    const HolesView& view() const { return view_; }
    double zoom() const { return zoom_; }
    int selected_rail() const { return selected_rail_; }
    const PreviewLists& lists() const { return lists_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void load_layout_records();
    void write_layout_records();
    void redraw();
    void set_scale();  // from the zoom
    void show_results();
    void show_cut_points();
    void show_cursor(QPoint pixel);
    void update_rail_panel();
    std::array<VoidRow, kVoidCount> table_rows() const;

    const DesignState& state_;
    const Settings& settings_;
    MessageSink& messages_;

    HolesSupport support_;
    PreviewLists lists_;
    bool lists_loaded_ = false;  // the records were read: Close may write them back
    HolesView view_;
    double zoom_ = 1.0;
    int selected_rail_ = -1;
    // The last Apply that passed the checks since the window was shown; a
    // refused Apply clears it, so that Close hands nothing over.
    std::optional<ApplyOutcome> accepted_;
    bool applied_since_shown_ = false;

    HolesImage* image_ = nullptr;
    QLabel *cursor_x_label_ = nullptr, *cursor_y_label_ = nullptr;
    QToolButton *zoom_in_button_ = nullptr, *zoom_out_button_ = nullptr;
    QToolButton *move_up_button_ = nullptr, *move_down_button_ = nullptr, *move_left_button_ = nullptr,
                *move_right_button_ = nullptr;
    QPushButton *reset_button_ = nullptr, *zoom_five_button_ = nullptr;
    QGroupBox* rail_panel_ = nullptr;
    QToolButton* nudge_left_button_ = nullptr;
    QPushButton* deselect_button_ = nullptr;
    QRadioButton *step_1mm_ = nullptr, *step_10mm_ = nullptr;
    QTableWidget* voids_grid_ = nullptr;
    std::array<QCheckBox*, kVoidCount> apply_boxes_{};
    QPushButton *apply_button_ = nullptr, *close_button_ = nullptr;
    QCheckBox *show_rails_box_ = nullptr, *show_six_depth_box_ = nullptr, *show_circles_box_ = nullptr;
    QComboBox* cut_void_choice_ = nullptr;
    std::array<QLabel*, kPerimeterCount> reduction_labels_{};
    QLabel* distance_label_ = nullptr;
    std::array<QLabel*, 16> cut_labels_{};
};

}  // namespace mavrel::holes
