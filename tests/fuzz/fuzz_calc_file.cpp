// libFuzzer target: the calculation-file reader, and what it accepts must
// write back and read again as the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/calc_file.h"
#include "files/calc_state.h"

namespace {

// Traps when an accepted calculation file does not survive being written and read again, or when a
// refusal has no reason. The accepted file is then applied to fresh inputs and state, with the
// wall return limit off and on and a letter table in which A is 0 and Z is 25.
std::optional<int> studs_for_letter(int, char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mavrel;
    using namespace mavrel::files;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CalcFileParse parsed = parse_calc_file(bytes);
    if (!parsed.file) {
        if (parsed.problem.reason.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = write_calc_file(*parsed.file);
    const CalcFileParse again = parse_calc_file(written);
    if (!again.file || !(*again.file == *parsed.file)) __builtin_trap();
    // Equal values could still be written differently, so the text is compared as well.
    if (write_calc_file(*again.file) != written) __builtin_trap();

    for (bool limit : {false, true}) {
        Settings settings;
        settings.limit_wall_return = limit;
        const LoadedCalculation loaded = apply_calc_file(*parsed.file, MainInputs{}, DesignState{}, settings, studs_for_letter);
        if (loaded.state.studs_per_rail > 8) __builtin_trap();
        DesignState s = loaded.state;
        // These steps have no result checked here; they only have to finish on whatever the reader
        // accepts.
        apply_saved_outcome(*parsed.file, s);
        restore_stud_spacings(s, loaded.inputs);
        set_free_edge_spacings(s);
    }
    (void)support_button_clicks(parsed.file->input);
    return 0;
}
