#pragma once

#include <QObject>

namespace mavrel::ui {

class MainForm;

// The Voids page's perimeter reductions: the nine lengths typed by length
// ("By perimeter length"), or worked out from one percentage ("By
// percentage"), and "Clear values". The voids table and its Apply belong to
// the holes window's side of the page.
class PerimeterReductionControls : public QObject {
    Q_OBJECT
public:
    explicit PerimeterReductionControls(MainForm& form);

    // Reduction `index` (0 to 8) changed.
    void reduction_edited(int index);
    // The percentage: from its field, or from the "By percentage" box.
    void percentage_edited(bool from_box);
    void by_length_clicked();
    void by_percentage_clicked();
    void clear_values();

private:
    MainForm& form_;
    bool auto_ticking_ = false;       // a reduction field ticks "By perimeter length"
    bool ticking_from_field_ = false; // the percentage field ticks "By percentage"
};

}  // namespace mavrel::ui
