#pragma once

#include <QLineEdit>
#include <QString>

namespace mavrel::ui {

// A line edit as wide as `sample` (the longest text it must show whole,
// such as "-100000" or "12345.67"), measured in its own font when laid out.
class SizedEdit : public QLineEdit {
public:
    SizedEdit(const QString& sample, QWidget* parent = nullptr) : QLineEdit(parent), sample_(sample) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString sample_;
};

}  // namespace mavrel::ui
