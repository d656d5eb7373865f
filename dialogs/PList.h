#pragma once

// Apple XML property lists: writer, reader, the QSettings format over them
// and the language preference kept in one.

#include "LanguagePreference.h"
#include "PListParser.h"
#include "PListSerializer.h"
#include "PListSettings.h"
