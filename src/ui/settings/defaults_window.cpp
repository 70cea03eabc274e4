/*
 * Shows the program's defaults as a form and writes them back when the window is closed.
 * put_values moves a files::Defaults into the widgets and values() collects one from them;
 * load_defaults_into_window and save_defaults join these two to the file in the data folder. The
 * constructor fills in built-in values only, so saved ones appear after load_defaults_into_window.
 * Widget signals keep the Close button, the 14 mm box and the cantilever box in step with the
 * rest, and closing hides the window after a successful save.
 */
#include "ui/settings/defaults_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "design/messages.h"
#include "report/report_pages.h"
#include "ui/common/file_chooser.h"
#include "ui/common/widget_setters.h"
#include "ui/pictures/pictures.h"
#include "ui/program/app_context.h"

namespace mavrel::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Changes only the text colour and weight, working on copies of the current palette and font so
// that their other properties stay.
void set_font_look(QLineEdit* e, const QColor& colour, bool bold) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, colour);
    e->setPalette(p);
    QFont f = e->font();
    f.setBold(bold);
    e->setFont(f);
}

}  // namespace

DefaultsWindow::DefaultsWindow(AppContext& app, MessageSink& messages, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), app_(app), messages_(messages, this) {
    setObjectName("TForm2");
    setWindowTitle("Defaults");

    auto* diameters = new QGroupBox("Allowed stud diameters", this);
    auto* diameter_grid = new QGridLayout(diameters);
    const char* diameter_names[7] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                     "CheckBox5", "CheckBox6", "CheckBox7"};
    for (std::size_t i = 0; i < diameter_boxes_.size(); ++i) {
        diameter_boxes_[i] = named(new QCheckBox(QString::number(kStudDiameters[i]) + " mm", diameters), diameter_names[i]);
        // Fills down the columns, four boxes to a column: box 5 lands in row 1, column 1.
        diameter_grid->addWidget(diameter_boxes_[i], static_cast<int>(i) % 4, static_cast<int>(i) / 4);
        // clicked comes from the user alone. toggled would also fire on setChecked, and filling
        // the form could then raise the "no diameter" message.
        connect(diameter_boxes_[i], &QCheckBox::clicked, this, &DefaultsWindow::diameter_clicked);
    }
    // The user cannot change this box; its tick comes from put_values or the built-in values.
    diameter_boxes_[0]->setEnabled(false);

    auto* material = new QGroupBox("Stud material", this);
    auto* material_layout = new QVBoxLayout(material);
    smooth_radio_ = named(new QRadioButton("Smooth", material), "RadioButton1");
    ribbed_radio_ = named(new QRadioButton("Ribbed", material), "RadioButton2");
    material_layout->addWidget(smooth_radio_);
    material_layout->addWidget(ribbed_radio_);
    // toggled also fires when code changes the choice, so put_values and restore_built_in_values
    // need not update the 14 mm box themselves.
    connect(smooth_radio_, &QRadioButton::toggled, this, &DefaultsWindow::stud_material_changed);

    auto* design = new QGroupBox("Design", this);
    auto* design_form = new QFormLayout(design);
    fyv_combo_ = named(new QComboBox(design), "ComboBox1");
    fyv_combo_->addItems({"460", "500"});
    auto* fyv_label = new QLabel("fyv (N/mm\u00B2):", design);
    fyv_label->setBuddy(fyv_combo_);
    design_form->addRow(fyv_label, fyv_combo_);
    help_panel_box_ = named(new QCheckBox("Show help panel", design), "CheckBox8");
    cantilever_box_ = named(new QCheckBox("No distance limit for cantilevers", design), "CheckBox9");
    // Stays locked until the access code or allow_cantilever_switch opens it.
    cantilever_box_->setEnabled(false);
    wall_limit_box_ = named(new QCheckBox("Walls (limit return length to 1.5d or 2b)", design), "CheckBox11");
    date_hidden_box_ = named(new QCheckBox("Date on printout hidden", design), "CheckBox10");
    for (QCheckBox* box : {help_panel_box_, cantilever_box_, wall_limit_box_, date_hidden_box_}) design_form->addRow(box);

    auto* folder = new QGroupBox(this);
    auto* folder_layout = new QGridLayout(folder);
    auto* folder_label = new QLabel("Default path for Corvane\u00AE projects:", folder);
    projects_folder_edit_ = named(new QLineEdit(folder), "Edit1");
    // The text changes only through browse_for_folder or put_values, so a path cannot be mistyped
    // here.
    projects_folder_edit_->setReadOnly(true);
    projects_folder_edit_->setMinimumWidth(320);
    folder_label->setBuddy(projects_folder_edit_);
    browse_button_ = named(new QPushButton("Browse...", folder), "SpeedButton1");
    folder_layout->addWidget(folder_label, 0, 0, 1, 2);
    folder_layout->addWidget(projects_folder_edit_, 1, 0);
    folder_layout->addWidget(browse_button_, 1, 1);
    auto* code_label = new QLabel("Xqj password:", folder);
    access_code_edit_ = named(new QLineEdit(folder), "Edit2");
    access_code_edit_->setEchoMode(QLineEdit::Password);
    code_label->setBuddy(access_code_edit_);
    folder_layout->addWidget(code_label, 2, 0, 1, 2);
    folder_layout->addWidget(access_code_edit_, 3, 0);
    connect(browse_button_, &QPushButton::clicked, this, &DefaultsWindow::browse_for_folder);
    // textChanged follows setText as well as typing, so a folder set by code updates the Close
    // button too.
    connect(projects_folder_edit_, &QLineEdit::textChanged, this, &DefaultsWindow::update_close_button);
    connect(access_code_edit_, &QLineEdit::textChanged, this, &DefaultsWindow::access_code_changed);

    auto* company = new QGroupBox("Printouts", this);
    auto* company_form = new QFormLayout(company);
    const char* company_captions[6] = {"Company name:", "Address:", "", "City / Town:", "Post code:", "Telephone:"};
    const char* company_names[6] = {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"};
    for (std::size_t i = 0; i < company_edits_.size(); ++i) {
        company_edits_[i] = named(new QLineEdit(company), company_names[i]);
        auto* caption = new QLabel(company_captions[i], company);
        caption->setBuddy(company_edits_[i]);
        company_form->addRow(caption, company_edits_[i]);
    }
    logo_image_ = named(new QLabel(company), "Image1");
    logo_image_->setFixedSize(160, 60);
    logo_image_->setAlignment(Qt::AlignCenter);
    logo_image_->setFrameShape(QFrame::StyledPanel);
    change_logo_button_ = named(new QPushButton("Change logo", company), "BitBtn3");
    auto* logo_row = new QHBoxLayout;
    logo_row->addWidget(logo_image_);
    logo_row->addWidget(change_logo_button_);
    logo_row->addStretch();
    company_form->addRow(logo_row);
    connect(change_logo_button_, &QPushButton::clicked, this, &DefaultsWindow::change_logo);

    close_button_ = named(new QPushButton("&Close", this), "BitBtn1");
    built_in_values_button_ = named(new QPushButton("&Default vaules", this), "BitBtn2");
    connect(close_button_, &QPushButton::clicked, this, &DefaultsWindow::close_window);
    connect(built_in_values_button_, &QPushButton::clicked, this, &DefaultsWindow::restore_built_in_values);

    auto* left = new QVBoxLayout;
    left->addWidget(diameters);
    left->addWidget(material);
    left->addWidget(design);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(folder);
    right->addWidget(company);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(built_in_values_button_);
    buttons->addStretch();
    buttons->addWidget(close_button_);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(buttons);

    // Has to come after all widgets are made: the call reaches the diameter boxes, the folder
    // field and the Close button.
    restore_built_in_values();
    // The form starts from the current settings here: 460 picks the first entry, anything else the
    // second.
    fyv_combo_->setCurrentIndex(app_.settings.fyv == 460 ? 0 : 1);
    // The window is not visible yet, so this only marks the logo as pending for showEvent.
    show_logo();
    update_close_button();
}

