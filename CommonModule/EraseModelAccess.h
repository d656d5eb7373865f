#pragma once

// The pages of the selective erase models that the erase pages reach, by
// ModelIndex (2 Erase Deleted Files, 3 Erase Private Data); null when the
// model is not built or the index is another mode's.

class DeviceRestartView;
class EraseSafeConfirm;
class KZScanResultView;

namespace eraseaccess {

KZScanResultView* ScanResultOf(int nModelIndex);
EraseSafeConfirm* ConfirmPageOf(int nModelIndex);
DeviceRestartView* EraseWaitPageOf(int nModelIndex);

} // namespace eraseaccess
