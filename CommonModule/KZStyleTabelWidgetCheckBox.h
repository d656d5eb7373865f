#pragma once

#include "Ui_KZStyleTabelWidgetCheckBox.h"

#include <QPixmap>
#include <QWidget>

// The check cell in column 0 of the record tables: an image box, an optional
// icon (the round WeChat avatar), and the row it reports clicks for.
class KZStyleTabelWidgetCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit KZStyleTabelWidgetCheckBox(QWidget* parent = nullptr);

    void SetUserNumber(const int& row, const int& column);
    int Row() const { return m_nRow; }
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setChecked(const bool& checked);
    void SetIcon(const QString& path);
    void SetIconSize(const QSize& size);
    void SetHideCheckBox();
    void SetCheckBoxButtonSize(const QSize& size);
    void SetFont(const QFont& font);
    void SetPalette(const QPalette& palette);

    // Square mask with corners of radius 99 px over width + height (even).
    static QPixmap PixmapToRound(QPixmap& pixmap);

    bool IsPixLoaded() const { return m_bPixLoaded; }
    const QPixmap& Pix() const { return m_pixIcon; }
    KZStyleCheckBoxDH* box() const { return ui.widget; }

signals:
    void stateChanged(int);
    void clicked();
    void clicked(bool);
    void clickedTable(int, int);

private slots:
    void ClickedTable();
    void LoadPix(bool isSuccess, const QString& icon, void* pTaskIndex);

private:
    Ui_KZStyleTabelWidgetCheckBox ui;
    int m_nRow = 0;
    int m_nColumn = 0;
    bool m_bPixLoaded = false;
    QPixmap m_pixIcon;
};
