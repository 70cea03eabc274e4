#pragma once

// The program's pictures and icons, drawn by our own code and looked up by
// name (case-insensitive): support and position button glyphs, the field
// help pictures, the add/remove-rails pictures, the report logos and the
// toolbar icons. Needs a QGuiApplication.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QStringView>

namespace mavrel::ui {

// The picture drawn at `size` (its natural size when empty), keeping its
// proportions and centred when `size` has others. A null pixmap for a name
// that is not known.
QPixmap picture(QStringView name, QSize size = {});

// The picture as an icon, sharp at its natural size and twice that.
QIcon icon(QStringView name);

bool has_picture(QStringView name);

// Every name, spelt as the windows ask for it.
QStringList picture_names();

// An invalid size for a name that is not known.
QSize natural_size(QStringView name);

}  // namespace mavrel::ui
