/*
 * Draws the input preview into a small image and probes single pixels where the scaled millimetres
 * should fall. The picture's centre is pixel (184, 184), and expected positions are the scaled
 * distances from it, truncated. The last test checks that a refused preview returns false and
 * leaves the image untouched.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "design/state.h"
#include "drawing/preview_paint.h"

using namespace mavrel;

namespace {

// Also passed as the face colour, so a column's inside matches the background and only its outline
// stands out.
const QColor kFace(240, 240, 240);

QImage blank() {
    QImage image(369, 369, QImage::Format_RGB32);
    image.fill(kFace);
    return image;
}

bool grey(const QImage& image, int x, int y) { return image.pixelColor(x, y) == kPreviewSlabEdgeColour; }

}  // namespace

TEST(PreviewPaint, SquareInternalColumn) {
    QImage image = blank();
    ASSERT_TRUE(draw_input_preview(image, {true, 400, 400, 0, 0}, kSquare, kInternal, kFace));
    // 0.5535 px/mm: the square spans 221 px about the centre (184, 184).
    EXPECT_EQ(image.pixelColor(73, 184), QColor(Qt::black));
    // Half the side is 110.7 px: 184 - 110.7 truncates to 73 and 184 + 110.7 to 294, and the last
    // black column is the one before 294.
    EXPECT_EQ(image.pixelColor(293, 184), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(72, 184), kFace);
    EXPECT_EQ(image.pixelColor(294, 184), kFace);
    EXPECT_EQ(image.pixelColor(184, 184), kFace);  // filled with the face colour
}

TEST(PreviewPaint, SlabEdgeOfAnEdgeColumn) {
    QImage image = blank();
    ASSERT_TRUE(draw_input_preview(image, {true, 400, 400, 100, 0}, kSquare, kEdge, kFace));
    // y = -300 mm, 83 px above the centre, from x = 27 to x = 341.
    EXPECT_TRUE(grey(image, 184, 100));
    EXPECT_TRUE(grey(image, 30, 100));
    EXPECT_TRUE(grey(image, 338, 100));
    EXPECT_FALSE(grey(image, 20, 100));
    EXPECT_FALSE(grey(image, 348, 100));
    EXPECT_FALSE(grey(image, 184, 90));
}

TEST(PreviewPaint, CornersAndTheWallEdge) {
    QImage corner = blank();
    // Internal corner a = 400, c = 100, d = 200: K = (-400, -300) mm.
    ASSERT_TRUE(draw_input_preview(corner, {true, 400, 400, 100, 200}, kSquare, kInternalCorner, kFace));
    // K lies a/2 + d = 400 mm left of and a/2 + c = 300 mm above the centre; at 0.2952 px/mm that
    // is pixel (65, 95).
    const double v = 0.6 * 369 / 750;
    const int kx = static_cast<int>(184 - 400 * v), ky = static_cast<int>(184 - 300 * v);
    EXPECT_TRUE(grey(corner, kx + 30, ky));   // toward x = a/2
    EXPECT_TRUE(grey(corner, kx, ky + 30));   // down toward y = a/2
    EXPECT_FALSE(grey(corner, kx - 10, ky));  // nothing beyond the corner

    QImage wall = blank();
    ASSERT_TRUE(draw_input_preview(wall, {true, 400, 200, 700, 0}, kWall, kWallEdge, kFace));
    const double w = 0.6 * 369 / 1250;
    int hatched = 0;
    // Stops 10 mm short of each end of the 400 mm wall, so the black pixels counted are hatching
    // and not the end outlines.
    for (int x = static_cast<int>(184 - 190 * w); x < static_cast<int>(184 + 190 * w); ++x)
        hatched += wall.pixelColor(x, 184) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(hatched, 1);
    // The slab edge is b/2 + c = 100 + 700 = 800 mm above the centre, in row 42.
    EXPECT_TRUE(grey(wall, 184, static_cast<int>(184 - 800 * w)));
}

TEST(PreviewPaint, NothingWhenIncompleteOrWithoutScale) {
    // The int{} keeps the pairs one type, which the braced list needs. The first case has a valid
    // size, so only its false flag stops the drawing.
    for (const auto& [p, position] : {std::pair{PreviewSupport{false, 400, 0, 0, 0}, int{kInternal}},
                                      std::pair{PreviewSupport{true, 0, 0, 0, 0}, int{kEdge}},
                                      std::pair{PreviewSupport{true, 250, 200, 0, 0}, int{kWallEnd}}}) {
        QImage image = blank();
        EXPECT_FALSE(draw_input_preview(image, p, kSquare, position, kFace));
        EXPECT_EQ(image, blank());
    }
}
