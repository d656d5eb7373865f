/*
 * Shows three security levels as radio buttons and keeps the choice in a small text file. The
 * constructor builds the form, puts the buttons into m_pLevels under their level numbers and
 * selects the stored level. OK goes through slotSettinLevel, which writes the file first and
 * announces the level only when the write succeeded. The static readers need no dialog, so other
 * code can ask for the level directly; ReadLevel builds on ReadLevelText.
 */
#include "SafeLevelSettingDialog.h"

#include "CSkin.h"
#include "MainView.h"
#include "UnsavedFileNotice.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

SafeLevelSettingDialog::SafeLevelSettingDialog(QWidget* parent)
    : KZStyleDialog(parent)
    , m_pLevels(nullptr)
{
    ui.setupUi(this);
    // Some languages get a taller dialog. The names must match g_sAppLanguage exactly; a language
    // in neither list keeps the height from setupUi.
    static const QStringList kTall
        = { QStringLiteral("Spanish"), QStringLiteral("French"), QStringLiteral("Portuguese") };
    static const QStringList kMiddle = { QStringLiteral("Italian"), QStringLiteral("Japanese"),
        QStringLiteral("Dutch"), QStringLiteral("German") };
    if (kTall.contains(g_sAppLanguage))
        setFixedHeight(470);
    else if (kMiddle.contains(g_sAppLanguage))
        setFixedHeight(450);
    ui.widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui.widget_title->setText(tr("Set security level"));

    m_pLevels = new QButtonGroup(this);
    m_pLevels->setExclusive(true);
    // The button ids are the level numbers themselves, so checkedId() can be written to the file
    // and a stored number can find its button without a table.
    m_pLevels->addButton(ui.radioButton_0, SL_HIGH);
    m_pLevels->addButton(ui.radioButton_1, SL_MEDIUM);
    m_pLevels->addButton(ui.radioButton_2, SL_LOW);

    connect(
        ui.pushButton_ok, &QPushButton::clicked, this, &SafeLevelSettingDialog::slotSettinLevel);
    connect(ui.pushButton_cancel, &QPushButton::clicked, this, &QWidget::close);
    initLook();
    ui.label_3->setText(tr("<html><head/><body><p>Vestrel Kadro_Mac_wuol will totally overwrite "
                           "your private data, ensuring the erased files are 100% "
                           "unrecoverable.</p></body></html>"));

    qDebug() << "Level file" << LevelFilePath();
    QString strText;
    if (ReadLevelText(strText)) {
        const QStringList obLDigits
            = { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") };
        // The position in the list is the level, so "2" gives 2. The match is exact: "2" followed
        // by a line break gives -1 and leaves the selection as setupUi made it, whereas ReadLevel
        // trims the text first.
        const int nLevel = obLDigits.indexOf(strText);
        if (nLevel >= 0)
            SelectLevel(nLevel);
    }
}

void SafeLevelSettingDialog::initLook()
{
    const QString strImages = gSkin.GetImagePath();
    // One arg() call fills all four %1 places, as QString::arg replaces each occurrence of the
    // lowest marker.
    const QString strRadio
        = QStringLiteral("QRadioButton{spacing:5px;font-size:14px;color:rgb(97,108,114);}"
                         "QRadioButton::indicator:unchecked{image:url(%1radio_normal.png);}"
                         "QRadioButton::indicator:unchecked:hover{image:url(%1radio_hover.png);}"
                         "QRadioButton::indicator:checked{image:url(%1radio_selected.png);}"
                         "QRadioButton::indicator:checked:hover{image:url(%1radio_pressing.png);}")
              .arg(strImages);
    for (QRadioButton* pRadio : { ui.radioButton_0, ui.radioButton_1, ui.radioButton_2 }) {
        pRadio->setStyleSheet(strRadio);
        pRadio->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    }
    for (QLabel* pLabel : { ui.label_2, ui.label_3, ui.label_4 })
        pLabel->setFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    ui.pushButton_ok->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
        QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
        QString(), QString());
    ui.pushButton_ok->SetCustomButtonTextColor(
        Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    ui.pushButton_cancel->SetCustomButtonBkFileName(QStringLiteral("common2_button_normal.png"),
        QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
        QString(), QString());
    ui.pushButton_cancel->SetCustomButtonTextColor(
        QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    for (KZCustomNOButton* pButton : { ui.pushButton_ok, ui.pushButton_cancel }) {
        pButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    }
}

QString SafeLevelSettingDialog::LevelFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Level");
}

// strText is set only on success. An empty file counts as success and gives an empty text.
bool SafeLevelSettingDialog::ReadLevelText(QString& strText)
{
    QFile obFile(LevelFilePath());
    if (!obFile.exists() || !obFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray obBytes = obFile.readAll();
    strText = QString::fromUtf8(obBytes.constData());
    return true;
}

bool SafeLevelSettingDialog::ReadLevel(int& nLevel)
{
    QFile obFile(LevelFilePath());
    // Only a missing file is created; an existing one is never overwritten here. If creating it
    // fails, ReadLevelText fails as well and the caller gets false.
    if (!obFile.exists() && obFile.open(QIODevice::WriteOnly)) {
        obFile.write("1");
        // Closed before reading, because ReadLevelText opens the path through its own QFile and
        // would miss a "1" still held in this one's buffer.
        obFile.close();
    }
    QString strText;
    if (!ReadLevelText(strText))
        return false;
    // Spaces and line breaks around the number do not matter: " 2" with a line break gives 2. A
    // text such as "abc" gives 0, which is the High level.
    nLevel = strText.trimmed().toInt();
    return true;
}

void SafeLevelSettingDialog::SelectLevel(int nLevel)
{
    // button() returns null for an id outside the group, so an unknown level leaves the selection
    // alone.
    if (QAbstractButton* pButton = m_pLevels->button(nLevel))
        pButton->setChecked(true);
}

void SafeLevelSettingDialog::slotSettinLevel()
{
    const int nLevel = m_pLevels->checkedId();
    QFile obFile(LevelFilePath());
    // checkedId() is -1 when no button is checked; then nothing is written or reported and the
    // dialog just closes.
    if (nLevel >= SL_HIGH && nLevel <= SL_LOW) {
        const QByteArray obDigit = QByteArray::number(nLevel);
        // The flush is part of the test: write() may only fill QFile's buffer, so a full disk can
        // show up as late as the flush.
        const bool bWritten = obFile.open(QIODevice::WriteOnly)
            && obFile.write(obDigit) == obDigit.size() && obFile.flush();
        if (bWritten) {
            obFile.close();
            // Set before the signal, so that a connected slot reading s_iSetLevel already finds
            // the new level.
            MainView::s_iSetLevel = nLevel;
            emit onSettingLevel(nLevel);
        } else {
            // Closing as if saved would let the next erase run at the old
            // level while the user believes the new one holds.
            const QString strReason = obFile.errorString();
            // Closed only after the reason is copied, as closing a QIODevice clears its error
            // text.
            obFile.close();
            UnsavedFileNotice::Show(this,
                tr("The security level could not be saved, so it stays as it was."),
                LevelFilePath(), strReason);
        }
    }
    close();
}

void SafeLevelSettingDialog::paintEvent(QPaintEvent* event)
{
    // The shadow is painted first, so the base class draws on top of it.
    m_obShadow.Paint(this);
    KZStyleDialog::paintEvent(event);
}