// Resets the diameters, help panel, cantilever and material choices. The folder, access code, fyv,
// company lines, logo, date and wall options keep what they show. Nothing is saved until the
// window closes.
void DefaultsWindow::restore_built_in_values() {
    const files::Defaults built_in;
    for (std::size_t i = 0; i < diameter_boxes_.size(); ++i) diameter_boxes_[i]->setChecked(built_in.allowed_diameter[i]);
    help_panel_box_->setChecked(true);
    cantilever_box_->setChecked(false);
    smooth_radio_->setChecked(true);
    update_close_button();
}

// Reads the ticks of disabled boxes like the others, so a locked cantilever box or a greyed 14 mm
// box still passes on its state. The logo comes from logo_file_, since its label holds only a
// picture.
files::Defaults DefaultsWindow::values() const {
    files::Defaults d;
    for (std::size_t i = 0; i < diameter_boxes_.size(); ++i) d.allowed_diameter[i] = diameter_boxes_[i]->isChecked();
    d.show_help_panel = help_panel_box_->isChecked();
    d.no_distance_limit_for_cantilevers = cantilever_box_->isChecked();
    d.projects_folder = projects_folder_edit_->text().toStdString();
    d.fyv = fyv_combo_->currentText().toStdString();
    d.access_code = access_code_edit_->text().toStdString();
    for (std::size_t i = 0; i < company_edits_.size(); ++i) d.company[i] = company_edits_[i]->text().toStdString();
    d.logo_file = logo_file_;
    d.date_hidden = date_hidden_box_->isChecked();
    // The constructor checks the smooth button and the pair is exclusive, so "not smooth" can only
    // mean ribbed.
    d.ribbed = !smooth_radio_->isChecked();
    d.limit_wall_return = wall_limit_box_->isChecked();
    return d;
}

