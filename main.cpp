#include "AppStartUp.h"
#include "MainView.h"

#include <Platform.h>

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication obApp(argc, argv);
    QTranslator obTranslator;
    AppStartUp::DefaultQmFile(&obTranslator, &obApp);
    AppStartUp::SetUpSkin();
    platform::openApplication("ravelin");
    int nResult = 0;
    {
        MainView obMainView;
        obMainView.show();
        nResult = obApp.exec();
    }
    return nResult;
}
