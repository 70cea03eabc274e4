#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mavrel::test {

// The entities of DXF text as group pairs, for counting and looking up.
struct DxfEntity {
    std::string type;
    std::vector<std::pair<std::string, std::string>> groups;
    std::string value(const std::string& code) const {
        for (const auto& [c, v] : groups)
            if (c == code) return v;
        return {};
    }
    int number(const std::string& code) const { return std::stoi(value(code)); }
};

inline std::vector<std::string> dxf_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Entities from group pairs that start with "0" <type>; the trailer's
// ENDSEC and EOF are left out.
inline std::vector<DxfEntity> dxf_entities(const std::string& text) {
    const std::vector<std::string> lines = dxf_lines(text);
    std::vector<DxfEntity> out;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "0") {
            if (lines[i + 1] == "ENDSEC" || lines[i + 1] == "EOF") continue;
            out.push_back({lines[i + 1], {}});
        } else if (!out.empty()) {
            out.back().groups.emplace_back(lines[i], lines[i + 1]);
        }
    }
    return out;
}

// "LINE Mavrel" -> count.
inline std::map<std::string, int> dxf_counts(const std::vector<DxfEntity>& entities) {
    std::map<std::string, int> counts;
    for (const DxfEntity& e : entities) ++counts[e.type + " " + e.value("8")];
    return counts;
}

}  // namespace mavrel::test
