/*
 * Draws and styles the layout picture, the two result tables and the status box. Data flows one
 * way, from the design to the screen: the tables build fresh items from the results passed to
 * them, while the status box keeps a copy of its contents and draws it at each repaint. The layout
 * picture shows a pixmap that callers paint through canvas(). Painting there does not schedule a
 * repaint by itself, so the caller also has to ask for one with update().
 */
#include "widgets.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "design/number_format.h"

namespace mavrel::ui {

QColor verdict_rgb(StatusColour c) {
    switch (c) {
    case StatusColour::Green: return QColor(175, 255, 175);
    case StatusColour::Amber: return QColor(250, 225, 100);
    case StatusColour::Red: return QColor(250, 135, 135);
    // Neutral falls through to the light grey below. StatusPanel::paintEvent() fills a neutral box
    // with the palette's button colour instead, so rgb() can differ from what is on screen in that
    // state.
    case StatusColour::Neutral: break;
    }
    return QColor(240, 240, 240);
}

LayoutImage::LayoutImage(QWidget* parent) : QWidget(parent), canvas_(369, 369) {
    setFixedSize(369, 369);
    // A new QPixmap has undefined pixels, so it must be filled before the first paint. The fill
    // uses the palette of this moment; a later palette change shows only after the next
    // clear_canvas().
    clear_canvas();
}

void LayoutImage::clear_canvas() {
    canvas_.fill(palette().color(QPalette::Button));
    update();
}

void LayoutImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, canvas_);
}

void LayoutImage::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
}

ResultsGrid::ResultsGrid(QWidget* parent) : QTableWidget(1, 3, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(17);
    verticalHeader()->setMinimumSectionSize(12);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The widths add up to 609. With the horizontal scroll bar off and wrapping disabled, a
    // narrower grid hides the right side of the value column.
    setColumnWidth(0, 507);
    setColumnWidth(1, 12);
    setColumnWidth(2, 90);
    setWordWrap(false);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = palette();
    // Table cells are painted in the Base role, so giving it the button colour makes the grid
    // blend into the window.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    setPalette(pal);
}

namespace {

// Only ordinary rows follow the palette, through the fallback; a heading, for example, stays black
// whatever the palette says.
QColor kind_colour(RowKind kind, const QColor& fallback) {
    switch (kind) {
    case RowKind::Pass: return QColor(0, 128, 0);
    case RowKind::Failure: return QColor(255, 0, 0);
    case RowKind::Heading: return QColor(0, 0, 0);
    case RowKind::LoadReduction: return QColor(0, 0, 255);
    case RowKind::Reduced: return QColor(205, 154, 35);
    case RowKind::Prestress: return QColor(255, 85, 42);
    case RowKind::Ordinary: break;
    }
    return fallback;
}

bool kind_bold(RowKind kind) {
    return kind == RowKind::Pass || kind == RowKind::Failure || kind == RowKind::Heading || kind == RowKind::Reduced;
}

}  // namespace

