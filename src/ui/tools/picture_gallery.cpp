// picture_gallery [folder]: writes every picture at its natural size as
// <name>.png into the folder (default "pictures"), and contact_sheet.png
// with all of them, each labelled with its name.

#include "ui/pictures/pictures.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

// Works in two passes over the same names: each picture is saved first, then drawn again at sheet
// size. The first picture that fails ends the run with exit code 1, and the files already written
// stay in the folder.
int main(int argc, char** argv) {
    // Files only: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, because the application object picks
    // its platform plugin as it is built; pixmaps in turn need the object to exist.
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pictures");
    QDir dir;
    if (!dir.mkpath(folder)) {
        QTextStream(stderr) << "Cannot create " << folder << "\n";
        return 1;
    }
    const QStringList names = mavrel::ui::picture_names();
    for (const QString& name : names) {
        if (!mavrel::ui::picture(name).save(folder + "/" + name + ".png")) {
            QTextStream(stderr) << "Cannot write " << name << "\n";
            return 1;
        }
    }

    // Contact sheet: rows of pictures, the help pictures at half size.
    const int width = 1290, pad = 10, label = 16;
    QFont f;
    f.setPixelSize(10);
    const QFontMetrics fm(f);
    struct Cell {
        QString name;
        QPixmap pixmap;
        QPoint at;
    };
    // Positions are worked out before anything is drawn, because the height of the sheet is known
    // only after the last row.
    QList<Cell> cells;
    int x = pad, y = pad, row_height = 0;
    for (const QString& name : names) {
        QSize size = mavrel::ui::natural_size(name);
        if (size.width() >= 300) size /= 2;
        const QPixmap pm = mavrel::ui::picture(name, size);
        // A cell is as wide as its picture or its name, whichever is wider, so neighbouring labels
        // do not run into each other.
        const int cell_w = std::max(size.width(), fm.horizontalAdvance(name) + 4);
        // With cells 100 wide, x goes 10, 120 and so on to 1110; the twelfth would end at 1320,
        // above 1280, and starts a new row. If that row was 100 high, y goes from 10 to 136.
        if (x + cell_w > width - pad) {
            x = pad;
            y += row_height + label + pad;
            row_height = 0;
        }
        cells.append({name, pm, {x, y}});
        x += cell_w + pad;
        row_height = std::max(row_height, size.height());
    }
    QImage sheet(width, y + row_height + label + pad, QImage::Format_RGB32);
    sheet.fill(QColor(205, 208, 214));
    QPainter p(&sheet);
    p.setFont(f);
    for (const Cell& c : cells) {
        p.drawPixmap(c.at, c.pixmap);
        p.setPen(Qt::black);
        p.drawText(QRect(c.at.x(), c.at.y() + c.pixmap.height() + 1, 240, label), Qt::AlignLeft | Qt::AlignTop, c.name);
    }
    // Painting must end before the image is saved.
    p.end();
    if (!sheet.save(folder + "/contact_sheet.png")) return 1;
    QTextStream(stdout) << names.size() << " pictures written to " << folder << "\n";
    return 0;
}
