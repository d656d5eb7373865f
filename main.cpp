#include "AppStartUp.h"
#include "KZMessageBox.h"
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
    // one kadropro per home: a later start shows the running window instead
    SingleInstance obInstance;
    if (!obInstance.Claim()) {
        if (!obInstance.BringRunningForward()) {
            KZMessageBox obBox(
                SingleInstance::tr("Kadro Pro is already running."), QString(), MBB_OK);
            obBox.exec();
        }
        return 0;
    }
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
