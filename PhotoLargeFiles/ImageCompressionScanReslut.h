#pragma once

#include "Ui_ImageCompressionScanReslut.h"

#include <QWidget>

// Page 12 of 1-Click: the compression offer with its estimated saving and
// the export offer with the total size of the photos found.
class ImageCompressionScanReslut : public QWidget {
    Q_OBJECT
public:
    explicit ImageCompressionScanReslut(QWidget* parent = nullptr);

    void InitResult();
    void SetCompressData(quint64 ullBytes);

    static int GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult);
    static QString GetTextPostfix(const int& nIndex);
    // Two decimals and a unit: 1024 reads 1024.00Byte, 1025 reads 1.00KB.
    static QString SizeText(quint64 ullBytes);

    const Ui_ImageCompressionScanReslut& form() const { return ui; }

public slots:
    void SLOT_CompressView();
    void SLOT_BrowseView();
    void SLOT_ShowBackView();

signals:
    void onShowBackView(int);
    void onCompressView(int);
    void onExportView(int);

private:
    void InitView();
    void ShowCompressText(quint64 ullBytes);

    Ui_ImageCompressionScanReslut ui;
};
