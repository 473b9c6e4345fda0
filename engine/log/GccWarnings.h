#pragma once
// GCC 12 at -O2 and up misreads some library code it inlines (std::string
// concatenation, small std::vector inserts, std::sort on short arrays) and
// reports overlaps and overflows that cannot happen. Bracket the one
// statement it misreads, naming the warning; other compilers see nothing.
//
//   ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")  // why, in a few words
//   ...
//   ENGINE_GCC_IGNORE_END

#if defined(__GNUC__) && !defined(__clang__)
#define ENGINE_GCC_PRAGMA(x) _Pragma(#x)
#define ENGINE_GCC_IGNORE_BEGIN(warning) \
  ENGINE_GCC_PRAGMA(GCC diagnostic push) ENGINE_GCC_PRAGMA(GCC diagnostic ignored warning)
#define ENGINE_GCC_IGNORE_END ENGINE_GCC_PRAGMA(GCC diagnostic pop)
#else
#define ENGINE_GCC_IGNORE_BEGIN(warning)
#define ENGINE_GCC_IGNORE_END
#endif