// Fills the form without saving anything. The ticks set here raise no message, because
// diameter_clicked answers to user clicks only; the Close button is therefore updated explicitly
// at the end.
void DefaultsWindow::put_values(const files::Defaults& d) {
    for (std::size_t i = 0; i < diameter_boxes_.size(); ++i) diameter_boxes_[i]->setChecked(d.allowed_diameter[i]);
    help_panel_box_->setChecked(d.show_help_panel);
    cantilever_box_->setChecked(d.no_distance_limit_for_cantilevers);
    projects_folder_edit_->setText(q(d.projects_folder));
    // Another fyv leaves the list as it was (it offers these two only).
    if (d.fyv == "460") fyv_combo_->setCurrentIndex(0);
    if (d.fyv == "500") fyv_combo_->setCurrentIndex(1);
    access_code_edit_->setText(q(d.access_code));
    // setText sends no signal when the text stays the same, for example empty over empty, so the
    // role and the cantilever lock are worked out here in any case.
    access_code_changed();
    for (std::size_t i = 0; i < company_edits_.size(); ++i) company_edits_[i]->setText(q(d.company[i]));
    // An empty name keeps the logo already chosen instead of clearing it.
    if (!d.logo_file.empty()) logo_file_ = d.logo_file;
    show_logo();
    date_hidden_box_->setChecked(d.date_hidden);
    (d.ribbed ? ribbed_radio_ : smooth_radio_)->setChecked(true);
    wall_limit_box_->setChecked(d.limit_wall_return);
    update_close_button();
}

// Showing first makes the window visible, so put_values draws the logo at once; without it the
// logo waits for showEvent. A read problem is reported, but the values that came with it still go
// into the form. app_.defaults is not touched.
void DefaultsWindow::load_defaults_into_window(bool show_window) {
    if (show_window) show();
    const files::DefaultsRead read = files::read_defaults(app_.data_folder);
    if (!read.problem.empty()) messages_.show("I/O Error", read.problem, MessageIcon::Error);
    put_values(read.values);
}

// Returns false after reporting a failed write. The program's copy is replaced only after the file
// is written, so a failure leaves app_.defaults as it was.
bool DefaultsWindow::save_defaults() {
    const files::Defaults d = values();
    const std::string why = files::write_defaults(app_.data_folder, d);
    if (!why.empty()) {
        messages_.show("I/O Error", why, MessageIcon::Error);
        return false;
    }
    app_.defaults = d;
    return true;
}

// Changes the lock, not the tick. A later access code without a role locks the box again.
void DefaultsWindow::allow_cantilever_switch(bool allowed) { cantilever_box_->setEnabled(allowed); }

