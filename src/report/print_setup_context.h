#pragma once

namespace mavrel::report {

// What the results print settings window shows depends on.
struct PrintSetupContext {
    bool master_copy_mode = false;
    bool extra_dimensions_mode = false;
    int studs_per_rail = 0;
};

}  // namespace mavrel::report
