/*
 * A row keeps its own byte and item counts, and its owner sums them up either through the add and
 * remove signals or by asking each row. Set the size before changing the check state, because the
 * signals carry whatever is stored at that time.
 */
#pragma once

#include "Ui_TaskWidget.h"

#include <QPixmap>
#include <QWidget>

// One junk kind of the junk result page: picture check box, title,
// description and size.
class TaskWidget : public QWidget {
    Q_OBJECT
public:
    struct tagTaskInfo {
        tagTaskInfo() = default;
        tagTaskInfo(const QString& name, const QString& info, const QPixmap& icon)
            : strName(name)
            , strInfo(info)
            , pixIcon(icon)
        {
        }
        QString strName;
        QString strInfo;
        QPixmap pixIcon;
    };

    explicit TaskWidget(QWidget* parent = nullptr);

    void SetInfo(const tagTaskInfo& info);
    void SetSize(const quint64& size, const quint64& count);
    quint64 GetSize() const { return m_ullSize; }
    quint64 GetCount() const { return m_ullCount; }
    static int GetDoubleMultiple(const double& value, const double& base, double& out);
    void SetCheckBoxImage(const QString& normal, const QString& hover, const QString& selected,
        const QString& pressing, const QString& noItem);
    void SetEnabledButton(const bool& bEnabled);
    void SetCheckButton(bool bChecked);
    // True only if the box is both enabled and ticked, so it can differ from the tick stored in
    // the check box.
    bool GetCheckBoxState() const;

    const Ui_TaskWidget& form() const { return ui; }

signals:
    // Emitted when the box becomes checked; the counterpart below covers every other state.
    void signalAddSize(qulonglong size, qulonglong count);
    void signalDelSize(qulonglong size, qulonglong count);

public slots:
    void UpdateView(int nType);

private:
    Ui_TaskWidget ui;
    tagTaskInfo m_stTaskInfo;
    // Both counts are 0 until SetSize, so a toggle before that reports nothing to add or remove.
    quint64 m_ullSize = 0;
    quint64 m_ullCount = 0;
};
