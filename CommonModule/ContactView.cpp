/*
 * Builds a read-only table with one contact per row, filled from a list that the view points to
 * but doesn't own. The constructor sets up the form, then styles the table and lays out its
 * columns. Rows come through BuildRow, which hands a copy of the contact at that index to
 * InsertItemToTable. Layout and row code share fixed column numbers, so they have to change
 * together.
 */
#include "ContactView.h"

#include "CSkin.h"
#include "KZLineDelegate.h"
#include "KZMessageListShowWidget.h"
#include "KZStyleCheckBoxDH.h"
#include "KZStyleTabelWidgetCheckBox.h"
#include "RecordViewTools.h"

#include <QHeaderView>
#include <QLabel>

namespace {
// Widths of columns 0 to 6. Entry 1 belongs to the hidden column, and entry 6 has little effect
// because the header stretches its last section.
const int kColumnWidths[] = { 60, 20, 24, 136, 160, 150, 160 };
}

// setupUi has to come first, since InitCtrl works on ui.roughTWdg. The list must outlive the view:
// RecordCount and BuildRow read it on each call.
ContactView::ContactView(int mode, QList<CONTACT_INFO>* list, QWidget* parent)
    : KZRecordTableView(mode, parent)
    , m_pList(list)
{
    ui.setupUi(this);
    m_nScrollValue = 0;
    InitCtrl();
}

void ContactView::InitCtrl()
{
    m_pHeadCheckBox = nullptr;
    KZStyleTableWidget* table = ui.roughTWdg;
    table->clear();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    // Normal and selected text share one colour, so a selected row stands out only by its
    // background.
    table->setStyleSheet(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);"
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
        "selection-background-color: rgb(229, 242, 255);gridline-color: rgb(255,255,255);"
        "border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;"));
    table->setIconSize(QSize(26, 26));
    setFont(gSkin.GetFontStyle(CSkin::FS_11PX));
    table->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, gSkin.GetColorStyle(CSkin::CS_SLATE));
    setPalette(palette);
    auto* line = new QLabel(this);
    line->setFixedSize(1, 477);
    line->setStyleSheet(QStringLiteral("QLabel{background-color: #e6e6e6;}"));
    line->move(653, 0);
    SetTableRough();
}

void ContactView::SetTableRough()
{
    KZStyleTableWidget* table = ui.roughTWdg;
    // The columns must exist before they can be hidden, sized or labelled below.
    table->setColumnCount(7);
    table->setColumnHidden(1, true);
    for (int i = 0; i < 7; ++i)
        table->setColumnWidth(i, kColumnWidths[i]);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 1; i <= 5; ++i)
        table->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
    table->setHorizontalHeaderLabels(
        { tr(""), tr(""), QString(), tr("Name"), tr("Company"), tr("Phone"), tr("Email") });
    table->horizontalHeader()->setFont(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;"
        "color: #616c72;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}"));
    table->verticalHeader()->setDefaultSectionSize(40);
    // A view doesn't own its delegate, so the table is passed as the parent that frees it.
    table->setItemDelegate(new KZLineDelegate(table));
    table->setFocusPolicy(Qt::NoFocus);
    // m_pHeadCheckBox is null until here and is used right after, so it must be set when this call
    // returns.
    SetUpRecordTable(table);
    // The row numbers stay visible in this table.
    table->verticalHeader()->setVisible(true);
    m_pHeadCheckBox->setChecked(true);
    ApplyMode();
}

void ContactView::InsertItemToTable(CONTACT_INFO info, int row)
{
    KZStyleTableWidget* table = ui.roughTWdg;
    QFont measure(QStringLiteral("Segoe UI"));
    measure.setPixelSize(14);
    measure.setWeight(QFont::Bold);

    // The table adopts the cell; it stays unticked and reports nothing.
    auto* cell = new KZStyleTabelWidgetCheckBox();
    cell->SetUserNumber(row, 0);

    QIcon icon;
    icon.addFile(gSkin.GetImagePath() + "avatar_mini_def.png", QSize(26, 26));
    auto* name = new QTableWidgetItem(
        icon, KZMessageListShowWidget::ElideFrom(measure, info.strName, 80, 80));
    name->setToolTip(PlainTip(info.strName));
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The placeholder goes into the cell only; the tool tip is made from the original field.
    const QString company = info.strCompany.isEmpty() ? QStringLiteral("Unknown") : info.strCompany;
    auto* companyItem
        = new QTableWidgetItem(KZMessageListShowWidget::ElideFrom(measure, company, 120, 120));
    companyItem->setToolTip(PlainTip(info.strCompany));

    auto* phone = new QTableWidgetItem();
    // Without a number the cell stays empty, and first() isn't called on an empty list.
    // simplified() turns line breaks and runs of spaces into single spaces.
    if (!info.listPhone.isEmpty()) {
        const QString number = KZMessageListShowWidget::ElideFrom(
            measure, info.listPhone.first().simplified(), 130, 130);
        phone->setText(number);
        phone->setToolTip(PlainTip(number));
    }

    // Entry i goes to column i + 2, so the name (1) lands in column 3 and the phone (3) in column
    // 5. Hidden column 1 gets no item.
    QTableWidgetItem* items[5]
        = { new QTableWidgetItem(), name, companyItem, phone, new QTableWidgetItem() };
    table->setCellWidget(row, 0, cell);
    for (int i = 0; i < 5; ++i) {
        if (items[i] != name)
            items[i]->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, i + 2, items[i]);
    }
}
