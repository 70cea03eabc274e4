#pragma once

#include <QLabel>
#include <QString>

namespace mavrel::ui {

// A label that shows one of the program's pictures, drawn when the label is
// first painted: a window that is never shown (a batch run) draws nothing.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The picture `name` at `size` (the label's size when empty); an
    // unknown name leaves the label as it is.
    void show_picture(const QString& name, QSize size = {});
    const QString& picture_name() const { return name_; }

    // A picture drawn at the label's size asks for no room of its own.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString name_;
    QSize size_;
    bool pending_ = false;
};

}  // namespace mavrel::ui
