#pragma once

#include "OneKeyClearPageIndex.h"
#include "Ui_ImageCompressionFinshed.h"

#include <QWidget>

class QMovie;

// Every done and stopped page of 1-Click Free Up Space; the page index
// chooses texts, picture, size line, folder link, advert and buttons.
class ImageCompressionFinshed : public QWidget {
    Q_OBJECT
public:
    ImageCompressionFinshed(QWidget* parent, OneKeyClearPageIndex nPage);

    void setResultText(QString strTitle, QString strResult);
    void setViewData(unsigned long long ullBytes);
    void setLargeFilesData(unsigned long long ullBytes);
    void ExportOnlyFinshed();
    void HideShare();
    void showBackupFolder();
    void showExportFolder();
    void setPushButtonEnabled(bool bEnabled);
    void SetGifStart();
    void SetLargeIcon(QString strName);
    void UpdateClearedSize(unsigned long long ullBytes);
    void EndUpdate();
    // The outcome's face: the success animation, or the stopped picture.
    void ShowOutcome(bool bSucceeded, const QString& strTitle, const QString& strResult);

    OneKeyClearPageIndex PageIndex() const { return m_nPageIndex; }
    QMovie* Movie() const { return m_pMovie; }
    const Ui_ImageCompressionFinshed& form() const { return ui; }

signals:
    void onShowEndView(int nPage);
    void onShowNextView(int nPage);

public slots:
    void SLOT_ShowEndView();
    void slotShowNextView();
    void SLOT_OpenBackupFolder();
    void slotAdvertLink();
    void slotStopGif(int nFrame);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpPage();
    void InitAdvert();
    void PlayIcon(const QString& strName);

    Ui_ImageCompressionFinshed ui;
    OneKeyClearPageIndex m_nPageIndex;
    QMovie* m_pMovie = nullptr;
    bool m_bSucceed = false;
    bool m_bUpdating = false;
    qulonglong m_ullClearedSize = 0;
    QString m_strAdvertUrl;
};
