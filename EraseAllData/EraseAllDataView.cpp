/*
 * Guards the start of an erase behind a typed word and a second question. The security level comes
 * from the settings in initView(), from MainView at each show and from the level dialog; all three
 * end in settingLevel(), which updates the link and the pass counts. Once confirmed, slotErase()
 * locks the main controls, posts the backup task and asks the owner for the progress page. The
 * constructor does not call initView(), so the owner has to.
 */
#include "EraseAllDataView.h"

#include "CController.h"
#include "KZMessageBox.h"
#include "KZPicture.h"
#include "MainView.h"
#include "SafeLevelSettingDialog.h"

EraseAllDataView::EraseAllDataView(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    connect(ui.label_level_link, &QLabel::linkActivated, this,
        &EraseAllDataView::slotSettingEraseLevel);
    connect(ui.pushButton_home, &QPushButton::clicked, this, &EraseAllDataView::slotBackHome);
    connect(ui.pushButton_erase, &QPushButton::clicked, this, &EraseAllDataView::slotErase);
    for (KZCustomNOButton* pButton : { ui.pushButton_home, ui.pushButton_erase })
        pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_15PX));
}

void EraseAllDataView::initView()
{
    int nLevel = SL_MEDIUM;
    SafeLevelSettingDialog::ReadLevel(nLevel);
    ui.label_image->setPixmap(
        KZPicture::Pixmap(gSkin.GetImagePath() + "erase_all_data_safe_confirm_icon.png"));
    ui.pushButton_erase->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
        QStringLiteral("button110_hover.png"), QStringLiteral("button110_pressing.png"), QString(),
        QString());
    ui.pushButton_erase->SetCustomButtonTextColor(
        Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    ui.pushButton_home->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
        QStringLiteral("back_button_hover.png"), QStringLiteral("back_button_pressing.png"),
        QString(), QString());
    ui.pushButton_home->SetCustomButtonTextColor(
        QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    for (KZCustomNOButton* pButton : { ui.pushButton_home, ui.pushButton_erase })
        pButton->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid #c6c6c6;border-radius:2px; "
                       "selection-background-color: #cae2fc;}"));
    ui.lineEdit->clear();
    settingLevel(nLevel);
    // Comes after the constructor's 15-pixel font and replaces it with 14 pixels for French.
    if (g_sAppLanguage == QLatin1String("French")) {
        for (KZCustomNOButton* pButton : { ui.pushButton_home, ui.pushButton_erase })
            pButton->SetBtnTextFont(gSkin.GetFontStyle(CSkin::FS_14PX));
    }
}

// Turns a level into a pass count and a link text: SL_LOW gives 0, SL_HIGH gives 2, and any other
// value, unknown ones included, falls to Medium with 1.
void EraseAllDataView::settingLevel(int nLevel)
{
    QString strLink;
    if (nLevel == SL_LOW) {
        m_nSafeLevel = 0;
        strLink = tr("<p><a href=\"level\" style=\"color:#2990ff;text-decoration:underline;\">"
                     "Low</a></p>");
    } else if (nLevel == SL_HIGH) {
        m_nSafeLevel = 2;
        strLink = tr("<p><a href=\"level\" style=\"color:#2990ff;text-decoration:underline;\">"
                     "High</a></p>");
    } else {
        m_nSafeLevel = 1;
        strLink = tr("<p><a href=\"level\" style=\"color:#2990ff;text-decoration:underline;\">"
                     "Medium</a></p>");
    }
    // Both members hold the same number, so a change of level must go through this method to keep
    // them equal.
    m_nFillPasses = m_nSafeLevel;
    ui.label_level_link->setText(strLink);
}

void EraseAllDataView::slotSettingLevel(int nLevel)
{
    settingLevel(nLevel);
    ui.label_level_link->update();
}

void EraseAllDataView::showEvent(QShowEvent* event)
{
    // Each show takes the level from MainView again, so a level set here earlier survives only if
    // that static holds it too.
    settingLevel(MainView::s_iSetLevel);
    ui.label_level_link->update();
    QWidget::showEvent(event);
}

void EraseAllDataView::slotSettingEraseLevel()
{
    // The dialog lives on the stack and exec() blocks, so the chosen level arrives through the
    // signal while it is open, and the connection ends with it.
    SafeLevelSettingDialog obDialog(this);
    connect(&obDialog, &SafeLevelSettingDialog::onSettingLevel, this,
        &EraseAllDataView::slotSettingLevel);
    obDialog.exec();
}

void EraseAllDataView::slotBackHome()
{
    // The word must be typed afresh on the next visit.
    ui.lineEdit->clear();
    emit onBackHome(0);
}

void EraseAllDataView::slotErase()
{
    // simplified() trims the ends and joins inner runs of spaces, and case is ignored, so "
    // Delete " passes while "de lete" does not. The word compared is the translated one, so it
    // follows the language of the program.
    const QString strTyped = ui.lineEdit->text().simplified();
    if (strTyped.compare(tr("delete"), Qt::CaseInsensitive) != 0) {
        KZMessageBox obBox(tr("Sorry, the input is not correct. Please type \"delete\" again."),
            tr("Attention"), MBB_OK, this);
        obBox.setIcon(QStringLiteral("/tip_warning.png"));
        obBox.exec();
        // Closing the box in another way than with OK keeps the typed text for correction.
        if (obBox.GetClickedBtn() == MBB_OK)
            ui.lineEdit->clear();
        return;
    }
    KZMessageBox obBox(tr("This will completely erase all data of your device. Are you sure you "
                          "want to continue?"),
        QString(), MBB_YES | MBB_NO, this);
    obBox.setButtonText(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    obBox.exec();
    // Anything but Yes leaves the page as it was, with the typed word still in place and no task
    // posted.
    if (obBox.GetClickedBtn() != MBB_YES)
        return;
    // From here on the run has begun. The controls are locked before the task is posted, so the
    // user cannot leave for another function as it starts. This class does not unlock them again.
    MainView::GetMainView()->SetControlWidgetEnabled(false);
    CController::GetInstance()->PostBackupDevDataTask();
    emit onErase(2);
    ui.lineEdit->clear();
}
