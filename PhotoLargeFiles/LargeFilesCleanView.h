#pragma once

#include "Ui_LargeFilesCleanView.h"

#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

class KZCustomModelItem;
class KZCustomWidget;
class QCheckBox;
struct ScanResultInfo;

// Page 24 of 1-Click: the large files in a table with an extension and a
// size filter. Row i shows record i; the ticks are written into the records.
class LargeFilesCleanView : public QWidget {
    Q_OBJECT
public:
    explicit LargeFilesCleanView(QWidget* parent = nullptr);
    ~LargeFilesCleanView() override;

    void SetLargeFilesList(QList<ScanResultInfo>* pList);
    void initCheckBox();
    void LargeFilesSortList(QList<ScanResultInfo>* pList);
    void AddToLargeFilesList(const ScanResultInfo* pInfo, const QString& strUnused);
    // Copies of the ticked records.
    void getCheckFile(QList<ScanResultInfo>& obLFiles);

    // ".MP4" for "/a/clip.mp4"; the whole path, upper-cased, without a dot.
    static QString ExtensionText(const QString& strPath);

    const Ui_LargeFilesCleanView& form() const { return ui; }
    QCheckBox* headerCheckBox() const { return m_pHeaderCheckBox; }
    const QStringList& fileTypes() const { return m_listFileType; }
    const QVector<KZCustomModelItem*>& rows() const { return m_vecItems; }

public slots:
    void headerClicked_Slot(bool checked);
    void showNextViewSlot();
    void slotExportOnly();
    void showBackViewSlot();
    void checkTitleCheckBox();
    void filterSizeSlot();
    void tableCheckABox(int state);
    void changeIsCheck(const QModelIndex& index);
    void slotComboBox(int index);

signals:
    void onShowBackView(int);
    void onShowNextLargeFilesExportView(int);
    void onShowNextLargeFilesDeleteView(int);
    void onDeleteLargeFilesFinshed(qulonglong size);

private slots:
    void UIAllCheckLargeFilesSC(qulonglong size);

private:
    void InitView();
    void InitHead();
    void SetActionButtons(bool bEnabled);
    int ListSize() const;
    void ReleaseRows();

    QCheckBox* m_pHeaderCheckBox = nullptr;
    QList<ScanResultInfo>* m_pLargeFilesList = nullptr;
    Ui_LargeFilesCleanView ui;
    KZCustomWidget* m_pModel = nullptr;
    // The model's rows; the page fills them and keeps them in step.
    QVector<KZCustomModelItem*> m_vecItems;
    QStringList m_listFileType;
    int m_nCurrentIndex = 0;
};
