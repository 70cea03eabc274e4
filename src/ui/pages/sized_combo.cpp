/*
 * Enlarges a combo box's minimum size, where needed, so that the sample text fits in its own font
 * and style.
 */
#include "ui/pages/sized_combo.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace mavrel::ui {

QSize SizedCombo::minimumSizeHint() const {
    QSize s = QComboBox::minimumSizeHint();
    // Polishing first lets a style sheet's font count in the measurement.
    ensurePolished();
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QFontMetrics fm(font());
    const QSize text(fm.horizontalAdvance(sample_) + 4, fm.height());
    const QSize wanted = style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this);
    return s.expandedTo(wanted);
}

}  // namespace mavrel::ui
