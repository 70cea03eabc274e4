/*
 * Runs the window in which voids are typed in, checked and drawn over the layout. Showing it
 * copies the support and the layout records from the design; Apply sends the table to the geometry
 * code and keeps an accepted outcome, from which the result labels, the stud marks and the picture
 * are filled. View commands change the origin or the zoom and then redraw, while rail commands
 * change the selection or the lists. Close writes the lists back to the record files and passes
 * the reductions on, so a nudged rail reaches the files at that point and not before.
 */
#include "holes_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "design/number_format.h"
#include "drawing/layout_records.h"
#include "holes_image.h"

namespace mavrel::holes {

namespace {

// Hands back the same pointer with its own type, so a widget can be created, named and stored in
// one expression. Qt can look widgets up by these names.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QToolButton* arrow_button(QWidget* parent, const char* name, Qt::ArrowType arrow, const char* tip) {
    auto* b = named(new QToolButton(parent), name);
    b->setArrowType(arrow);
    b->setToolTip(tip);
    return b;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Added to the zoom factor, not multiplied: one click from 1.0 gives 1.1, one from 5.0 gives 5.1.
constexpr double kZoomStep = 0.1;
constexpr double kMaxZoom = 20;  // beyond this the picture is a few studs wide

}  // namespace

// The design state, settings and message sink are held by reference and must outlive the window.
// The support stays at its defaults and the view scale at zero until show_for_current_layout runs.
// The Qt::Window flag keeps this a window of its own even when it has a parent.
HolesWindow::HolesWindow(const DesignState& state, const Settings& settings, MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), state_(state), settings_(settings), messages_(messages) {
    setObjectName("TForm12");
    setWindowTitle("Holes");
    build();
}

// Creates the widgets first and connects the signals last. Setting the start values therefore
// triggers no handler, which matters because redraw and show_cut_points use widgets that are
// created at different points along the way. Qt parents own the widgets, so the member pointers
// are not deleted here.
void HolesWindow::build() {
    auto* top = new QHBoxLayout(this);

    auto* preview = named(new QGroupBox(" Layout preview ", this), "Beveles1");
    auto* preview_layout = new QVBoxLayout(preview);
    image_ = named(new HolesImage(preview), "Image1");
    preview_layout->addWidget(image_);
    auto* cursor = new QHBoxLayout;
    cursor_x_label_ = named(new QLabel(preview), "Label1");
    cursor_y_label_ = named(new QLabel(preview), "Label2");
    for (QLabel* l : {cursor_x_label_, cursor_y_label_}) {
        l->setMinimumWidth(108);
        cursor->addWidget(l);
    }
    cursor->addStretch();
    preview_layout->addLayout(cursor);
    top->addWidget(preview);

    auto* side = new QVBoxLayout;
    top->addLayout(side);

    auto* view_box = named(new QGroupBox(" Layout ", this), "Beveles2");
    auto* view_grid = new QGridLayout(view_box);
    view_grid->addWidget(named(new QLabel("Zoom", view_box), "Label48"), 0, 0);
    zoom_in_button_ = named(new QToolButton(view_box), "SpeedButton11");
    zoom_in_button_->setText("+");
    zoom_out_button_ = named(new QToolButton(view_box), "SpeedButton10");
    zoom_out_button_->setText("-");
    view_grid->addWidget(zoom_in_button_, 0, 1);
    view_grid->addWidget(zoom_out_button_, 0, 2);
    view_grid->addWidget(named(new QLabel("Move", view_box), "Label67"), 1, 0);
    move_up_button_ = arrow_button(view_box, "SpeedButton4", Qt::UpArrow, "Move up");
    move_down_button_ = arrow_button(view_box, "SpeedButton5", Qt::DownArrow, "Move down");
    move_left_button_ = arrow_button(view_box, "SpeedButton2", Qt::LeftArrow, "Move left");
    move_right_button_ = arrow_button(view_box, "SpeedButton3", Qt::RightArrow, "Move right");
    view_grid->addWidget(move_up_button_, 1, 1);
    view_grid->addWidget(move_down_button_, 1, 2);
    view_grid->addWidget(move_left_button_, 1, 3);
    view_grid->addWidget(move_right_button_, 1, 4);
    reset_button_ = named(new QPushButton("Reset", view_box), "Button3");
    zoom_five_button_ = named(new QPushButton("Button1", view_box), "Button1");
    view_grid->addWidget(reset_button_, 2, 1, 1, 2);
    view_grid->addWidget(zoom_five_button_, 2, 3, 1, 2);
    side->addWidget(view_box);

    rail_panel_ = named(new QGroupBox(" Rail modification ", this), "Panel2");
    auto* rail_layout = new QHBoxLayout(rail_panel_);
    nudge_left_button_ = arrow_button(rail_panel_, "SpeedButton7", Qt::LeftArrow, "Move the selected rail left");
    deselect_button_ = named(new QPushButton("Deselect", rail_panel_), "Button2");
    step_1mm_ = named(new QRadioButton("1 mm", rail_panel_), "RadioButton1");
    step_10mm_ = named(new QRadioButton("10 mm", rail_panel_), "RadioButton2");
    // The two step buttons share a parent, which makes Qt treat them as exclusive: checking one
    // clears the other.
    step_1mm_->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{nudge_left_button_, deselect_button_, step_1mm_, step_10mm_})
        rail_layout->addWidget(w);
    side->addWidget(rail_panel_);

