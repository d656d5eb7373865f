#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QWidget>

class AppShowWidget;
class JStyleTableWidget;
class KZCustomNOButton;
class QLabel;

// The app grid of "Erase Private Fragments": one cell per app with the size
// of its fragments; the user ticks the apps to clean. The ticks are written
// into the list the page was given.
class KZFragmentAppView : public QWidget {
    Q_OBJECT
public:
    explicit KZFragmentAppView(QWidget* parent = nullptr);

    void initData(QList<PHOTO_INFO>* pAppList);
    bool FragmentIsShow() const { return m_bIsShow; }

    JStyleTableWidget* table() const { return m_pTable; }
    KZCustomNOButton* backButton() const { return m_pBack; }
    KZCustomNOButton* eraseNowButton() const { return m_pEraseNow; }
    // The cell at that grid position, or null.
    AppShowWidget* cell(int nRow, int nColumn) const;

    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kCells = 17;

signals:
    void signalClickedBack(int nPage);
    void signalClickedErase(int nPage);

public slots:
    void checkEreaseButtonState();
    void slotCheckedSingleAppState(int aId, bool check);
    void slotClickedBackBtn();
    void slotClickedEraseNowBtn();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initView();
    void initControl();

    QLabel* m_pImage;
    QLabel* m_pText;
    JStyleTableWidget* m_pTable;
    KZCustomNOButton* m_pBack;
    KZCustomNOButton* m_pEraseNow;
    QList<PHOTO_INFO>* m_pAppList = nullptr;
    bool m_bIsShow = false;
};
