/*
 * Declares the check box row, whose state is held by the button inside the form while the class
 * itself keeps just an index and its switch. Rows sharing one receiver can be told apart through
 * clickedId().
 */
#pragma once

#include "Ui_KZStyleCheckBox.h"

#include <QWidget>

// A row of an image check box, an optional icon and an optional text.
class KZStyleCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit KZStyleCheckBox(QWidget* parent = nullptr);

    void SetCheckBoxButtonSize(const QSize& size);
    void SetImages(const QString& unchecked, const QString& partial, const QString& checked,
        const QString& uncheckedHover, const QString& partialHover, const QString& checkedHover);
    void setHideCheckBox();
    void SetIcon(const QString& path);
    void SetIcon(QPixmap pixmap);
    void SetIconSize(const QSize& size);
    void SetText(const QString& text);
    void SetFont(const QFont& font);
    void SetPalette(const QPalette& palette);
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setChecked(const bool& checked);
    void setIndex(int index, bool used);

    const Ui_KZStyleCheckBox& form() const { return ui; }

signals:
    void stateChanged(int);
    void clicked();
    void clicked(bool);
    void clickedId(bool, int);

public slots:
    void slotClickedId(bool checked);

private:
    Ui_KZStyleCheckBox ui;
    // Sent along with clickedId(); it has no effect until m_bUseIndex is set.
    int m_nIndex = 0;
    // Selects which signal reports a click: clickedId() when true, clicked(bool) when false.
    bool m_bUseIndex = false;
};
