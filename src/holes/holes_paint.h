#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>

#include "holes/holes_geometry.h"
#include "holes/holes_records.h"

namespace mavrel::holes {

// Where the holes drawings put the support centre and at what scale. A point
// (x, y) in mm, y downward, is the pixel (Trunc(x s + origin_x), Trunc(y s + origin_y)).
struct HolesView {
    double origin_x = 0, origin_y = 0;  // px
    double scale = 0;                   // px per mm
    double strip_width = 16;            // a rail's outline strips on screen, mm
};

// The holes window's own scale: eight depths around the support fill half
// the image.
double holes_scale(double image_height, double effective_depth, double zoom);
// The rail strips never narrower than a pixel.
double screen_strip_width(int rail_strip_width, double scale);

// The view with its strip width from the scale.
HolesView holes_view(double origin_x, double origin_y, double scale, int rail_strip_width);

QPoint holes_pixel(const HolesView& view, Point p);

inline const QColor kVoidColour(0, 0, 255);
inline const QColor kIneffectiveColour(255, 0, 0);
inline const QColor kSelectedRailColour(255, 127, 0);
inline const QColor kSixDepthColour(0, 128, 0);
inline const QColor kShadowStudColour(255, 255, 0);
inline const QColor kPerimeterColour(100, 100, 100);

// Everything one holes drawing shows.
struct HolesPicture {
    HolesSupport support;
    const PreviewLists* lists = nullptr;  // rails and studs; none drawn when null
    int selected_rail = -1;
    bool show_rails = true, show_six_depth = true, show_circles = false;
    bool three_strips = false;  // 20 mm studs in the master-copy mode
    int stud_diameter = 0;
    int rail_length = 0;
    // The voids to draw with their shadows (those without corners are
    // drawn alone); the main layout draws void 1 only, with thin lines,
    // without the red pieces and without marking studs.
    std::vector<VoidOutcome> voids;
    bool main_layout = false;
};

// Paints over what the image holds: support, slab edges, perimeters, the
// 6 d outline, rails and studs, then the voids.
void paint_holes_picture(QPainter& p, int image_width, int image_height, const HolesView& view,
                         const HolesPicture& picture);

}  // namespace mavrel::holes