    voids_grid_ = named(new QTableWidget(kVoidCount, 5, this), "SortGrid1");
    voids_grid_->setHorizontalHeaderLabels({"e [mm]", "f [mm]", "g [mm]", "h [mm]", "Apply"});
    QStringList rows;
    for (int r = 1; r <= kVoidCount; ++r) rows << QString::number(r);
    voids_grid_->setVerticalHeaderLabels(rows);
    voids_grid_->verticalHeader()->setDefaultSectionSize(25);
    voids_grid_->verticalHeader()->setSectionsClickable(false);
    voids_grid_->horizontalHeader()->setSectionsClickable(false);
    // With both scroll bars off, a row outside the fixed height could not be reached, so the
    // height set below has to follow the row height of 25 and the number of rows.
    voids_grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    voids_grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    voids_grid_->setTabKeyNavigation(true);
    for (int c = 0; c < 4; ++c) voids_grid_->setColumnWidth(c, 50);
    voids_grid_->setColumnWidth(4, 40);
    static const char* box_names[kVoidCount] = {"CheckBox4", "CheckBox5", "CheckBox6",  "CheckBox7",
                                                "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11"};
    for (int r = 0; r < kVoidCount; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem("");
            item->setTextAlignment(Qt::AlignCenter);
            voids_grid_->setItem(r, c, item);
        }
        // The Apply column holds each void's switch.
        auto* cell = new QWidget(voids_grid_);
        auto* cell_layout = new QHBoxLayout(cell);
        cell_layout->setContentsMargins(0, 0, 0, 0);
        cell_layout->setAlignment(Qt::AlignCenter);
        // The box sits in a plain cell widget so that it can be centred. The pointer is stored by
        // row, since the grid itself knows the cell widget and not the box in it.
        apply_boxes_[static_cast<std::size_t>(r)] = named(new QCheckBox(cell), box_names[r]);
        cell_layout->addWidget(apply_boxes_[static_cast<std::size_t>(r)]);
        voids_grid_->setCellWidget(r, 4, cell);
    }
    // The 4 px leave room for the frame; eight rows give 8 * 25 + 4 = 204 px plus the header.
    const int grid_height = voids_grid_->horizontalHeader()->sizeHint().height() + kVoidCount * 25 + 4;
    voids_grid_->setFixedHeight(grid_height);
    side->addWidget(voids_grid_);

    auto* commands = new QHBoxLayout;
    apply_button_ = named(new QPushButton("&Apply", this), "BitBtn2");
    close_button_ = named(new QPushButton("Close", this), "BitBtn1");
    commands->addWidget(apply_button_);
    commands->addWidget(close_button_);
    commands->addStretch();
    side->addLayout(commands);

    auto* switches = new QHBoxLayout;
    show_rails_box_ = named(new QCheckBox("Show rails", this), "CheckBox1");
    show_rails_box_->setChecked(true);
    show_six_depth_box_ = named(new QCheckBox("Show 6d limit", this), "CheckBox2");
    show_six_depth_box_->setChecked(true);
    show_circles_box_ = named(new QCheckBox("Show circles", this), "CheckBox3");
    for (QCheckBox* b : {show_rails_box_, show_six_depth_box_, show_circles_box_}) switches->addWidget(b);
    switches->addStretch();
    side->addLayout(switches);
    side->addStretch();

    // The results: reductions of perimeters 0 to 9 and the cut points of one void.
    auto* results = new QVBoxLayout;
    top->addLayout(results);
    auto* reductions = new QGridLayout;
    reductions->addWidget(new QLabel("Perimeter reductions [mm]", this), 0, 0, 1, 2);
    static const char* reduction_names[kPerimeterCount] = {"Label3", "Label5",  "Label6",  "Label7",  "Label8",
                                                          "Label9", "Label10", "Label11", "Label12", "Label13"};
    for (int i = 0; i < kPerimeterCount; ++i) {
        reductions->addWidget(new QLabel(QString::number(i), this), i + 1, 0);
        reduction_labels_[static_cast<std::size_t>(i)] = named(new QLabel(this), reduction_names[i]);
        reduction_labels_[static_cast<std::size_t>(i)]->setMinimumWidth(80);
        reductions->addWidget(reduction_labels_[static_cast<std::size_t>(i)], i + 1, 1);
    }
    results->addLayout(reductions);
    distance_label_ = named(new QLabel(this), "Label14");
    results->addWidget(distance_label_);

    auto* cuts = new QGridLayout;
    cut_void_choice_ = named(new QComboBox(this), "ComboBox1");
    for (int v = 1; v <= kVoidCount; ++v) cut_void_choice_->addItem(QString::number(v));
    cuts->addWidget(new QLabel("Void", this), 0, 0);
    cuts->addWidget(cut_void_choice_, 0, 1);
    cuts->addWidget(named(new QLabel("x1, y1", this), "Label31"), 1, 1);
    cuts->addWidget(named(new QLabel("x2,y2", this), "Label32"), 1, 2);
    for (int k = 0; k < 8; ++k) {
        cuts->addWidget(new QLabel(QString::number(k), this), k + 2, 0);
        for (int side_index = 0; side_index < 2; ++side_index) {
            // Names run on from Label15 in pairs: k = 3 gives Label21 and Label22, and the last
            // pair is Label29 and Label30. The same pairing gives the array places 2k and 2k + 1,
            // which show_cut_points relies on.
            const std::string name = "Label" + std::to_string(15 + 2 * k + side_index);
            QLabel* l = named(new QLabel(this), name.c_str());
            l->setMinimumWidth(130);
            cut_labels_[static_cast<std::size_t>(2 * k + side_index)] = l;
            cuts->addWidget(l, k + 2, 1 + side_index);
        }
    }
    results->addLayout(cuts);
    results->addStretch();

    connect(apply_button_, &QPushButton::clicked, this, &HolesWindow::apply);
    connect(close_button_, &QPushButton::clicked, this, &HolesWindow::close_window);
    connect(zoom_in_button_, &QToolButton::clicked, this, &HolesWindow::zoom_in);
    connect(zoom_out_button_, &QToolButton::clicked, this, &HolesWindow::zoom_out);
    connect(zoom_five_button_, &QPushButton::clicked, this, &HolesWindow::zoom_five);
    connect(move_up_button_, &QToolButton::clicked, this, [this] { move_view(0, -10); });
    connect(move_down_button_, &QToolButton::clicked, this, [this] { move_view(0, 10); });
    connect(move_left_button_, &QToolButton::clicked, this, [this] { move_view(-10, 0); });
    connect(move_right_button_, &QToolButton::clicked, this, [this] { move_view(10, 0); });
    connect(reset_button_, &QPushButton::clicked, this, &HolesWindow::reset_view);
    connect(deselect_button_, &QPushButton::clicked, this, &HolesWindow::deselect);
    connect(nudge_left_button_, &QToolButton::clicked, this, &HolesWindow::nudge_selected_rail);
    connect(image_, &HolesImage::mouse_moved, this, &HolesWindow::show_cursor);
    connect(image_, &HolesImage::mouse_pressed, this, &HolesWindow::select_at);
    for (QCheckBox* b : {show_rails_box_, show_six_depth_box_, show_circles_box_})
        connect(b, &QCheckBox::toggled, this, [this] { redraw(); });
    // Connected after the choices were added: the first added item changes the current index, and
    // the handler would then run during the build.
    connect(cut_void_choice_, &QComboBox::currentIndexChanged, this, [this] { show_cut_points(); });
    // Nothing is selected yet, so the panel starts disabled.
    update_rail_panel();
}

