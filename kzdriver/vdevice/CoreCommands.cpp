#include "CommandTable.h"

namespace vdevice {

void registerCoreCommands(CommandTable&) { }

} // namespace vdevice
