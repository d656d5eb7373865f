#include "CommandTable.h"

namespace vdevice {

// create and show are added here.
void registerDataCommands(CommandTable&) { }

} // namespace vdevice
