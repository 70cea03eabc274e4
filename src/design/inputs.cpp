#include "inputs.h"

namespace mavrel {

namespace {
using Field = std::string MainInputs::*;
constexpr std::array<Field, 9> kReductions = {&MainInputs::Edit32, &MainInputs::Edit35, &MainInputs::Edit38,
                                              &MainInputs::Edit46, &MainInputs::Edit47, &MainInputs::Edit48,
                                              &MainInputs::Edit49, &MainInputs::Edit50, &MainInputs::Edit1};
constexpr std::array<Field, 24> kLinks = {
    &MainInputs::Edit2,  &MainInputs::Edit3,  &MainInputs::Edit4,  &MainInputs::Edit5,  &MainInputs::Edit6,
    &MainInputs::Edit7,  &MainInputs::Edit8,  &MainInputs::Edit9,  &MainInputs::Edit10, &MainInputs::Edit11,
    &MainInputs::Edit12, &MainInputs::Edit13, &MainInputs::Edit14, &MainInputs::Edit15, &MainInputs::Edit16,
    &MainInputs::Edit17, &MainInputs::Edit18, &MainInputs::Edit19, &MainInputs::Edit20, &MainInputs::Edit21,
    &MainInputs::Edit22, &MainInputs::Edit23, &MainInputs::Edit24, &MainInputs::Edit25};
}  // namespace

const std::string& MainInputs::reduction_field(int i) const { return this->*kReductions[static_cast<std::size_t>(i)]; }
std::string& MainInputs::reduction_field(int i) { return this->*kReductions[static_cast<std::size_t>(i)]; }
const std::string& MainInputs::link_diameter(int k) const { return this->*kLinks[static_cast<std::size_t>(3 * k)]; }
const std::string& MainInputs::link_count(int k) const { return this->*kLinks[static_cast<std::size_t>(3 * k + 1)]; }
const std::string& MainInputs::link_area(int k) const { return this->*kLinks[static_cast<std::size_t>(3 * k + 2)]; }
std::string& MainInputs::link_diameter(int k) { return this->*kLinks[static_cast<std::size_t>(3 * k)]; }
std::string& MainInputs::link_count(int k) { return this->*kLinks[static_cast<std::size_t>(3 * k + 1)]; }
std::string& MainInputs::link_area(int k) { return this->*kLinks[static_cast<std::size_t>(3 * k + 2)]; }

}  // namespace mavrel
