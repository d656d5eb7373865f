/*
 * Defines the one cancel count that every CCancelGeneration compares itself with.
 */
#include "CCancelGeneration.h"

std::atomic<int> CCancelGeneration::s_nCurrent { 0 };