// The check boxes themselves hold these three switches; there is no second copy to keep in step.
bool HolesWindow::show_rails() const { return show_rails_box_->isChecked(); }
bool HolesWindow::show_six_depth() const { return show_six_depth_box_->isChecked(); }
bool HolesWindow::show_circles() const { return show_circles_box_->isChecked(); }

// The support must be taken before the scale is set, as the scale depends on its effective depth,
// and the records must be loaded before the redraw. What was typed in the void table stays there,
// but it has no effect on the results until the next Apply.
void HolesWindow::show_for_current_layout() {
    support_ = holes_support(state_);
    selected_rail_ = -1;
    zoom_ = 1.0;
    view_.origin_x = HolesImage::kSize / 2;
    view_.origin_y = HolesImage::kSize / 2;
    set_scale();
    // The reductions of an earlier showing belong to an earlier design.
    accepted_.reset();
    applied_since_shown_ = false;
    load_layout_records();
    update_rail_panel();
    show_results();
    redraw();
    // A window that is already open keeps the place the user gave it; a hidden one is centred on
    // its parent's window. The size is adjusted first because the centring uses it.
    if (!isVisible() && parentWidget()) {
        adjustSize();
        move(parentWidget()->window()->geometry().center() - rect().center());
    }
    show();
    raise();
}

