/*
 * Runs the windowed program: it starts the program object, enters the Qt event loop and turns the
 * outcome into a return code.
 */
#include <QApplication>

#include "ui/program/program.h"
#include "window_module.h"

extern "C" __attribute__((visibility("default"))) int mavrel_window_main(int argc, char** argv) {
    QApplication app(argc, argv);
    mavrel::ui::Program program(QApplication::arguments());
    // A failed start returns non-zero even when exit_code() is 0.
    if (!program.start()) return program.exit_code() ? program.exit_code() : 1;
    const int code = app.exec();
    return code != 0 ? code : program.exit_code();
}