void ResultsGrid::show_lines(const CalcLines& lines) {
    const int rows = lines.calc_row() + 1;
    setRowCount(rows);
    // The colour of the enabled grid: lines shown while the window is still
    // blocked (a file opened at start-up) are not drawn grey for ever.
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    for (int r = 0; r < rows; ++r) {
        const CalcRow empty;
        // The grid can be longer than the stored lines, and the surplus rows are blank. With
        // calc_row() at 5 and row_count() at 4, six rows are shown and rows 4 and 5 have no text.
        const CalcRow& row = r < lines.row_count() ? lines.row(r) : empty;
        const RowKind kind = lines.kind(r);
        QFont f = font();
        f.setBold(kind_bold(kind));
        const QString cells[3] = {QString::fromStdString(row.label), QString::fromStdString(row.sign),
                                  QString::fromStdString(row.value)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setFont(f);
            item->setForeground(kind_colour(kind, text));
            if (c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
}

void ResultsGrid::clear_lines() {
    clearContents();
    setRowCount(1);
}

QString ResultsGrid::line_text(int row) const {
    // A cell may have no item, as in row 0 after clear_lines(), and item() also gives null for a
    // row outside the grid; both read as empty text.
    const auto cell = [&](int c) { return item(row, c) ? item(row, c)->text() : QString(); };
    // The sign decides, not the value: "a", "=", "5" gives "a | 5", while a row without a sign
    // gives its label alone even if its value cell has text.
    return cell(1).isEmpty() ? cell(0) : cell(0) + " | " + cell(2);
}

AreaGrid::AreaGrid(QWidget* parent) : QTableWidget(9, 4, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clear_table();
}

void AreaGrid::clear_table() {
    // The titles are ordinary items in row 0 and are deleted here with the rest, which is why they
    // are made anew below.
    clearContents();
    setColumnWidth(0, 48);
    setColumnWidth(1, 100);
    setColumnWidth(2, 72);
    setColumnWidth(3, 72);
    const char* titles[4] = {"Perim.", "  No. of studs", " Area prov.", "  Area req."};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(titles[c]);
        item->setBackground(palette().color(QPalette::Active, QPalette::Button));
        setItem(0, c, item);
    }
}

void AreaGrid::show_table(const DesignState& s) {
    clear_table();
    // Row r takes its texts and its required area from index r - 1 but its provided area from
    // index r, so row 1 compares provided_area[1] with required_area[0].
    for (int r = 1; r <= 8; ++r) {
        const auto& row = s.area_table.cells[static_cast<std::size_t>(r - 1)];
        // A row whose first text is empty stays blank, and the loop goes on to later rows. Below,
        // the comparison is strict: a provided area equal to the required one counts as enough and
        // is shown green.
        if (row[0].empty()) continue;
        // Only the provided area carries the verdict of its row.
        const bool short_of_area =
            s.provided_area[static_cast<std::size_t>(r)] < s.required_area[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
            if (c == 2) {
                QFont f = font();
                f.setBold(true);
                item->setFont(f);
                item->setForeground(short_of_area ? QColor(255, 0, 0) : QColor(0, 128, 0));
            }
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
}

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {}

QColor StatusPanel::rgb() const { return verdict_rgb(colour_); }

void StatusPanel::show_box(const StatusBox& box) {
    colour_ = box.colour;
    box_ = box;
    update();
}

QString StatusPanel::line(int i) const {
    const std::string* lines[6] = {&box_.caption_rails, &box_.caption_code, &box_.caption_spacing,
                                   &box_.line_1,        &box_.line_2,       &box_.line_3};
    // The index goes straight into the array, so i must be from 0 to 5.
    return QString::fromStdString(*lines[i]);
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_ == StatusColour::Neutral ? palette().color(QPalette::Button) : rgb());
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline covers one pixel more than the rectangle's width and height. Without the
    // reduction by 1, the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    // drawText() takes the baseline as y, so the ascent is added to turn the top positions below
    // into baselines: with an ascent of 11, the line at top 16 is drawn at 27.
    const int ascent = fm.ascent();
    // The first caption alone chooses the layout. If it is empty, the other captions and line_3
    // are not drawn even when they hold text.
    const bool layout_lines = !box_.caption_rails.empty();
    if (layout_lines) {
        // Captions in the left column, the values beside the widest of them.
        const QString captions[3] = {QString::fromStdString(box_.caption_rails), QString::fromStdString(box_.caption_code),
                                     QString::fromStdString(box_.caption_spacing)};
        int value_x = 62;
        // The values start at 62 or 10 pixels past the widest caption, whichever is further right:
        // a caption 70 wide moves them to 88, one 40 wide leaves them at 62.
        for (const QString& c : captions) value_x = std::max(value_x, 8 + fm.horizontalAdvance(c) + 10);
        const int tops[3] = {2, 16, 30};
        for (int i = 0; i < 3; ++i) p.drawText(8, tops[i] + ascent, captions[i]);
        p.drawText(value_x, tops[0] + ascent, QString::fromStdString(box_.line_1));
        p.drawText(value_x, tops[1] + ascent, QString::fromStdString(box_.line_2));
        p.drawText(value_x, tops[2] + ascent, QString::fromStdString(box_.line_3));
        return;
    }
    // The two-line verdicts stand centred in the box.
    const QString l1 = QString::fromStdString(box_.line_1), l2 = QString::fromStdString(box_.line_2);
    // Half of the spare width goes to the left: a text 120 wide in a box of 200 starts at 40. A
    // text wider than the box gets a negative start and is cut at both ends.
    p.drawText((width() - fm.horizontalAdvance(l1)) / 2, 8 + ascent, l1);
    p.drawText((width() - fm.horizontalAdvance(l2)) / 2, 24 + ascent, l2);
}

}  // namespace mavrel::ui
