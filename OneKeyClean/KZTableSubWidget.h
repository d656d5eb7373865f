/*
 * Declares a cell widget that holds an icon and a name label as its Qt children and also hands
 * them out directly.
 */
#pragma once

#include <QWidget>

class KZDrawLabel;
class QLabel;

// The icon-and-name cell of an app row.
class KZTableSubWidget : public QWidget {
    Q_OBJECT
public:
    explicit KZTableSubWidget(QWidget* parent = nullptr);

    void SetAppIcon(const QString& strPath);
    void SetAppName(const QString& strName);
    KZDrawLabel* Icon() const { return m_pIcon; }
    QLabel* Name() const { return m_pName; }

private:
    KZDrawLabel* m_pIcon;
    QLabel* m_pName;
};
