#pragma once

#include "KZStyleCheckBox.h"

// The image check box of the record tables: loads the six check-state
// pictures of the skin on its first paint.
class KZStyleCheckBoxDH : public KZStyleCheckBox {
    Q_OBJECT
public:
    explicit KZStyleCheckBoxDH(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bImagesSet = false;
};
