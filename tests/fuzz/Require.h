#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise: name it, then abort so the fuzzer keeps the input.
#define require(condition)                                                       \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                        \
        }                                                                        \
    } while (false)
