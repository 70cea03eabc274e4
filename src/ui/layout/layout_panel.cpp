/*
 * Builds the layout picture and the groups of controls round it, turns their Qt signals into the
 * panel's own, and shows the design state on them. It changes no design itself: handlers elsewhere
 * act on the signals, and the outcome comes back through show_state() and refresh(). Some setters
 * block signals, so that showing a state does not look like user input, while others let them
 * through on purpose; which kind is used decides whether the handlers run. Several tables are tied
 * by index to buttons, sides and corners, so their orders must change together.
 */
#include "ui/layout/layout_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/layout_editing.h"
#include "design/settings.h"
#include "ui/commands/command_rules.h"
#include "ui/pages/form_rows.h"
#include "ui/pictures/picture_label.h"
#include "ui/commands/layout_commands.h"
#include "ui/common/widget_setters.h"
#include "ui/layout/layout_image.h"

namespace mavrel::ui {

namespace {

// The rails picture's size in pixels: its pictures are drawn for it.
constexpr QSize kRailsPictureSize(120, 72);
// The title is also compared with this text, so the spaces belong to it.
const QString kLayoutCaption = QStringLiteral(" Layout  ");

// A file's or the design's text without the typing handlers.
void put_text(QLineEdit* e, const QString& t) {
    // Setting an equal text again would still move the cursor to the end while the user types.
    if (e->text() == t) return;
    const QSignalBlocker block(e);
    e->setText(t);
}

// With signals blocked, neither toggle signal of the panel goes out for a tick set this way.
void put_tick(QCheckBox* b, bool on) {
    if (b->isChecked() == on) return;
    const QSignalBlocker block(b);
    b->setChecked(on);
}

}  // namespace

// Button i stands for kStudDiameters[i], so both lists must keep the same order and length.
const std::array<const char*, 7> LayoutPanel::kStudButtonNames = {
    "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9"};
// Pairs of add and remove, in the order top, bottom, left, right.
const std::array<const char*, 8> LayoutPanel::kRailButtonNames = {
    "SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton12",
    "SpeedButton16", "SpeedButton15", "SpeedButton13", "SpeedButton14"};
// Top left, bottom left, bottom right, top right: anticlockwise from the top left. The index is
// also the id sent with corner_clicked.
const std::array<const char*, 4> LayoutPanel::kCornerButtonNames = {"SpeedButton25", "SpeedButton26", "SpeedButton27",
                                                                    "SpeedButton28"};
// In the order of ViewMove, because the button's index is cast to that type.
const std::array<const char*, 7> LayoutPanel::kViewButtonNames = {
    "SpeedButton11", "SpeedButton10", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "Button1"};

// The widgets are made as children of the given parent, but the boxes are not yet in any layout;
// lay_out() places them.
LayoutPanel::LayoutPanel(QWidget* parent) : QObject(parent) {
    layout_box_ = named(new QGroupBox(kLayoutCaption, parent), "Beveles2");
    layout_canvas_ = named(new LayoutImage(layout_box_), "Image_canvas");
    auto* layout_frame = new QVBoxLayout(layout_box_);
    layout_frame->setContentsMargins(6, 4, 6, 6);
    layout_frame->addWidget(layout_canvas_, 0, Qt::AlignCenter);
    connect(layout_canvas_, &LayoutImage::clicked, this, &LayoutPanel::picture_clicked);

    forced_spacing_box_ = named(new QGroupBox(" Force spacing  ", parent), "Panel9");
    forced_spacings_check_ = check_box(forced_spacing_box_, "CheckBox1", "Use forced spacings");
    first_stud_spacing_edit_ = sized_edit(forced_spacing_box_, "Edit41", kSpacingSample);
    subsequent_stud_spacing_edit_ = sized_edit(forced_spacing_box_, "Edit42", kSpacingSample);
    first_stud_label_ = caption(forced_spacing_box_, "Label57", "First stud", first_stud_spacing_edit_);
    first_stud_unit_ = named_label(forced_spacing_box_, "Label61", "mm");
    subsequent_studs_label_ = caption(forced_spacing_box_, "Label59", "Subsequent studs", subsequent_stud_spacing_edit_);
    subsequent_studs_unit_ = named_label(forced_spacing_box_, "Label62", "mm");
    auto* forced = new QGridLayout(forced_spacing_box_);
    forced->setContentsMargins(8, 2, 8, 4);
    forced->setVerticalSpacing(2);
    forced->addWidget(forced_spacings_check_, 0, 0, 1, 7);
    add_row(forced, 1, first_stud_label_, first_stud_spacing_edit_, first_stud_unit_);
    // Column 3 is an empty gap between the two spacings, and column 7 takes the spare width so
    // that the fields stay together at the left.
    forced->setColumnMinimumWidth(3, 12);
    forced->addWidget(subsequent_studs_label_, 1, 4);
    forced->addWidget(subsequent_stud_spacing_edit_, 1, 5);
    forced->addWidget(subsequent_studs_unit_, 1, 6);
    forced->setColumnStretch(7, 1);
    // This toggle and the two text signals below fire for changes made by the program as well,
    // unless the setter blocks them.
    connect(forced_spacings_check_, &QCheckBox::toggled, this, &LayoutPanel::forced_spacings_toggled);
    connect(first_stud_spacing_edit_, &QLineEdit::textChanged, this, [this] { emit forced_spacing_edited(FirstStud); });
    connect(subsequent_stud_spacing_edit_, &QLineEdit::textChanged, this,
            [this] { emit forced_spacing_edited(SubsequentStuds); });

    stud_box_ = named(new QGroupBox(" Stud  ", parent), "Panel10");
    auto* studs = new QHBoxLayout(stud_box_);
    studs->setContentsMargins(8, 2, 8, 4);
    stud_group_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < stud_buttons_.size(); ++i) {
        const int diameter = kStudDiameters[i];
        auto* b = radio_button(stud_box_, kStudButtonNames[i], QString::number(diameter));
        stud_buttons_[i] = b;
        // The diameter itself is the button's id, which lets show_state() find the button for the
        // design's diameter directly.
        stud_group_->addButton(b, diameter);
        studs->addWidget(b);
        // The clicked signal comes from the user only, so checking a button in show_state() cannot
        // start a change of diameter.
        connect(b, &QRadioButton::clicked, this, [this, diameter] { emit stud_diameter_clicked(diameter); });
    }
    stud_buttons_[0]->setEnabled(false);
    auto_diameter_check_ = check_box(stud_box_, "CheckBox2", "Auto");
    studs->addStretch(1);
    studs->addWidget(auto_diameter_check_);
    connect(auto_diameter_check_, &QCheckBox::toggled, this, &LayoutPanel::auto_diameter_toggled);

