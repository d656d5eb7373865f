#include "UnsavedFileNotice.h"

#include "KZMessageBox.h"

#include <QDir>
#include <QSet>

QString UnsavedFileNotice::Text(
    const QString& strLead, const QString& strPath, const QString& strReason)
{
    // The box shows rich text; a long path may break after each folder.
    QString strFile = QDir::toNativeSeparators(strPath).toHtmlEscaped();
    strFile.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    const QString strCause = strReason.isEmpty()
        ? tr("Kadro Pro cannot write \"%1\".").arg(strFile)
        : tr("Kadro Pro cannot write \"%1\": %2.").arg(strFile, strReason.toHtmlEscaped());
    return strLead.toHtmlEscaped() + QStringLiteral("<br><br>") + strCause + QLatin1Char(' ')
        + tr("Make its folder writable for you, or install Kadro Pro in a folder of your own.");
}

namespace {

// The box grows to hold the whole text: a path makes it longer than the
// questions the box was sized for.
void fitText(KZMessageBox& obBox)
{
    const int nHeight = obBox.heightForWidth(obBox.width());
    if (nHeight > obBox.height())
        obBox.resize(obBox.width(), nHeight);
}

} // namespace

void UnsavedFileNotice::Show(
    QWidget* pParent, const QString& strLead, const QString& strPath, const QString& strReason)
{
    KZMessageBox::AskWarning(pParent, Text(strLead, strPath, strReason), MBB_OK, fitText);
}

void UnsavedFileNotice::ShowOnce(
    QWidget* pParent, const QString& strLead, const QString& strPath, const QString& strReason)
{
    static QSet<QString> s_obShown;
    if (s_obShown.contains(strPath))
        return;
    s_obShown.insert(strPath);
    KZMessageBox* pBox
        = new KZMessageBox(Text(strLead, strPath, strReason), tr("Warning"), MBB_OK, pParent);
    pBox->setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    pBox->setIcon(QStringLiteral("tip_warning.png"));
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    fitText(*pBox);
    pBox->open();
}
