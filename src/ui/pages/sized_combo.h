#pragma once

#include <QComboBox>
#include <QString>

namespace mavrel::ui {

// A drop-down list as wide as its widest item, never narrower than `sample`.
class SizedCombo : public QComboBox {
public:
    SizedCombo(const QString& sample, QWidget* parent = nullptr) : QComboBox(parent), sample_(sample) {}
    QSize minimumSizeHint() const override;

private:
    QString sample_;
};

}  // namespace mavrel::ui
