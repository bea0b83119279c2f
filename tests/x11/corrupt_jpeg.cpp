// SPDX-License-Identifier: MIT
// Preloaded into the real program by corrupt_picture.py: libjpeg gets the heading picture
// cut short after its first bytes, as from a damaged file, so the program's own decoding
// and error path runs unchanged. Nothing in the program can be told to load another picture.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <jpeglib.h>

namespace {

const unsigned long KeptBytes = 60; // the start of the header, no image

// Only the program is meant: what it starts (D-Bus's launcher, say) must not inherit the
// preload, nor the sanitizer runtime preloaded with it.
__attribute__((constructor)) void ForgetPreload()
{
    unsetenv("LD_PRELOAD");
}

} // namespace

extern "C" void jpeg_mem_src(j_decompress_ptr info, const unsigned char *buffer, unsigned long size)
{
    using Source = void (*)(j_decompress_ptr, const unsigned char *, unsigned long);
    static const Source real = reinterpret_cast<Source>(dlsym(RTLD_NEXT, "jpeg_mem_src"));
    if (!real) {
        std::fputs("corrupt_jpeg: libjpeg's jpeg_mem_src not found\n", stderr);
        std::abort();
    }
    real(info, buffer, size < KeptBytes ? size : KeptBytes);
}