    // The rail buttons stand round the picture on the side they change.
    rails_box_ = named(new QGroupBox(" Add/remove rails  ", parent), "Panel11");
    rails_picture_ = named(new PictureLabel(rails_box_), "Image2");
    rails_picture_->setFixedSize(kRailsPictureSize);
    rails_picture_->show_picture(QStringLiteral("AddRails_off"));
    const char* rail_hints[8] = {"Add rail (top)",    "Remove rail (top)",  "Add rail (bottom)",
                                 "Remove rail (bottom)", "Add rail (left)", "Remove rail (left)",
                                 "Add rail (right)",  "Remove rail (right)"};
    const auto small_button = [&](const char* name, const char* hint, const QString& text) {
        QToolButton* b = named(new QToolButton(rails_box_), name);
        b->setToolTip(hint);
        b->setText(text);
        return b;
    };
    static constexpr Side sides[4] = {Side::Top, Side::Bottom, Side::Left, Side::Right};
    // Even indexes add and odd ones remove, and i / 2 picks the side. Index 5 gives sides[2],
    // left, and removes.
    for (std::size_t i = 0; i < rail_buttons_.size(); ++i) {
        rail_buttons_[i] = small_button(kRailButtonNames[i], rail_hints[i], i % 2 == 0 ? "+" : "−");
        const Side side = sides[i / 2];
        const bool add = i % 2 == 0;
        connect(rail_buttons_[i], &QToolButton::clicked, this, [this, side, add] { emit rail_clicked(side, add); });
    }
    corner_group_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < corner_buttons_.size(); ++i) {
        QToolButton* b = small_button(kCornerButtonNames[i], "Rotate corner rail", "↻");
        corner_buttons_[i] = b;
        corner_group_->addButton(b, static_cast<int>(i));
    }
    connect(corner_group_, &QButtonGroup::idClicked, this, &LayoutPanel::corner_clicked);
    // Rows: top (corners, top pair), the picture with the left and right
    // pairs beside it, bottom (corners, bottom pair).
    auto* rails = new QGridLayout(rails_box_);
    rails->setContentsMargins(8, 2, 8, 4);
    rails->setSpacing(2);
    // Takes the index of an add button; the matching remove button is the next one.
    const auto pair = [&](std::size_t first) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(rail_buttons_[first]);
        h->addWidget(rail_buttons_[first + 1]);
        return h;
    };
    const auto column_pair = [&](std::size_t first) {
        auto* v = new QVBoxLayout;
        v->setSpacing(2);
        v->addStretch(1);
        v->addWidget(rail_buttons_[first]);
        v->addWidget(rail_buttons_[first + 1]);
        v->addStretch(1);
        return v;
    };
    // Each corner button at its corner.
    rails->setColumnStretch(0, 1);
    rails->addWidget(corner_buttons_[0], 0, 2, Qt::AlignLeft);
    rails->addLayout(pair(0), 0, 3, Qt::AlignHCenter);
    rails->addWidget(corner_buttons_[3], 0, 4, Qt::AlignRight);
    rails->addLayout(column_pair(4), 1, 1);
    rails->addWidget(rails_picture_, 1, 2, 1, 3, Qt::AlignCenter);
    rails->addLayout(column_pair(6), 1, 5);
    rails->addWidget(corner_buttons_[1], 2, 2, Qt::AlignLeft);
    rails->addLayout(pair(2), 2, 3, Qt::AlignHCenter);
    rails->addWidget(corner_buttons_[2], 2, 4, Qt::AlignRight);
    // The outer columns 0 and 6 stretch equally, which keeps the picture and its buttons centred
    // in the box.
    rails->setColumnStretch(6, 1);

    view_panel_ = named(new QWidget(parent), "Panel13");
    auto* view = new QHBoxLayout(view_panel_);
    view->setContentsMargins(2, 0, 2, 0);
    view->setSpacing(2);
    const char* view_hints[7] = {"Zoom in", "Zoom out", "Move left", "Move right", "Move up", "Move down", "Reset"};
    const char* view_text[7] = {"+", "−", "←", "→", "↑", "↓", "Reset"};
    for (std::size_t i = 0; i < view_buttons_.size(); ++i) {
        QToolButton* b = named(new QToolButton(view_panel_), kViewButtonNames[i]);
        b->setToolTip(view_hints[i]);
        b->setText(view_text[i]);
        view_buttons_[i] = b;
        view->addWidget(b);
        // Copied into the handler, so each button keeps its own move after the loop.
        const auto move = static_cast<ViewMove>(i);
        connect(b, &QToolButton::clicked, this, [this, move] { emit view_move_clicked(move); });
    }
    view->addStretch(1);
}

