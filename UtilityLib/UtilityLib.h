#pragma once

// The utility library: path, file, string and process functions and the
// INI object.

#include "CVerSringCompare.h"
#include "IniObj.h"
#include "iniparser_patch.h"
#include "std_file.h"
#include "std_objc_native.h"
#include "std_path.h"
#include "std_ps.h"
#include "std_str.h"
