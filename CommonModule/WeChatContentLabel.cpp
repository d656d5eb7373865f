/*
 * Shows a downloaded emoji in a chat bubble: LoadPix picks movie, picture or text from the result
 * and the file suffix, and SetPix applies that choice to the label.
 */
#include "WeChatContentLabel.h"

#include <QFileInfo>

WeChatContentLabel::WeChatContentLabel(QWidget* parent)
    : KZLabel(parent)
{
    // Message texts are shown as written, never as markup.
    setTextFormat(Qt::PlainText);
}

void WeChatContentLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit labelClicked();
}

void WeChatContentLabel::LoadPix(bool isSuccess, const QString& path, void* tag)
{
    // The result signal reaches every connected label, so tag tells whose download it is. Once one
    // result has been taken, later ones are ignored.
    if (tag != this || m_bLoaded)
        return;
    if (!isSuccess) {
        m_nPixType = PT_TEXT;
        SetPix();
        m_bLoaded = true;
        return;
    }
    m_strPixPath = path;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("gif")) {
        m_movie.setFileName(path);
        m_movie.setScaledSize(QSize(100, 100));
        m_nPixType = PT_MOVIE;
    } else if (suffix == QLatin1String("jpg")) {
        const bool loaded = m_pixmap.load(path);
        // Expanding makes the shorter side 100 and lets the longer one exceed it: 400 x 200
        // becomes 200 x 100. A file that fails to load falls back to the text.
        if (loaded)
            m_pixmap = m_pixmap.scaled(
                100, 100, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        m_nPixType = loaded ? PT_PICTURE : PT_TEXT;
    } else {
        m_nPixType = PT_TEXT;
    }
    SetPix();
    m_bLoaded = true;
}

void WeChatContentLabel::SetPix()
{
    switch (m_nPixType) {
    case PT_MOVIE:
        setFixedSize(100, 100);
        setMargin(0);
        setMovie(&m_movie);
        m_movie.start();
        break;
    case PT_PICTURE:
        setMinimumWidth(56);
        setMaximumWidth(206);
        setMargin(5);
        setScaledContents(true);
        setPixmap(m_pixmap);
        break;
    case PT_TEXT:
        setMargin(5);
        setText(QStringLiteral("[emoji]"));
        setAlignment(Qt::AlignHCenter);
        break;
    default:
        break;
    }
}