// The picture goes into the first cell of the results grid and the control groups go one after
// another into the other layout.
void LayoutPanel::lay_out(QGridLayout* results, QBoxLayout* beside) {
    results->addWidget(layout_box_, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(forced_spacing_box_), static_cast<QWidget*>(stud_box_),
                       static_cast<QWidget*>(rails_box_), view_panel_})
        beside->addWidget(w);
}

// This is the live pixmap, not a copy. Painting into it shows on screen only after a repaint,
// which update_picture() asks for.
QPixmap& LayoutPanel::picture() { return layout_canvas_->canvas(); }

void LayoutPanel::clear_picture() { layout_canvas_->clear_canvas(); }

void LayoutPanel::update_picture() { layout_canvas_->update(); }

// The same palette colour that clear_canvas() fills with, so a drawing can match the empty
// picture.
QColor LayoutPanel::picture_background() const { return layout_canvas_->palette().color(QPalette::Button); }

void LayoutPanel::show_layout_caption() { layout_box_->setTitle(kLayoutCaption); }

void LayoutPanel::show_preview_caption() { layout_box_->setTitle(" Preview  "); }

QLineEdit* LayoutPanel::field(ForcedSpacing f) const {
    return f == FirstStud ? first_stud_spacing_edit_ : subsequent_stud_spacing_edit_;
}