// Runs on each change of the text, so the colour and weight of the field show the recognised role
// while the code is being typed.
void DefaultsWindow::access_code_changed() {
    role_ = app_.access_codes.role_of(access_code_edit_->text().toStdString());
    using files::AccessRole;
    switch (role_) {
    case AccessRole::MasterCopy: set_font_look(access_code_edit_, QColor(0, 128, 0), true); break;
    case AccessRole::Cantilever:
    case AccessRole::Holes: set_font_look(access_code_edit_, QColor(0, 0, 255), true); break;
    case AccessRole::None: set_font_look(access_code_edit_, QColor(0, 0, 0), false); break;
    default: set_font_look(access_code_edit_, QColor(128, 0, 128), true); break;
    }
    // A role that enables the switch unlocks it and no role locks it; any other role leaves the
    // lock as it was, including one opened by allow_cantilever_switch.
    if (files::enables_cantilever_switch(role_)) cantilever_box_->setEnabled(true);
    else if (role_ == AccessRole::None) cantilever_box_->setEnabled(false);
}

bool DefaultsWindow::any_diameter_ticked() const {
    for (QCheckBox* box : diameter_boxes_)
        if (box->isChecked()) return true;
    return false;
}

void DefaultsWindow::diameter_clicked() {
    // Done before the message, so Close is already disabled while the user is being told why.
    update_close_button();
    if (!any_diameter_ticked()) messages_.show("Error", "Error. No stud diameter allowed !", MessageIcon::Warning);
}

// Close saves the form, so it is offered only with a folder and at least one diameter; every path
// that changes either of them must end up here.
void DefaultsWindow::update_close_button() {
    close_button_->setEnabled(!projects_folder_edit_->text().isEmpty() && any_diameter_ticked());
}

void DefaultsWindow::stud_material_changed() {
    // 14 mm studs are made smooth only; the tick stays for a change back.
    diameter_boxes_[3]->setEnabled(smooth_radio_->isChecked());
}

void DefaultsWindow::showEvent(QShowEvent* event) {
    // Brings the 14 mm box in line with the material before the form is seen.
    stud_material_changed();
    QWidget::showEvent(event);
    // The window counts as visible by now, so show_logo draws instead of postponing again.
    if (logo_pending_) show_logo();
}

void DefaultsWindow::browse_for_folder() {
    if (!app_.file_chooser) return;
    // With no folder chosen yet the browser starts in the documents folder,
    // not wherever the program was started from.
    const QString typed = projects_folder_edit_->text();
    // The condition covers both tests: the "no folder" marker or an empty field gives the
    // documents folder, anything else the folder shown.
    const QString current = typed == files::kNoProjectsFolder || typed.isEmpty() ? app_.documents_folder : typed;
    const QString chosen =
        app_.file_chooser->folder_name(this, "Please define default folder for Corvane\u00AE calculations", current);
    // A cancelled dialog returns an empty name and leaves the folder alone.
    if (!chosen.isEmpty()) projects_folder_edit_->setText(chosen);
}

void DefaultsWindow::change_logo() {
    if (!app_.file_chooser) return;
    const QString chosen = app_.file_chooser->open_file_name(this, "Change logo", {}, "Bitmap file (*.bmp)");
    if (chosen.isEmpty()) return;
    // Kept in memory only; it reaches the file through values() when the window is closed.
    logo_file_ = chosen.toStdString();
    show_logo();
}

void DefaultsWindow::show_logo() {
    // Drawn when the window shows: start-up and batch runs draw no logo.
    logo_pending_ = !isVisible();
    if (logo_pending_) return;
    // "#" stands for the built-in picture; any other name is read as a file.
    QPixmap pixmap = logo_file_ == "#" ? picture(u"logo_print") : QPixmap::fromImage(report::read_picture_file(logo_file_));
    if (pixmap.isNull()) {
        // The picture is cleared before the text is set, because setting a pixmap discards a
        // label's text. With no file named the label stays blank.
        logo_image_->setPixmap({});
        logo_image_->setText(logo_file_.empty() ? QString() : "(no picture)");
        return;
    }
    // Fits the picture inside the label's 160 by 60 without distortion: 300 by 200 is scaled by
    // 0.3 to 90 by 60.
    logo_image_->setPixmap(pixmap.scaled(logo_image_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DefaultsWindow::close_window() {
    // A disabled button sends no clicks, but this method keeps the same condition for any other
    // caller.
    if (!close_button_->isEnabled()) return;
    // Values that could not be saved stay on show: closing would lose them.
    if (!save_defaults()) return;
    // The window is hidden, not destroyed, so its fields survive for the next showing; `closed`
    // goes out once the save has succeeded and the window is gone from view.
    hide();
    emit closed();
}

}  // namespace mavrel::ui
