#pragma once

// The maker's name and web address, shown in the about box and the report
// footer and used as the default update server. The deployment sets the real
// ones; the reserved ".example" domain never reaches anybody's server.
namespace mavrel {
inline constexpr const char* kMakerName = "Halvorn";
inline constexpr const char* kMakerWebAddress = "www.halvorn.example";
}  // namespace mavrel
