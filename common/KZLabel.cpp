/*
 * Wraps text by putting line breaks into it before QLabel gets it, cuts a picture to a circle and
 * turns mouse events into signals. SetContent splits the text with GetWords and measures each word
 * in the current font. The breaks are then fixed, so font and line width have to be set first.
 */
#include "KZLabel.h"

#include <QPainter>
#include <QPainterPath>

// The line width is the widget's width at this moment and does not follow a resize;
// SetPaddingWidth takes it anew.
KZLabel::KZLabel(QWidget* parent)
    : QLabel(parent)
    , m_nLineWidth(width())
{
}

void KZLabel::SetPaddingWidth(int n)
{
    m_nLineWidth = width() - n;
}

void KZLabel::SetControlShape(KZLabel::SE_CONTROL_SHAPE shape)
{
    m_eControlShape = shape;
}

// Tests one UTF-16 unit, so ideographs stored as surrogate pairs do not count.
bool KZLabel::IsChinese(QChar unit)
{
    return unit.unicode() >= 0x4E00 && unit.unicode() <= 0x9FA5;
}

int KZLabel::GetStrWidth(QString text)
{
    return fontMetrics().horizontalAdvance(text);
}

// Appends without clearing the list. Spaces and line breaks are words too: "ab c" gives "ab", " "
// and "c", so joining the words restores the text.
void KZLabel::GetWords(QVector<QString>& words, QString text)
{
    int start = 0;
    bool open = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar u = text.at(i);
        if (u == QLatin1Char(' ') || u == QLatin1Char('\n') || IsChinese(u)) {
            if (open) {
                words.append(text.mid(start, i - start));
                open = false;
            }
            words.append(QString(u));
            continue;
        }
        if (!open) {
            start = i;
            open = true;
        }
        if (i == text.size() - 1)
            words.append(text.mid(start));
    }
}

void KZLabel::SetContent(QString text)
{
    QVector<QString> words;
    GetWords(words, text);
    QString result;
    int remain = m_nLineWidth;
    for (const QString& w : words) {
        const int width = GetStrWidth(w);
        if (w == QLatin1String("\n")) {
            result += w;
            remain = m_nLineWidth;
        } else if (width <= remain) {
            result += w;
            remain -= width;
        } else if (width <= m_nLineWidth) {
            // With a line width of 100 and 30 left, a word of 40 moves to a new line and leaves
            // 60.
            result += QLatin1Char('\n');
            remain = m_nLineWidth - width;
            result += w;
        } else {
            // A word longer than a full line starts on a fresh line and is split between
            // characters.
            if (remain != m_nLineWidth) {
                result += QLatin1Char('\n');
                remain = m_nLineWidth;
            }
            // Between code points, so that a surrogate pair stays whole.
            for (int i = 0; i < w.size();) {
                const int n
                    = w.at(i).isHighSurrogate() && i + 1 < w.size() && w.at(i + 1).isLowSurrogate()
                    ? 2
                    : 1;
                const QString c = w.mid(i, n);
                i += n;
                const int uw = GetStrWidth(c);
                // A character wider than the whole line is still added after the break, so the
                // loop always advances.
                if (uw > remain) {
                    result += QLatin1Char('\n');
                    remain = m_nLineWidth;
                }
                result += c;
                remain -= uw;
            }
        }
    }
    setText(result);
}

void KZLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit Signal_LabelClicked();
}

void KZLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit Signal_DoubleClicked();
}

void KZLabel::paintEvent(QPaintEvent* event)
{
    if (m_eControlShape == SCS_NORMAL) {
        QLabel::paintEvent(event);
        return;
    }
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The circle takes the shorter side and sits at the top left, while the picture is stretched
    // over the whole label.
    const int d = qMin(width(), height());
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, d, d));
    painter.setClipPath(path);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
}
