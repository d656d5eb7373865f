#pragma once

#include "Ui_PhotoView.h"

#include <QList>
#include <QString>
#include <QWidget>

class ImagePreviewControls;
class QVBoxLayout;
struct PHOTO_INFO;

// The attachment grid of the scan result: one list of records as date
// groups, newest first, with "Select All" and a per-date box. Erase type 0
// only shows; 1 lets the user tick records, in place.
class PhotoView : public QWidget {
    Q_OBJECT
public:
    PhotoView(int nEraseType, QList<PHOTO_INFO>* pList, QWidget* parent = nullptr);
    PhotoView(int nEraseType, QList<PHOTO_INFO>* pList, int nIndexId, QWidget* parent = nullptr);
    explicit PhotoView(QWidget* parent = nullptr);
    ~PhotoView() override;

    void RefreshCheckBoxInit(bool bChecked);
    bool IsHideChildWidgetCheckBox() const { return m_nEraseType == 0; }
    void setTwoCheckBoxStates();
    int GetEraseType() const { return m_nEraseType; }
    void setImagePreviewControlStates(bool bChecked);

    // The date text a record is grouped under.
    static QString DateText(const PHOTO_INFO& stInfo);

    const Ui_PhotoView& form() const { return ui; }
    const QList<ImagePreviewControls*>& groups() const { return m_listPreviewControls; }
    const QList<QString>& dates() const { return m_listDate; }
    int loadRound() const { return m_nLoadRound; }

signals:
    void checkCheckSignal(int check);
    void checkCheckSignal(int check, int indexId);

public slots:
    // The box of the grid's kind (of account indexId) was clicked.
    void receiveLeftCheckBoxState(bool checked);
    void receiveLeftCheckBoxState(bool checked, int indexId);

private slots:
    void slotCheckBoxSelectAll(bool bChecked);
    void slotComboBox(int nIndex);
    void slotCheckBoxCurrentDate(bool bChecked);
    void onSliderChanged(int nX, int nY);

private:
    void Build();
    void InitCtrl();
    void InitComboBox();
    void InitData();
    void clearGridLayout();
    void setPhotoDataCheck();
    void getImagePreviewControlStates();
    Qt::CheckState GroupsSummary() const;
    // Creates tiles group by group until more than nEnough exist.
    void LoadGroups(int nStep, int nEnough);

    int m_nShowMode = 0;
    int m_nLoadRound = 0;
    int m_nEraseType = 0;
    QList<PHOTO_INFO>* m_pPhotoList = nullptr;
    QList<ImagePreviewControls*> m_listPreviewControls;
    QVBoxLayout* m_pGridLayout = nullptr;
    QList<QString> m_listDate;
    QList<int> m_listDateCount;
    int m_nCurrentIndex = 0;
    Ui_PhotoView ui;
    int m_nIndexId = 0;
};
