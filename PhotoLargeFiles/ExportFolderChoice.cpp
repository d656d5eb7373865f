/*
 * Runs the steps that lead into an export: a folder is picked, tested and stored in gSkin, then
 * the task is handed to the controller. Post does not look at the folder, so callers go on to it
 * only after Choose returned true. The class holds no state of its own.
 */
#include "ExportFolderChoice.h"

#include "CController.h"
#include "CSkin.h"
#include "KZMessageBox.h"
#include "MainView.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

bool ExportFolderChoice::Choose(QWidget* pPage, const char* pszContext)
{
    const QString strFolder = QFileDialog::getExistingDirectory(pPage,
        QCoreApplication::translate(pszContext, "Open Directory"), gSkin.GetBackupPath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (strFolder.isEmpty())
        return false;
    if (!QFileInfo(strFolder).isWritable()) {
        KZMessageBox obBox(QCoreApplication::translate(pszContext,
                               "There is no write permission for this folder, please change to "
                               "another one."),
            QString(), MBB_YES, pPage);
        obBox.setButtonText(QCoreApplication::translate(pszContext, "OK"),
            QCoreApplication::translate(pszContext, "Cancel"),
            QCoreApplication::translate(pszContext, "OK"),
            QCoreApplication::translate(pszContext, "Cancel"));
        obBox.exec();
        return false;
    }
    // The slash is added because the dialog normally returns a folder without one.
    gSkin.SetBackupPath(strFolder + QLatin1Char('/'));
    return true;
}

bool ExportFolderChoice::Post(int nClearType, bool bTabsOff)
{
    // Done before the post: switched off afterwards, the tabs could stay off if a quick task had
    // already ended and switched them on.
    if (bTabsOff)
        SetTabsEnabled(false);
    if (CController::GetInstance()->PostOneKeyClearTask(nClearType) > 0)
        return true;
    // Nothing was queued, so no end will switch the tabs back on.
    if (bTabsOff)
        SetTabsEnabled(true);
    return false;
}

void ExportFolderChoice::SetTabsEnabled(bool bEnabled)
{
    if (MainView* pMain = MainView::GetMainView())
        pMain->SetControlWidgetEnabled(bEnabled);
}
