#pragma once

// The program's windows, built as a library of their own that only a run
// with windows loads: a "-fes" run loads no GUI library at all.

inline constexpr const char* kWindowModuleName = "libmavrel_windows.so";
inline constexpr const char* kWindowMainName = "mavrel_window_main";

// The window program's main(): QApplication, the start-up, the event loop.
extern "C" int mavrel_window_main(int argc, char** argv);
using WindowMain = int(int, char**);
