/*
 * Prints "MARK", wall-clock milliseconds and the label to standard error.
 */
#pragma once
#include <cstdio>
#include <ctime>
inline void Mark(const char* what) { timespec t; clock_gettime(CLOCK_REALTIME, &t); std::fprintf(stderr, "MARK %.3f %s\n", t.tv_sec * 1000.0 + t.tv_nsec / 1e6, what); }
