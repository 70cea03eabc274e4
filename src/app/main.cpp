#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Mavrel punching-shear design");
    label.show();
    return app.exec();
}
