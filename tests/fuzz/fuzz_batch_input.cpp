// libFuzzer target: the batch-input reader and putting what it accepts into the window's values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/batch_input.h"

// Traps when reading or applying a batch input breaks a rule, with the wall return limit off and
// on. A refusal must carry a reason and a line from 1 to 25. An accepted input, applied to default
// inputs and state, must give a position up to 6, a shape up to 3 and clicks from 1 to 8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mavrel;
    using namespace mavrel::files;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool limit : {false, true}) {
        Settings settings;
        settings.limit_wall_return = limit;
        const BatchInputParse parsed = parse_batch_input(bytes, settings);
        if (!parsed.input) {
            if (parsed.problem.reason.empty() || parsed.problem.line < 1 || parsed.problem.line > 25) __builtin_trap();
            continue;
        }
        const AppliedBatch applied = apply_batch_input(*parsed.input, MainInputs{}, DesignState{}, settings);
        if (applied.state.column_position > 6 || applied.state.column_shape > 3) __builtin_trap();
        for (int click : batch_button_clicks(*parsed.input))
            if (click < 1 || click > 8) __builtin_trap();
    }
    return 0;
}
