/*
 * Declares the image box that keeps its own state and needs no native check box. Pictures are
 * looked up by state in one of two maps, chosen by the hover flag, which either the widget's own
 * enter and leave events or an owner can drive.
 */
#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

// A painted three-state image box with hover pictures and its own clicks.
class KZStyleCheckBoxSubImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit KZStyleCheckBoxSubImageWidget(QWidget* parent = nullptr);

    // Unchecked, partially checked, checked, then the same three under the mouse.
    void SetImages(const QString& unchecked, const QString& partial, const QString& checked,
        const QString& uncheckedHover, const QString& partialHover, const QString& checkedHover);
    Qt::CheckState checkState() const { return m_eState; }
    void setCheckState(Qt::CheckState state);
    void SetMousePass(const bool& hovered);
    void SetMousePassHandle(const bool& handle);

    bool isHovered() const { return m_bHovered; }

signals:
    void stateChanged(int);
    void clicked();
    void clicked(bool);

private slots:
    void slotClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::CheckState m_eState = Qt::Unchecked;
    QMap<Qt::CheckState, QPixmap> m_mapNormal;
    QMap<Qt::CheckState, QPixmap> m_mapHover;
    // Set by a left press and cleared by the left release, so a release without a press here is no
    // click.
    bool m_bPressed = false;
    // Chooses the hover map when painting; it does not depend on m_bPressed.
    bool m_bHovered = false;
    // When false, enter and leave events no longer touch m_bHovered.
    bool m_bHoverHandle = true;
};
