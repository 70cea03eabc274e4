/*
 * Lays out a page of eight perimeter rows, each with a link diameter, a number of links and an
 * area, and copies its texts and ticks into the design inputs. The fields lie in one flat array,
 * three per row, and the constructor, fill_inputs() and show_area_input() all rely on that order.
 * show_area_input() switches between typing the area and typing diameter and count.
 */
#include "ui/link_conversion_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/form_rows.h"

namespace mavrel::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

const QString kLinkDiameterSample = QStringLiteral("10.5");
const QString kLinkCountSample = QStringLiteral("100");

}  // namespace

LinkConversionPage::LinkConversionPage(QWidget* parent) : QWidget(parent) {
    setObjectName("Link_conversion_page");
    auto* page = new QVBoxLayout(this);

    // Columns: row name, diameter, number of links, area, unit.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    diameter_caption = named_label(this, "Label2", "Diameter");
    count_caption = named_label(this, "Label3", "No.of links");
    area_caption = named_label(this, "Label5", "Area");
    grid->addWidget(diameter_caption, 0, 1, Qt::AlignHCenter);
    grid->addWidget(count_caption, 0, 2, Qt::AlignHCenter);
    grid->addWidget(area_caption, 0, 3, Qt::AlignHCenter);
    const char* rows[8] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
    for (int k = 0; k < 8; ++k) {
        for (int c = 0; c < 3; ++c) {
            // Object names run on from Edit2 across each row. For U2 (k = 2) the link count (c =
            // 1) is Edit9 and sits at index 7 of the fields.
            const QByteArray name = "Edit" + QByteArray::number(2 + 3 * k + c);
            const QString& sample = c == 0 ? kLinkDiameterSample : c == 1 ? kLinkCountSample : kAreaSample;
            QLineEdit* e = sized_edit(this, name.constData(), sample);
            fields[static_cast<std::size_t>(3 * k + c)] = e;
            grid->addWidget(e, k + 1, c + 1);
        }
        // The area starts closed to typing, which matches the unticked area box below.
        fields[static_cast<std::size_t>(3 * k + 2)]->setEnabled(false);
        grid->addWidget(caption(this, "", rows[k], fields[static_cast<std::size_t>(3 * k)]), k + 1, 0);
        const QByteArray unit = "Label" + QByteArray::number(12 + k);
        area_units[static_cast<std::size_t>(k)] = named_label(this, unit.constData(), "mm ²");
        grid->addWidget(area_units[static_cast<std::size_t>(k)], k + 1, 4);
    }
    // Column 5 is empty and takes the spare width, so the five used columns stay together at the
    // left.
    grid->setColumnStretch(5, 1);
    page->addLayout(grid);
    page->addSpacing(8);

    same_diameters_check = check_box(this, "CheckBox5", "Use same link diameters");
    same_diameters_check->setChecked(true);
    area_input_check = check_box(this, "CheckBox6", "Input link area");
    clear_button = push_button(this, "BitBtn1", "Clear values");
    page->addWidget(same_diameters_check);
    page->addWidget(area_input_check);
    auto* clear = new QHBoxLayout;
    clear->addWidget(clear_button);
    clear->addStretch(1);
    page->addLayout(clear);
    page->addStretch(1);

    back_button = push_button(this, "ColorButton7", "Back");
    calculate_button = push_button(this, "ColorButton3", "Calculate");
    page->addLayout(page_foot(back_button, calculate_button));
}

// Texts go over as typed, without parsing, and hidden fields are included. link_area_input records
// which way of entry was ticked.
void LinkConversionPage::fill_inputs(MainInputs& in) const {
    for (int k = 0; k < 8; ++k) {
        in.link_diameter(k) = str(fields[static_cast<std::size_t>(3 * k)]->text());
        in.link_count(k) = str(fields[static_cast<std::size_t>(3 * k + 1)]->text());
        in.link_area(k) = str(fields[static_cast<std::size_t>(3 * k + 2)]->text());
    }
    in.same_link_diameters = same_diameters_check->isChecked();
    in.link_area_input = area_input_check->isChecked();
}

// Hiding a field keeps its text, so the diameters and counts are back when the area is no longer
// typed. The tick itself is not touched here, and fill_inputs() reads the mode from the tick, so
// the two must be kept in step.
void LinkConversionPage::show_area_input(bool typed) {
    for (int k = 0; k < 8; ++k) {
        fields[static_cast<std::size_t>(3 * k)]->setVisible(!typed);
        fields[static_cast<std::size_t>(3 * k + 1)]->setVisible(!typed);
        fields[static_cast<std::size_t>(3 * k + 2)]->setEnabled(typed);
    }
    diameter_caption->setVisible(!typed);
    count_caption->setVisible(!typed);
}

}  // namespace mavrel::ui
