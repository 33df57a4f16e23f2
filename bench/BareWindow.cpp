// The yardstick for cold start: a bare Qt Widgets window of Tintwell's size with nothing in
// it, started the way a user starts Tintwell (its own fresh process).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.setFixedSize(920, 870);
    window.show();
    return app.exec();
}
