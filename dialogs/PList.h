#pragma once

// Apple XML property lists: writer, reader and the QSettings format over them.

#include "PListParser.h"
#include "PListSerializer.h"
#include "PListSettings.h"