// The loaded flag turns true after both records were read and parsed. On every earlier return the
// lists are empty and the flag is false, so the window still works without rails and Close leaves
// the files alone.
void HolesWindow::load_layout_records() {
    lists_ = {};
    lists_loaded_ = false;
    // A design without a layout leaves the records of an earlier one.
    if (!state_.layout_drawable) return;
    const auto studs = read_record_file(state_.stud_record_file), rails = read_record_file(state_.rail_record_file);
    if (!studs || !rails) {
        messages_.show("I/O Error", "The stud and rail records of the layout could not be read.",
                       MessageIcon::Warning);
        return;
    }
    if (const std::string error = read_preview_lists(*studs, *rails, lists_); !error.empty()) {
        messages_.show("I/O Error", "The stud and rail records of the layout could not be read:\n" + error,
                       MessageIcon::Warning);
        return;
    }
    lists_loaded_ = true;
}

void HolesWindow::write_layout_records() {
    if (!lists_loaded_) return;  // never overwrite records that could not be read
    // The namespace is spelled out because the member function of the same name would hide the
    // free one.
    mavrel::write_layout_records(state_, LayoutRecords{rail_record_lines(lists_), stud_record_lines(lists_)}, messages_);
}

// Collects the table as trimmed text without judging it; whether a cell holds a usable number is
// left to apply_voids. A cell without an item keeps the default of its row.
std::array<VoidRow, kVoidCount> HolesWindow::table_rows() const {
    std::array<VoidRow, kVoidCount> rows{};
    for (int r = 0; r < kVoidCount; ++r) {
        VoidRow& row = rows[static_cast<std::size_t>(r)];
        row.apply = apply_boxes_[static_cast<std::size_t>(r)]->isChecked();
        for (int c = 0; c < 4; ++c)
            if (const QTableWidgetItem* item = voids_grid_->item(r, c))
                row.cells[static_cast<std::size_t>(c)] = item->text().trimmed().toStdString();
    }
    return rows;
}

void HolesWindow::apply() {
    // Set before the outcome is known, so that Close can tell a refused Apply from none at all.
    applied_since_shown_ = true;
    ApplyOutcome outcome = apply_voids(support_, table_rows());
    if (!outcome.accepted) {
        // A refusal also drops the result of an earlier accepted Apply. Labels, marks and picture
        // are brought in line before the message is shown.
        accepted_.reset();
        mark_shadowed_studs(lists_, outcome);
        show_results();
        redraw();
        messages_.show(kVoidErrorCaption, outcome.error, MessageIcon::Warning);
        return;
    }
    // Has to come before the move below, which leaves the outcome without dependable contents.
    mark_shadowed_studs(lists_, outcome);
    accepted_ = std::move(outcome);
    show_results();
    redraw();
    for (const std::string& skipped : accepted_->skipped) messages_.show(kVoidErrorCaption, skipped, MessageIcon::Warning);
}

