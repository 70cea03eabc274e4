// Rails, dimensions and markers drawn onto a picture and counted.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "report/ink_recorder.h"
#include "report/print_marks.h"

using namespace mavrel;
using namespace mavrel::report;

namespace {

struct Picture {
    QImage image{600, 600, QImage::Format_RGB32};
    QPainter painter;
    PageModel model = PageModel::for_device(300, 300, 0, 0, 0, 0);
    std::optional<PageCanvas> canvas;
    Picture() {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        canvas.emplace(painter, model);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    QImage& done() {
        painter.end();
        return image;
    }
};

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Dark runs met along row y.
int crossings(const QImage& image, int y) {
    int n = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool d = dark(image, x, y);
        if (d && !inside) ++n;
        inside = d;
    }
    return n;
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

PrintedRail rail(int diameter, bool master_copy) {
    PrintedRail r;
    r.rail_length = 2 * 50 + 2 * 100;
    r.first_stud_distance = 50;
    r.stud_spacing = 100;
    r.studs_per_rail = 3;
    r.stud_diameter = diameter;
    r.master_copy_mode = master_copy;
    return r;
}

}  // namespace

TEST(PrintMarks, RailStripsTwoNormallyThreeFor20mmOnAMasterCopy) {
    const struct {
        int diameter;
        bool master_copy;
        int strip_edges;
    } cases[] = {{16, false, 4}, {20, false, 4}, {16, true, 4}, {20, true, 6}};
    for (const auto& c : cases) {
        Picture p;
        // 1 px per mm, running up from (300, 500); y 400 lies between the first two studs.
        print_rail(*p.canvas, rail(c.diameter, c.master_copy), 1.0, 300, 500, 0, Qt::black);
        const QImage& image = p.done();
        EXPECT_EQ(crossings(image, 400), c.strip_edges) << c.diameter << (c.master_copy ? " master copy" : "");
        // The studs: at 50 mm and then every 100 mm from the start.
        for (int y : {450, 350, 250}) EXPECT_TRUE(dark(image, 300 - 3 * c.diameter / 2, y)) << y;
        EXPECT_FALSE(dark(image, 300, 150));  // nothing beyond the rail's end
    }
}

TEST(PrintMarks, RailToTheLeftCarriesItsStudsAlongX) {
    Picture p;
    PrintedRail one = rail(10, false);
    one.studs_per_rail = 1;
    print_rail(*p.canvas, one, 1.0, 500, 300, 90, Qt::black);
    const QImage& image = p.done();
    EXPECT_TRUE(dark(image, 450 - 15, 300));   // the one stud's outline, 50 mm along
    EXPECT_FALSE(dark(image, 350 - 15, 300));  // no second stud
}

TEST(PrintMarks, DimensionsOfLengthZeroDrawNothing) {
    Picture p;
    print_vertical_dimension(*p.canvas, 100, 100, 0, "", 1, 1.0);
    print_horizontal_dimension(*p.canvas, 100, 100, 0, "a", -1, 1.0);
    EXPECT_TRUE(blank(p.done()));
}

TEST(PrintMarks, DimensionLineStandsBesideTheMeasuredLength) {
    Picture p;
    // 200 mm down the page at 1 px per mm, its line 100 mm to the right.
    print_vertical_dimension(*p.canvas, 100, 100, 200, "", 1, 1.0);
    const QImage& image = p.done();
    EXPECT_TRUE(dark(image, 200, 200));   // the dimension line
    EXPECT_TRUE(dark(image, 150, 100));   // the extension line at the start
    EXPECT_TRUE(dark(image, 150, 300));   // and at the end
    EXPECT_FALSE(dark(image, 200, 320));  // it ends with the length (ticks aside)
}

// A cover of 30 mm is shorter than its value: the value stands above the
// start or below the end, clear of the ticks, not over them.
TEST(PrintMarks, AShortDimensionsValueStandsBeyondItsEnds) {
    const auto ink_beside = [](DimensionText place, int from_y, int to_y) {
        Picture p;
        print_vertical_dimension(*p.canvas, 100, 300, 30, "", 1, 2.0, place);
        const QImage& image = p.done();
        int n = 0;
        // Where the value stands across the line: 45 to 80 mm right of x, clear of the ticks.
        for (int y = from_y; y < to_y; ++y)
            for (int x = 190; x < 260; ++x) n += dark(image, x, y) ? 1 : 0;
        return n;
    };
    // Between the extension lines at y 300 and 360.
    EXPECT_GT(ink_beside(DimensionText::Middle, 303, 358), 0);
    EXPECT_EQ(ink_beside(DimensionText::AboveStart, 303, 358), 0);
    EXPECT_GT(ink_beside(DimensionText::AboveStart, 100, 298), 0);
    EXPECT_EQ(ink_beside(DimensionText::BelowEnd, 303, 358), 0);
    EXPECT_GT(ink_beside(DimensionText::BelowEnd, 362, 560), 0);
}

TEST(PrintMarks, DimensionFontSize) {
    EXPECT_EQ(dimension_font_points(1.2, 300), 12);  // trunc(3.6) x 4
    EXPECT_EQ(dimension_font_points(0.5, 600), 4);   // 1 x 2, raised to 4
    EXPECT_EQ(dimension_font_points(1.884, 600), 10);
}

TEST(PrintMarks, CrossMarkerIsRed) {
    Picture p;
    print_cross_marker(*p.canvas, 300, 300, 2.0);
    const QImage& image = p.done();
    EXPECT_EQ(QColor(image.pixel(300, 300)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(330, 330)), QColor(255, 0, 0));
    EXPECT_EQ(p.canvas->pen_colour(), QColor(Qt::black));
}

// The recorder keeps where ink would go: lines with half their pen beyond
// them, texts as tall as the sheet's font draws them (turned ones too), and
// each ellipse with its colours.
TEST(InkRecorder, KeepsWhereTheInkWouldGo) {
    InkRecorder ink(600, 600, 4000, 6000);
    QPainter painter(&ink);
    PageCanvas canvas(painter, PageModel::for_device(600, 600, 0, 0, 0, 0));
    canvas.set_pen(Qt::black, 10);
    canvas.line(1000, 1000, 2000, 1000);
    EXPECT_EQ(ink.bounds(), QRectF(QPointF(995, 995), QPointF(2005, 1005)));
    // 11 pt at 600 dpi: an em of 92 px, the text below its top-left corner.
    canvas.set_font(11);
    canvas.text_out(3000, 3000, "A");
    const QRectF with_text = ink.bounds();
    EXPECT_EQ(with_text.top(), 995);
    EXPECT_GT(with_text.bottom(), 3000 + 80);
    EXPECT_LT(with_text.bottom(), 3000 + 130);
    EXPECT_GT(with_text.right(), 3040);
    // Turned up the page from its start: it rises above (500, 900).
    canvas.rotated_text_out(90, 500, 900, "250");
    EXPECT_LT(ink.bounds().top(), 900 - 100);
    EXPECT_GT(ink.bounds().top(), 900 - 300);
    EXPECT_LE(ink.bounds().left(), 500);
    canvas.set_brush(QColor(235, 235, 235));
    canvas.ellipse(100, 100, 200, 200);
    painter.end();
    ASSERT_EQ(ink.ellipses().size(), 1u);
    EXPECT_EQ(ink.ellipses()[0].brush, QColor(235, 235, 235));
    EXPECT_EQ(ink.ellipses()[0].pen, QColor(Qt::black));
    EXPECT_EQ(ink.bounds().topLeft(), QPointF(95, 95));
}