// Fills only this panel's part of the inputs. Red fields are added to the set under the key of
// their control name, and marks already in the set are left alone.
void LayoutPanel::fill_inputs(MainInputs& in) const {
    in.use_forced_spacings = forced_spacings_check_->isChecked();
    in.first_stud_spacing = first_stud_spacing_edit_->text().toStdString();
    in.subsequent_stud_spacing = subsequent_stud_spacing_edit_->text().toStdString();
    in.auto_stud_diameter = auto_diameter_check_->isChecked();
    for (QLineEdit* e : {first_stud_spacing_edit_, subsequent_stud_spacing_edit_})
        if (is_red(e)) in.red.insert(field_of_control(e->objectName().toStdString()));
}

void LayoutPanel::show_field_texts(const MainInputs& in) {
    put_text(first_stud_spacing_edit_, QString::fromStdString(in.first_stud_spacing));
    put_text(subsequent_stud_spacing_edit_, QString::fromStdString(in.subsequent_stud_spacing));
}

void LayoutPanel::show_auto_diameter(bool on) { put_tick(auto_diameter_check_, on); }

void LayoutPanel::put_ticks(const MainInputs& in) {
    put_tick(forced_spacings_check_, in.use_forced_spacings);
    put_tick(auto_diameter_check_, in.auto_stud_diameter);
}

// Signals are not blocked here: if the box was ticked, forced_spacings_toggled goes out and its
// handler runs.
void LayoutPanel::untick_forced_spacings() { forced_spacings_check_->setChecked(false); }

// These setters let their signals through too, so each field that held text reports an edit.
void LayoutPanel::clear_for_new_calculation() {
    first_stud_spacing_edit_->clear();
    subsequent_stud_spacing_edit_->clear();
    auto_diameter_check_->setChecked(true);
}

QString LayoutPanel::forced_spacing_text(ForcedSpacing f) const { return field(f)->text(); }

// Must match the object names given in the constructor, since fill_inputs() looks the same fields
// up by object name.
const char* LayoutPanel::forced_spacing_name(ForcedSpacing f) { return f == FirstStud ? "Edit41" : "Edit42"; }

void LayoutPanel::mark_forced_spacing(ForcedSpacing f, bool bad) { set_red(field(f), bad); }

// Unlike put_text(), this lets textChanged out; a caller that caps a value relies on it to get the
// layout drawn.
void LayoutPanel::set_forced_spacing(ForcedSpacing f, const QString& text) { field(f)->setText(text); }

