// The least Qt program with a window of kadropro's size, for run.sh. With
// --raster its window is drawn by the processor alone, as kadropro's are (no
// OpenGL library loaded for it).

#include <QApplication>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--raster") == 0)
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1013, 662);
    window.show();
    return app.exec();
}
