// What every header of the library is written in: C (C99 and later) and
// C++ at once.  The declarations are C, with C linkage under the names of
// the reference; what C cannot say (default arguments, overloads,
// namespaces, templates) follows, for C++ only, under __cplusplus.
//
// TAZU_CONST declares named constants that both languages take in constant
// expressions (case labels, array sizes, static initialisers):
//     TAZU_CONST(uint16_t, K_ESC = 0x011B, K_ENTER = 0x1C0D);
// is `inline constexpr uint16_t K_ESC = 0x011B, ...;` in C++ and an
// anonymous enum in C, whose constants are of type int there.
//
// TAZU_INLINE defines a small function in a header: constexpr in C++,
// static inline in C.
#pragma once

#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#define TAZU_CONST(type, ...) inline constexpr type __VA_ARGS__
#define TAZU_INLINE constexpr
#else
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#define TAZU_CONST(type, ...) enum { __VA_ARGS__ }
#define TAZU_INLINE static inline
#endif
