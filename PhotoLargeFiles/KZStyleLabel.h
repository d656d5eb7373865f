#pragma once

#include <QLabel>
#include <QPixmap>

// The picture of a photo tile in two looks: normal, and checked (the same
// picture almost transparent). A left press toggles its check state.
class KZStyleLabel : public QLabel {
    Q_OBJECT
public:
    explicit KZStyleLabel(QWidget* parent = nullptr);

    // Full form: default-first, a document's suffix picture, or the file
    // with a default by type; shown checked when showChecked is not 0.
    void loadPhotoData(const QString& path, int id, qint64 size, int width, int height,
        bool defaultFirst, int type, int showChecked);
    // Short form: the file or a default, 120 x 110, nothing shown yet.
    void loadPhotoData(const QString& path, int id, qint64 size, int type);
    void SetFileSuffixName(const QString& suffix) { m_strSuffix = suffix; }
    // Keeps the text; it is never shown.
    void setText(const QString& text) { m_strText = text; }
    void setLabelPixmap(bool checked);
    void SetLabelCheckState(bool checked) { m_bCheckState = checked; }
    void setEraseType(int type) { m_nEraseType = type; }
    void init();

    bool checkState() const { return m_bCheckState; }
    const QPixmap& normalPixmap() const { return m_pixNormal; }
    const QPixmap& checkedPixmap() const { return m_pixChecked; }
    // Decodes a file at about the given size; null when it does not load.
    static QImage LoadScaled(const QString& path, const QSize& size);

public slots:
    void slotLabelClicked();
    void slotCheckBox(bool check);

signals:
    void clicked();
    void changeLabelSignal(bool check);
    void cursorEnterSignal();
    void cursorLeaveSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildPixmaps(const QImage& image, int width, int height);
    const QPixmap& PixmapFor(bool checked) const;

    QString m_strText;
    QPixmap m_pixNormal;
    QPixmap m_pixChecked;
    bool m_bCheckState = true;
    int m_nEraseType = -1;
    QString m_strSuffix = QString("");
    int m_nId = 0;
    qint64 m_llSize = 0;
};
