#pragma once

#include <optional>

#include "ui/update/update_addresses.h"

namespace mavrel::ui {

class Desktop;
class UpdateTransport;

// What the windows reach outside the program through; tests give fakes.
struct InfoServices {
    UpdateTransport* transport = nullptr;  // HTTPS through Qt Network when not given
    Desktop* desktop = nullptr;            // the system's when not given
    std::optional<UpdateAddresses> addresses;  // the settings' when not given
};

}  // namespace mavrel::ui
