#pragma once
// Pixels as a PNG file: 8-bit RGB, no filter, the image data in stored (uncompressed)
// deflate blocks. Larger than a compressed PNG, but a picture of a few hundred pixels is a
// few hundred kilobytes, and every reader of PNG reads it.
#include <cstdint>
#include <string>
#include <vector>

// `pixels`: 0xRRGGBB, `width` by `height`, row by row from the top.
std::string EncodePng(const std::vector<std::uint32_t>& pixels, int width, int height);

// The checksums PNG and zlib use, for their tests.
std::uint32_t Crc32(const std::string& bytes);
std::uint32_t Adler32(const std::string& bytes);
