#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "drawing/layout_paint.h"
#include "solved_layouts.h"

using namespace mavrel;

namespace {

const QColor kFace(240, 240, 240);

QImage blank(int size = kMainImageSize) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kFace);
    return image;
}

QColor at(const QImage& image, QPoint p) { return image.pixelColor(p); }

// The colour on the pixel or one of its neighbours (lines two pixels wide
// fall either side of the line's pixel).
bool near(const QImage& image, QPoint p, const QColor& colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.valid(p + QPoint(dx, dy)) && image.pixelColor(p + QPoint(dx, dy)) == colour) return true;
    return false;
}

// Any of the pixel and its neighbours mostly blue (antialiased arcs).
bool bluish(const QImage& image, QPoint p) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(p + QPoint(dx, dy));
            if (c.blue() > 200 && c.red() < 160 && c.green() < 160) return true;
        }
    return false;
}

// Whether a point (mm) lies within `margin` mm of another rail of the layout.
bool near_other_rail(const LayoutGeometry& g, const Rail& self, double x, double y, double length, double margin) {
    for (const Rail& r : g.rails) {
        if (&r == &self) continue;
        const double x1 = r.direction == 0 ? r.start.x : r.start.x - length, x2 = r.start.x;
        const double y1 = r.start.y, y2 = r.direction == 0 ? r.start.y + length : r.start.y;
        if (x >= x1 - margin && x <= x2 + margin && y >= y1 - margin && y <= y2 + margin) return true;
    }
    return false;
}

int painted_pixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != kFace ? 1 : 0;
    return n;
}

// A point well inside the support's fill.
PointF inside_support(const DesignState& s, const SupportOutline& o) {
    if (s.column_position == kWallCorner) {
        const double thickness = s.column_size_y;
        return {o.right - thickness / 2, o.bottom + thickness / 2};
    }
    return {(o.left + o.right) / 2, (o.bottom + o.top) / 2};
}

}  // namespace

TEST(LayoutPaint, MillimetresToPixels) {
    DesignState s;
    s.drawing_origin_x = 100;
    s.drawing_origin_y = 250;
    s.drawing_scale = 0.5;
    // y grows upward in the layout and downward on the image; truncated.
    EXPECT_EQ(layout_pixel(s, 10, 10), QPoint(105, 245));
    EXPECT_EQ(layout_pixel(s, -10.3, -10.3), QPoint(94, 255));
    EXPECT_EQ(layout_pixel(s, 1e12, -1e12), QPoint(1000000, 1000000));
}