// Without an accepted outcome the reductions read as zero and the distance is blank. A negative
// last_checked means there is no void to take the distance from, and it must not be used as an
// index.
void HolesWindow::show_results() {
    for (int i = 0; i < kPerimeterCount; ++i)
        reduction_labels_[static_cast<std::size_t>(i)]->setText(
            q(fmt3(accepted_ ? accepted_->perimeter_reductions[static_cast<std::size_t>(i)] : 0.0)));
    if (accepted_ && accepted_->last_checked >= 0)
        distance_label_->setText(
            q("Hdist: " + fmt3(accepted_->voids[static_cast<std::size_t>(accepted_->last_checked)].clear_distance)));
    else
        distance_label_->clear();
    show_cut_points();
}

void HolesWindow::show_cut_points() {
    // A combo box without a selection reports -1, which the clamp turns into the first void.
    const int v = std::clamp(cut_void_choice_->currentIndex(), 0, kVoidCount - 1);
    const VoidOutcome* chosen = accepted_ ? &accepted_->voids[static_cast<std::size_t>(v)] : nullptr;
    for (int k = 0; k < 8; ++k) {
        const auto idx = static_cast<std::size_t>(k);
        // A void without corners has no cut points to show, so its labels are emptied and hold no
        // values from the void chosen before.
        if (!chosen || !chosen->corners) {
            cut_labels_[2 * idx]->clear();
            cut_labels_[2 * idx + 1]->clear();
            continue;
        }
        const Point a = chosen->cuts.cut_a[idx], b = chosen->cuts.cut_b[idx];
        cut_labels_[2 * idx]->setText(q(fmt3(a.x) + " , " + fmt3(a.y)));
        cut_labels_[2 * idx + 1]->setText(q(fmt3(b.x) + " , " + fmt3(b.y)));
    }
}

// Builds the picture description anew from the current members, so a command has to change its
// state first and call this afterwards. The canvas keeps its contents between calls; painting goes
// over what is there unless it was filled first.
void HolesWindow::redraw() {
    QPixmap& canvas = image_->canvas();
    // Before the first calculation there is nothing to clear the picture for.
    if (!state_.first_calculation) canvas.fill(palette().color(QPalette::Button));
    HolesPicture picture;
    picture.support = support_;
    // A pointer into this window, good for the length of this call, which is as long as the
    // picture lives.
    picture.lists = &lists_;
    picture.selected_rail = selected_rail_;
    picture.show_rails = show_rails();
    picture.show_six_depth = show_six_depth();
    picture.show_circles = show_circles();
    picture.three_strips = settings_.master_copy_mode && state_.stud_diameter == 20;
    picture.stud_diameter = state_.stud_diameter;
    picture.rail_length = state_.rail_length;
    // Voids that were not applied stay out of the drawing even though the outcome lists them.
    if (accepted_)
        for (const VoidOutcome& v : accepted_->voids)
            if (v.applied) picture.voids.push_back(v);
    QPainter p(&canvas);
    paint_holes_picture(p, canvas.width(), canvas.height(), view_, picture);
    // Painting on the pixmap is finished before the widget is asked to show it.
    p.end();
    image_->update();
}

// There are three endings: an accepted outcome is handed over, a refused Apply gives a warning,
// and with no Apply since the window was shown nothing is said. The records are written in each
// case, provided they were loaded.
void HolesWindow::close_window() {
    hide();
    write_layout_records();
    if (accepted_) {
        // Nine values go out, perimeters 0 to 8, though the window shows one more.
        std::array<double, 9> handed{};
        for (std::size_t i = 0; i < handed.size(); ++i) handed[i] = accepted_->perimeter_reductions[i];
        // Calling an empty std::function throws, so a window without a listener skips the call.
        if (on_reductions_handed_over) on_reductions_handed_over(handed);
    } else if (applied_since_shown_) {
        messages_.show(kVoidErrorCaption,
                       "The voids were not applied: the perimeter reductions of the design are left as they were.",
                       MessageIcon::Warning);
    }
}

