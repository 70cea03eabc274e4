#pragma once

// BS 8110 Part 1 punching-shear formulas as small pure functions. Units:
// lengths mm, forces kN, moments kNm, stresses N/mm², areas mm² (tension
// steel mm² per metre width), loads kN/m².

#include <algorithm>
#include <cmath>

namespace mavrel::formulas {

inline constexpr long double kPi = 3.1415926535897932385L;
inline constexpr long double kThreeQuarterPi = 2.356194490192344929L;

// d = h - Ct - T1/2 - T2/2; h - Ct in whole numbers, the halves in floating point.
inline double effective_depth(int h, int ct, int t1, int t2) { return (h - ct) - t1 / 2.0 - t2 / 2.0; }
inline double effective_depth_1(int h, int ct, int t1) { return (h - ct) - t1 / 2.0; }
inline double effective_depth_2(double d1, int t1, int t2) { return d1 - t1 / 2.0 - t2 / 2.0; }

// Shear stress v (N/mm²) from a force V (kN) on a perimeter u (mm) at depth d (mm).
inline double shear_stress(double v_kn, double u_mm, double d_mm) { return v_kn * 1000.0 / (u_mm * d_mm); }

// Maximum stress at the column face: 0.8 sqrt(fcu), and 5 N/mm² for fcu 40.
inline double face_stress_limit(int fcu) { return fcu == 40 ? 5.0 : 0.8 * std::pow(static_cast<double>(fcu), 0.5); }

// Average steel ratio 100 As / (b d) of the two layers (b = 1000 mm), capped at 3 %.
inline double steel_ratio(double as1, double d1, double as2, double d2) {
    const double r = (100.0 * as1 / (1000.0 * d1) + 100.0 * as2 / (1000.0 * d2)) / 2.0;
    return r > 3.0 ? 3.0 : r;
}

// (400/d)^¼, not below 0.67.
inline double depth_factor(double d) {
    const double k = std::pow(400.0 / d, 0.25);
    return 0.67 > k ? 0.67 : k;
}
// The factor used for the stud areas: never below 1.
inline double depth_factor_steel(double k) { return k >= 1.0 ? k : 1.0; }

// Design concrete shear stress vc = 0.79 (100 As/bd)^⅓ (400/d)^¼ / γm, γm = 1.25,
// times (fcu/25)^⅓ above grade 25.
inline double concrete_shear_stress(double ratio, double k, int fcu) {
    double vc = 0.79 * std::pow(ratio, 1.0 / 3.0) * k / 1.25;
    if (fcu > 25) vc *= std::pow(fcu / 25.0, 1.0 / 3.0);
    return vc;
}

// Stud area (mm²) of a perimeter u (mm): vc <= v <= 1.6 vc ...
inline long double asv_first_formula(double v, double vc_prime, double u, double d, int fyv) {
    return (static_cast<long double>(v) - vc_prime) * u * d / (0.87L * fyv);
}
// ... and 1.6 vc < v <= 2 vc.
inline long double asv_second_formula(double v, double vc_prime, double u, double d, int fyv) {
    return 5.0L * (0.7L * v - vc_prime) * u * d / (0.87L * fyv);
}
inline double asv_minimum(double u, double d, int fyv) { return 0.4 * u * d / (0.87 * fyv); }

// Effective shear with a moment M (kNm) about a perimeter side X (mm):
// V (base + 1.5 M / (V X / 1000)), base 1 for an internal column, 1.25 elsewhere.
// For V = 0 the limit V x base + 1500 M / X is taken, so no division by zero;
// without a moment the term is left out, so X is never divided by either.
inline double veff_with_moment(double v, double base, double m, double x) {
    if (m == 0.0) return v * base;
    if (v == 0.0) return 1500.0 * m / x;
    return v * (base + 1.5 * m / (v * x / 1000.0));
}

}  // namespace mavrel::formulas
