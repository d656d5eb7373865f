#pragma once

#include "DeviceRecords.h"

#include <QWidget>

class QCheckBox;

// The check-box cell of an app row; it carries the row's app record.
class AppManagerSubWidget : public QWidget {
    Q_OBJECT
public:
    explicit AppManagerSubWidget(QWidget* parent = nullptr);

    bool getCheckedState() const;
    void setCheckedState(bool bChecked);
    void SetInfo(const AppResultInfo& stInfo) { m_stAppInfo = stInfo; }
    AppResultInfo GetInfo() const { return m_stAppInfo; }
    QCheckBox* CheckBox() const { return m_pCheckBox; }

    // The indicator pictures of the app page's check boxes.
    static QString CheckBoxSheet();

signals:
    void onCheckedState(bool check);

private:
    QCheckBox* m_pCheckBox;
    AppResultInfo m_stAppInfo;
};
