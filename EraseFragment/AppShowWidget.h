#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// One cell of the fragment app grid: the app's icon, a tick box on its
// corner and the name with the size of its fragments.
class AppShowWidget : public QWidget {
    Q_OBJECT
public:
    AppShowWidget(QString strImagePath, QString strName, bool bChecked, int nId, int nSize,
        QWidget* parent = nullptr);

    QCheckBox* checkBox() const { return m_pCheckBox; }
    QString text() const;

signals:
    void signalAppIsChecked(int nId, bool bState);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    void initView(bool bChecked);

    QWidget* m_pWidget;
    QLabel* m_pIcon;
    QCheckBox* m_pCheckBox;
    QLabel* m_pName;
    int m_nId;
    QString m_strAppName;
    QString m_strImagePath;
    int m_nSize;
};
