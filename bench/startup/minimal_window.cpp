// The floor for Fenra's start-up: a Qt Widgets program that shows one empty window. With
// --text the window shows one line of text, which adds what drawing any text costs at start
// (the font configuration, a font, shaping).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const auto window = withText ? std::make_unique<QLabel>(QStringLiteral("Minimal"))
                                 : std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Minimal"));
    window->show();
    return QApplication::exec();
}