// A group is usable only if the result view allows it and `live` is true. The rest follows the
// state alone, so calling this again with the same state changes nothing further.
void LayoutPanel::show_state(const DesignState& s, const MainInputs& in, bool live) {
    const ResultView& v = s.view;
    set_enabled(forced_spacing_box_, v.forced_spacing_enabled && live);
    set_enabled(stud_box_, v.stud_choice_enabled && live);
    set_enabled(rails_box_, v.rail_editing_enabled && live);
    set_enabled(view_panel_, v.view_moves_enabled && live);
    const QColor caption = v.result_captions_grey ? QColor(172, 168, 153) : QColor(0, 0, 0);
    // The palette is replaced only when the colour differs, which spares the boxes a needless
    // restyle at each call.
    for (QGroupBox* g : {forced_spacing_box_, stud_box_, rails_box_}) {
        QPalette p = g->palette();
        if (p.color(QPalette::Active, QPalette::WindowText) != caption) {
            // The enabled look only: the captions of disabled controls inside
            // keep the grey that tells them apart.
            p.setColor(QPalette::Active, QPalette::WindowText, caption);
            p.setColor(QPalette::Inactive, QPalette::WindowText, caption);
            g->setPalette(p);
        }
    }
    // A result on show, a green one too, is the layout's, not the preview's.
    if (s.status.enabled && layout_box_->title() != kLayoutCaption) layout_box_->setTitle(kLayoutCaption);
    for (std::size_t i = 0; i < stud_buttons_.size(); ++i) set_enabled(stud_buttons_[i], v.stud_button_enabled[i]);
    // The chosen stud button is always the design's diameter (none before a design).
    QAbstractButton* const chosen = stud_group_->button(s.stud_diameter);
    // A diameter that is no button's id gives null here, and then no button may stay checked. An
    // exclusive group does not let its checked button be unchecked, so exclusivity is lifted for
    // the loop and restored after it. Both the group and each button are blocked meanwhile, so no
    // signal reports the change.
    if (stud_group_->checkedButton() != chosen) {
        const QSignalBlocker block(stud_group_);
        stud_group_->setExclusive(false);
        for (QAbstractButton* other : stud_group_->buttons()) {
            const QSignalBlocker block_button(other);
            other->setChecked(other == chosen);
        }
        stud_group_->setExclusive(true);
    }
    rails_picture_->show_picture(QString::fromStdString(v.add_rails_picture));
    static constexpr Side sides[4] = {Side::Top, Side::Bottom, Side::Left, Side::Right};
    for (std::size_t i = 0; i < rail_buttons_.size(); ++i) {
        const Side side = sides[i / 2];
        // Only the top and left pairs can be hidden. With rail_top_visible false, buttons 0 and 1
        // go, while the bottom and right pairs stay visible whatever the view says.
        set_visible(rail_buttons_[i], (side != Side::Top || v.rail_top_visible) && (side != Side::Left || v.rail_left_visible));
        // A change that would be refused shows as blocked.
        const bool held = side_held_by_rail_groups(s, side);
        // Adding needs only a side that is not held. Removing also needs a live layout and a rail
        // that may go. An add button left enabled without a live layout still cannot be used,
        // because its box is disabled above.
        set_enabled(rail_buttons_[i], i % 2 == 0 ? !held : live && rail_removable(s, side, in));
    }
    // Comes last and wipes the picture itself, not just the controls.
    if (v.layout_cleared) layout_canvas_->clear_canvas();
}

// The position is used directly as a row number below, so it must lie between 0 and 6.
void LayoutPanel::refresh(int column_position) {
    // In a disabled box the fields inside keep their own state; it is brought up to date when
    // refresh() runs with the box enabled.
    if (own_enabled(forced_spacing_box_)) {
        const bool forced = forced_spacings_check_->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(first_stud_label_), static_cast<QWidget*>(subsequent_studs_label_),
                           static_cast<QWidget*>(first_stud_unit_), static_cast<QWidget*>(subsequent_studs_unit_),
                           static_cast<QWidget*>(first_stud_spacing_edit_),
                           static_cast<QWidget*>(subsequent_stud_spacing_edit_)})
            set_enabled(w, forced);
    }
    // The corners that carry a rail to turn, by support position.
    static const bool corners[7][4] = {{true, true, true, true},   {false, false, true, false},
                                       {false, true, true, true},  {false, true, true, false},
                                       {false, true, true, false}, {false, false, true, false},
                                       {false, false, true, false}};
    // The corner buttons are hidden, not just greyed, while rail editing is off. With it on,
    // position 2 reads {false, true, true, true}, so the top left button is hidden and the other
    // three show; position 5 leaves only the bottom right one.
    const bool rail_editing_enabled = own_enabled(rails_box_);
    for (std::size_t i = 0; i < corner_buttons_.size(); ++i)
        set_visible(corner_buttons_[i], rail_editing_enabled && corners[column_position][i]);
}

}  // namespace mavrel::ui
