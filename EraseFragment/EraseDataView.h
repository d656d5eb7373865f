#pragma once

#include "MainView.h"

#include <QMap>
#include <QWidget>

class CEraseDataWid;
class KZCustomNOButton;
class KZProgressBarGif;
class QLabel;
class QMovie;

// The page shown while the erase tasks of the ticked apps run: progress,
// the apps being erased and a Stop that asks first.
class EraseDataView : public QWidget {
    Q_OBJECT
public:
    explicit EraseDataView(QWidget* parent = nullptr);
    ~EraseDataView() override;

    void ReInitCtrl();
    void ResetFragmentData(ModelIndex eIndex, QMap<QString, bool>* pSelected);
    void SetNextStepText(QString strText);

    CEraseDataWid* eraseList() const { return m_pList; }
    KZCustomNOButton* stopButton() const { return m_pStop; }
    QLabel* nextStepLabel() const { return m_pNoteText; }

signals:
    void signalEraseDataClickedStopBtn(int nPage);

public slots:
    void OnClickedEraseDataStopBtn();

private:
    void InitCtrl();
    void InitView();

    QMovie* m_pMovie = nullptr;
    QLabel* m_pDevice = nullptr;
    QLabel* m_pInfo = nullptr;
    KZProgressBarGif* m_pProgress = nullptr;
    KZCustomNOButton* m_pStop = nullptr;
    CEraseDataWid* m_pList = nullptr;
    QLabel* m_pNotePng = nullptr;
    QLabel* m_pNoteText = nullptr;
};
