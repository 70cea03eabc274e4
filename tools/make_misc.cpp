// Writes the documents and the icon that the program ships in its misc
// folder: the manual and the certificate as PDF from their text sources, and
// the calculation-file icon.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextStream>

namespace {

// Lays the source out line by line, with y holding the next free position on the current page.
// Returns false if the source can't be opened, before the target is touched, or if the painter
// fails to finish.
bool write_pdf(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QStringList lines = QString::fromUtf8(in.readAll()).split('\n');
    QPdfWriter pdf(target);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Resolution and margins are set before the painter starts, since its viewport supplies the
    // wrapping width and page height.
    pdf.setResolution(300);
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    QPainter p(&pdf);
    const QRect page = p.viewport();
    int y = 0;
    for (const QString& raw : lines) {
        QString line = raw;
        QFont f("DejaVu Sans", 10);
        // The space in the prefix keeps "## " lines from matching here.
        if (line.startsWith("# ")) f.setPointSize(18), f.setBold(true), line = line.mid(2);
        else if (line.startsWith("## ")) f.setPointSize(13), f.setBold(true), line = line.mid(3);
        p.setFont(f);
        // An empty line is measured as a space so that it still takes up one line of height.
        const QRect box = p.boundingRect(QRect(0, y, page.width(), 100000), Qt::TextWordWrap, line.isEmpty() ? " " : line);
        // A paragraph that would cross the bottom edge moves whole to a new page.
        if (y + box.height() > page.height()) {
            pdf.newPage();
            y = 0;
        }
        p.drawText(QRect(0, y, page.width(), box.height()), Qt::TextWordWrap, line);
        y += box.height() + (line.isEmpty() ? 0 : p.fontMetrics().height() / 3);
    }
    return p.end();
}

// The four strokes stop just short of the central square, which spans 12 to 20 both ways.
bool write_icon(const QString& target) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 250, 250));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(5, 2, 22, 28);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(12, 12, 8, 8);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(16, 4, 16, 11);
    p.drawLine(16, 21, 16, 28);
    p.drawLine(7, 16, 11, 16);
    p.drawLine(21, 16, 25, 16);
    p.end();
    return img.save(target, "ICO");
}

}  // namespace

int main(int argc, char** argv) {
    // Text drawing in write_pdf needs this object for fonts.
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString sources = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    bool ok = write_pdf(sources + "/manual.txt", out + "/Mavrel Help Manual.pdf");
    // The call stands before && so it runs even when an earlier output failed.
    ok = write_pdf(sources + "/certificate.txt", out + "/Corvane_kestrow_cert.pdf") && ok;
    ok = write_icon(out + "/jzq_file.ico") && ok;
    return ok ? 0 : 1;
}
