#pragma once

// The maker's name and web address, shown in the about box and the report
// footer and used as the default update server. The deployment sets the real
// ones; the reserved ".example" domain never reaches anybody's server.
namespace mavrel {
inline constexpr const char* kMakerName = "Halvorn";
inline constexpr const char* kMakerWebAddress = "www.halvorn.example";
// Where exported rail schedules are mailed: the order desk, with the
// technical desk in copy (defaults of the settings schedule/order_desk and
// schedule/technical_desk).
inline constexpr const char* kMakerOrderDesk = "orders@halvorn.example";
inline constexpr const char* kMakerTechnicalDesk = "technical@halvorn.example";
}  // namespace mavrel