void HolesWindow::closeEvent(QCloseEvent* event) {
    // The window's own close button does what Close does; the window lives on.
    event->ignore();
    close_window();
}

void HolesWindow::zoom_in() {
    // A step that would pass the limit is not taken, and the zoom stays where it is.
    if (zoom_ + kZoomStep <= kMaxZoom) zoom_ += kZoomStep;
    set_scale();
    redraw();
}

void HolesWindow::zoom_out() {
    // Steps down start from above 0.4, so the zoom stays at about 0.3 or more and cannot reach
    // zero.
    if (zoom_ > 0.4) zoom_ -= kZoomStep;
    set_scale();
    redraw();
}

void HolesWindow::zoom_five() {
    zoom_ = 5.0;
    set_scale();
    redraw();
}

// Must follow each change of the zoom or the support. The origin is passed through unchanged, so
// the support centre stays on its pixel while zooming, and the strip width is worked out again for
// the new scale.
void HolesWindow::set_scale() {
    view_ = holes_view(view_.origin_x, view_.origin_y, holes_scale(HolesImage::kSize, support_.effective_depth, zoom_),
                       state_.rail_strip_width);
}

// Shifts by pixels, not mm, so a click moves the picture equally far at any zoom. Positive dy
// moves it down, as pixel rows count downward.
void HolesWindow::move_view(int dx, int dy) {
    view_.origin_x += dx;
    view_.origin_y += dy;
    redraw();
}

void HolesWindow::reset_view() {
    view_.origin_x = HolesImage::kSize / 2;
    view_.origin_y = HolesImage::kSize / 2;
    if (support_.position == kInternalCorner || support_.position == kWallCorner) {
        const double shift = std::trunc(state_.rail_length / 2.0 * view_.scale);
        view_.origin_x -= shift;
        view_.origin_y -= shift;
    }
    zoom_ = 1.0;
    set_scale();
    redraw();
}

void HolesWindow::show_cursor(QPoint pixel) {
    // The scale is zero until the window was first shown, and the divisions below need a positive
    // one. With origin 300 and scale 0.5, pixel 350 reads as 100 mm.
    if (!(view_.scale > 0)) return;
    cursor_x_label_->setText(QString::number((pixel.x() - view_.origin_x) / view_.scale, 'g', 15));
    cursor_y_label_->setText(QString::number((pixel.y() - view_.origin_y) / view_.scale, 'g', 15));
}

// Rails are picked through their studs: the click becomes a pixel offset from the support centre,
// and rail_at looks for a stud there.
void HolesWindow::select_at(QPoint pixel) {
    const double dx = pixel.x() - view_.origin_x, dy = pixel.y() - view_.origin_y;
    cursor_x_label_->setText(QString::number(dx, 'g', 15));
    cursor_y_label_->setText(QString::number(dy, 'g', 15));
    const int rail = rail_at(lists_, dx, dy, view_.scale, stud_head_size(state_.stud_diameter, view_.scale));
    if (rail == -1) return;  // a click between studs keeps the selection
    selected_rail_ = rail;
    update_rail_panel();
    redraw();
}

void HolesWindow::deselect() {
    selected_rail_ = -1;
    update_rail_panel();
    redraw();
}

// Moves the rail in the lists alone. The test for -1 covers direct calls, since the button is
// disabled without a selection.
void HolesWindow::nudge_selected_rail() {
    if (selected_rail_ == -1) return;
    const double step = step_10mm_->isChecked() ? 10 : 1;
    if (!nudge_rail(lists_, selected_rail_, step)) return;
    // The studs have moved against the shadows, so their marks are worked out again. Without an
    // accepted outcome no stud is marked and there is nothing to renew.
    if (accepted_) mark_shadowed_studs(lists_, *accepted_);
    redraw();
}

// Disabling the group box disables the controls in it. Call this after each change of the
// selection, or the panel shows the wrong state.
void HolesWindow::update_rail_panel() { rail_panel_->setEnabled(selected_rail_ != -1); }

}  // namespace mavrel::holes
