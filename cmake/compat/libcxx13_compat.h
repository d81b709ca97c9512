#pragma once
// Included before every source of the WebAssembly build: Debian's Emscripten ships
// libc++ 13, which lacks some C++20 library parts its clang can already do. Each is
// supplied here only where the library does not declare it, with the standard's meaning.
#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
// As the standard's: the bits of `from` reinterpreted as a To of the same size (constexpr).
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
