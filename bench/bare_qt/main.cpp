// The yardstick of a batch run: a bare Qt Widgets program that starts and
// quits at once.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
