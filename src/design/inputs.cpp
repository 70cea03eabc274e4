/*
 * Gives the numbered rows of the form access to their separately named string members, so that
 * code can loop over perimeters and link rows. Two tables of member pointers turn a row number
 * into a member; the const and non-const accessors share them, so reading and writing a row reach
 * the same field.
 */
#include "inputs.h"

namespace mavrel {

namespace {
using Field = std::string MainInputs::*;
constexpr std::array<Field, 9> kReductions = {&MainInputs::reduction_0, &MainInputs::reduction_1, &MainInputs::reduction_2,
                                              &MainInputs::reduction_3, &MainInputs::reduction_4, &MainInputs::reduction_5,
                                              &MainInputs::reduction_6, &MainInputs::reduction_7, &MainInputs::reduction_8};
// Three entries per row, in the order diameter, count, area. The accessors compute 3k, 3k + 1 and
// 3k + 2, so the order must stay: k = 2 gives 6, 7 and 8, the U2 fields.
constexpr std::array<Field, 24> kLinks = {
    &MainInputs::half_d_diameter,  &MainInputs::half_d_links,  &MainInputs::half_d_area,  &MainInputs::u1_diameter,  &MainInputs::u1_links,
    &MainInputs::u1_area,  &MainInputs::u2_diameter,  &MainInputs::u2_links,  &MainInputs::u2_area, &MainInputs::u3_diameter,
    &MainInputs::u3_links, &MainInputs::u3_area, &MainInputs::u4_diameter, &MainInputs::u4_links, &MainInputs::u4_area,
    &MainInputs::u5_diameter, &MainInputs::u5_links, &MainInputs::u5_area, &MainInputs::u6_diameter, &MainInputs::u6_links,
    &MainInputs::u6_area, &MainInputs::u7_diameter, &MainInputs::u7_links, &MainInputs::u7_area};
}  // namespace

// Precondition: i from 0 to 8, the index range of the nine entries.
const std::string& MainInputs::reduction_field(int i) const { return this->*kReductions[static_cast<std::size_t>(i)]; }
std::string& MainInputs::reduction_field(int i) { return this->*kReductions[static_cast<std::size_t>(i)]; }
const std::string& MainInputs::link_diameter(int k) const { return this->*kLinks[static_cast<std::size_t>(3 * k)]; }
const std::string& MainInputs::link_count(int k) const { return this->*kLinks[static_cast<std::size_t>(3 * k + 1)]; }
const std::string& MainInputs::link_area(int k) const { return this->*kLinks[static_cast<std::size_t>(3 * k + 2)]; }
std::string& MainInputs::link_diameter(int k) { return this->*kLinks[static_cast<std::size_t>(3 * k)]; }
std::string& MainInputs::link_count(int k) { return this->*kLinks[static_cast<std::size_t>(3 * k + 1)]; }
std::string& MainInputs::link_area(int k) { return this->*kLinks[static_cast<std::size_t>(3 * k + 2)]; }

}  // namespace mavrel
