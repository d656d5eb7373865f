#pragma once

#include "Ui_ImageExportBrowseView.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class ImagePreviewControls;
class QVBoxLayout;
struct PHOTO_DATA;
struct PHOTO_INFO;

// Page 17 of 1-Click: the photos to export in the thumbnail gallery, by
// day, newest first; the selection lives in the records' bChecked.
class ImageExportBrowseView : public QWidget {
    Q_OBJECT
public:
    explicit ImageExportBrowseView(QWidget* parent = nullptr);
    ~ImageExportBrowseView() override;

    void setExportBrowseData(QList<PHOTO_INFO>* pList) { m_pExportBrowseData = pList; }
    void InitComboBox();
    void initData();

    // The date text a photo is grouped under.
    static QString DateText(const PHOTO_INFO& stInfo);

    // New tiles of the list's records of that day, in list order, each
    // showing the record's preview; the caller owns them.
    QList<PHOTO_DATA*> HandlePhotosByDate(QList<PHOTO_INFO>* pList, QString strDay);

    // Operations of the date-group grid layout, which holds no group here.
    void clearGridLayout();
    void deleteImagePreviewControl();
    void setImagePreviewControlStates(bool bChecked);
    void showScrollAreal(int nValue);
    QString GetTextPostfix(const int& nIndex);
    void setTwoCheckBoxStates();
    void getImagePreviewControlStates();
    void updateCheckPhotoCountAndSize();
    static int getImagePreviewControlHeight(int nCount);

    const Ui_ImageExportBrowseView& form() const { return ui; }
    const QStringList& dates() const { return m_listDate; }
    const QList<int>& dateCounts() const { return m_listDateCount; }
    const QList<int>& groupHeights() const { return m_listGroupHeight; }

public slots:
    void selectionChanged();
    void onSliderChanged(int px, int py);
    void slotCheckBoxCurrentDate(bool bChecked);
    void slotCheckBoxSelectAll(bool bCheck);
    void slotComboBox(int nIndex);
    void slotShowBackView();
    void slotExportOnly();
    void slotExportDelete();

signals:
    void onBackScanReslutView(int);
    void onStartExport(int);
    void onStartDelete(int);

private:
    void Init();
    void InitImage();
    void StartClear(int nClearType, int nPage);
    void ReleaseGallery();
    void SetActionButtons(bool bEnabled);

    Ui_ImageExportBrowseView ui;
    QList<PHOTO_INFO>* m_pExportBrowseData = nullptr;
    QList<ImagePreviewControls*> m_listPreviewControls;
    QStringList m_listDate;
    QList<int> m_listDateCount;
    QList<int> m_listGroupHeight;
    QVBoxLayout* m_pGridLayout = nullptr;
    int m_nLastScrollY = 0;
    int m_nTotalPhotoCount = 0;
    // The tiles' records of the last fill; freed after the next one.
    QList<PHOTO_DATA*> m_listPhotoData;
};
