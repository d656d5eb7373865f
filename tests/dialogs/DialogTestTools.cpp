#include "DialogTestTools.h"

#include "CAppSettings.h"
#include "KZMessageBox.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTranslator>

MessageBoxAnswerer::MessageBoxAnswerer()
{
    connect(&m_obTimer, &QTimer::timeout, this, &MessageBoxAnswerer::Answer);
    m_obTimer.start(20);
}

void MessageBoxAnswerer::Clear()
{
    m_obLTexts.clear();
    m_obLTitles.clear();
}

void MessageBoxAnswerer::Answer()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        KZMessageBox* pBox = qobject_cast<KZMessageBox*>(pWidget);
        if (!pBox || !pBox->isVisible())
            continue;
        m_obLTexts << pBox->form().label->text();
        m_obLTitles << pBox->form().widget->titleLabel()->text();
        pBox->form().pushButton_ok->click();
    }
}

void UseSettings(const QString& strPath, const QMap<QString, QVariant>& obMValues)
{
    QFile::remove(strPath);
    {
        QSettings obSettings(strPath, QSettings::IniFormat);
        for (auto it = obMValues.constBegin(); it != obMValues.constEnd(); ++it)
            obSettings.setValue(it.key(), it.value());
    }
    CAppSettings::SetFilePath(strPath);
}

bool InstallEnglishCatalogue(QTranslator& obTranslator)
{
    return obTranslator.load(QStringLiteral(KZ_BIN_DIR "/language/English.qm"))
        && QCoreApplication::installTranslator(&obTranslator);
}
