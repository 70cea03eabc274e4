/*
 * Collects the project fields and the number of locations for a save, beside a short verdict on
 * the design. The caller fills the window through show_for; from then on each change of text
 * recolours the required fields and decides whether Save is enabled. Save, or Enter in a field,
 * runs the checks in turn and stops at the first that fails, with the window still open for a
 * correction. Once all pass, the window hides and emits the values; writing the file is the
 * receiver's work.
 */
#include "ui/project/save_calculation_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "design/field_values.h"
#include "design/messages.h"
#include "design/number_format.h"
#include "design/text_number.h"
#include "files/path_names.h"
#include "ui/common/widget_setters.h"
#include "ui/results/status_panel.h"

namespace mavrel::ui {

namespace {

// The pale blue fill of a required field that is still empty.
const QColor kMissingFieldColour(202, 231, 250);

// The status line of the save window: the verdict of the current design in
// a few words, and whether it wraps onto two lines.
struct SaveStatusLine {
    // May hold a "\n\r" break, which show_for turns into "\n" for the label.
    std::string text;
    bool wrap = false;
    bool fail = false;  // painted red
};

// The order of the rules decides the result. A red design with "at column face" and too little
// steel first gets "Fail at column face", then "Fail (insufficient steel area)", and the latter is
// shown. Green is shut out of all the failure rules, and the text stays empty when no rule
// applies, as for amber whose one trouble is too many perimeters.
SaveStatusLine save_status_line(const DesignState& s) {
    const StatusColour c = s.status.colour;
    const bool green = c == StatusColour::Green;
    const bool red = c == StatusColour::Red;
    const std::string& verdict = s.status.line_2;
    SaveStatusLine out;
    // Later rules override earlier ones.
    if (green) out.text = "No Corvane\u00AE required";
    if (c == StatusColour::Amber && !s.rails_too_close && s.spacing_within_limit && !s.too_many_perimeters)
        out.text = "No errors";
    // These three compare the verdict's exact wording, so a change to the text where the status is
    // set has to be repeated here, or the rule silently stops matching.
    if (red && verdict == "at column face") out.text = "Fail at column face";
    if (red && verdict == "Please redesign column") out.text = "Fail at the 1st perimeter";
    if (red && verdict == "greater than 8") out.text = "Fail (number of perimeters greater than 8)";
    if (!green && s.rails_too_close) out.text = "Fail (rail spacing too close)";
    // Rails that are too close take precedence, so the two spacing messages exclude each other.
    if (!green && !s.spacing_within_limit && !s.rails_too_close)
        out.text = "Fail (rail spacings exceeds permited distance)";
    if (!green && !s.areas_sufficient) out.text = "Fail (insufficient steel area)";
    // Has to follow the two single rules it combines. When the rails are too close as well, it
    // does not apply and the steel area message stands alone.
    if (!green && !s.areas_sufficient && !s.spacing_within_limit && !s.rails_too_close) {
        out.text = "Fail (insufficient steel area and rail spacings \n\rexceeds permited distance)";
        out.wrap = true;
    }
    // The word "Fail" in the text is what turns the panel red, so the text of a new failure rule
    // must contain it.
    out.fail = out.text.find("Fail") != std::string::npos;
    return out;
}

}  // namespace

SaveCalculationWindow::SaveCalculationWindow(MessageSink& messages, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), messages_(messages, this) {
    setObjectName("TForm3");
    setWindowTitle("Save calculation");

    auto* form = new QFormLayout;
    // Takes the member pointer by reference, so each call both creates a field and stores it. The
    // connection made here means that any later change of text, typed or set by code, runs
    // update_save_button.
    const auto row = [&](QLineEdit*& edit, const char* name, const char* caption) {
        edit = named(new QLineEdit(this), name);
        edit->setMinimumWidth(260);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, &SaveCalculationWindow::update_save_button);
    };
    row(project_reference_edit_, "Edit1", "Project reference (number):");
    row(project_name_edit_, "Edit2", "Project name:");
    row(project_name_2_edit_, "Edit3", "");
    row(column_reference_edit_, "Edit4", "Column reference:");
    row(revision_edit_, "Edit5", "Revision:");
    row(building_edit_, "Edit6", "Building:");
    row(floor_edit_, "Edit7", "Floor:");
    row(locations_edit_, "Edit8", "Number of locations:");
    // textEdited is emitted for the user's typing but not for setText, so filling the window in
    // show_for cannot bring up the message about numbers.
    connect(locations_edit_, &QLineEdit::textEdited, this, &SaveCalculationWindow::locations_changed);
    // Enter in any field is "Save", the window's default button.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::returnPressed, this, &SaveCalculationWindow::save_clicked);

