#include <QApplication>

#include "ui/program.h"

int main(int argc, char** argv) {
    // A silent batch run shows no window and needs no display.
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "-fes" && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mavrel::ui::Program program(QApplication::arguments());
    if (!program.start()) return program.exit_code() ? program.exit_code() : 1;
    if (program.silent()) return program.exit_code();
    const int code = app.exec();
    return code != 0 ? code : program.exit_code();
}
