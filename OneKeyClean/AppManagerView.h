#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QMovie>
#include <QWidget>

class KZCustomNOButton;
class KZStyleTableWidget;
class QCheckBox;

// Page 30 of 1-Click Free Up Space: the installed apps; the ticked ones are
// removed one after the other, each row showing its state.
class AppManagerView : public QWidget {
    Q_OBJECT
public:
    // States of a row's status cell.
    enum { APP_REMOVING = 0, APP_REMOVED = 1, APP_REMOVE_FAILED = 2 };

    explicit AppManagerView(QWidget* parent = nullptr);

    void initCheckBox();
    // Rebuilds the rows; a run still pending (its reports were cut off)
    // ends here.
    void SetAppList(const QList<AppResultInfo>& obList);
    int GetAppByRow(const AppResultInfo& stApp) const;
    void setItemState(int nRow, int nState);
    // One app's uninstall ended (bRemoved: it succeeded); true while apps
    // remain. A report with nothing pending changes nothing.
    bool UpdateView(bool bRemoved = true);
    bool HasPendingRun() const { return !m_obLUninstallApps.isEmpty(); }
    qulonglong getAllUninstallSize() const { return m_ullAllUninstallSize; }
    int FailedCount() const { return m_nFailedCount; }
    void SLOT_UninstallFinshed();
    void AjustUiAfterTaskCanceled();
    // The icon of an app: its file under "appIconTemp/" in the temporary
    // folder, or "app_default.png".
    static QString IconPath(const QString& strName);

    KZStyleTableWidget* Table() const { return m_pTable; }
    QCheckBox* AllCheckBox() const { return m_pAllCheckBox; }
    KZCustomNOButton* RemoveButton() const { return m_pRemove; }
    KZCustomNOButton* BackButton() const { return m_pBack; }

signals:
    void onShowBackView(int nPage);

public slots:
    void SetAppChecked(bool check);
    void SetUnintallPushButtonState(bool check);
    void SLOT_UninstallCheckedApp();
    void slotShowBackView();

private:
    void InitImage();
    void AppSortList(const QList<AppResultInfo>& obList);
    void AddToAppList(const AppResultInfo* pApp, const QString& strIconPath);
    void SetRemoveEnabled(bool bEnabled);

    KZStyleTableWidget* m_pTable;
    KZCustomNOButton* m_pBack;
    KZCustomNOButton* m_pRemove;
    QList<AppResultInfo> m_obLUninstallApps;
    QList<AppResultInfo> m_obLAppList;
    qulonglong m_ullAllUninstallSize = 0;
    int m_nFailedCount = 0;
    QCheckBox* m_pAllCheckBox = nullptr;
    QMovie m_obUninstallMovie;
};
