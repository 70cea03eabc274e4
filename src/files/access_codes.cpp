#include "access_codes.h"

#include <QCryptographicHash>
#include <QDir>
#include <array>
#include <utility>

#include "files/calc_io.h"
#include "files/text_lines.h"

namespace mavrel::files {

namespace {

constexpr std::array<std::pair<AccessRole, std::string_view>, 8> kRoleNames = {{
    {AccessRole::MasterCopy, "master_copy"},
    {AccessRole::Cantilever, "cantilever"},
    {AccessRole::Holes, "holes"},
    {AccessRole::OlderCoding, "older_coding"},
    {AccessRole::OlderHoles, "older_holes"},
    {AccessRole::OlderCantilever, "older_cantilever"},
    {AccessRole::CombinedOlder, "combined_older"},
    {AccessRole::ExtraDimensions, "extra_dimensions"},
}};

// Iterated so that a copied settings file does not give the codes away cheaply.
constexpr int kHashRounds = 2000;

std::string digest(std::string_view salt, std::string_view code) {
    QByteArray h = QCryptographicHash::hash(QByteArray(salt.data(), static_cast<qsizetype>(salt.size())) +
                                                QByteArray(code.data(), static_cast<qsizetype>(code.size())),
                                            QCryptographicHash::Sha256);
    for (int i = 1; i < kHashRounds; ++i) h = QCryptographicHash::hash(h, QCryptographicHash::Sha256);
    return h.toHex().toStdString();
}

// Compares every byte, so the time taken does not tell how much matched.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return diff == 0;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool is_hex(std::string_view s) {
    if (s.empty() || s.size() % 2 != 0) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

AccessCodes AccessCodes::from_text(std::string_view text) {
    AccessCodes codes;
    for (std::string_view line : split_lines(text).lines) {
        const std::vector<std::string_view> w = words(line);
        if (w.empty() || w[0].front() == '#' || w.size() != 3) continue;
        if (!is_hex(w[1]) || !is_hex(w[2]) || w[2].size() != 64) continue;
        for (const auto& [role, name] : kRoleNames)
            if (w[0] == name) codes.entries_.push_back({role, std::string(w[1]), std::string(w[2])});
    }
    return codes;
}

AccessRole AccessCodes::role_of(std::string_view code) const {
    if (code.empty()) return AccessRole::None;
    for (const Entry& e : entries_) {
        const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(e.salt));
        if (same(digest(std::string_view(salt.constData(), static_cast<std::size_t>(salt.size())), code), e.hash))
            return e.role;
    }
    return AccessRole::None;
}

std::string AccessCodes::setting_line(AccessRole role, std::string_view code, std::string_view salt) {
    std::string name;
    for (const auto& [r, n] : kRoleNames)
        if (r == role) name = n;
    const std::string salt_hex = QByteArray(salt.data(), static_cast<qsizetype>(salt.size())).toHex().toStdString();
    return name + " " + salt_hex + " " + digest(salt, code);
}

AccessCodes load_access_codes(const QString& installation_folder) {
    QByteArray bytes;
    if (!read_small_file(QDir(installation_folder).filePath(kAccessCodesFileName), 64 * 1024, bytes)) return {};
    return AccessCodes::from_text(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void apply_access_role(AccessRole role, Settings& settings) {
    settings.master_copy_mode = role == AccessRole::MasterCopy;
    settings.plain_rail_code = role == AccessRole::OlderCoding || role == AccessRole::CombinedOlder;
    settings.extra_dimensions_mode = role == AccessRole::ExtraDimensions;
    settings.add_void_offered = offers_add_void(role);
}

bool enables_cantilever_switch(AccessRole role) {
    return role == AccessRole::MasterCopy || role == AccessRole::Cantilever || role == AccessRole::OlderCantilever ||
           role == AccessRole::CombinedOlder;
}

bool offers_add_void(AccessRole role) {
    return role == AccessRole::Holes || role == AccessRole::MasterCopy || role == AccessRole::OlderHoles ||
           role == AccessRole::CombinedOlder;
}

}  // namespace mavrel::files
