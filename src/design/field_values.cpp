#include "field_values.h"

#include "design.h"
#include "text_number.h"

namespace mavrel {

int field_whole(const std::string& text, const char* field) {
    if (auto v = parse_whole_number(text)) {
        if (*v > kLargestLength || *v < -kLargestLength)
            throw DesignFault(std::string("\"") + field + "\" must lie between -1000000 and 1000000 mm.");
        return *v;
    }
    throw DesignFault(std::string("\"") + field + "\" must hold a whole number.");
}

double field_number(const std::string& text, const char* field) {
    if (auto v = parse_number(text)) return *v;
    throw DesignFault(std::string("\"") + field + "\" must hold a number.");
}

double field_number_or_zero(const std::string& text, const char* field) {
    return text.empty() ? 0.0 : field_number(text, field);
}

}  // namespace mavrel
