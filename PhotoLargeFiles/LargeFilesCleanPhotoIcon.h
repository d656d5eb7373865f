#pragma once

#include "Ui_LargeFilesCleanPhotoIcon.h"

#include <QPixmap>
#include <QWidget>

// A picture cell of the large files table: the file's picture stretched to
// a 47 x 41 label in the middle of the cell.
class LargeFilesCleanPhotoIcon : public QWidget {
    Q_OBJECT
public:
    explicit LargeFilesCleanPhotoIcon(QWidget* parent = nullptr);

    void SetLargeFilesPixmap(const QPixmap& obPixmap);
    const Ui_LargeFilesCleanPhotoIcon& form() const { return ui; }

private:
    Ui_LargeFilesCleanPhotoIcon ui;
};
