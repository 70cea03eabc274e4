/*
 * Builds the link table, eight rows of diameter, number and area, and keeps typing, tick boxes and
 * the design's input snapshot in step. The fields lie in one flat array at index 3 * row + column,
 * row 0 being 0.5d and rows 1 to 7 U1 to U7. Typing a number of links may copy the 0.5d diameter
 * into that row, while the U1 area has a check of its own; both report through edited. Loads write
 * without handlers and then set the display by themselves.
 */
#include "ui/pages/link_conversion_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QSignalBlocker>

#include "design/text_number.h"
#include "ui/commands/command_rules.h"
#include "ui/pages/form_rows.h"

namespace mavrel::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

const QString kLinkDiameterSample = QStringLiteral("10.5");
const QString kLinkCountSample = QStringLiteral("100");

}  // namespace

LinkConversionPage::LinkConversionPage(MessageSink& messages, QWidget* parent)
    : QWidget(parent), messages_(messages) {
    setObjectName("Link_conversion_page");
    auto* page = new QVBoxLayout(this);

    // Columns: row name, diameter, number of links, area, unit.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    diameter_caption_ = named_label(this, "Label2", "Diameter");
    count_caption_ = named_label(this, "Label3", "No.of links");
    area_caption_ = named_label(this, "Label5", "Area");
    grid->addWidget(diameter_caption_, 0, 1, Qt::AlignHCenter);
    grid->addWidget(count_caption_, 0, 2, Qt::AlignHCenter);
    grid->addWidget(area_caption_, 0, 3, Qt::AlignHCenter);
    const char* rows[8] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
    for (int k = 0; k < 8; ++k) {
        for (int c = 0; c < 3; ++c) {
            // Names run from Edit2 to Edit25: the U3 area has k = 3 and c = 2, so it is Edit13 at
            // index 11. fill_inputs reports red fields by these names.
            const QByteArray name = "Edit" + QByteArray::number(2 + 3 * k + c);
            const QString& sample = c == 0 ? kLinkDiameterSample : c == 1 ? kLinkCountSample : kAreaSample;
            QLineEdit* e = sized_edit(this, name.constData(), sample);
            fields_[static_cast<std::size_t>(3 * k + c)] = e;
            grid->addWidget(e, k + 1, c + 1);
        }
        fields_[static_cast<std::size_t>(3 * k + 2)]->setEnabled(false);
        grid->addWidget(caption(this, "", rows[k], fields_[static_cast<std::size_t>(3 * k)]), k + 1, 0);
        const QByteArray unit = "Label" + QByteArray::number(12 + k);
        area_units_[static_cast<std::size_t>(k)] = named_label(this, unit.constData(), "mm ²");
        grid->addWidget(area_units_[static_cast<std::size_t>(k)], k + 1, 4);
    }
    grid->setColumnStretch(5, 1);
    page->addLayout(grid);
    page->addSpacing(8);

    same_diameters_check_ = check_box(this, "CheckBox5", "Use same link diameters");
    same_diameters_check_->setChecked(true);
    area_input_check_ = check_box(this, "CheckBox6", "Input link area");
    clear_button_ = push_button(this, "BitBtn1", "Clear values");
    page->addWidget(same_diameters_check_);
    page->addWidget(area_input_check_);
    auto* clear = new QHBoxLayout;
    clear->addWidget(clear_button_);
    clear->addStretch(1);
    page->addLayout(clear);
    page->addStretch(1);

    back_button_ = push_button(this, "ColorButton7", "Back");
    calculate_button_ = push_button(this, "ColorButton3", "Calculate");
    page->addLayout(page_foot(back_button_, calculate_button_));

    connect(back_button_, &QPushButton::clicked, this, &LinkConversionPage::back_requested);
    connect(calculate_button_, &QPushButton::clicked, this, &LinkConversionPage::calculate_requested);
    connect(clear_button_, &QPushButton::clicked, this, [this] {
        // The local layout named clear hides the method of that name in this scope, so the call
        // needs this->.
        if (messages_.ask("Clear all ?", "Are you sure you want to clear link conversion values ?", false) ==
            MessageSink::Answer::Yes)
            this->clear();
    });
    for (int i = 0; i < 24; ++i)
        connect(field(i), &QLineEdit::textChanged, this, [this, i] { field_changed(i); });
    // Ticks set by the program run their handlers too.
    connect(same_diameters_check_, &QCheckBox::toggled, this, &LinkConversionPage::show_copied_diameters);
    connect(area_input_check_, &QCheckBox::toggled, this, [this] {
        show_area_input(area_input_check_->isChecked());
        emit u1_area_to_follow();
    });
}

void LinkConversionPage::fill_inputs(MainInputs& in) const {
    for (int k = 0; k < 8; ++k) {
        in.link_diameter(k) = str(field(3 * k)->text());
        in.link_count(k) = str(field(3 * k + 1)->text());
        in.link_area(k) = str(field(3 * k + 2)->text());
    }
    for (const QLineEdit* e : fields_)
        if (is_red(e)) in.red.insert(field_of_control(str(e->objectName())));
    in.same_link_diameters = same_diameters_check_->isChecked();
    in.link_area_input = area_input_check_->isChecked();
}

void LinkConversionPage::show_area_input(bool typed) {
    for (int k = 0; k < 8; ++k) {
        field(3 * k)->setVisible(!typed);
        field(3 * k + 1)->setVisible(!typed);
        field(3 * k + 2)->setEnabled(typed);
    }
    diameter_caption_->setVisible(!typed);
    count_caption_->setVisible(!typed);
}

