#pragma once

#include <QLabel>
#include <QVector>

// A label that wraps its text at a fixed pixel width (each Chinese ideograph
// is a word of its own), can paint its picture as a circle and reports clicks.
class KZLabel : public QLabel {
    Q_OBJECT
public:
    enum SE_CONTROL_SHAPE { SCS_NORMAL = 0, SCS_ROUND = 1 };

    explicit KZLabel(QWidget* parent = nullptr);

    void SetPaddingWidth(int n);
    virtual void SetControlShape(KZLabel::SE_CONTROL_SHAPE shape);
    virtual void SetContent(QString text);
    void GetWords(QVector<QString>& words, QString text);
    int GetStrWidth(QString text);
    static bool IsChinese(QChar unit);

    int lineWidth() const { return m_nLineWidth; }

signals:
    void Signal_LabelClicked();
    void Signal_DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SE_CONTROL_SHAPE m_eControlShape = SCS_NORMAL;
    int m_nLineWidth;
};
