#pragma once

#include <QDialog>

#include "design/messages.h"
#include "design/state.h"
#include "ui/common/owned_messages.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mavrel::ui {

// The steel area calculator: the area per metre of one tension layer made of
// two bar sets, handed to the main window's input page.
class RcCalculator : public QDialog {
    Q_OBJECT
public:
    RcCalculator(MessageSink& messages, QWidget* parent = nullptr);
    // Shows the window for a layer (1 = T1, 2 = T2) with its record.
    void open_for(int layer, SteelAreaRecord* record, const QString& main_diameter, const QString& main_area);
    void clear_sets();
    void calculate_RC();

signals:
    // OK: the layer, the larger diameter and the combined area ("0.00").
    void accepted_area(int layer, int diameter, const QString& area);

private:
    void spacing_changed(QLineEdit* spacing, QLineEdit* area);
    void ok_clicked();

    QRadioButton *average_radio_ = nullptr, *additional_radio_ = nullptr;
    QComboBox *set1_diameter_combo_ = nullptr, *set2_diameter_combo_ = nullptr;
    QLineEdit *set1_spacing_edit_ = nullptr, *set2_spacing_edit_ = nullptr;
    QLineEdit *set1_area_edit_ = nullptr, *set2_area_edit_ = nullptr;
    QLineEdit *diameter_edit_ = nullptr, *area_edit_ = nullptr;
    QPushButton *ok_button_ = nullptr, *cancel_button_ = nullptr;

    OwnedMessages messages_;  // boxes owned by this window
    int target_ = 1;
    SteelAreaRecord* record_ = nullptr;
    bool showing_ = false;
};

}  // namespace mavrel::ui
