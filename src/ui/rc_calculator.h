#pragma once

#include <QDialog>

#include "design/messages.h"
#include "design/state.h"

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

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

signals:
    // OK: the layer, the larger diameter and the combined area ("0.00").
    void accepted_area(int layer, int diameter, const QString& area);

private:
    void spacing_changed(QLineEdit* spacing, QLineEdit* area);
    void ok_clicked();

    MessageSink& messages_;
    int target_ = 1;
    SteelAreaRecord* record_ = nullptr;
    bool showing_ = false;
};

}  // namespace mavrel::ui