    confirm_save_button_ = named(new QPushButton("Save", this), "BitBtn1");
    confirm_save_button_->setDefault(true);  // drawn as the default
    cancel_button_ = named(new QPushButton("Cancel", this), "BitBtn2");
    connect(confirm_save_button_, &QPushButton::clicked, this, &SaveCalculationWindow::save_clicked);
    connect(cancel_button_, &QPushButton::clicked, this, [this] {
        hide();
        emit cancelled();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm_save_button_);
    buttons->addWidget(cancel_button_);

    status_panel_ = named(new QWidget(this), "Panel2");
    status_panel_->setAutoFillBackground(true);
    auto* status_layout = new QVBoxLayout(status_panel_);
    status_line_ = named(new QLabel(status_panel_), "Label8");
    status_line_->setAlignment(Qt::AlignCenter);
    status_line_->setMinimumHeight(32);
    status_layout->addWidget(status_line_);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addLayout(buttons);
    outer->addWidget(status_panel_);
    // Set at the very end: the change runs update_save_button, which uses all the required fields
    // and the Save button.
    locations_edit_->setText("1");
}

void SaveCalculationWindow::show_for(const files::ProjectStrings& p, int number_of_locations, const DesignState& state) {
    const SaveStatusLine status = save_status_line(state);
    status_line_->setWordWrap(status.wrap);
    status_line_->setText(QString::fromStdString(status.text).replace("\n\r", "\n"));
    // A failure text overrides the design's own colour: an amber design with too little steel gets
    // a red panel.
    set_palette_colour(status_panel_, QPalette::Window,
                       status.fail ? verdict_rgb(StatusColour::Red) : verdict_rgb(state.status.colour));
    const std::pair<QLineEdit*, const std::string*> fields[] = {
        {project_reference_edit_, &p.project_reference}, {project_name_edit_, &p.project_name},
        {project_name_2_edit_, &p.project_name_2},       {column_reference_edit_, &p.column_reference},
        {revision_edit_, &p.revision},                   {building_edit_, &p.building},
        {floor_edit_, &p.floor},
    };
    for (const auto& [edit, text] : fields) edit->setText(QString::fromStdString(*text));
    locations_edit_->setText(QString::number(number_of_locations));
    // A red mark can be left from an earlier showing, and setText emits nothing when the text is
    // unchanged. The mark is therefore cleared and the button worked out once more at the end.
    set_red(locations_edit_, false);
    update_save_button();
}

void SaveCalculationWindow::locations_changed() {
    const QString text = locations_edit_->text();
    // An emptied field brings no message, so the user can clear it and type again; the textChanged
    // connection has Save disabled meanwhile.
    if (text.isEmpty()) return;
    const bool number = is_numeric(text.toStdString());
    set_red(locations_edit_, !number);
    if (!number) messages_.show("Incorrect value", "Numerical values only", MessageIcon::Warning);
    update_save_button();
}

// Four fields are required; the second name line, revision, building and floor may stay empty.
// Being filled is not enough for the locations: "abc" gets the white fill, but its red mark still
// keeps Save disabled.
void SaveCalculationWindow::update_save_button() {
    bool all = true;
    for (QLineEdit* e : {project_reference_edit_, project_name_edit_, column_reference_edit_, locations_edit_}) {
        const bool filled = !e->text().isEmpty();
        set_palette_colour(e, QPalette::Base, filled ? QColor(Qt::white) : kMissingFieldColour);
        all = all && filled;
    }
    confirm_save_button_->setEnabled(all && !is_red(locations_edit_));
}

void SaveCalculationWindow::save_clicked() {
    // Enter in a field comes straight here, even while the button is disabled.
    if (!confirm_save_button_->isEnabled()) return;
    files::ProjectStrings p;
    p.project_reference = project_reference_edit_->text().toStdString();
    p.project_name = project_name_edit_->text().toStdString();
    p.project_name_2 = project_name_2_edit_->text().toStdString();
    p.column_reference = column_reference_edit_->text().toStdString();
    p.revision = revision_edit_->text().toStdString();
    p.building = building_edit_->text().toStdString();
    p.floor = floor_edit_->text().toStdString();

    // Joined just to scan them in one go. The second name line is left out, in step with the
    // fields the message lists.
    const std::string joined = p.project_reference + p.project_name + p.column_reference + p.revision + p.building + p.floor;
    if (joined.find_first_of(files::kForbiddenNameCharacters) != std::string::npos) {
        std::string listed;
        for (char c : files::kForbiddenNameCharacters) listed += std::string(listed.empty() ? "" : " ") + c;
        messages_.show("Invalid file name",
                       "Project reference, project name, column reference, revision, building and floor\n\r"
                       "cannot contain any of the following characters:\n\r" + listed,
                       MessageIcon::Warning);
        return;
    }
    // The names become folders and files: the one check they all go through.
    if (const std::string fault = files::project_path_fault(p); !fault.empty()) {
        messages_.show("Invalid file name", fault + ".", MessageIcon::Warning);
        return;
    }
    const std::optional<int> locations = parse_whole_number(locations_edit_->text().toStdString());
    // The missing value is tested first, as the two tests after it read the number. The limit of 1
    // is checked apart from the range, so 0 is refused whatever the range's lower end.
    if (!locations || *locations < 1 || !within(kLocationsRange, *locations)) {
        messages_.show("Error",
                       "'" + locations_edit_->text().toStdString() + "' is not a valid number of locations (1 to " +
                           fmt0(kLocationsRange.high) + ").",
                       MessageIcon::Warning);
        return;
    }
    // Hidden before the signal, because this window stays on top and the receiver may show
    // messages of its own while saving.
    hide();
    emit save_requested(p, *locations);
}

}  // namespace mavrel::ui
