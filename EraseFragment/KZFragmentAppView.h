#pragma once

#include "KZScanResultView.h"

// Minimal form the main window needs: the fragments result page, which
// tells whether it is shown.
class KZFragmentAppView : public KZScanResultView {
    Q_OBJECT
public:
    explicit KZFragmentAppView(QWidget* parent = nullptr);

    bool FragmentIsShow() const { return IsShow(); }
};
