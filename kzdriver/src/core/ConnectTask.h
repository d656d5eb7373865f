#pragma once

#include "OperationTask.h"

namespace kz {

// The handshake: exactly one of 14, 21 or 15.
class ConnectTask : public OperationTask {
public:
    ConnectTask(SessionPtr session, CCallBack* cb);

protected:
    int execute() override;
};

} // namespace kz