// Set MAVREL_LAYOUT_PNG_DIR to keep the picture of every position.
TEST(LayoutPaint, SavesPicturesOfEveryPosition) {
    const QByteArray dir = qgetenv("MAVREL_LAYOUT_PNG_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_LAYOUT_PNG_DIR to write the pictures";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    for (test::SolvedLayout& l : test::every_position()) {
        ASSERT_TRUE(l.s.layout_drawable) << l.name;
        QImage image = blank();
        draw_layout_picture(image, LayoutImageKind::Main, l.s, l.settings);
        EXPECT_TRUE(image.save(QString::fromLocal8Bit(dir) + "/layout_" + QString::fromStdString(l.name) + ".png"));
        // And zoomed in twice, as the Zoom button shows it.
        l.s.zoom_factor = 2;
        QImage zoomed = blank();
        draw_layout_picture(zoomed, LayoutImageKind::Main, l.s, l.settings);
        EXPECT_TRUE(zoomed.save(QString::fromLocal8Bit(dir) + "/layout_" + QString::fromStdString(l.name) + "_zoom2.png"));
    }
}

// Each position's picture holds its support, slab edges, rails and studs
// where the geometry puts them.
TEST(LayoutPaint, EveryPositionIsDrawnWhereTheGeometrySays) {
    for (test::SolvedLayout& l : test::every_position()) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(l.s.layout_drawable);
        QImage image = blank();
        const LayoutGeometry g = draw_layout_picture(image, LayoutImageKind::Main, l.s, l.settings);
        const DesignState& s = l.s;
        EXPECT_GT(painted_pixels(image), 2000);
        ASSERT_FALSE(g.rails.empty());

        const PointF centre = inside_support(s, g.support);
        EXPECT_EQ(at(image, layout_pixel(s, centre.x, centre.y)), kSupportFill);

        for (const SegmentF& edge : g.slab_edges) {
            const QPoint mid = layout_pixel(s, (edge.from.x + edge.to.x) / 2, (edge.from.y + edge.to.y) / 2);
            EXPECT_TRUE(near(image, mid, kSlabEdgeColour)) << mid.x() << ", " << mid.y();
        }

        int ghosts = 0;
        for (const Rail& r : g.rails) {
            SCOPED_TRACE("rail " + std::to_string(r.number));
            ghosts += r.kind == RailKind::Ghost ? 1 : 0;
            const QColor colour = r.kind == RailKind::Ghost ? kGhostRailColour : kDesignRailColour;
            // Every stud head is filled, centred on its stud.
            for (const PointMm& stud : r.studs)
                EXPECT_EQ(at(image, layout_pixel(s, stud.x, stud.y)), kStudHeadFill) << stud.x << ", " << stud.y;
            // The outer edge of a strip (to the pixel), between the start and
            // the first stud.
            // (Rails of an external corner's two free sides may cross there.)
            const double strip = 1.5 + s.rail_strip_width_screen;
            const double along = s.first_stud_distance / 2.0;
            const double x = r.direction == 0 ? r.start.x - strip : r.start.x - along;
            const double y = r.direction == 0 ? r.start.y + along : r.start.y + strip;
            if (near_other_rail(g, r, x, y, s.rail_length, 3 * s.stud_diameter)) continue;
            const QPoint edge = layout_pixel(s, x, y);
            EXPECT_TRUE(near(image, edge, colour)) << edge.x() << ", " << edge.y();
        }
        const bool has_ghosts = l.name == "edge" || l.name == "internal_corner" || l.name == "wall_edge";
        EXPECT_EQ(ghosts > 0, has_ghosts);
        EXPECT_EQ(s.spacing_within_limit, g.spacing_exceeded.empty());
    }
}

TEST(LayoutPaint, SidesOverTheLimitAreCrossedAndReported) {
    for (test::SolvedLayout& l : test::every_position()) {
        if (l.name != "external_corner_spacing_exceeded") continue;
        QImage image = blank();
        const LayoutGeometry g = draw_layout_picture(image, LayoutImageKind::Main, l.s, l.settings);
        EXPECT_EQ(g.spacing_exceeded, (std::vector<Side>{Side::Top, Side::Left, Side::Right}));
        // Top: one gap; left: one; right: two.
        ASSERT_EQ(g.spacing_marks.size(), 4u);
        for (const PointMm& m : g.spacing_marks)
            EXPECT_TRUE(near(image, layout_pixel(l.s, m.x, m.y), kSpacingMarkColour)) << m.x << ", " << m.y;
        EXPECT_FALSE(l.s.spacing_within_limit);
        EXPECT_EQ(l.s.view.spacing_note, "Spacing exceeds 1.5*d (300 mm)");
        EXPECT_TRUE(l.s.view.spacing_note_red);
        return;
    }
    FAIL() << "no layout over the limit";
}

TEST(LayoutPaint, RedrawKeepsTheOriginAndTheWallCornerItsScale) {
    std::vector<test::SolvedLayout> layouts = test::every_position();
    for (test::SolvedLayout& l : layouts) {
        SCOPED_TRACE(l.name);
        l.s.drawing_origin_x = 100;
        l.s.drawing_origin_y = 250;
        l.s.drawing_scale = 0.123;
        l.s.rail_strip_width_screen = 7;
        QImage image = blank();
        draw_position_layout(image, LayoutImageKind::Main, l.s, l.settings);
        EXPECT_EQ(l.s.drawing_origin_x, 100);
        EXPECT_EQ(l.s.drawing_origin_y, 250);
        if (l.s.column_position == kWallCorner) {
            EXPECT_EQ(l.s.drawing_scale, 0.123);
            EXPECT_EQ(l.s.rail_strip_width_screen, 7);
        } else {
            EXPECT_NE(l.s.drawing_scale, 0.123);
        }
    }
    // The drawing after a solve re-centres unless the view was moved.
    test::SolvedLayout l = layouts.front();
    QImage image = blank();
    draw_layout_picture(image, LayoutImageKind::Main, l.s, l.settings);
    EXPECT_EQ(l.s.drawing_origin_x, 184);
    l.s.view_moved = true;
    l.s.drawing_origin_x = 150;
    draw_layout_picture(image, LayoutImageKind::Main, l.s, l.settings);
    EXPECT_EQ(l.s.drawing_origin_x, 150);
}

