// The least Qt program with a window of kadropro's size, for run.sh.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1013, 662);
    window.show();
    return app.exec();
}
