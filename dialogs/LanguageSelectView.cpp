/*
 * Lets the user pick the program language from an INI list and stores the pick. InitCombox() fills
 * m_mapLanguage with key and display name and settles m_strCurrentLanguage, from the stored key or
 * else by a guess from the system. SlotWriteText() goes the other way, from the shown text through
 * StoredName() and KeyOfName() to a key, and acts only if that key differs from the current one.
 */
#include "LanguageSelectView.h"

#include "CSkin.h"
#include "KZMessageBox.h"
#include "LanguagePreference.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QSettings>

LanguageSelectView::LanguageSelectView(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    InitView();
    InitCombox();
}

QString LanguageSelectView::LanguageIniPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini");
}

// Only the shown spelling changes; other names, such as "Deutsch", pass through. StoredName() must
// undo exactly what is done here, or KeyOfName() will not find the picked entry. The file
// therefore has to spell these two names with a small first letter.
QString LanguageSelectView::ShownName(const QString& strName)
{
    if (strName == QLatin1String("italiano"))
        return QStringLiteral("Italiano");
    // Comparing just "fran" keeps the non-ASCII letter of the name out of the source. The
    // replacement affects every 'f' in the name, not only the first.
    if (strName.contains(QLatin1String("fran")))
        return QString(strName).replace(QLatin1Char('f'), QLatin1Char('F'));
    return strName;
}

QString LanguageSelectView::StoredName(const QString& strText)
{
    if (strText == QLatin1String("Italiano"))
        return QStringLiteral("italiano");
    if (strText.contains(QLatin1String("Fran")))
        return QString(strText).replace(QLatin1Char('F'), QLatin1Char('f'));
    return strText;
}

void LanguageSelectView::InitView()
{
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    setAttribute(Qt::WA_TranslucentBackground);
    ui.widget_2->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui.widget_2->setText(tr("Language"));

    const QColor white(255, 255, 255);
    ui.pushButtonOk->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
        QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
        QString(), QString());
    ui.pushButtonOk->SetCustomButtonTextPos(QRect(0, 0, 89, 29));
    ui.pushButtonOk->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButtonCancel->SetCustomButtonBkFileName(QStringLiteral("common2_button_normal.png"),
        QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
        QString(), QString());
    ui.pushButtonCancel->SetCustomButtonTextPos(QRect(0, 0, 89, 29));
    ui.pushButtonCancel->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);

    connect(ui.pushButtonOk, &QPushButton::clicked, this, &LanguageSelectView::SlotWriteText);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &QDialog::close);

    ui.label_3->setText(tr("The progam will restart to apply your changes. Please wait."));

    const QFont font14 = gSkin.GetFontStyle(CSkin::FS_14PX);
    for (QWidget* pWidget : { static_cast<QWidget*>(ui.comboBox), static_cast<QWidget*>(ui.label),
             static_cast<QWidget*>(ui.label_4), static_cast<QWidget*>(ui.pushButtonOk),
             static_cast<QWidget*>(ui.pushButtonCancel) })
        pWidget->setFont(font14);
    ui.label_3->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
}

void LanguageSelectView::InitCombox()
{
    QSettings obIni(LanguageIniPath(), QSettings::IniFormat);
    // The codec has to be set before any value is read; otherwise names with accents would be
    // decoded wrongly and match neither the system's name nor the list text.
    obIni.setIniCodec("UTF8");
    obIni.beginGroup(QStringLiteral("Language"));
    for (const QString& strKey : obIni.childKeys()) {
        const QString strValue = obIni.value(strKey).toString();
        qDebug() << "key =" << strKey << "value ===" << strValue;
        m_mapLanguage.insert(strKey, strValue);
    }
    obIni.endGroup();

    const QString strStored = LanguagePreference::Stored();

    QString strPreselect;
    if (!strStored.isEmpty()) {
        // The stored key counts as current even when the file no longer lists it. Nothing is
        // preselected then, and picking any listed language is a change.
        m_strCurrentLanguage = strStored;
        if (m_mapLanguage.contains(strStored))
            strPreselect = ShownName(m_mapLanguage.value(strStored));
    } else {
        // Nothing stored yet: if the file maps "French" to "français" and the system reports
        // "français", the current key becomes "French" and "Français" is preselected. The guess is
        // not written to the property list, so confirming it unchanged stores nothing.
        const QString strNative = QLocale::system().nativeLanguageName();
        const QString strKey = KeyOfName(strNative);
        if (!strKey.isEmpty()) {
            m_strCurrentLanguage = strKey;
            strPreselect = ShownName(strNative);
        } else if (m_mapLanguage.contains(QStringLiteral("English"))) {
            m_strCurrentLanguage = QStringLiteral("English");
            strPreselect = ShownName(m_mapLanguage.value(m_strCurrentLanguage));
        } else {
            // With neither a match nor an "English" entry, m_strCurrentLanguage stays empty, so
            // any listed pick will count as a change.
            strPreselect = strNative;
        }
    }

    QStringList obLItems;
    // A QMap iterates in key order, so the entries are sorted by language key, not by shown name
    // or position in the file.
    for (const QString& strName : qAsConst(m_mapLanguage))
        obLItems << ShownName(strName);
    ui.comboBox->AddItems(obLItems);
    ui.comboBox->setCurrentText(strPreselect);
}

// Compares display names exactly, including case. If two keys share a name, the first in key order
// is returned; an unknown name gives an empty string.
QString LanguageSelectView::KeyOfName(const QString& strName) const
{
    for (auto it = m_mapLanguage.constBegin(); it != m_mapLanguage.constEnd(); ++it) {
        if (it.value() == strName)
            return it.key();
    }
    return QString();
}

void LanguageSelectView::SlotWriteText()
{
    const QString strKey = KeyOfName(StoredName(ui.comboBox->currentText()));
    // No entry picked (empty list or a name the file does not hold): no change.
    if (strKey.isEmpty() || strKey == m_strCurrentLanguage) {
        close();
        return;
    }

    // Stored before anything else changes: on failure the dialog stays open, m_strCurrentLanguage
    // keeps its old value, and pressing OK again retries.
    if (!LanguagePreference::Store(strKey)) {
        KZMessageBox obBox(tr("The language setting could not be saved, so the language stays "
                              "as it is."),
            tr("Language"), MBB_OK, this);
        obBox.exec();
        return;
    }
    // Updated before the signal, so a receiver that asks CurrentLanguage() gets the new key and
    // finds the dialog already closed.
    m_strCurrentLanguage = strKey;
    close();
    emit LanguageChangeCloseService();
}

void LanguageSelectView::paintEvent(QPaintEvent* event)
{
    m_obShadow.Paint(this);
    QDialog::paintEvent(event);
}
