#include "AppStartUp.h"
#include "MainView.h"
#include "SingleInstance.h"

#include <Platform.h>

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    AppStartUp::QuietDiagnostics();
    QApplication obApp(argc, argv);
    QTranslator obTranslator;
    AppStartUp::DefaultQmFile(&obTranslator, &obApp);
    AppStartUp::SetUpSkin();
    // one kadropro per home and data folder: a later start shows the running
    // window instead, and one that cannot make its claim says why
    SingleInstance obInstance;
    const int nEnd = obInstance.ClaimForStart();
    if (nEnd >= 0)
        return nEnd;
    platform::openApplication("ravelin");
    int nResult = 0;
    {
        MainView obMainView;
        QObject::connect(
            &obInstance, &SingleInstance::ActivationRequested, &obMainView, [&obMainView] {
                obMainView.showNormal();
                obMainView.raise();
                obMainView.activateWindow();
            });
        obMainView.show();
        nResult = obApp.exec();
    }
    return nResult;
}