TEST(LayoutPaint, TwentyMillimetreStudsInTheMasterCopyModeGetThreeStrips) {
    DesignState s;
    s.drawing_origin_x = 100;
    s.drawing_origin_y = 300;
    s.drawing_scale = 1;
    s.rail_strip_width_screen = 16;
    s.studs_per_rail = 1;
    s.first_stud_distance = 100;
    s.rail_length = 200;
    s.stud_diameter = 20;
    Rail rail;
    rail.start = {0, 0};
    // Dark runs across the rail, on a row between its start and its stud.
    auto runs = [&](bool three) {
        QImage image = blank(400);
        QPainter p(&image);
        draw_rail(p, s, rail, kDesignRailColour, three);
        p.end();
        int count = 0;
        bool dark = false;
        for (int x = 50; x < 150; ++x) {
            const bool now = image.pixelColor(x, 260) == kDesignRailColour;
            count += now && !dark ? 1 : 0;
            dark = now;
        }
        return count;
    };
    EXPECT_EQ(runs(false), 4);  // two strips, two edges each
    EXPECT_EQ(runs(true), 6);
}

TEST(LayoutPaint, QuarterArcs) {
    struct Case {
        int quadrant;
        BoxPx box;
    } cases[] = {
        {0, {50, 0, 150, 100}},  // up and to the right
        {1, {0, 0, 100, 100}},   // up and to the left
        {2, {0, 50, 100, 150}},  // down and to the left
        {3, {50, 50, 150, 150}}, // down and to the right
        {7, {50, 50, 100, 100}}, // the box as given
    };
    for (const Case& c : cases) {
        const BoxPx b = mirrored_box(c.quadrant, {50, 50, 100, 100});
        EXPECT_EQ(std::tie(b.left, b.top, b.right, b.bottom), std::tie(c.box.left, c.box.top, c.box.right, c.box.bottom))
            << c.quadrant;
    }

    // Quadrant 0: the quarter box is the lower left of the circle; the arc
    // from 9 o'clock counter-clockwise to 6 o'clock stays in it.
    QImage image = blank(200);
    QPainter p(&image);
    draw_quarter_arc(p, Qt::blue, 0, 50, 50, 100, 100, {50, 50, 100, 100});
    p.end();
    EXPECT_TRUE(bluish(image, {65, 85}));    // lower left
    EXPECT_FALSE(bluish(image, {135, 15}));  // upper right
    EXPECT_FALSE(bluish(image, {135, 85}));  // lower right
    EXPECT_FALSE(bluish(image, {65, 15}));   // upper left
}

TEST(LayoutPaint, ClearingTheLayoutImages) {
    DesignState s;
    QImage main = blank();
    clear_layout_canvas(main, LayoutImageKind::Main, s, Qt::darkGray);
    EXPECT_EQ(at(main, {0, 0}), QColor(Qt::darkGray));
    EXPECT_EQ(at(main, {368, 368}), QColor(Qt::darkGray));

    // The holes image is kept until the first calculation.
    QImage holes = blank(kHolesImageSize);
    clear_layout_canvas(holes, LayoutImageKind::Holes, s, Qt::darkGray);
    EXPECT_EQ(at(holes, {10, 10}), kFace);
    s.first_calculation = false;
    clear_layout_canvas(holes, LayoutImageKind::Holes, s, Qt::darkGray);
    EXPECT_EQ(at(holes, {10, 10}), QColor(Qt::darkGray));
}
