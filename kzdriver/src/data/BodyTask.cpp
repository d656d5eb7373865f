/*
 * Runs the stored function under the session's operation mutex, so bodies on different threads of
 * one session take turns.
 */
#include "BodyTask.h"

namespace kz {

BodyTask::BodyTask(SessionPtr session, CCallBack* cb, std::string operation, Body body)
    : OperationTask(std::move(session), cb, std::move(operation))
    , m_body(std::move(body))
{
}

int BodyTask::execute()
{
    std::lock_guard<std::recursive_mutex> lock(session()->operationMutex());
    return m_body(*this);
}

} // namespace kz