// No handler runs for what is put here, so the shading and the visible columns are set by the two
// calls at the end, and u1_area_to_follow is not emitted.
void LinkConversionPage::put_inputs(const MainInputs& in) {
    for (int k = 0; k < 8; ++k) {
        put_text(field(3 * k), in.link_diameter(k));
        put_text(field(3 * k + 1), in.link_count(k));
        put_text(field(3 * k + 2), in.link_area(k));
    }
    put_tick(same_diameters_check_, in.same_link_diameters);
    put_tick(area_input_check_, in.link_area_input);
    show_copied_diameters();
    show_area_input(area_input_check_->isChecked());
}

// The numbers of links are left as they stand. Writing without handlers keeps these results from
// being checked and reported like typed values.
void LinkConversionPage::show_worked_out(const MainInputs& in) {
    for (int k = 0; k < 8; ++k) {
        put_text(field(3 * k), in.link_diameter(k));
        put_text(field(3 * k + 2), in.link_area(k));
    }
}

// Index 2 is the 0.5d area. Blocked signals keep field_changed from running, so no edited follows
// from a result.
void LinkConversionPage::show_half_d_area(const std::string& area) {
    const QSignalBlocker block(field(2));
    field(2)->setText(QString::fromStdString(area));
}

void LinkConversionPage::mark_bad_entries() {
    for (QLineEdit* e : fields_) mark_bad_entry(e);
}

void LinkConversionPage::highlight_missing_fields() {
    const auto paint = [](QLineEdit* e, bool in_scope) {
        set_palette_colour(e, QPalette::Base, in_scope && e->text().isEmpty() ? kMissingFieldColour : QColor(Qt::white));
    };
    // The U1 area when typed; else 0.5d and the U1 row, whose diameter
    // comes from 0.5d while the same diameters are used.
    if (area_input_check_->isChecked()) {
        // Index 5 is the U1 area, 3 * 1 + 2. Diameters and numbers are hidden in this mode and
        // keep the colours they had.
        paint(field(5), true);
        return;
    }
    // Wipes a highlight left from the time the area was typed.
    paint(field(5), false);
    for (int i : {0, 1, 4}) paint(field(i), true);
    if (same_diameters_check_->isChecked()) set_palette_colour(field(3), QPalette::Base, palette().color(QPalette::Button));
    else paint(field(3), true);
}

// The flag makes the change handlers skip checks, messages and diameter copying, while they still
// emit edited. The earlier value is put back at the end, not false, so a clear started within
// another does not end the outer one's quiet.
void LinkConversionPage::clear() {
    const bool clearing = clearing_;
    clearing_ = true;
    for (QLineEdit* e : fields_) set_red(e, false);
    for (QLineEdit* e : fields_) e->clear();
    clearing_ = clearing;
}

void LinkConversionPage::reset_switches() {
    same_diameters_check_->setChecked(true);
    area_input_check_->setChecked(false);
}

void LinkConversionPage::show_copied_diameters() {
    const bool copied = same_diameters_check_->isChecked();
    for (int k = 1; k <= 7; ++k) {
        QLineEdit* e = field(3 * k);
        // With copied diameters Tab passes over these fields but a click still enters them. Row 0
        // is left out of the loop because it is the source of the copies.
        e->setFocusPolicy(copied ? Qt::ClickFocus : Qt::StrongFocus);
        set_palette_colour(e, QPalette::Base, copied ? palette().color(QPalette::Button) : QColor(Qt::white));
    }
}

bool LinkConversionPage::area_input() const { return area_input_check_->isChecked(); }

void LinkConversionPage::enable_calculate(bool on) { set_enabled(calculate_button_, on); }

void LinkConversionPage::fill_test_input() {
    field(0)->setText("10");
    field(1)->setText("50");
    field(3)->setText("10");
    field(4)->setText("60");
}

void LinkConversionPage::field_changed(int index) {
    if (index == 5) {  // the U1 area has a check of its own
        u1_area_changed();
        return;
    }
    QLineEdit* e = field(index);
    if (!clearing_) {
        // The U3 area (Edit13) says so without an icon.
        const bool ok = check_number(e, messages_, false, index == 11 ? MessageIcon::None : MessageIcon::Warning);
        // The number of links of U1 to U7 brings the 0.5d diameter along.
        const int k = (index - 1) / 3;
        // In the number column index 4 gives k = 1 and fills field 3, the U1 diameter; index 1
        // gives k = 0 and is excluded, as 0.5d is the source. The copy is taken when a number
        // changes, so a later change of the 0.5d diameter does not reach a filled row until its
        // number changes again. The field written is a diameter, so the nested call copies nothing
        // further.
        if (index % 3 == 1 && k >= 1 && ok && e->text() != "0" && same_diameters_check_->isChecked())
            field(3 * k)->setText(field(0)->text());
    }
    if (e->text().isEmpty()) set_red(e, false);
    emit edited();
}

void LinkConversionPage::u1_area_changed() {
    QLineEdit* e = field(5);
    if (!clearing_) {
        // For an accepted area u1_area_to_follow is emitted while areas are typed, and before
        // edited. An empty text is neither accepted nor told as wrong.
        if (parse_number(str(e->text()))) {
            set_red(e, false);
            if (area_input_check_->isChecked()) emit u1_area_to_follow();
        } else if (!e->text().isEmpty()) {
            messages_.show("Incorrect value", "Numerical values only", MessageIcon::Warning);
            set_red(e, true);
        }
    }
    if (e->text().isEmpty()) set_red(e, false);
    emit edited();
}

}  // namespace mavrel::ui
