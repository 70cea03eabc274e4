// The program decides on its first argument before it makes anything: a
// "-fes" run is a Qt Core program; any other run loads the windows.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "ui/program/silent_run.h"
#include "window_module.h"

#ifndef MAVREL_WINDOWS_FROM_BIN
#error "MAVREL_WINDOWS_FROM_BIN is set by the build"
#endif

namespace {

int run_with_windows(int argc, char** argv) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    // The build tree keeps the library beside the program; an installed
    // program finds it in its own library folder.
    const std::filesystem::path beside = folder / kWindowModuleName;
    const std::filesystem::path installed = folder / MAVREL_WINDOWS_FROM_BIN / kWindowModuleName;
    const std::filesystem::path module = std::filesystem::exists(beside, ec) ? beside : installed;
    void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "The program's windows cannot be loaded: %s\n", dlerror());
        return 1;
    }
    auto* window_main = reinterpret_cast<WindowMain*>(dlsym(handle, kWindowMainName));
    if (!window_main) {
        std::fprintf(stderr, "The program's windows cannot be started: %s\n", dlerror());
        return 1;
    }
    return window_main(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "-fes") == 0) return mavrel::ui::batch_main(argc, argv);
    return run_with_windows(argc, argv);
}
